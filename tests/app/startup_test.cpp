// Start-up and shut-down: the order of the steps, the results folder, the
// resources and their retry rules, the document type, and quitting.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSoundEffect>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/resources.h"
#include "shell_fixture.h"
#include "state/game_state.h"
#include "state/rule_maps.h"

namespace {

using ShellTest::Shell;
namespace fs = std::filesystem;

// Records what the program shows at the moment the start-up reports the
// missing results folder.
class OrderHost final : public Platform::Host {
public:
    // The folder name carries the process id and any folder left from an earlier run is removed
    // first, so the start-up finds an application folder with no "results" folder in it.
    OrderHost() {
        folder = fs::temp_directory_path() / ("quil-order-" + std::to_string(QCoreApplication::applicationPid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Install hands back the host it replaces; the destructor puts that host back before
        // removing the folder, so later tests run on their own host.
        previous_ = Platform::Install(this);
    }
    ~OrderHost() override {
        Platform::Install(previous_);
        fs::remove_all(folder);
    }
    // Every message is recorded, but only the missing-results report takes the snapshot, so
    // window, label, row count and check mark are what the program shows at that moment.
    void MsgBox(const std::string& text) override {
        messages.push_back(text);
        if (text != Window_Main::kMissingResults) return;
        Window_Main::Form* form = Window_Main::Existing();
        sawWindow = form != nullptr;
        if (form) {
            label = form->StaticText2->text();
            rows = form->Listbox1->rowCount();
        }
        const QString checkedItem = App::MenuBar()->GameItemName(Module_Count::gamekind);
        // An empty item name counts as no check mark instead of being looked up.
        sawCheckMark = !checkedItem.isEmpty() && App::MenuBar()->FindItem(checkedItem)->isChecked();
    }
    // The remaining hooks do nothing or answer fixed values, so the start-up runs without sound,
    // keys or passing time.
    void Beep() override {}
    void PlayEndSound() override {}
    std::int64_t Ticks() override { return 0; }
    void YieldPoint() override {}
    bool ShiftDown() override { return false; }
    bool KeyPolled(Platform::PollKey) override { return false; }
    fs::path AppFolder() override { return folder; }

    fs::path folder;
    std::vector<std::string> messages;
    bool sawWindow = false, sawCheckMark = false;
    QString label;
    int rows = -1;

private:
    Platform::Host* previous_;
};

TEST(ShellStartUp, MissingResultsFolderIsReportedOnceAfterTheGameIsShown) {
    OrderHost host;
    App::StartUp();
    // Exactly one report, counted by its text among all recorded messages.
    EXPECT_EQ(std::count(host.messages.begin(), host.messages.end(), "Missing results folder."), 1);
    EXPECT_TRUE(host.sawWindow);
    EXPECT_TRUE(host.sawCheckMark);
    // The label already holds the loaded game's rule name, not the placeholder "Game", and the
    // list already holds its rows.
    EXPECT_EQ(host.label, QString::fromStdString(Module1::Rule_Name));
    EXPECT_NE(host.label, "Game");
    EXPECT_EQ(host.rows, Module1::N_HandswithReturn - 1);
    // With the folder missing, no results location is stored.
    EXPECT_TRUE(Window_Main::resultsfolderloc.empty());
    App::ShutDown();
    // Shut-down clears both the menu bar and the main window.
    EXPECT_EQ(App::MenuBar(), nullptr);
    EXPECT_EQ(Window_Main::Existing(), nullptr);
}

TEST_F(Shell, ResultsFolderPathEndsWithTheSeparator) {
    // The fixture made host.folder / "results" before the start-up, so no report is expected.
    EXPECT_TRUE(std::find(host.messages.begin(), host.messages.end(), "Missing results folder.") == host.messages.end());
    const String loc = Window_Main::resultsfolderloc;
    ASSERT_FALSE(loc.empty());
    // The stored location ends in the separator so a file name can be appended directly; "job.txt"
    // appended must then sit in the absolute results folder.
    EXPECT_EQ(loc.back(), fs::path::preferred_separator);
    EXPECT_EQ(fs::path(loc + "job.txt").parent_path(), fs::absolute(host.folder / "results"));
}

TEST_F(Shell, AMainWindowCreatedAgainKeepsTheGameAndPays) {
    // Game 3 is chosen through the menu, then the first row's pay cell is edited; the assertion
    // checks the edit reached RHO(1) before the window goes.
    choose(menu().GameItemName(3));
    form->Listbox1->item(0, 1)->setText("123");
    ASSERT_EQ(Module1::RHO(1), 123.0);
    form->close();
    QCoreApplication::processEvents();  // the quit it asks for finds no other window
    // Deferred deletes are sent so the closed window is destroyed, after which Existing reports
    // none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Window_Main::Existing(), nullptr);

    // Instance builds a new window, which must show game 3, the pay of 123 and the rule name from
    // the engine's state.
    Window_Main::Form* again = Window_Main::Instance();
    EXPECT_EQ(Module_Count::gamekind, 3);
    EXPECT_EQ(Module1::RHO(1), 123.0);
    EXPECT_EQ(again->Listbox1->item(0, 1)->text(), "123");
    EXPECT_EQ(again->StaticText2->text(), QString::fromStdString(Module1::Rule_Name));
}

// Runs the event loop until the program quits (or a safety timeout).
int RunUntilQuit(std::function<void()> action) {
    // The action is queued so it runs only once exec has started the loop.
    QTimer::singleShot(0, action);
    QTimer safety;
    safety.setSingleShot(true);
    // A program that never quits ends the loop with 99 after ten seconds, so the test fails
    // instead of hanging; 0 means the program quit by itself.
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    safety.start(10000);
    return QApplication::exec();
}

TEST_F(Shell, QuitCloseAndTheCloseBoxEndTheProgram) {
    // Each way runs in turn on a window of its own.
    const std::pair<const char*, std::function<void(Shell*)>> ways[] = {
        {"Quit", [](Shell* s) { s->menu().FindItem("File_Quit")->trigger(); }},
        {"Close", [](Shell* s) { s->menu().FindItem("File_Close")->trigger(); }},
        {"close box", [](Shell*) { Window_Main::Existing()->close(); }},
    };
    for (const auto& [way, action] : ways) {
        SCOPED_TRACE(way);
        // The QPointer turns null if the window is deleted, so the check after the run accepts a
        // deleted or a hidden window.
        QPointer<Window_Main::Form> window = Window_Main::Instance();
        // The menu is updated so the items' enabled state is current before one is triggered.
        menu().Update();
        EXPECT_EQ(RunUntilQuit([this, action] { action(this); }), 0);
        EXPECT_TRUE(!window || !window->isVisible());
        // The closed window is destroyed before the next way, so Instance builds a fresh one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// ---- resources ----

class Resources : public ::testing::Test {
protected:
    fs::path folder() { return host.folder / "resources"; }
    void writeLogo() {
        fs::create_directories(folder());
        QImage logo(400, 100, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        // A 400 by 100 image; only its size is checked after loading.
        ASSERT_TRUE(logo.save(QString::fromStdString((folder() / "TQRnLogo_2.png").string()), "PNG"));
    }
    void writeSound(bool valid = true) {
        fs::create_directories(folder());
        std::ofstream out(folder() / "tirrelon.WAV", std::ios::binary);
        if (!valid) {
            // With valid false, the file has the sound's name but holds plain text.
            out << "not a sound";
            return;
        }
        // 100 samples of 8-bit mono silence.
        const unsigned char header[] = {'R', 'I', 'F', 'F', 136, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                                        16, 0, 0, 0, 1, 0, 1, 0, 0x11, 0x2B, 0, 0, 0x11, 0x2B, 0, 0,
                                        1, 0, 8, 0, 'd', 'a', 't', 'a', 100, 0, 0, 0};
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        for (int i = 0; i < 100; ++i) out.put(static_cast<char>(128));
    }
    TestSupport::RecordingHost host;
};

TEST_F(Resources, LogoIsTriedAgainUntilItLoadsThenHeld) {
    App::ResourceStore store;
    // Two misses in a row, and a later success: a missing logo is not remembered as a failure.
    EXPECT_EQ(store.TQRnLogo_2(), nullptr);
    EXPECT_EQ(store.TQRnLogo_2(), nullptr);
    writeLogo();
    const QImage* logo = store.TQRnLogo_2();
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->size(), QSize(400, 100));
    // After the file is gone the same pointer comes back, since the loaded image is held by the
    // store.
    fs::remove(folder() / "TQRnLogo_2.png");
    EXPECT_EQ(store.TQRnLogo_2(), logo);
}

TEST_F(Resources, SoundIsTriedOnceOnly) {
    {
        // The store lives only in this block, so the fresh store below makes an attempt of its
        // own.
        App::ResourceStore store;
        EXPECT_EQ(store.tirrelon(), nullptr);
        writeSound();
        EXPECT_EQ(store.tirrelon(), nullptr);  // the one attempt has been made
    }
    App::ResourceStore fresh;
    QSoundEffect* sound = fresh.tirrelon();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->source().toLocalFile(), QString::fromStdString((folder() / "tirrelon.WAV").string()));
    fs::remove(folder() / "tirrelon.WAV");
    // The removed file does not matter once the sound is held.
    EXPECT_EQ(fresh.tirrelon(), sound);
}

TEST_F(Resources, AFileThatIsNoSoundGivesNone) {
    writeSound(false);
    App::ResourceStore store;
    // A file that fails to load as a sound gives no sound.
    EXPECT_EQ(store.tirrelon(), nullptr);
}

// Runs `load` on a thread of its own and gives it two seconds; true when it
// ended by then. Opening a pipe for reading waits for a writer: one that
// is still waiting is let go by opening the pipe for writing, so the test
// goes on.
bool EndsSoon(const fs::path& pipe, const std::function<void()>& load) {
    // The future's destructor waits for the thread, so a load stuck opening the pipe must be freed
    // below before returning.
    std::future<void> done = std::async(std::launch::async, load);
    if (done.wait_for(std::chrono::seconds(2)) == std::future_status::ready) return true;
    while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
        // On a FIFO a non-blocking open for writing succeeds only while a reader waits; opening
        // and closing at once lets the blocked open go on and read end of file.
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    return false;
}

// A pipe in place of a resource is no resource: opening it would wait for a
// writer for ever, on the main thread (the About box, the end of every
// analysis).
TEST_F(Resources, APipeInPlaceOfAResourceGivesNoneAtOnce) {
    fs::create_directories(folder());
    for (const char* name : {"TQRnLogo_2.png", "tirrelon.WAV"}) {
        const fs::path pipe = folder() / name;
        // Both resource names become FIFOs, readable and writable by the owner only.
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    }
    App::ResourceStore store;
    const QImage* logo = nullptr;
    EXPECT_TRUE(EndsSoon(folder() / "TQRnLogo_2.png", [&] { logo = store.TQRnLogo_2(); }));
    EXPECT_EQ(logo, nullptr);
    QSoundEffect* sound = nullptr;
    EXPECT_TRUE(EndsSoon(folder() / "tirrelon.WAV", [&] { sound = store.tirrelon(); }));
    EXPECT_EQ(sound, nullptr);
}

TEST(DocumentType, AcceptsItsThreeExtensions) {
    EXPECT_EQ(App::FileTypes().name, "text");
    EXPECT_EQ(App::FileTypes().typeCode, "TEXT");
    EXPECT_EQ(App::FileTypes().creatorCode, "QZ7T");
    // Extensions match regardless of case and a folder prefix is ignored; only the last extension
    // counts, so ".bak" fails, and a bare "z7t" with no dot is refused.
    const std::pair<const char*, bool> cases[] = {
        {"chart.z7t", true},  {"chart.text", true}, {"notes.txt", true},   {"NOTES.TXT", true},
        {"chart.z7t.bak", false}, {"chart.csv", false}, {"z7t", false},   {"folder/chart.txt", true},
    };
    for (const auto& [name, accepted] : cases) EXPECT_EQ(App::IsDocumentFile(name), accepted) << name;
}

}  // namespace

// The rules a game analysis counts under are the rules its results are
// priced, shown and saved under: from the press of "Analyze" until the game
// window has taken the results, nothing changes the game, its pays or the
// full paytable's joker blocks, and the main window does not close under the
// run.
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include "analysis/analysis_setup.h"
#include "game_window_fixture.h"
#include "platform/run_control.h"
#include "rules/rules_key.h"
#include "session/game.h"
#include "session/game_run.h"
#include "session/pay_schedule.h"
#include "session/window2_run.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "windows/window2.h"
#include "windows/window2_views.h"

namespace {

using Window2::RunState;

// Every cell text of a list, row by row.
QStringList Cells(const QAbstractItemModel* model) {
    QStringList cells;
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < model->columnCount(); ++c) cells << model->index(r, c).data().toString();
    return cells;
}

// The pay schedule as the main window lists it: caption and pay per row.
std::vector<std::string> ScheduleTexts() {
    std::vector<std::string> lines;
    for (const Session::PayLine& line : Session::PaySchedule()) lines.push_back(line.hand + "\t" + line.payText);
    return lines;
}

// A saved chart with the run's time on its first line masked: two runs of
// the same game and pays differ only there.
std::string WithoutTime(std::string chart) {
    static const std::regex time("\t[^\t\r\n]*\tsec\\.");
    return std::regex_replace(chart, time, "\t#\tsec.", std::regex_constants::format_first_only);
}

// Every rules key a run was seen under is this one (and it was seen).
void ExpectEveryRunSaw(const std::vector<std::string>& seen, const std::string& rules) {
    EXPECT_FALSE(seen.empty());
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], rules) << "rules seen by the run, note " << i;
}

// The first line where two texts differ, with both versions; empty when
// they are equal.
std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return "";
    std::size_t line = 1, start = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()) && a[i] == b[i]; ++i) {
        if (a[i] == '\r' || a[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    auto lineOf = [start](const std::string& s) { return s.substr(start, s.find_first_of("\r\n", start) - start); };
    return "line " + std::to_string(line) + ": \"" + lineOf(a) + "\" against \"" + lineOf(b) + "\"";
}

// A stand-in for the array method's table preparation and analyser (a run
// calls it for both): each call counts into every row of every joker block,
// so the Payout tab prices every block's pays, and notes the rules it was
// called under. The first call holds until released, so a test can act
// while the run is on.
struct BlockStandIn {
    static inline std::atomic<bool> holding{false};
    static inline std::atomic<bool> release{false};
    static inline std::atomic<int> calls{0};
    static inline std::mutex lock;
    static inline std::vector<std::string> rulesSeen;

    static void Reset() {
        holding = false;
        release = false;
        calls = 0;
        std::lock_guard<std::mutex> guard(lock);
        rulesSeen.clear();
    }
    static std::vector<std::string> Seen() {
        std::lock_guard<std::mutex> guard(lock);
        return rulesSeen;
    }
    static void Note() {
        std::lock_guard<std::mutex> guard(lock);
        rulesSeen.push_back(Module1::Rules_Key());
    }
    static void Run() {
        Note();
        if (++calls == 1) {
            holding = true;
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            holding = false;
            Note();
        }
        const Integer n = Module1::N_HandswithReturn;
        for (Integer b = 0; b <= Module1::N_Jokers; ++b)
            for (Integer j = 1; j <= n; ++j) Module_Count::Total_Count(j + 100 * b) = 1000 * (b + 1) + 7 * j;
        Module_Count::Record_Totals(true);
        Module_Count::T_Analyze_Phase(30) = 120;
    }
};

class GameWindowRunRules : public HandTest::GameWindowFixture {
public:
    void SetUp() override {
        GameWindowFixture::SetUp();
        BlockStandIn::Reset();
        Window2::SetSaveDialog([this](const QString&) { return QString::fromStdString((host.folder / "saved.txt").string()); });
    }
    void TearDown() override {
        if (w && w->WorkerRunning()) {
            BlockStandIn::release = true;
            Platform::RequestAbort();
            until([&] { return !w->WorkerRunning(); });
            w->Timer1_Action();
        }
        Window2::SetAnalyserStandIn(nullptr);
        Window2::SetSaveDialog(nullptr);
        HandWindow::TearDown();
    }

    // Waits, the timer not ticking, until the worker has returned from its run.
    static bool workerReturned() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (!Session::WorkerReturned()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // A menu item as the user can choose it: only when it is offered.
    void chooseIfOffered(const QString& name) {
        menu().Update();
        if (item(name)->isEnabled()) item(name)->trigger();
    }
    // "Save As..." of the game window; the saved text.
    std::string saveAs() {
        std::filesystem::remove(host.folder / "saved.txt");
        menu().WindowActivated(w);
        choose("File_SaveAs");
        std::ifstream in(host.folder / "saved.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Game 19 picked in the main window, "Set Full Paytable" on, and the
    // array method, totals only, run by the block stand-in.
    void fullPaytableGame19() {
        menu().WindowActivated(form);
        choose(menu().GameItemName(19));
        ASSERT_EQ(Session::CurrentGame(), 19);
        choose("Option_SetFullPayTable");
        ASSERT_TRUE(Session::FullPaytable());
        w->CheckBox6->setChecked(true);   // "Array Methd"
        w->CheckBox3->setChecked(false);  // "Build Strategy and Detail"
        Window2::SetAnalyserStandIn(BlockStandIn::Run);
    }
    // The main window's schedule row with this caption.
    int payRow(const QString& caption) {
        for (int r = 0; r < form->Listbox1->rowCount(); ++r)
            if (cell(r, 0) == caption) return r;
        ADD_FAILURE() << "no row " << caption.toStdString();
        return 0;
    }
    // Types a pay into a cell of the main window's schedule, as far as the
    // cell takes typing.
    void typePay(const QString& caption, const QString& pay) {
        QTableWidgetItem* payCell = form->Listbox1->item(payRow(caption), 1);
        if (payCell->flags().testFlag(Qt::ItemIsEditable)) payCell->setText(pay);
    }
    // Game 19 as fullPaytableGame19() sets it up, with the pay of a straight
    // made with the joker typed as 9.
    void straight1JAt9() {
        fullPaytableGame19();
        typePay("Straight1J", "9");
        ASSERT_EQ(Session::PayOf(payRow("Straight1J")), 9.0);
    }
    // A run of the block stand-in from the press to its hold.
    void startHeldRun() {
        BlockStandIn::Reset();
        press();
        ASSERT_TRUE(until([] { return BlockStandIn::holding.load(); }));
    }
    void endHeldRun() {
        BlockStandIn::release = true;
        ASSERT_TRUE(finished());
        ASSERT_EQ(w->State(), RunState::Ended);
    }
};

// A real run of game 1 (ordinary method, with its chart) ends on the worker;
// before the game window's timer has taken its results the user scales the
// pays and picks another game, from the menus while the main window is in
// front and through the use cases the menus call. The run is a run until its
// results are taken: every change is refused, and the Payout tab and the
// chart "Save As..." writes are those of the same run left alone.
TEST_F(GameWindowRunRules, ChangesBetweenTheEndOfARunAndTheTakingOfItsResultsAreRefused) {
    constexpr Integer kOtherGame = 4;
    w->CheckBox6->setChecked(false);  // the ordinary method
    w->CheckBox3->setChecked(true);   // the chart and the strategy views

    // The run left alone.
    press();
    ASSERT_TRUE(finished());
    ASSERT_EQ(w->State(), RunState::Ended);
    const QStringList payout = Cells(w->ListBox1->model());
    const std::string chart = WithoutTime(saveAs());
    ASSERT_GT(payout.size(), 0);
    ASSERT_NE(chart.find(Session::GameName()), std::string::npos) << chart.substr(0, 200);

    const std::string rules = Module1::Rules_Key();
    const std::vector<std::string> schedule = ScheduleTexts();
    press();
    ASSERT_TRUE(workerReturned());
    ASSERT_TRUE(w->WorkerRunning()) << "the test stands between the worker's return and the tick that joins it";
    EXPECT_TRUE(Session::GameAnalysisRunning()) << "a run whose results are not taken yet is still a run";
    menu().WindowActivated(form);
    menu().Update();
    EXPECT_FALSE(item("Edit_To10times")->isEnabled());
    EXPECT_FALSE(item(menu().GameItemName(kOtherGame))->isEnabled());

    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"Edit > To 10 times payoff", [&] { chooseIfOffered("Edit_To10times"); }},
        {"another game from the Game menu", [&] { chooseIfOffered(menu().GameItemName(kOtherGame)); }},
        {"Session::ScalePays", [] { Session::ScalePays(true); }},
        {"Session::SelectGame", [&] { Session::SelectGame(kOtherGame); }},
    };
    for (const auto& c : changes) {
        const std::string before = Module1::Rules_Key();
        c.make();
        EXPECT_EQ(Module1::Rules_Key(), before) << c.change << " changed the rules under the run";
    }
    EXPECT_EQ(Session::CurrentGame(), 1);
    EXPECT_EQ(Module1::Rules_Key(), rules);
    EXPECT_EQ(ScheduleTexts(), schedule);

    ASSERT_TRUE(finished());
    EXPECT_EQ(w->State(), RunState::Ended);
    EXPECT_EQ(Cells(w->ListBox1->model()), payout);
    EXPECT_EQ(FirstDifference(WithoutTime(saveAs()), chart), "");
}

// Game 19 with the full paytable and a joker-block pay of its own: while a
// run goes on, the main window's title-bar close is refused as File > Close
// is, with the same message, and the window stays; the run goes on under the
// same rules and ends whole.
TEST_F(GameWindowRunRules, TheMainWindowIsNotClosedUnderARun) {
    straight1JAt9();
    form->show();
    w->show();
    const std::string rules = Module1::Rules_Key();
    startHeldRun();
    const struct {
        const char* way;
        std::function<void()> close;
    } ways[] = {
        {"File > Close", [&] {
             menu().WindowActivated(form);
             choose("File_Close");
         }},
        {"the title-bar close", [&] { EXPECT_FALSE(form->close()); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        host.messages.clear();
        way.close();
        // A quit the window asks for later is asked here, while the run holds.
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(host.messages, std::vector<std::string>{Window2::kQuitDuringRun});
        EXPECT_EQ(Window_Main::Existing(), form);
        if (Window_Main::Existing() != form) {
            form = nullptr;  // gone: nothing more to ask of it
            break;
        }
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(w->WorkerRunning());
        EXPECT_EQ(Module1::Rules_Key(), rules);
    }
    endHeldRun();
    ExpectEveryRunSaw(BlockStandIn::Seen(), rules);
}

// Game 19 with the full paytable: a joker-block pay typed into the schedule,
// then the main window gone. Game 19 picked again from the hand window loads
// the default pays of every block at once, with no schedule drawn; a run
// counts on them, and "Show Main Window" during it draws the schedule
// without writing a pay under the run. The Payout tab is that of a run on
// the default pays left alone.
TEST_F(GameWindowRunRules, AGamePickedAgainWithoutAMainWindowRunsOnTheDefaultPaysOfEveryBlock) {
    fullPaytableGame19();
    const std::string defaults = Module1::Rules_Key();
    startHeldRun();
    endHeldRun();
    const QStringList payout = Cells(w->ListBox1->model());
    const QStringList schedule = Cells(form->Listbox1->model());
    ExpectEveryRunSaw(BlockStandIn::Seen(), defaults);

    typePay("Straight1J", "9");
    ASSERT_EQ(Session::PayOf(payRow("Straight1J")), 9.0);
    // The main window's close is refused under a run: it goes here directly.
    delete form;
    form = nullptr;
    ASSERT_EQ(Window_Main::Existing(), nullptr);
    selectGame(19);
    EXPECT_EQ(Module1::Rules_Key(), defaults) << "the joker blocks hold the default pays once the game is loaded";

    startHeldRun();
    const std::string underTheRun = Module1::Rules_Key();
    menu().WindowActivated(w);
    choose("Option_Showmain");
    form = Window_Main::Existing();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Module1::Rules_Key(), underTheRun) << "the schedule drawn under the run wrote pays";
    endHeldRun();
    ExpectEveryRunSaw(BlockStandIn::Seen(), defaults);
    EXPECT_EQ(Cells(w->ListBox1->model()), payout);
    // The schedule shows the pays the run counted with.
    EXPECT_EQ(Cells(form->Listbox1->model()), schedule);
}

// The main window shown again during a run ("Show Main Window" once it was
// gone) has not been locked for the run as the one the run started with
// was: whatever it offers, a pay typed into its schedule or "Set Default",
// leaves the run's pays alone.
TEST_F(GameWindowRunRules, AMainWindowShownAgainDuringARunChangesNoPayUnderIt) {
    straight1JAt9();
    delete form;
    form = nullptr;
    startHeldRun();
    const std::string rules = Module1::Rules_Key();
    menu().WindowActivated(w);
    choose("Option_Showmain");
    form = Window_Main::Existing();
    ASSERT_NE(form, nullptr);
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a pay typed into the schedule", [&] { typePay("Straight1J", "5"); }},
        {"Set Default", [&] { QTest::mouseClick(form->PushButton3, Qt::LeftButton); }},
    };
    for (const auto& c : changes) {
        c.make();
        EXPECT_EQ(Module1::Rules_Key(), rules) << c.change << " changed the pays under the run";
    }
    endHeldRun();
    ExpectEveryRunSaw(BlockStandIn::Seen(), rules);
}

}  // namespace

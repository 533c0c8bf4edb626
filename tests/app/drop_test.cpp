// Files dropped on the main window: the first file of the document type goes
// to the chart reader; nothing is read while a game analysis runs.
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "shell_fixture.h"

namespace {

using ShellTest::Shell;

class Drops : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        Window_Main::RegisterDropFile([this](const QString& file) { read << file; });
    }
    void TearDown() override {
        Window_Main::RegisterDropFile(nullptr);
        Shell::TearDown();
    }
    // Drags the files over the window and drops them; returns whether the
    // window took the drag.
    bool drop(const QStringList& files) {
        QMimeData mime;
        QList<QUrl> urls;
        for (const QString& f : files) urls << QUrl::fromLocalFile(f);
        mime.setUrls(urls);
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(50, 50), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form, &dropped);
        return true;
    }
    QStringList read;
};

TEST_F(Drops, OnlyTheFirstFileOfADropIsRead) {
    EXPECT_TRUE(drop({"/tmp/a.z7t", "/tmp/b.txt"}));
    EXPECT_EQ(read, QStringList{"/tmp/a.z7t"});
}

TEST_F(Drops, FilesOfOtherTypesAreNotTaken) {
    EXPECT_FALSE(drop({"/tmp/picture.png"}));
    EXPECT_TRUE(read.isEmpty());
}

TEST_F(Drops, ADropDuringAnAnalysisIsRefusedWithAMessage) {
    Module1::F_Game_Busy = true;
    const auto before = host.messages.size();
    drop({"/tmp/chart.text"});
    EXPECT_TRUE(read.isEmpty());
    EXPECT_EQ(host.messages.size(), before + 1);
}

TEST_F(Drops, NoReaderNoDrops) {
    Window_Main::RegisterDropFile(nullptr);
    EXPECT_FALSE(drop({"/tmp/a.z7t"}));
}

}  // namespace

// Entry point of the GUI test programs: one QApplication for the whole run,
// on whatever platform QT_QPA_PLATFORM names (CTest sets "offscreen").
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

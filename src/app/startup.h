#pragma once
// Start-up and shut-down of the program, in order. StartUp declares the
// document type, creates the menu bar with every menu, connects the rule
// loading's notifications to the menus and the main window, and opens the
// main window, whose opening runs the program's start-up of its rules and
// tables. ShutDown releases the sound first, then the windows, the rule
// notifications and the menu bar.
#include <QString>

namespace App {

QString LongVersion();   // written into chart headers, shown by the About box
QString ShortVersion();

void StartUp();
void ShutDown();

}  // namespace App

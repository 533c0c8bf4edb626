#pragma once
// The command registry: menu commands carried out by windows and dialogs
// ("Open...", "Any Hand...", "Game and Strategy...", "Add Batch", "Show
// Batch List...", "Settings...", the option dialogs, "Advanced...", the About
// box). Each window registers its command under the item's name; an item
// whose command is not registered stays disabled. Registering an empty
// function removes the command. Any window that offers the same item (the
// hand window's About, Settings, option dialogs ...) runs it from here.
//
// The registry also holds the reader of dropped chart files, which the main
// window hands its drops to.
#include <QString>
#include <functional>

namespace App {

void RegisterCommand(const QString& itemName, std::function<void()> command);
bool HasCommand(const QString& itemName);
// Runs the registered command of an item; returns false when none is
// registered.
bool RunCommand(const QString& itemName);

// Reads a chart header from a file and makes its game, pays and options
// current. While none is registered no window accepts dropped files.
void RegisterDropFile(std::function<void(const QString& file)> reader);
bool HasDropFileReader();
// Hands a file to the registered reader; false when none is registered.
bool ReadDroppedFile(const QString& file);

}  // namespace App

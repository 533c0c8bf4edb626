/*
 * Keeps a table from item name to command and one dropped-file reader in function-local statics.
 * Registering an empty function removes the entry. The run functions copy the callable before
 * calling it, so a callable that re-registers leaves the running copy intact.
 */
#include "shell/commands.h"

#include <QHash>
#include <utility>

namespace App {
namespace {

QHash<QString, std::function<void()>>& Commands() {
    static QHash<QString, std::function<void()>> commands;
    return commands;
}

std::function<void(const QString&)>& DropReader() {
    static std::function<void(const QString&)> reader;
    return reader;
}

}  // namespace

void RegisterCommand(const QString& itemName, std::function<void()> command) {
    if (command) {
        // QHash::insert replaces any command already held under the same name, so only the newest
        // one runs.
        Commands().insert(itemName, std::move(command));
    } else {
        Commands().remove(itemName);
    }
}

bool HasCommand(const QString& itemName) { return Commands().contains(itemName); }

bool RunCommand(const QString& itemName) {
    const auto it = Commands().find(itemName);
    if (it == Commands().end()) return false;
    const auto command = it.value();  // the command may register others
    command();
    return true;
}

void RegisterDropFile(std::function<void(const QString& file)> reader) { DropReader() = std::move(reader); }

bool HasDropFileReader() { return static_cast<bool>(DropReader()); }

// An unset reader runs nothing and reports false, just as an unregistered command does.
bool ReadDroppedFile(const QString& file) {
    if (!DropReader()) return false;
    const auto reader = DropReader();  // the reader may register another
    reader(file);
    return true;
}

}  // namespace App

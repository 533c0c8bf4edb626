#pragma once
// The document type and the two resources of the program: the logo picture
// "TQRnLogo_2.png" and the end-of-analysis sound "tirrelon.WAV", both files
// in the folder "resources" beside the executable.
//
// Only regular files are opened. The logo is loaded on demand and tried
// again on every call until a picture is held; the sound is opened once per run at the most, so signalling the end
// of every analysis never reopens the file, and a failed first attempt stays
// failed for the rest of the run.
#include <QImage>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>

class QSoundEffect;

namespace App {

// The document type "text": chart files and saved chart texts.
struct FileType {
    QString name;
    QString extensions;  // separated by semicolons
    QString typeCode;
    QString creatorCode;
};
const FileType& FileTypes();
// A file is of the document type when its name ends in one of the type's
// extensions (letter case does not matter).
bool IsDocumentFile(const QString& fileName);

// The resources folder: "resources" in the application folder; none when it
// does not exist.
std::optional<std::filesystem::path> ResourcesFolder();

// Holds the two resources. The program uses one store for its whole run
// (Resources()); tests make their own.
class ResourceStore {
public:
    ResourceStore();
    ~ResourceStore();
    ResourceStore(const ResourceStore&) = delete;
    ResourceStore& operator=(const ResourceStore&) = delete;

    // The logo picture, or nullptr when it cannot be loaded (tried again next call).
    const QImage* TQRnLogo_2();
    // The end-of-analysis sound, or nullptr when its one load attempt failed.
    // Main thread only: the sound is a Qt object of the main thread.
    QSoundEffect* tirrelon();
    // Releases the sound (shut-down); the logo lives as long as the store.
    void ReleaseSound();

private:
    std::optional<QImage> logo_;
    std::unique_ptr<QSoundEffect> sound_;
    bool soundLoaded_ = false;
};

ResourceStore& Resources();
const QImage* TQRnLogo_2();
QSoundEffect* tirrelon();

}  // namespace App

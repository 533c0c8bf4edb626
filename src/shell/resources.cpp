#include "shell/resources.h"

#include <QFile>
#include <QSoundEffect>
#include <QStringList>
#include <QUrl>

#include "platform/platform.h"

namespace App {

const FileType& FileTypes() {
    static const FileType type{"text", ".z7t;.text;.txt", "TEXT", "QZ7T"};
    return type;
}

bool IsDocumentFile(const QString& fileName) {
    const QStringList extensions = FileTypes().extensions.split(';', Qt::SkipEmptyParts);
    for (const QString& ext : extensions) {
        if (fileName.endsWith(ext, Qt::CaseInsensitive) && fileName.size() > ext.size()) return true;
    }
    return false;
}

std::optional<std::filesystem::path> ResourcesFolder() {
    std::error_code ec;
    std::filesystem::path folder = Platform::AppFolder() / "resources";
    if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
    return folder;
}

namespace {

QString ToQString(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// Only a regular file (or a link to one) is opened: a pipe named like a
// resource would make the open wait for a writer for ever, on the main
// thread, and a device or a folder is no picture or sound either.
bool IsRegularFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}

// A readable PCM wave file: the RIFF header names a WAVE. QSoundEffect loads
// asynchronously and would only report a bad file later, so the header is
// checked here to give "no sound" at once.
bool LooksLikeWave(const QString& fileName) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

}  // namespace

ResourceStore::ResourceStore() = default;
ResourceStore::~ResourceStore() = default;

const QImage* ResourceStore::TQRnLogo_2() {
    if (!logo_) {
        if (auto folder = ResourcesFolder(); folder && IsRegularFile(*folder / "TQRnLogo_2.png")) {
            QImage picture(ToQString(*folder / "TQRnLogo_2.png"));
            if (!picture.isNull()) logo_ = std::move(picture);
        }
    }
    return logo_ ? &*logo_ : nullptr;
}

QSoundEffect* ResourceStore::tirrelon() {
    if (!soundLoaded_) {
        soundLoaded_ = true;
        if (auto folder = ResourcesFolder(); folder && IsRegularFile(*folder / "tirrelon.WAV")) {
            const QString file = ToQString(*folder / "tirrelon.WAV");
            if (LooksLikeWave(file)) {
                sound_ = std::make_unique<QSoundEffect>();
                sound_->setSource(QUrl::fromLocalFile(file));
            }
        }
    }
    return sound_.get();
}

void ResourceStore::ReleaseSound() { sound_.reset(); }

ResourceStore& Resources() {
    static ResourceStore store;
    return store;
}

const QImage* TQRnLogo_2() { return Resources().TQRnLogo_2(); }
QSoundEffect* tirrelon() { return Resources().tirrelon(); }

}  // namespace App

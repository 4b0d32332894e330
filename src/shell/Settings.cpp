#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "platform/MessageBox.h"
#include "shell/Main.h"

// The reader's position and view settings: nine integers in
// $XDG_CONFIG_HOME/Zirvan/ZirvanV2.conf, group General, named after their fields.
namespace {

struct SettingField {
    const char* name;
    int TfMain::*field;
    int firstRunStored;  // what a first run writes
    int firstRunValue;   // what a first run uses
    int low, high;       // a stored value outside this range is taken as missing
};

constexpr int kAny = 0x7FFFFFFF;

// A zoom of 0 is no zoom a view can take.
const SettingField kFields[] = {
    {"iVolume", &TfMain::iVolume, 1000, 500, 0, 1000},
    {"iSurah", &TfMain::iSurah, 1, 1, 1, 114},
    {"iAyah", &TfMain::iAyah, 1, 1, 1, kAny},
    {"iRecitation", &TfMain::iRecitation, rmBoth, rmBoth, rmBoth, rmNone},
    {"iTrans", &TfMain::iTrans, 0, 0, 0, 3},
    {"iScript", &TfMain::iScript, 0, 0, 0, 1},
    {"iZoomAyah", &TfMain::iZoomAyah, 100, 100, 1, 200},
    {"iZoomTrans", &TfMain::iZoomTrans, 100, 100, 1, 200},
    {"iPagedView", &TfMain::iPagedView, 1, 1, 0, 1},
};

QSettings Store() {
    return QSettings(QStringLiteral("Zirvan"), QStringLiteral("ZirvanV2"));
}

// Why the settings file cannot be written, as far as the file system tells.
QString WriteFailureReason(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir()) {
        return QStringLiteral("a folder stands in the file's place");
    }
    if (folder.exists() && !folder.isDir()) {
        return QStringLiteral("%1 is a file, not a folder").arg(folder.absoluteFilePath());
    }
    if (file.exists() && !file.isWritable()) {
        return QStringLiteral("the file is read-only");
    }
    if (folder.isDir() && !folder.isWritable()) {
        return QStringLiteral("the folder %1 is read-only").arg(folder.absoluteFilePath());
    }
    return QStringLiteral("the file could not be written");
}

}  // namespace

// A first run writes the defaults. A value that is missing, not an integer or out of
// range falls back to its first-run value alone; the next save repairs the file.
void TfMain::LoadSettings() {
    QSettings store = Store();
    const bool firstRun = !store.contains(QStringLiteral("iSurah")) && store.allKeys().isEmpty();
    for (const SettingField& f : kFields) {
        if (firstRun) {
            store.setValue(f.name, f.firstRunStored);
            this->*f.field = f.firstRunValue;
            continue;
        }
        bool ok = false;
        const int value = store.value(f.name).toString().toInt(&ok);
        this->*f.field = ok && value >= f.low && value <= f.high ? value : f.firstRunValue;
    }
}

// Settings that cannot be written are reported, naming the file and the reason.
void TfMain::SaveSettings() {
    QSettings store = Store();
    for (const SettingField& f : kFields) {
        const int value = this->*f.field;
        const bool position = f.field == &TfMain::iSurah || f.field == &TfMain::iAyah;
        if (!position || value > 0) {
            store.setValue(f.name, value);
        }
    }
    store.sync();
    if (store.status() != QSettings::NoError) {
        const QString path = QDir::toNativeSeparators(store.fileName());
        ShowInformation(QStringLiteral("The settings could not be saved to %1: %2.")
                            .arg(path, WriteFailureReason(store.fileName())));
    }
}

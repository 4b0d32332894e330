#include <QSettings>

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

const SettingField kFields[] = {
    {"iVolume", &TfMain::iVolume, 1000, 500, 0, 1000},
    {"iSurah", &TfMain::iSurah, 1, 1, 1, 114},
    {"iAyah", &TfMain::iAyah, 1, 1, 1, kAny},
    {"iRecitation", &TfMain::iRecitation, 1, 1, -kAny, kAny},
    {"iTrans", &TfMain::iTrans, 0, 0, 0, 3},
    {"iScript", &TfMain::iScript, 0, 0, 0, 1},
    {"iZoomAyah", &TfMain::iZoomAyah, 100, 100, 0, 200},
    {"iZoomTrans", &TfMain::iZoomTrans, 100, 100, 0, 200},
    {"iPagedView", &TfMain::iPagedView, 1, 1, -kAny, kAny},
};

QSettings Store() {
    return QSettings(QStringLiteral("Zirvan"), QStringLiteral("ZirvanV2"));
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
}

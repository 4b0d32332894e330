#pragma once

#include <QColor>

// Colours are kept as the reader's colour numbers: 0x00BBGGRR (blue in the high byte).
inline QColor TColorToQColor(unsigned int color) {
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

constexpr unsigned int AccentColor = 16003717;  // frame of the tabs; pressed search buttons
constexpr unsigned int PanelColor = 16758453;   // tabs, main window, separators
constexpr unsigned int ButtonColor = 16764879;  // idle search buttons and keys
constexpr unsigned int LabelButtonColor = 16741749;

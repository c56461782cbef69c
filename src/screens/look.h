#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

namespace tarnovia::look {

// Every colour of the game's windows.
inline const QColor Background(0, 0, 0);
inline const QColor ButtonNormal(0, 0, 192);
inline const QColor ButtonHovered(128, 128, 255);
inline const QColor ButtonPressed(192, 192, 255);
// Darker and greyer than the normal blue, so the commands a player can use catch the eye.
inline const QColor ButtonDisabled(40, 40, 88);
inline const QColor Green(0, 255, 0);
inline const QColor Teal(0, 128, 128);
inline const QColor White(255, 255, 255);
inline const QColor EntryText = White;
inline const QColor EntryBackground(0, 0, 64);
inline const QColor EntryBorder(40, 40, 120);
// Small controls on black: the computer buttons, the report's scroll bar.
inline const QColor ControlBackground(0, 0, 40);
inline const QColor ControlBorder(0, 0, 120);
inline const QColor ControlPressed(0, 0, 90);
inline const QColor Selection(0, 0, 160);
inline const QColor FileListBackground(64, 64, 64);
inline const QColor FileListBorder(96, 96, 96);
inline const QColor ReportText(230, 230, 230);
inline const QColor DialogEdge(0, 0, 110);
inline const QColor UpgradeRule(0, 0, 128);
inline const QColor Sea(16, 40, 90);
inline const QColor Transparent(0, 0, 0, 0);
inline const QColor ChartBackground(0, 0, 24);
// The players' colours, as their markers on the map are drawn.
inline const QColor PlayerColours[] = {QColor(0xD4, 0x20, 0x20), QColor(0xF0, 0x8A, 0x10),
                                       QColor(0xF2, 0xD2, 0x1B), QColor(0x2E, 0xA0, 0x40),
                                       QColor(0x9A, 0x4D, 0xD8)};

// Bold Arial (or its metric twin) at the given point size.
QFont ArialFont(double points, bool bold = false);
QFont SerifFont(double points, bool bold = false);
// Style sheets built from the colours above.
QString Css(const QColor& colour);
// An entry box: white on dark navy, locked or not.
QString EntryStyle();
QString ComputerButtonStyle();
QString FileListStyle();
QString ReportScrollStyle();
QString ReportTextStyle();
QString ComboStyle();
QString LogStyle();
// A plain background, such as a thin line across a dialog.
QString BackgroundStyle(const QColor& colour);
QString TextColourStyle(const QColor& colour);

// The rules' texts use character 13 for a line break.
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

// Makes "Arial" resolve to an installed metric-compatible font where Arial itself is missing.
void InstallFontSubstitutes();

}  // namespace tarnovia::look

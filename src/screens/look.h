#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string>

namespace tarnovia::look {

inline const QColor Background(0, 0, 0);
inline const QColor ButtonNormal(0, 0, 192);
inline const QColor ButtonHovered(128, 128, 255);
inline const QColor ButtonPressed(192, 192, 255);
inline const QColor ButtonDisabled(88, 88, 104);
inline const QColor Green(0, 255, 0);
inline const QColor Teal(0, 128, 128);
inline const QColor EntryText(255, 255, 255);
inline const QColor EntryBackground(0, 0, 64);

// Bold Arial (or its metric twin) at the given point size.
QFont ArialFont(double points, bool bold = false);
QFont SerifFont(double points, bool bold = false);
// The style of an entry box: white on dark navy.
QString EntryStyle();

// The rules' texts use character 13 for a line break.
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

// Makes "Arial" resolve to an installed metric-compatible font where Arial itself is missing.
void InstallFontSubstitutes();

}  // namespace tarnovia::look

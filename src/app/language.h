#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace tarnovia {

// The language the game speaks: the one asked for on the command line, otherwise the system's
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them).
QLocale ChosenLocale(const QString& asked);

// Loads the game's catalogue for the locale and hands it to the windows and to the rules. A
// language the game has no catalogue for leaves it in English; returns whether one was loaded.
bool InstallLanguage(const QLocale& locale);

// Back to English (tests switch languages within one program).
void RemoveLanguage();

}  // namespace tarnovia

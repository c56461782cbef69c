#pragma once

#include <QChar>
#include <QString>

namespace tarnovia {

// The key of a command: the letter after the ampersand of its caption, in lower case; none
// when the caption has no underlined letter.
QChar AccessKey(const QString& caption);

// The chronicle's command on the main map; its letter is kept free of the command bar's in
// every language.
QString ChronicleCaption();

}  // namespace tarnovia

/*
 * Finds a caption's command letter by stepping over doubled ampersands as pairs, so "R&&D &Go"
 * gives g, while a lone ampersand at the end gives a null QChar.
 */
#include "screens/access_keys.h"

#include <QCoreApplication>

namespace tarnovia {

QChar AccessKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption.at(i) != QLatin1Char('&')) continue;
    // "&&" is an ampersand of the text itself.
    if (caption.at(i + 1) == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption.at(i + 1).toLower();
  }
  return {};
}

QString ChronicleCaption() {
  return QCoreApplication::translate("tarnovia::MainMapWindow", "C&hronicle");
}

}  // namespace tarnovia

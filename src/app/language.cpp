#include "app/language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

#include "game/texts.h"

namespace tarnovia {
namespace {

std::unique_ptr<QTranslator>& Loaded() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

QLocale ChosenLocale(const QString& asked) {
  if (asked.isEmpty()) return QLocale::system();
  return QLocale(asked);
}

bool InstallLanguage(const QLocale& locale) {
  RemoveLanguage();
  auto translator = std::make_unique<QTranslator>();
  // The player's languages in order of preference; English, the language the game is written
  // in, has no catalogue and ends the search like a found one.
  bool found = false;
  for (const QString& language : locale.uiLanguages()) {
    if (QLocale(language).language() == QLocale::English) return false;
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QString dir = QStringLiteral(":/i18n");
    if (translator->load(QStringLiteral("tarnovia_") + name, dir) ||
        translator->load(QStringLiteral("tarnovia_") + name.section(QLatin1Char('_'), 0, 0), dir)) {
      found = true;
      break;
    }
  }
  if (!found) return false;
  QCoreApplication::installTranslator(translator.get());
  Loaded() = std::move(translator);
  SetTranslator([](const char* context, const char* source) {
    return QCoreApplication::translate(context, source).toStdString();
  });
  return true;
}

void RemoveLanguage() {
  if (Loaded()) QCoreApplication::removeTranslator(Loaded().get());
  Loaded().reset();
  SetTranslator({});
}

}  // namespace tarnovia

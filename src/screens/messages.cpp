/*
 * Shows the game's notices and yes/no questions as modal Qt message boxes. Tell and Ask both go
 * through Run, which builds the box, puts the game's own words on its buttons and blocks in exec()
 * until the player answers.
 */
#include "screens/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "screens/look.h"

namespace tarnovia {
namespace {

QMessageBox::Icon ToBoxIcon(Messages::Icon icon) {
  switch (icon) {
    case Messages::Icon::Exclamation:
      return QMessageBox::Warning;
    case Messages::Icon::Information:
      return QMessageBox::Information;
    case Messages::Icon::Question:
      return QMessageBox::Question;
    case Messages::Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

int Run(const std::string& text, Messages::Icon icon, QMessageBox::StandardButtons buttons,
        const std::string& title = "Tarnovia") {
  QMessageBox box(ToBoxIcon(icon), QString::fromStdString(title), look::ToQt(text), buttons,
                  QApplication::activeWindow());
  // With No as the default, a stray Enter declines a question instead of confirming it.
  if (buttons & QMessageBox::No) box.setDefaultButton(QMessageBox::No);
  // The game's own words for the buttons, so they follow the game's language.
  const std::pair<QMessageBox::StandardButton, const char*> captions[] = {
      {QMessageBox::Ok, QT_TRANSLATE_NOOP("tarnovia::Messages", "&OK")},
      {QMessageBox::Yes, QT_TRANSLATE_NOOP("tarnovia::Messages", "&Yes")},
      {QMessageBox::No, QT_TRANSLATE_NOOP("tarnovia::Messages", "&No")},
  };
  // button() gives null for a button the box was not built with, so one table serves both kinds:
  // Tell's box matches only OK, Ask's matches Yes and No.
  for (const auto& [button, caption] : captions) {
    if (QAbstractButton* b = box.button(button)) {
      b->setText(QCoreApplication::translate("tarnovia::Messages", caption));
    }
  }
  return box.exec();
}

}  // namespace

void BoxMessages::Tell(const std::string& text, Icon icon) {
  Run(text, icon, QMessageBox::Ok);
}

bool BoxMessages::Ask(const std::string& text, Icon icon, const std::string& title) {
  // Run returns the code of the chosen button. Dismissing the question with Escape counts as No,
  // so it gives false.
  return Run(text, icon, QMessageBox::Yes | QMessageBox::No, title) == QMessageBox::Yes;
}

void BoxMessages::Beep() {
  QApplication::beep();
}

}  // namespace tarnovia

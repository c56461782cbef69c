#include "screens/messages.h"

#include <QApplication>
#include <QMessageBox>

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
  if (buttons & QMessageBox::No) box.setDefaultButton(QMessageBox::No);
  return box.exec();
}

}  // namespace

void BoxMessages::Tell(const std::string& text, Icon icon) {
  Run(text, icon, QMessageBox::Ok);
}

bool BoxMessages::Ask(const std::string& text, Icon icon, const std::string& title) {
  return Run(text, icon, QMessageBox::Yes | QMessageBox::No, title) == QMessageBox::Yes;
}

void BoxMessages::Beep() {
  QApplication::beep();
}

}  // namespace tarnovia

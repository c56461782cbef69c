#include "screens/look.h"

namespace tarnovia::look {

QFont ArialFont(double points, bool bold) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSizeF(points);
  f.setBold(bold);
  f.setStyleHint(QFont::SansSerif);
  return f;
}

QFont SerifFont(double points, bool bold) {
  QFont f(QStringLiteral("Times New Roman"));
  f.setStyleHint(QFont::Serif);
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

QString EntryStyle() {
  return QStringLiteral(
      "QLineEdit { color: white; background: rgb(0,0,64); border: 1px solid rgb(40,40,120);"
      " padding: 0px 2px; selection-background-color: rgb(0,0,192); }"
      "QLineEdit:focus { border: 1px solid rgb(128,128,255); }"
      "QLineEdit:read-only { color: rgb(200,200,200); }");
}

QString ToQt(const std::string& text) {
  QString s = QString::fromStdString(text);
  s.replace(QChar('\r'), QChar('\n'));
  return s;
}

std::string FromQt(const QString& text) {
  return text.toStdString();
}

void InstallFontSubstitutes() {
  // Substitutes are tried only when the family itself is missing, so no need to list every
  // installed family first.
  QFont::insertSubstitutions(QStringLiteral("Arial"),
                             {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                             {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

}  // namespace tarnovia::look

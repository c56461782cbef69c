/*
 * Builds the fonts and style sheet strings of the windows from the colours in look.h, and converts
 * text between std::string and QString. The style functions keep no state: each fills a template
 * with colours written by Css, and two of them append the shared scroll bar rules.
 * InstallFontSubstitutes is different, as it changes Qt's font table for the whole program.
 */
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

QString Css(const QColor& colour) {
  // Only a fully transparent colour is treated apart; any other alpha is dropped. Transparent
  // gives "transparent", ButtonNormal gives "rgb(0,0,192)".
  if (colour.alpha() == 0) return QStringLiteral("transparent");
  return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

namespace {

// The slim scroll bar of the report and the chronicle's log.
QString ScrollBarStyle() {
  // Zero height takes away the arrow buttons at the ends, and the minimum height keeps the handle
  // large enough to grab when the text is long.
  return QStringLiteral(
             "QScrollBar:vertical { background: %1; width: 10px; }"
             "QScrollBar::handle:vertical { background: %2; min-height: 20px; }"
             "QScrollBar::add-line, QScrollBar::sub-line { height: 0px; }")
      .arg(Css(ControlBackground), Css(Selection));
}

}  // namespace

QString EntryStyle() {
  // The border is 1px with and without focus, so the text does not shift when the box gets the
  // focus.
  return QStringLiteral(
             "QLineEdit { color: %1; background: %2; border: 1px solid %3;"
             " padding: 0px 2px; selection-background-color: %4; }"
             "QLineEdit:focus { border: 1px solid %5; }")
      .arg(Css(EntryText), Css(EntryBackground), Css(EntryBorder), Css(ButtonNormal),
           Css(ButtonHovered));
}

QString ComputerButtonStyle() {
  return QStringLiteral(
             "QToolButton { background: %1; border: 1px solid %2; }"
             "QToolButton:hover { border: 1px solid %3; }"
             "QToolButton:pressed { background: %4; }")
      .arg(Css(ControlBackground), Css(ControlBorder), Css(ButtonHovered), Css(ControlPressed));
}

QString FileListStyle() {
  // The selected item repeats the padding of the plain one, so its text stays in place. The
  // numbered places may repeat: %1 is filled in both rules.
  return QStringLiteral(
             "QListWidget { color: %1; background: %2; border: 1px solid %3; outline: none; }"
             "QListWidget::item { padding: 1px 4px; border: none; }"
             "QListWidget::item:selected { padding: 1px 4px; border: none; color: %1;"
             " background: %4; }")
      .arg(Css(White), Css(FileListBackground), Css(FileListBorder), Css(Selection));
}

QString ReportScrollStyle() {
  // The last step of the selector reaches the widget scrolled inside the viewport, which could
  // otherwise cover the black with a background of its own.
  return QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: %1; }")
             .arg(Css(Background)) +
         ScrollBarStyle();
}

QString ReportTextStyle() {
  return QStringLiteral("color: %1; background: %2;").arg(Css(ReportText), Css(Background));
}

QString ComboStyle() {
  return QStringLiteral(
             "QComboBox { color: %1; background: %2; border: 1px solid %3; padding: 1px 6px; }"
             "QComboBox QAbstractItemView { color: %1; background: %2;"
             " selection-background-color: %4; }")
      .arg(Css(White), Css(EntryBackground), Css(FileListBorder), Css(Selection));
}

QString LogStyle() {
  return QStringLiteral("QPlainTextEdit { color: %1; background: %2; border: 1px solid %3; }")
             .arg(Css(ReportText), Css(Background), Css(DialogEdge)) +
         ScrollBarStyle();
}

// A bare declaration without a selector, which Qt applies to the widget given the sheet and to its
// children. It cannot be joined to sheets made of whole rules, as ScrollBarStyle is.
QString BackgroundStyle(const QColor& colour) {
  return QStringLiteral("background: %1;").arg(Css(colour));
}

QString TextColourStyle(const QColor& colour) {
  return QStringLiteral("color: %1;").arg(Css(colour));
}

QString ToQt(const std::string& text) {
  QString s = QString::fromStdString(text);
  // One character replaces one, so the length stays the same. FromQt does not turn the breaks back
  // into character 13.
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
  // The order counts: Liberation Serif has the widths of Times New Roman, so layouts hold, and
  // DejaVu Serif, which is wider, comes second.
  QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                             {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
}

}  // namespace tarnovia::look

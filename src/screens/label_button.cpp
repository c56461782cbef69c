/*
 * Draws text buttons whose colour follows a stored look, and keeps the looks of a window's buttons
 * in step. A mouse event either changes the label alone or, when it has a group, goes through the
 * group's Hovered, which under the Exclusive rule first sets the others back to normal. A hovered
 * look outlasts the pointer's leaving the label: it stays until another look is set, for example
 * by ResetAll.
 */
#include "screens/label_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "screens/look.h"

namespace tarnovia {

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QAbstractButton(parent) {
  setText(caption);
  setFont(look::ArialFont(12.75, true));
  // Without tracking, moves arrive only while a mouse button is held, and mouseMoveEvent could not
  // set the hovered look.
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_TranslucentBackground);
  // PlainCaption reads text(), so this has to follow setText.
  setAccessibleName(PlainCaption());
}

QString LabelButton::PlainCaption() const {
  QString s = text();
  // Doubled ampersands wait as character 1 while the single ones are removed, then return as one:
  // "R&&D &Lab" becomes "R&D Lab".
  s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  s.remove(QChar('&'));
  s.replace(QChar('\x01'), QChar('&'));
  return s;
}

void LabelButton::FitCaption() {
  const int need = fontMetrics().horizontalAdvance(PlainCaption()) + 6;
  if (need <= width()) return;
  const int grow = need - width();
  // The edge or centre the text is aligned to stays in place. Growing from 90 to 110 moves the
  // left edge by 20 for right-aligned text, 0 for left-aligned and 10 for centred.
  const int left = alignment_ & Qt::AlignRight ? grow : alignment_ & Qt::AlignLeft ? 0 : grow / 2;
  setGeometry(x() - left, y(), need, height());
}

void LabelButton::SetLook(Look look) {
  if (look_ == look) return;
  look_ = look;
  update();
}

QColor LabelButton::TextColour() const {
  // Disabled wins over the look, but look_ is kept and shows again once the label is enabled.
  if (!isEnabled()) return look::ButtonDisabled;
  switch (look_) {
    case Look::Hovered:
      return look::ButtonHovered;
    case Look::Pressed:
      return look::ButtonPressed;
    case Look::Normal:
      break;
  }
  return look::ButtonNormal;
}

void LabelButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(TextColour());
  // The raw caption goes in here, since the mnemonic flag needs the ampersand to know which letter
  // to underline.
  p.drawText(rect(), static_cast<int>(alignment_) | Qt::TextShowMnemonic, text());
}

void LabelButton::mouseMoveEvent(QMouseEvent* event) {
  // Keep the pressed colour while the button is held down.
  if (!(event->buttons() & Qt::LeftButton)) {
    if (group_) {
      group_->Hovered(this);
    } else {
      SetLook(Look::Hovered);
    }
    // Not the window's background: the move must not reach it.
    event->accept();
    return;
  }
  QAbstractButton::mouseMoveEvent(event);
}

void LabelButton::mousePressEvent(QMouseEvent* event) {
  SetLook(Look::Pressed);
  QAbstractButton::mousePressEvent(event);
}

void LabelButton::enterEvent(QEnterEvent* event) {
  if (group_) {
    group_->Hovered(this);
  } else {
    SetLook(Look::Hovered);
  }
  QAbstractButton::enterEvent(event);
}

void LabelButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) update();
  if (event->type() == QEvent::FontChange) update();
  QAbstractButton::changeEvent(event);
}

void ButtonGroup::Add(QWidget* button) {
  buttons_.append(button);
  // Only label buttons report hovering by themselves; for another kind of widget, Hovered has to
  // be called from outside.
  if (auto* label = qobject_cast<LabelButton*>(button)) label->SetGroup(this);
  Paint(button, LabelButton::Look::Normal);
}

void ButtonGroup::Paint(QWidget* button, LabelButton::Look look) {
  if (auto* label = qobject_cast<LabelButton*>(button)) {
    label->SetLook(look);
    return;
  }
  button->setProperty("look", static_cast<int>(look));
  QColor colour = look == LabelButton::Look::Hovered   ? look::ButtonHovered
                  : look == LabelButton::Look::Pressed ? look::ButtonPressed
                                                       : look::ButtonNormal;
  QPalette pal = button->palette();
  pal.setColor(QPalette::WindowText, colour);
  pal.setColor(QPalette::ButtonText, colour);
  button->setPalette(pal);
}

LabelButton::Look ButtonGroup::LookOf(const QWidget* button) {
  if (auto* label = qobject_cast<const LabelButton*>(button)) return label->CurrentLook();
  // A widget that Paint has not touched has no such property; toInt then gives 0, which is
  // Look::Normal.
  return static_cast<LabelButton::Look>(button->property("look").toInt());
}

void ButtonGroup::Hovered(QWidget* button) {
  if (rule_ == Rule::Exclusive) {
    for (const auto& b : buttons_) {
      // Entries turn null when their widget is destroyed, so they are checked before use.
      if (b && b != button) Paint(b, LabelButton::Look::Normal);
    }
  }
  Paint(button, LabelButton::Look::Hovered);
}

void ButtonGroup::Pressed(QWidget* button) {
  Paint(button, LabelButton::Look::Pressed);
}

void ButtonGroup::ResetAll() {
  for (const auto& b : buttons_) {
    if (b) Paint(b, LabelButton::Look::Normal);
  }
}

}  // namespace tarnovia

#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QPointer>

namespace tarnovia {

class ButtonGroup;

// A text label that acts as a button: dark blue bold text, lighter under the mouse and while
// pressed, dimmed when disabled. An ampersand in the caption underlines the next letter.
class LabelButton : public QAbstractButton {
  Q_OBJECT
 public:
  enum class Look { Normal, Hovered, Pressed };

  explicit LabelButton(const QString& caption, QWidget* parent = nullptr);

  void SetGroup(ButtonGroup* group) { group_ = group; }
  void SetLook(Look look);
  Look CurrentLook() const { return look_; }
  QColor TextColour() const;
  void SetAlignment(Qt::Alignment a) {
    alignment_ = a;
    update();
  }
  // Widens the label around its centre when the caption would not fit in the font at hand.
  void FitCaption();
  // The caption with the ampersand removed.
  QString PlainCaption() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  ButtonGroup* group_ = nullptr;
  Look look_ = Look::Normal;
  Qt::Alignment alignment_ = Qt::AlignCenter;
};

// The buttons of one window (label buttons, or other controls such as option buttons whose
// text colour follows the mouse the same way) and how hovering one affects the others.
class ButtonGroup {
 public:
  enum class Rule { OwnOnly, Exclusive };
  explicit ButtonGroup(Rule rule = Rule::OwnOnly) : rule_(rule) {}

  void SetRule(Rule rule) { rule_ = rule; }
  void Add(QWidget* button);
  void Hovered(QWidget* button);
  void Pressed(QWidget* button);
  // The pointer is over the background: every button back to normal.
  void ResetAll();
  const QList<QPointer<QWidget>>& buttons() const { return buttons_; }

  // Gives a button the colour of a look.
  static void Paint(QWidget* button, LabelButton::Look look);
  static LabelButton::Look LookOf(const QWidget* button);

 private:
  Rule rule_;
  QList<QPointer<QWidget>> buttons_;
};

}  // namespace tarnovia

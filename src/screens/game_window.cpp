/*
 * Supplies the shared look, layout helpers, hover colours and closing rules of the game's windows.
 * A derived window places its controls by fixed coordinates through the Add helpers and appears
 * through ShowCentred. Mouse moves reach the button group by two ways: over the bare window
 * through mouseMoveEvent, over registered controls through the event filter. Closing may be
 * refused by CanClose unless CloseQuietly started it; the work after closing then runs once per
 * showing.
 */
#include "screens/game_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/messages.h"

namespace tarnovia {

GameWindow::GameWindow(GameSession& session, QWidget* parent, const QString& objectName,
                       const QString& title, QSize clientSize, WindowOptions options)
    : QWidget(parent, options.Frameless ? Qt::Window | Qt::FramelessWindowHint : Qt::Dialog),
      session_(session),
      options_(options),
      buttons_(options.Hover) {
  setObjectName(objectName);
  setWindowTitle(title);
  setFixedSize(clientSize);
  // Closing just hides the window, so the object can be shown again and its pointers stay valid.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Without tracking, moves arrive only while a mouse button is held, and hover colours would not
  // be reset.
  setMouseTracking(true);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, look::Background);
  pal.setColor(QPalette::WindowText, look::White);
  setPalette(pal);
}

void GameWindow::ShowCentred() {
  QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    // The client area goes in the middle; the window manager's frame grows around it.
    const QRect area = screen->availableGeometry();
    // The usable area may start away from 0,0, hence its x and y are added. An 800 by 600 window
    // in a 1920 by 1080 area at 0,0 lands at 560,240.
    const QPoint corner(area.x() + (area.width() - width()) / 2,
                        area.y() + (area.height() - height()) / 2);
    setGeometry(QRect(corner, size()));
  }
  // Both marks must be cleared for each showing; with closed_ left set, the next close would skip
  // the hand-back and Closed.
  closed_ = false;
  quiet_ = false;
  show();
  raise();
  activateWindow();
}

void GameWindow::Press(LabelButton* button) {
  if (button && button->isEnabled()) button->click();
}

LabelButton* GameWindow::AddButton(const char* objectName, const QString& caption,
                                   const QRect& geometry, std::function<void()> action) {
  auto* b = new LabelButton(caption, this);
  b->setObjectName(QString::fromLatin1(objectName));
  b->setGeometry(geometry);
  b->FitCaption();
  buttons_.Add(b);
  connect(b, &LabelButton::clicked, this, [action = std::move(action)] { action(); });
  return b;
}

QLabel* GameWindow::AddLabel(const char* objectName, const QString& text, const QRect& geometry,
                             const QColor& colour, const QFont& font, Qt::Alignment alignment) {
  auto* l = new QLabel(text, this);
  l->setObjectName(QString::fromLatin1(objectName));
  l->setGeometry(geometry);
  l->setFont(font);
  l->setAlignment(alignment);
  // Otherwise Qt guesses the format, and a text that looks like markup would lose its tags.
  l->setTextFormat(Qt::PlainText);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, colour);
  l->setPalette(pal);
  // Moves over the label go to the window beneath, which resets the hover colours.
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}

QLineEdit* GameWindow::AddEntry(const char* objectName, const QRect& geometry, int maxLength,
                                LabelButton* enterRuns) {
  auto* e = new QLineEdit(this);
  e->setObjectName(QString::fromLatin1(objectName));
  e->setGeometry(geometry);
  e->setMaxLength(maxLength);
  e->setFont(look::ArialFont(9.75, true));
  e->setStyleSheet(look::EntryStyle());
  if (enterRuns) {
    connect(e, &QLineEdit::returnPressed, this, [this, enterRuns] {
      if (enterRuns->isEnabled()) {
        enterRuns->click();
      } else {
        session_.messages().Beep();
      }
    });
  }
  return e;
}

std::vector<QLineEdit*> GameWindow::AddEntryRows(std::initializer_list<EntryRow> rows, int top,
                                                 int captionWidth, int boxX,
                                                 LabelButton* enterRuns) {
  const QFont caption = look::ArialFont(9.75, true);
  std::vector<QLineEdit*> boxes;
  int y = top;
  for (const EntryRow& row : rows) {
    // The caption is the dialog's own text: its class is its context in the catalogue.
    AddLabel(row.Label, QCoreApplication::translate(metaObject()->className(), row.Caption),
             QRect(16, y, captionWidth, 22), look::White, caption);
    boxes.push_back(AddEntry(row.Box, QRect(boxX, y, 44, 22), row.MaxLength, enterRuns));
    // Boxes are 22 high, leaving a gap of 9: from top 40 the rows stand at 40, 71 and 102.
    y += 31;
  }
  return boxes;
}

void GameWindow::AddResetArea(QWidget* widget) {
  // Undoes what AddLabel set, since the filter sees moves only if the widget receives them itself.
  widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  widget->setMouseTracking(true);
  widget->installEventFilter(this);
}

void GameWindow::AddHoverControl(QWidget* control) {
  control->setMouseTracking(true);
  // Tells eventFilter that this control takes a hover colour; a watched widget without the mark
  // resets the group instead.
  control->setProperty("hoverControl", true);
  // An option button ignores moves off its text and while not held; passed on to the window,
  // they would reset the colour the control has just taken.
  control->setAttribute(Qt::WA_NoMousePropagation);
  control->installEventFilter(this);
  buttons_.Add(control);
}

bool GameWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  const bool hoverControl = widget && widget->property("hoverControl").toBool();
  switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
      if (hoverControl) {
        // Enter is tested first because it is not a QMouseEvent and must not reach the cast. Moves
        // with the left button held are left out, so they do not replace the pressed state.
        if (event->type() == QEvent::Enter ||
            !(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
          buttons_.Hovered(widget);
        }
      } else if (event->type() == QEvent::MouseMove) {
        buttons_.ResetAll();
      }
      break;
    case QEvent::MouseButtonPress:
      if (hoverControl) buttons_.Pressed(widget);
      break;
    default:
      break;
  }
  // The filter just observes; the control still receives its event.
  return QWidget::eventFilter(watched, event);
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) {
  buttons_.ResetAll();
  QWidget::mouseMoveEvent(event);
}

void GameWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  // A thin edge keeps a dialog apart from the map behind it.
  if (parentWidget()) {
    QPainter p(this);
    p.setPen(look::DialogEdge);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void GameWindow::CloseQuietly() {
  // Must be set before close(), which runs closeEvent before it returns.
  quiet_ = true;
  close();
}

void GameWindow::closeEvent(QCloseEvent* event) {
  if (!quiet_ && !CanClose()) {
    event->ignore();
    return;
  }
  // Applies to this one close, so the next ordinary one asks CanClose again.
  quiet_ = false;
  event->accept();
  // A further close event on a closed window is accepted without handing the commands back twice.
  if (closed_) return;
  closed_ = true;
  // Comes before Closed, so a derived window that changes the commands there has the last word.
  if (options_.HandsBackCommands) session_.HandBackCommands(options_.SellRule);
  Closed();
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  // Escape works with either option, Enter needs EnterCloses. Both go through close(), so CanClose
  // is still asked.
  if ((key == Qt::Key_Escape && (options_.EscapeCloses || options_.EnterCloses)) ||
      (enter && options_.EnterCloses)) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace tarnovia

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "chronicle/chronicle_texts.h"
#include "chronicle/chronicle_window.h"
#include "screens/access_keys.h"
#include "screens/game_session.h"
#include "screens/look.h"

namespace tarnovia {
namespace {

// The cartouche in the map's lower left corner, as drawn on the map picture.
const QRect Cartouche(16, 348, 132, 48);

// Lies over the cartouche: shows nothing but an edge under the mouse, opens the chronicle.
class CartoucheButton : public QAbstractButton {
 public:
  explicit CartoucheButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("lblChronicle"));
    setGeometry(Cartouche);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setText(QObject::tr("Chronicle"));
    setToolTip(QObject::tr("The chronicle of this game: its log and charts (%1)")
                   .arg(AccessKey(ChronicleCaption()).toUpper()));
    setAccessibleName(QObject::tr("Chronicle"));
    setAccessibleDescription(toolTip());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!underMouse()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The label buttons' hover colour says it can be clicked.
    p.setPen(QPen(look::ButtonHovered, 2));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5, 5);
  }
};

// A click on the game-over picture opens the story of the game just ended.
class GameOverClick : public QObject {
 public:
  GameOverClick(GameSession& session, QWidget* mainMap, QObject* parent)
      : QObject(parent), session_(session), mainMap_(mainMap) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      OpenChronicle(session_, mainMap_);
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  GameSession& session_;
  QWidget* mainMap_;
};

}  // namespace

void AddChronicleAccess(GameSession& session, QWidget* mainMap, QWidget* gameOverPicture) {
  auto* cartouche = new CartoucheButton(mainMap);
  cartouche->raise();
  QObject::connect(cartouche, &QAbstractButton::clicked, mainMap,
                   [&session, mainMap] { OpenChronicle(session, mainMap); });
  if (gameOverPicture) {
    gameOverPicture->setCursor(Qt::PointingHandCursor);
    gameOverPicture->setToolTip(QObject::tr("Click to see the chronicle of the game"));
    gameOverPicture->installEventFilter(new GameOverClick(session, mainMap, gameOverPicture));
  }
}

}  // namespace tarnovia

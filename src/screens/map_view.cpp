/*
 * Shows the world map with an owner marker, a building marker and a troops/tanks caption for each
 * territory, and finds the territory under the pointer for tooltips. The child widgets are made
 * once, hidden, and RefreshMap later fills and places them from the game state. Markers therefore
 * follow a change only after RefreshMap, while a tooltip reads the state as it opens. DrawAhead
 * and DrawTextsAhead do slow drawing beforehand, and the background picture is kept between
 * paints.
 */
#include "screens/map_view.h"

#include <QHelpEvent>
#include <QLabel>
#include <QPainter>
#include <QToolTip>
#include <utility>

#include "game/common_texts.h"
#include "screens/look.h"
#include "screens/map_picture.h"
#include "screens/svg_picture.h"

namespace tarnovia {
namespace {

// Shared by the widgets and the pictures prepared in DrawAhead, so that both agree. The offsets in
// RefreshMap count on a width of 10.
constexpr QSize MarkerSize(10, 10);

}  // namespace

MapView::MapView(const GameState& state, QWidget* parent) : QWidget(parent), state_(state) {
  setObjectName(QStringLiteral("picMap"));
  setFixedSize(750, 525);
  // Needed for PointerMoved to be sent while no mouse button is held.
  setMouseTracking(true);
  const QFont captionFont = look::ArialFont(6.75);
  QPalette captionColours = palette();
  captionColours.setColor(QPalette::WindowText, look::White);
  for (int i = 0; i < TerritoryCount; ++i) {
    auto idx = static_cast<std::size_t>(i);
    auto* owner = new SvgPicture(this);
    owner->setObjectName(QStringLiteral("imgCntry%1").arg(i));
    owner->resize(MarkerSize);
    auto* extra = new SvgPicture(this);
    extra->setObjectName(QStringLiteral("imgExtra%1").arg(i));
    extra->resize(MarkerSize);
    auto* caption = new QLabel(this);
    caption->setObjectName(QStringLiteral("lblCntry%1").arg(i));
    caption->resize(56, 17);
    caption->setFont(captionFont);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A palette rather than a style sheet: 42 style sheets cost more than the rest of the window.
    caption->setPalette(captionColours);
    for (QWidget* w : {static_cast<QWidget*>(owner), static_cast<QWidget*>(extra),
                       static_cast<QWidget*>(caption)}) {
      // Moves and tooltip requests over a marker then go to the map itself, which finds the
      // territory by distance.
      w->setAttribute(Qt::WA_TransparentForMouseEvents);
      w->hide();
    }
    imgCntry_[idx] = owner;
    imgExtra_[idx] = extra;
    lblCntry_[idx] = caption;
  }
}

void MapView::DrawAhead(qreal ratio) {
  MapPicture::Prepare(ratio);
  for (int player = 0; player < MaxPlayers; ++player) {
    SvgPicture::Prepare(SvgPicture::PlayerPicture(player), MarkerSize, ratio);
  }
  // The pair without any building is left out, since BuildingPicture has no picture for it.
  for (const auto& [factory, defense] : {std::pair{true, false}, {false, true}, {true, true}}) {
    SvgPicture::Prepare(BuildingPicture(factory, defense), MarkerSize, ratio);
  }
}

void MapView::DrawTextsAhead(QPainter& painter) const {
  const QLabel* model = lblCntry_[0];
  // One throwaway label holds the digits and the slash that captions such as "12/3" are made of.
  // It copies the look of the first caption, which all the others share.
  QLabel sample(QStringLiteral("0123456789/"));
  sample.setFont(model->font());
  sample.setPalette(model->palette());
  sample.setAlignment(model->alignment());
  sample.resize(model->size());
  sample.render(&painter, QPoint(0, 0));
}

QString MapView::BuildingPicture(bool factory, bool defense) {
  if (factory && defense) return QStringLiteral(":/building_both.svg");
  if (factory) return QStringLiteral(":/building_factory.svg");
  if (defense) return QStringLiteral(":/building_defense.svg");
  return {};
}

void MapView::RefreshMap() {
  for (int i = 0; i < TerritoryCount; ++i) {
    const auto idx = static_cast<std::size_t>(i);
    const Territory& t = state_.Territories[idx];
    SvgPicture* owner = imgCntry_[idx];
    SvgPicture* extra = imgExtra_[idx];
    QLabel* caption = lblCntry_[idx];
    // The owner's number picks a picture, so one out of range counts as unoccupied. All three
    // widgets are hidden because an earlier refresh may have shown them.
    if (!t.Occupied || t.Owner < 0 || t.Owner >= MaxPlayers) {
      owner->hide();
      extra->hide();
      caption->hide();
      continue;
    }
    owner->SetSource(SvgPicture::PlayerPicture(t.Owner));
    const QString building = BuildingPicture(t.HasFactory, t.HasDefense);
    if (!building.isEmpty()) {
      extra->SetSource(building);
      // The two markers stand side by side around the point, and a single one is centred on it.
      // For MapX 300 the pair starts at 290 and 300, a lone owner marker at 295.
      owner->move(t.MapX - 10, t.MapY);
      extra->move(t.MapX, t.MapY);
      extra->show();
    } else {
      extra->hide();
      owner->move(t.MapX - 5, t.MapY);
    }
    owner->show();
    // Half of the caption's width of 56 centres it on the point, and 12 down leaves two pixels
    // below the marker.
    caption->move(t.MapX - 28, t.MapY + 12);
    caption->setText(QStringLiteral("%1/%2").arg(t.Troops).arg(t.Tanks));
    caption->show();
  }
}

int MapView::TerritoryAt(const QPoint& pos) const {
  int best = -1;
  // Distances stay squared, which saves the root. The reach is just under 26 pixels: offsets 10
  // and 23 give 629 and count, 10 and 24 give 676 and do not. Out of reach of every territory the
  // result is -1, and on a tie the lower index wins.
  int bestDistance = 26 * 26;
  for (int i = 0; i < TerritoryCount; ++i) {
    const Territory& t = state_.Territories[static_cast<std::size_t>(i)];
    // The markers sit just below the point; measure from their middle.
    const int dx = pos.x() - t.MapX;
    const int dy = pos.y() - (t.MapY + 8);
    const int d = dx * dx + dy * dy;
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

QString MapView::Describe(int territory) const {
  // The index is not checked here, so it must be a valid one; event() passes only results of
  // TerritoryAt that are not negative. Players see it one higher, index 0 as "1.".
  const Territory& t = state_.Territories[static_cast<std::size_t>(territory)];
  QString text = tr("%1. %2").arg(territory + 1).arg(QString::fromStdString(TerritoryName(t)));
  // The same test as in RefreshMap, so tooltip and markers agree on who holds the territory, and
  // it keeps the index into Players in range.
  if (t.Occupied && t.Owner >= 0 && t.Owner < MaxPlayers) {
    text +=
        QLatin1Char('\n') +
        tr("Owner: %1")
            .arg(QString::fromStdString(state_.Players[static_cast<std::size_t>(t.Owner)].Name));
    text += QLatin1Char('\n') + tr("Troops/tanks: %1/%2").arg(t.Troops).arg(t.Tanks);
    if (t.HasFactory) text += QLatin1Char('\n') + tr("Factory");
    if (t.HasDefense) text += QLatin1Char('\n') + tr("Defense");
  } else {
    text += QLatin1Char('\n') + tr("Unoccupied");
  }
  // Told for unoccupied land too; RefreshMap sets no marker for oil.
  if (t.HasOil) text += QLatin1Char('\n') + tr("Oil field");
  return text;
}

void MapView::paintEvent(QPaintEvent*) {
  // The map is drawn once at the screen's density and kept; usually it is ready before the
  // window opens.
  const qreal ratio = devicePixelRatioF();
  // The density changes when the window moves to another kind of screen, and the kept picture
  // would then be scaled.
  if (background_.isNull() || background_.devicePixelRatio() != ratio) {
    background_ = MapPicture::Take(ratio);
  }
  QPainter p(this);
  p.drawImage(0, 0, background_);
}

bool MapView::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    // From y 425 down there are no territory tooltips: the command labels begin just below, at
    // 436.
    int t = help->pos().y() < 425 ? TerritoryAt(help->pos()) : -1;
    if (t >= 0) {
      QToolTip::showText(help->globalPos(), Describe(t), this);
    } else {
      // Takes away the tip of a territory the pointer has left.
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

void MapView::mouseMoveEvent(QMouseEvent* event) {
  emit PointerMoved();
  QWidget::mouseMoveEvent(event);
}

}  // namespace tarnovia

#pragma once

#include <QImage>
#include <QWidget>
#include <array>

#include "game/game_state.h"

class QLabel;
class QPainter;

namespace tarnovia {

class SvgPicture;

// The world map with each territory's owner marker, building marker and troops/tanks caption.
class MapView : public QWidget {
  Q_OBJECT
 public:
  explicit MapView(const GameState& state, QWidget* parent = nullptr);

  // Brings every territory's markers and caption up to date with the game.
  void RefreshMap();

  SvgPicture* OwnerMarker(int t) const { return imgCntry_[static_cast<std::size_t>(t)]; }
  SvgPicture* BuildingMarker(int t) const { return imgExtra_[static_cast<std::size_t>(t)]; }
  QLabel* Caption(int t) const { return lblCntry_[static_cast<std::size_t>(t)]; }

  // The territory whose point is nearest, within reach of the pointer; -1 for none.
  int TerritoryAt(const QPoint& pos) const;
  // What the tooltip over a territory tells.
  QString Describe(int territory) const;

  // Draws a caption of every figure once, hidden, so that its letters are ready.
  void DrawTextsAhead(QPainter& painter) const;

  static QString BuildingPicture(bool factory, bool defense);
  // Starts drawing the map and its markers for a screen of that density on worker threads.
  static void DrawAhead(qreal ratio);

 signals:
  void PointerMoved();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const GameState& state_;
  std::array<SvgPicture*, TerritoryCount> imgCntry_{};
  std::array<SvgPicture*, TerritoryCount> imgExtra_{};
  std::array<QLabel*, TerritoryCount> lblCntry_{};
  QImage background_;
};

}  // namespace tarnovia

#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <vector>

namespace tarnovia {

// One player's line in a chart: a point per round.
struct ChartLine {
  QString Name;
  QColor Colour;
  QImage Marker;  // the player's picture on the map
  std::vector<QPointF> Points;
};

// Where the chronicle's charts are drawn.
class ChartPanel : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  virtual void Draw(const QString& title, const QString& axis,
                    const std::vector<ChartLine>& lines) = 0;
  // The drawn lines, for tests and the accessible description.
  virtual int LineCount() const = 0;
};

ChartPanel* CreateChartPanel(QWidget* parent);

}  // namespace tarnovia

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

// Where the chronicle's charts are drawn. Qt Charts is costly to load at start, so the panel
// comes from a module loaded when the charts are first shown; the panel's font is the game's.
class ChartPanel : public QWidget {
 public:
  using QWidget::QWidget;
  virtual void Draw(const QString& title, const QString& axis,
                    const std::vector<ChartLine>& lines) = 0;
  // The drawn lines, for tests and the accessible description.
  virtual int LineCount() const = 0;
};

// A panel from the charts module, or none with the reason in `problem`.
ChartPanel* CreateChartPanel(QWidget* parent, QString& problem);

}  // namespace tarnovia

// What the module exports.
extern "C" tarnovia::ChartPanel* tarnovia_chart_panel(QWidget* parent);

namespace tarnovia {}  // namespace tarnovia

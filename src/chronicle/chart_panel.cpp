/*
 * Draws the chronicle's line charts with Qt Charts and exports the C function that makes the
 * panel. Each Draw builds a new QChart, notes the extremes while it adds the points, and sets the
 * axes from them by way of NiceStep. Only then does the new chart replace the old one in the view.
 * Between draws the panel keeps just the view and the number of lines.
 */
#include "chronicle/chart_panel.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace tarnovia {
namespace {

// A step of 1, 2 or 5 times a power of ten that cuts `span` into about `parts`, never under 1:
// the figures are whole numbers.
double NiceStep(double span, int parts) {
  // A span of 47 in 10 parts gives 4.7, so the step is 5; a span of 0 is raised to 1.
  const double raw = std::max(1.0, span / parts);
  double power = 1;
  while (power * 10 <= raw) power *= 10;
  for (double f : {1.0, 2.0, 5.0}) {
    if (f * power >= raw) return f * power;
  }
  // Reached when even 5 times the power is too small: a span of 470 in 6 parts gives 78.3 with
  // power 10, so the step is 100.
  return 10 * power;
}

// The player's map marker on the line, at most about twenty of them so that they stay apart;
// the legend names the line only.
void AddMarkers(QChart* chart, const ChartLine& line, QValueAxis* x, QValueAxis* y) {
  auto* markers = new QScatterSeries;
  // Rounded up, so 20 points are all marked and 45 points are marked at every third.
  const std::size_t every = std::max<std::size_t>(1, (line.Points.size() + 19) / 20);
  for (std::size_t i = 0; i < line.Points.size(); i += every) markers->append(line.Points[i]);
  // The last point is marked even when the stride misses it: of 45 points, index 44 is added after
  // 42. The test for empty comes first because size() - 1 would wrap round.
  if (!line.Points.empty() && (line.Points.size() - 1) % every != 0)
    markers->append(line.Points.back());
  markers->setLightMarker(line.Marker);
  markers->setMarkerSize(line.Marker.width());
  // A series has to be in the chart before an axis can be attached to it.
  chart->addSeries(markers);
  markers->attachAxis(x);
  markers->attachAxis(y);
  markers->setName(line.Name);
  markers->setColor(line.Colour);
}

class ChartsPanel : public ChartPanel {
 public:
  explicit ChartsPanel(QWidget* parent) : ChartPanel(parent) {
    view_ = new QChartView(this);
    view_->setObjectName(QStringLiteral("chtFigures"));
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setStyleSheet(QStringLiteral("background: black; border: none;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
  }

  void Draw(const QString& title, const QString& axis,
            const std::vector<ChartLine>& lines) override {
    auto* chart = new QChart;
    chart->setTheme(QChart::ChartThemeDark);
    chart->setBackgroundBrush(QColor(0, 0, 24));
    chart->setBackgroundRoundness(0);
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setTitle(title);
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(10);
    QFont labels = font();
    labels.setPointSizeF(8);
    QFont bold = font();
    bold.setBold(true);
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(QColor(0, 255, 0));
    chart->setAnimationOptions(QChart::NoAnimation);

    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    x->setLabelFormat(QStringLiteral("%d"));
    y->setLabelFormat(QStringLiteral("%d"));
    x->setTitleText(QObject::tr("Round"));
    y->setTitleText(axis);
    // The loop variable hides the parameter of the same name, whose text has already gone to the y
    // axis.
    for (QValueAxis* axis : {x, y}) {
      axis->setLabelsFont(labels);
      axis->setTitleFont(bold);
    }
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

    // These starting values keep both ranges from being empty when there are no lines or points,
    // and keep zero on the y axis.
    double maxX = 1;
    double maxY = 1;
    double minY = 0;
    for (const ChartLine& line : lines) {
      auto* series = new QLineSeries;
      series->setName(line.Name);
      QPen pen(line.Colour);
      pen.setWidthF(2.0);
      series->setPen(pen);
      for (const QPointF& p : line.Points) {
        series->append(p);
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
        minY = std::min(minY, p.y());
      }
      chart->addSeries(series);
      series->attachAxis(x);
      series->attachAxis(y);
      if (!line.Marker.isNull()) {
        AddMarkers(chart, line, x, y);
        // The marker series carries the same name and colour, so the line's own legend entry is
        // hidden and the player is named once.
        for (QLegendMarker* m : chart->legend()->markers(series)) m->setVisible(false);
      }
    }
    // Whole rounds and whole figures on the axes, with room for the markers at the ends.
    const double xStep = NiceStep(maxX - 1, 10);
    // Ticks count from the anchor, not from the range's edge: with 24 rounds the step is 5 and the
    // ticks fall on 1, 6, 11, 16 and 21.
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    x->setTickInterval(xStep);
    x->setRange(0.7, maxX + 0.3);
    const double yStep = NiceStep(maxY - minY, 6);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(yStep);
    // Both ends are widened to whole steps: figures from -30 to 470 have a step of 100 and a range
    // of -100 to 500, the 4% on top included.
    y->setRange(std::floor(minY / yStep) * yStep, std::ceil(maxY * 1.04 / yStep) * yStep);

    QLegend* legend = chart->legend();
    legend->setAlignment(Qt::AlignBottom);
    legend->setMarkerShape(QLegend::MarkerShapeFromSeries);
    legend->setLabelColor(Qt::white);
    legend->setFont(bold);

    // setChart hands the previous chart back to the caller, so it is fetched first and deleted
    // once the view no longer uses it.
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
    count_ = static_cast<int>(lines.size());
  }

  int LineCount() const override { return count_; }

 private:
  QChartView* view_;
  int count_ = 0;
};

}  // namespace
}  // namespace tarnovia

// C linkage keeps the name plain for QLibrary::resolve. The signature must stay the same as the
// Factory type in chart_module.cpp, since the cast there checks nothing.
extern "C" Q_DECL_EXPORT tarnovia::ChartPanel* tarnovia_chart_panel(QWidget* parent) {
  return new tarnovia::ChartsPanel(parent);
}

#include "chronicle/chart_panel.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace tarnovia {
namespace {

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
    chart->setTitleFont(titleFont);
    chart->setTitleBrush(QColor(0, 255, 0));
    chart->setAnimationOptions(QChart::NoAnimation);

    auto* x = new QValueAxis;
    auto* y = new QValueAxis;
    x->setLabelFormat(QStringLiteral("%d"));
    y->setLabelFormat(QStringLiteral("%d"));
    x->setTitleText(QObject::tr("Round"));
    y->setTitleText(axis);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);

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
      // Markers only where they stay apart; a long game draws the lines alone.
      if (!line.Marker.isNull() && line.Points.size() <= 60) series->setLightMarker(line.Marker);
      chart->addSeries(series);
      series->attachAxis(x);
      series->attachAxis(y);
    }
    x->setRange(1, maxX);
    x->setTickCount(static_cast<int>(std::min(maxX, 11.0)));
    y->setRange(minY, maxY);
    y->applyNiceNumbers();

    QLegend* legend = chart->legend();
    legend->setAlignment(Qt::AlignBottom);
    legend->setMarkerShape(QLegend::MarkerShapeFromSeries);
    legend->setLabelColor(Qt::white);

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

ChartPanel* CreateChartPanel(QWidget* parent) {
  return new ChartsPanel(parent);
}

}  // namespace tarnovia

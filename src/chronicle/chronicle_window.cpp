/*
 * Shows the chronicle on two stacked pages, a filtered log and a chart, and saves either to a
 * file. Refresh rebuilds the log from the chronicle and the filter boxes and redraws the chart if
 * there is one. It runs when a box changes, when a timer sees the chronicle's size change and when
 * OpenChronicle is called. The chart panel is made on the first ShowCharts, so chart_ is null
 * before that, and stays null if the panel cannot be made; DrawChart needs it set. Both exports
 * end in Export, which asks for a path before writing.
 */
#include "chronicle/chronicle_window.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTimer>

#include "chronicle/chart_panel.h"
#include "chronicle/chronicle_beside.h"
#include "chronicle/chronicle_texts.h"
#include "saves/game_file.h"
#include "screens/access_keys.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/messages.h"
#include "screens/svg_picture.h"

namespace tarnovia {
namespace {

// ReportKind::Other is not offered, so ordinary entries of that kind show only under "All kinds".
const ReportKind FilterKinds[] = {ReportKind::Upkeep, ReportKind::Trade, ReportKind::Move,
                                  ReportKind::Battle, ReportKind::Computer};

QComboBox* AddCombo(QWidget* parent, const char* name, const QRect& geometry) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(geometry);
  box->setFont(look::ArialFont(9));
  box->setStyleSheet(look::ComboStyle());
  return box;
}

QLabel* AddCaption(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(geometry);
  label->setFont(look::ArialFont(9.75, true));
  label->setStyleSheet(look::TextColourStyle(look::White));
  return label;
}

QImage MarkerOf(int player) {
  QImage image(12, 12, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is cleared before the marker is drawn on it.
  image.fill(look::Transparent);
  QSvgRenderer svg(SvgPicture::PlayerPicture(player));
  QPainter p(&image);
  svg.render(&p);
  return image;
}

int FigureOf(const PlayerSnapshot& s, ChronicleWindow::Figure figure) {
  switch (figure) {
    case ChronicleWindow::Figure::Forces:
      return s.Forces();
    case ChronicleWindow::Figure::Money:
      return s.Money;
    case ChronicleWindow::Figure::Territories:
      break;
  }
  return s.Territories;
}

}  // namespace

ChronicleWindow::ChronicleWindow(GameSession& session, QWidget* mainMap)
    : GameWindow(session, mainMap, QStringLiteral("frmChronicle"), tr("Tarnovia - Chronicle"),
                 QSize(720, 520), WindowOptions{.EscapeCloses = true, .EnterCloses = true}),
      game_(session.State),
      chronicle_(session.chronicle()) {
  lblLog_ = AddButton("lblLog", tr("Log"), QRect(16, 10, 60, 22), [this] { ShowLog(); });
  // Passes the current figure_, so coming back to the charts keeps the figure chosen last.
  lblCharts_ =
      AddButton("lblCharts", tr("Charts"), QRect(84, 10, 76, 22), [this] { ShowCharts(figure_); });
  // The page on show is underlined in the captions' green.
  tabLine_ = new QFrame(this);
  tabLine_->setObjectName(QStringLiteral("linPage"));
  tabLine_->setStyleSheet(look::BackgroundStyle(look::Green) + QStringLiteral(" border: none;"));
  AddButton("lblExportFigures", tr("Export Figures"), QRect(340, 10, 130, 22),
            [this] { ExportFigures(); });
  AddButton("lblExportLog", tr("Export Log"), QRect(478, 10, 110, 22), [this] { ExportLog(); });
  AddButton("lblClose", tr("Close"), QRect(614, 10, 90, 22), [this] { close(); });

  pages_ = new QStackedWidget(this);
  pages_->setObjectName(QStringLiteral("stkPages"));
  pages_->setGeometry(16, 42, 688, 464);

  auto* logPage = new QWidget;
  AddCaption(logPage, "lblPlayer", tr("Player:"), QRect(0, 0, 56, 24));
  cboPlayer_ = AddCombo(logPage, "cboPlayer", QRect(58, 0, 200, 24));
  cboPlayer_->setAccessibleName(tr("Player"));
  AddCaption(logPage, "lblKind", tr("Kind:"), QRect(282, 0, 44, 24));
  cboKind_ = AddCombo(logPage, "cboKind", QRect(328, 0, 200, 24));
  cboKind_->setAccessibleName(tr("Kind"));
  txtLog_ = new QPlainTextEdit(logPage);
  txtLog_->setObjectName(QStringLiteral("txtLog"));
  txtLog_->setGeometry(0, 32, 688, 432);
  txtLog_->setReadOnly(true);
  txtLog_->setFont(look::ArialFont(9));
  txtLog_->setStyleSheet(look::LogStyle());
  txtLog_->setAccessibleName(tr("Log of the game"));
  pages_->addWidget(logPage);

  chartPage_ = new QWidget;
  AddCaption(chartPage_, "lblFigure", tr("Show:"), QRect(0, 0, 56, 24));
  QComboBox* figure = AddCombo(chartPage_, "cboFigure", QRect(58, 0, 200, 24));
  figure->setAccessibleName(tr("Show"));
  // The order must be that of the Figure enum, because the box's index is cast straight to it.
  figure->addItems({tr("Territories held"), tr("Forces on the map"), tr("Money")});
  // activated fires only when the user picks an item, so the setCurrentIndex in ShowCharts does
  // not call ShowCharts again.
  connect(figure, &QComboBox::activated, this,
          [this](int index) { ShowCharts(static_cast<Figure>(index)); });
  pages_->addWidget(chartPage_);

  // Filled before the signals are connected: the first item added changes the current index and
  // would otherwise start a Refresh halfway through the setup.
  FillFilters();
  connect(cboPlayer_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  connect(cboKind_, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });

  askFileName = [](QWidget* parent, const QString& caption, const QString& suggested,
                   const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
  };

  // New reports while the window is open join the log.
  auto* watch = new QTimer(this);
  watch->setInterval(400);
  // Snapshots count as well, so a new turn without any report still reaches the chart. With 40
  // entries and 12 snapshots the size is 52, and one more report makes it 53 and starts a Refresh.
  auto size = [this] { return chronicle_.entries().size() + chronicle_.snapshots().size(); };
  // The last size seen lives inside the lambda itself, which is why it is mutable.
  connect(watch, &QTimer::timeout, this, [this, size, shown = size()]() mutable {
    if (size() == shown) return;
    shown = size();
    Refresh();
  });
  watch->start();
  ShowLog();
  Refresh();
}

std::vector<std::string> ChronicleWindow::Names() const {
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(game_.PlayerCount));
  for (int p = 0; p < game_.PlayerCount; ++p) {
    names.push_back(game_.Players[static_cast<std::size_t>(p)].Name);
  }
  return names;
}

void ChronicleWindow::FillFilters() {
  // The value -1 stands for no filter; CurrentFilter leaves the field unset for anything below 0.
  cboPlayer_->addItem(tr("All players"), -1);
  const std::vector<std::string> names = Names();
  for (std::size_t p = 0; p < names.size(); ++p) {
    cboPlayer_->addItem(QString::fromStdString(PlayerLabel(static_cast<int>(p)) + ", " + names[p]),
                        static_cast<int>(p));
  }
  cboKind_->addItem(tr("All kinds"), -1);
  for (ReportKind kind : FilterKinds) {
    cboKind_->addItem(QString::fromStdString(KindName(kind)), static_cast<int>(kind));
  }
}

LogFilter ChronicleWindow::CurrentFilter() const {
  LogFilter filter;
  // toInt gives 0 for an item without data, which would mean the first player, so each item in the
  // boxes needs its own value.
  const int player = cboPlayer_->currentData().toInt();
  const int kind = cboKind_->currentData().toInt();
  if (player >= 0) filter.Player = player;
  if (kind >= 0) filter.Kind = static_cast<ReportKind>(kind);
  return filter;
}

QString ChronicleWindow::LogShown() const {
  return txtLog_->toPlainText();
}

void ChronicleWindow::Refresh() {
  const std::string text = LogText(chronicle_, Names(), CurrentFilter());
  txtLog_->setPlainText(QString::fromStdString(text));
  // Setting the text puts the view back at the top; this brings the newest entries into sight.
  txtLog_->verticalScrollBar()->setValue(txtLog_->verticalScrollBar()->maximum());
  if (chart_) DrawChart();
}

void ChronicleWindow::ShowLog() {
  pages_->setCurrentIndex(0);
  MarkPage(lblLog_);
}

void ChronicleWindow::MarkPage(QWidget* tab) {
  const QRect g = tab->geometry();
  // QRect::bottom() is the last row inside the button, so one more is the first row under it. The
  // Log button at 16, 10 with size 60 by 22 gets a line at 24, 32 that is 44 wide.
  tabLine_->setGeometry(g.left() + 8, g.bottom() + 1, g.width() - 16, 2);
}

bool ChronicleWindow::ChartsShown() const {
  return pages_->currentIndex() == 1;
}

void ChronicleWindow::ShowCharts(Figure figure) {
  figure_ = figure;
  // Tried once only: after a failure the label in noCharts_ remains and keeps later calls from
  // trying again.
  if (!chart_ && !noCharts_) {
    QString problem;
    chart_ = CreateChartPanel(chartPage_, problem);
    if (chart_) {
      chart_->setFont(look::ArialFont(9));
      chart_->setGeometry(0, 32, 688, 432);
    } else {
      noCharts_ =
          AddCaption(chartPage_, "lblNoCharts",
                     tr("The charts cannot be drawn here: %1").arg(problem), QRect(0, 40, 688, 80));
      noCharts_->setWordWrap(true);
      noCharts_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
  }
  // Keeps the box in step when the figure was set by a caller and not picked in the box.
  chartPage_->findChild<QComboBox*>(QStringLiteral("cboFigure"))
      ->setCurrentIndex(static_cast<int>(figure));
  if (chart_) {
    DrawChart();
    // Qt leaves a child hidden when it is added to a parent already on screen, so the panel is
    // shown explicitly.
    chart_->show();
  }
  pages_->setCurrentIndex(1);
  MarkPage(lblCharts_);
}

void ChronicleWindow::DrawChart() {
  const std::vector<std::string> names = Names();
  std::vector<ChartLine> lines(names.size());
  for (std::size_t p = 0; p < names.size(); ++p) {
    lines[p].Name = QString::fromStdString(names[p]);
    // Colours are looked up by player number, so PlayerColours needs an entry for each player in
    // the game.
    lines[p].Colour = look::PlayerColours[p];
    lines[p].Marker = MarkerOf(static_cast<int>(p));
  }
  for (const RoundFigures& r : FiguresByRound(chronicle_)) {
    const auto p = static_cast<std::size_t>(r.Player);
    if (p < lines.size()) lines[p].Points.emplace_back(r.Round, FigureOf(r.Figures, figure_));
  }
  // In the order of Figure, like the box's items. QT_TR_NOOP only marks the texts for translation;
  // tr looks them up when the chart is drawn.
  static const char* const titles[] = {QT_TR_NOOP("Territories held"),
                                       QT_TR_NOOP("Forces on the map (troops and tanks)"),
                                       QT_TR_NOOP("Money")};
  const QString title = tr(titles[static_cast<int>(figure_)]);
  chart_->Draw(title, title, lines);
  // What a screen reader tells of the picture: where each line ends.
  QStringList ends;
  for (const ChartLine& line : lines) {
    // Before the first snapshot a line has no points, and back() on an empty list is undefined.
    if (!line.Points.empty()) {
      ends << tr("%1 %2 in round %3")
                  .arg(line.Name)
                  .arg(line.Points.back().y())
                  .arg(line.Points.back().x());
    }
  }
  chart_->setAccessibleName(title);
  chart_->setAccessibleDescription(ends.join(QStringLiteral(", ")));
}

void ChronicleWindow::ExportFigures() {
  Export(tr("Export the chart figures"), QStringLiteral("chronicle.csv"), tr("CSV files (*.csv)"),
         FiguresCsv(chronicle_, Names()));
}

void ChronicleWindow::ExportLog() {
  // Takes the text from the log box, so the filter applies to the file as well; the figures are
  // exported for all players whatever the filter.
  Export(tr("Export the log"), QStringLiteral("chronicle.txt"), tr("Text files (*.txt)"),
         look::FromQt(LogShown()));
}

void ChronicleWindow::Export(const QString& caption, const QString& suggested,
                             const QString& filter, const std::string& text) {
  // An unset askFileName counts as a cancelled dialog: the path is empty and nothing is written.
  const QString path = askFileName ? askFileName(this, caption, suggested, filter) : QString();
  if (path.isEmpty()) return;
  QString error;
  if (!WriteWholeFile(path, text, error)) {
    session().messages().Tell(look::FromQt(tr("The file could not be written: %1").arg(error)),
                              Messages::Icon::Exclamation);
  }
}

ChronicleWindow* OpenChronicle(GameSession& session, QWidget* mainMap) {
  // The empty name matches any ChronicleWindow, and only direct children are searched, so the
  // window has to be a direct child of the map to be found again.
  auto* open = mainMap->findChild<ChronicleWindow*>(QString(), Qt::FindDirectChildrenOnly);
  if (!open) {
    open = new ChronicleWindow(session, mainMap);
    // Closing deletes the window, so callers must not keep the returned pointer past that; the
    // search above finds out each time whether one exists.
    open->setAttribute(Qt::WA_DeleteOnClose);
  }
  open->Refresh();
  if (open->isVisible()) {
    open->raise();
    open->activateWindow();
  } else {
    open->ShowCentred();
  }
  return open;
}

bool IsChronicleKey(const QString& typed) {
  // The letter the player's language underlines for the chronicle (h in English).
  return typed.size() == 1 && typed.at(0).toLower() == AccessKey(ChronicleCaption());
}

}  // namespace tarnovia

#pragma once

#include <functional>

#include "chronicle/chronicle_export.h"
#include "screens/game_window.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;

namespace tarnovia {

class ChartPanel;

// "Tarnovia - Chronicle": the story of the game so far as a log and as charts, with exports.
// It only reads the game: it never touches the command bar.
class ChronicleWindow : public GameWindow {
  Q_OBJECT
 public:
  enum class Figure { Territories, Forces, Money };

  ChronicleWindow(GameSession& session, QWidget* mainMap);

  // Brings the log and the chart up to the chronicle as it is now.
  void Refresh();
  void ShowLog();
  void ShowCharts(Figure figure);
  Figure CurrentFigure() const { return figure_; }
  bool ChartsShown() const;
  // The charts once shown; none when the charts module could not be loaded.
  ChartPanel* chart() const { return chart_; }
  // The log as shown, under the filter of the two boxes.
  QString LogShown() const;
  LogFilter CurrentFilter() const;

  // Writes the figures as CSV / the log as plain text into a file the player picks.
  void ExportFigures();
  void ExportLog();

  // Asks for the file to write; tests answer it themselves.
  std::function<QString(QWidget* parent, const QString& caption, const QString& suggested,
                        const QString& filter)>
      askFileName;

 private:
  std::vector<std::string> Names() const;
  void FillFilters();
  void DrawChart();
  void MarkPage(QWidget* tab);
  void Export(const QString& caption, const QString& suggested, const QString& filter,
              const std::string& text);

  const GameState& game_;
  const Chronicle& chronicle_;
  LabelButton* lblLog_;
  LabelButton* lblCharts_;
  QWidget* tabLine_;
  QStackedWidget* pages_;
  QComboBox* cboPlayer_;
  QComboBox* cboKind_;
  QPlainTextEdit* txtLog_;
  ChartPanel* chart_ = nullptr;
  QLabel* noCharts_ = nullptr;
  QWidget* chartPage_;
  Figure figure_ = Figure::Territories;
};

// Opens the chronicle over the main map, or brings the open one to the front.
ChronicleWindow* OpenChronicle(GameSession& session, QWidget* mainMap);
// The chronicle's key on the main map, h or H (whatever the command bar's state).
bool IsChronicleKey(const QString& typed);
// The places on the main map that open the chronicle: the map's cartouche and, at game over,
// the game-over picture.
void AddChronicleAccess(GameSession& session, QWidget* mainMap, QWidget* gameOverPicture);

}  // namespace tarnovia

/*
 * Builds a window of the current player's figures, entirely in its constructor. StatusOf formats
 * the values once, a table pairs them with their captions, and a loop lays the rows out from top
 * to bottom. The texts are a snapshot: nothing here refreshes them while the window is open.
 */
#include "screens/status_window.h"

#include <QLabel>

#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/status.h"
#include "screens/svg_picture.h"

namespace tarnovia {

StatusWindow::StatusWindow(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frmStatus"), tr("Tarnovia - Status"),
                 QSize(320, 416), WindowOptions{.EnterCloses = true, .HandsBackCommands = true}) {
  const StatusTexts t = StatusOf(session.State);
  setWindowTitle(QString::fromStdString(t.Title));

  auto* img1 = new SvgPicture(this, SvgPicture::PlayerPicture(t.Player));
  img1->setObjectName(QStringLiteral("img1"));
  img1->setGeometry(16, 14, 28, 28);

  const QFont font = look::ArialFont(9.75, true);
  // The captions are only marked for translation here; tr() looks them up in the loop. The values
  // are references into t, which therefore has to outlive the table.
  const struct {
    const char* caption;
    const char* name;
    const std::string& value;
  } rows[] = {
      {QT_TRANSLATE_NOOP("tarnovia::StatusWindow", "Name:"), "lblName", t.Name},
      {QT_TRANSLATE_NOOP("tarnovia::StatusWindow", "Money:"), "lblMoney", t.Money},
      {QT_TRANSLATE_NOOP("tarnovia::StatusWindow", "Oil Barrels:"), "lblOil", t.Oil},
      {QT_TRANSLATE_NOOP("tarnovia::StatusWindow", "Total Troops:"), "lblTroops", t.Troops},
      {QT_TRANSLATE_NOOP("tarnovia::StatusWindow", "Total Tanks:"), "lblTanks", t.Tanks},
      {QT_TRANSLATE_NOOP("tarnovia::StatusWindow", "Total Factories:"), "lblFact", t.Factories},
      {QT_TRANSLATE_NOOP("tarnovia::StatusWindow", "Turns in Debt:"), "lblDebt", t.Debt},
      {QT_TRANSLATE_NOOP("tarnovia::StatusWindow", "Economy Upgrade:"), "lblEco", t.Economy},
      {QT_TRANSLATE_NOOP("tarnovia::StatusWindow", "Warfare Upgrade:"), "lblWar", t.Warfare},
      {QT_TRANSLATE_NOOP("tarnovia::StatusWindow", "Nuclear Upgrade:"), "lblNuc", t.Nuclear},
      {QT_TRANSLATE_NOOP("tarnovia::StatusWindow", "Attacks/Moves left:"), "lblAM", t.AttacksMoves},
      {QT_TRANSLATE_NOOP("tarnovia::StatusWindow", "Current Upkeep/Turn:"), "lblUpkeep", t.Upkeep},
  };
  // Top of the next row. Eleven rows of 22 and one of 40, each with a gap of 6, bring it from 16
  // to 370; the button then spans 378 to 404 in a window 416 high, so another row needs a taller
  // window.
  int y = 16;
  for (const auto& row : rows) {
    // The nuclear row holds the research line under the level.
    const int height = row.value.find('\r') != std::string::npos ? 40 : 22;
    AddLabel(nullptr, tr(row.caption), QRect(16, y, 156, 22), look::Teal, font,
             Qt::AlignRight | Qt::AlignVCenter);
    QLabel* value = AddLabel(row.name, look::ToQt(row.value), QRect(182, y, 126, height),
                             look::Green, font, Qt::AlignLeft | Qt::AlignTop);
    // The value is aligned to the top so that a second line can run below it; the margin of 3
    // brings its first line level with the caption, which is centred in its 22 pixels.
    value->setContentsMargins(0, 3, 0, 0);
    y += height + 6;
  }
  AddButton("lblCont", tr("Close"), QRect(110, y + 8, 100, 26), [this] { close(); });
}

}  // namespace tarnovia

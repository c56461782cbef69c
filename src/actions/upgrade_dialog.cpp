/*
 * Lays out the upgrade window and connects its buttons to the purchases in the upgrade rules. Each
 * button passes its outcome to Show, which keeps the result line and has Update rewrite the labels
 * and buttons from the game state. The window works out no prices or limits for tracks itself, but
 * takes them from DescribeUpgrades.
 */
#include "actions/upgrade_dialog.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

#include "actions/show_outcome.h"
#include "game/numbers.h"
#include "screens/game_session.h"
#include "screens/look.h"

namespace tarnovia {
namespace {

// The labels and rules are sized from this width: the top label leaves 16 pixels on each side and
// the rules leave 12.
constexpr int Width = 360;

}  // namespace

UpgradeDialog::UpgradeDialog(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frmUpgrade"), tr("Tarnovia - Upgrade"),
                 QSize(Width, 306),
                 WindowOptions{.EscapeCloses = true, .HandsBackCommands = true}) {
  const QFont caption = look::ArialFont(9.75, true);
  topLine_ = AddLabel("lblTop", QString(), QRect(16, 8, Width - 32, 40), look::Green, caption,
                      Qt::AlignLeft | Qt::AlignTop);

  // Draws a separator as a frame one pixel high. The window is its parent, so Qt deletes it along
  // with the window.
  auto line = [this](const char* name, int y) {
    auto* l = new QFrame(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(12, y, Width - 24, 1);
    l->setStyleSheet(look::BackgroundStyle(look::UpgradeRule));
  };
  const char* trackLabels[] = {"lbl1", "lbl2", "lbl3"};
  const char* trackButtons[] = {"lblGo1", "lblGo2", "lblGo3"};
  const char* lines[] = {"Line2", "Line6", "Line1"};
  // Each track takes 54 pixels, so the rules fall at 54, 108 and 162, and the closing one at 216.
  // The building rows follow at 230 and 268.
  int y = 54;
  for (int i = 0; i < UpgradeTrackCount; ++i) {
    line(lines[i], y);
    const auto track = static_cast<UpgradeTrack>(i);
    trackLines_[static_cast<std::size_t>(i)] =
        AddLabel(trackLabels[i], QString(), QRect(16, y + 8, 220, 38), look::White, caption);
    // The track is captured by value, because the loop variable is gone by the time the button is
    // pressed.
    trackButtons_[static_cast<std::size_t>(i)] =
        AddButton(trackButtons[i], tr("Upgrade"), QRect(240, y + 14, 104, 26),
                  [this, track] { Upgrade(track); });
    y += 54;
  }
  line("Line3", y);

  const struct {
    const char *label, *box, *button, *caption, *price;
    std::string priceText;
  } rows[] = {
      {"Label7", "txtC1", "lblGo4", QT_TRANSLATE_NOOP("tarnovia::UpgradeDialog", "Build Factory"),
       "lblP1", look::FromQt(tr("$%1").arg(FactoryPrice))},
      {"Label1", "txtC2", "lblGo5", QT_TRANSLATE_NOOP("tarnovia::UpgradeDialog", "Build Defense"),
       "lblP2", look::FromQt(tr("$%1").arg(DefensePrice))},
  };
  QLineEdit* boxes[2] = {};
  y += 14;
  for (int i = 0; i < 2; ++i) {
    AddLabel(rows[i].label, tr("Territory #:"), QRect(16, y, 90, 22), look::White, caption);
    // The button comes before its entry box because AddEntry takes it as an argument.
    LabelButton* go = AddButton(rows[i].button, tr(rows[i].caption), QRect(152, y - 2, 136, 26),
                                i == 0 ? std::function<void()>([this] { Fact(); })
                                       : std::function<void()>([this] { Def(); }));
    boxes[i] = AddEntry(rows[i].box, QRect(104, y, 36, 22), 2, go);
    QLabel* price = AddLabel(rows[i].price, look::ToQt(rows[i].priceText), QRect(294, y, 50, 22),
                             look::Teal, caption);
    AddResetArea(price);
    y += 38;
  }
  factoryBox_ = boxes[0];
  defenseBox_ = boxes[1];
  factoryBox_->setFocus();
  // This has to come last: Update writes to the labels, buttons and boxes created above, and it
  // fills in the texts that were left empty.
  Update();
}

void UpgradeDialog::Update() {
  // Both boxes are emptied after any purchase, even an upgrade, so a number typed but not yet used
  // is lost.
  factoryBox_->clear();
  defenseBox_->clear();
  const UpgradeTexts texts = DescribeUpgrades(session().State, lastResult_);
  topLine_->setText(look::ToQt(texts.Top));
  for (std::size_t i = 0; i < trackLines_.size(); ++i) {
    trackLines_[i]->setText(look::ToQt(texts.Tracks[i]));
    trackButtons_[i]->setEnabled(texts.CanUpgrade[i]);
  }
}

void UpgradeDialog::Show(const Outcome& outcome) {
  // If ShowOutcome returns false, the previous result line and the typed territory numbers are
  // kept.
  if (!ShowOutcome(session(), outcome)) return;
  // The text is stored before Update, which reads it for the top line. It replaces the previous
  // result, so only the latest purchase is shown.
  lastResult_ = outcome.Text;
  Update();
}

void UpgradeDialog::Upgrade(UpgradeTrack track) {
  Show(BuyUpgrade(session().State, track));
}

void UpgradeDialog::Fact() {
  Show(BuildFactory(session().State, look::FromQt(factoryBox_->text())));
}

void UpgradeDialog::Def() {
  Show(BuildDefense(session().State, look::FromQt(defenseBox_->text())));
}

}  // namespace tarnovia

/*
 * Shows reports in a window that can be refilled while open, and carries the turn on when the
 * player closes it. ShowReport sets the title, texts and picture; the Continue button calls
 * close(), which leads to closeEvent, where the result of OnReportClosed decides whether the
 * window may go. CloseWithoutHinge only hides the window, so closeEvent and the turn step behind
 * it do not run.
 */
#include "screens/report_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "flow/turn_cycle.h"
#include "screens/game_session.h"
#include "screens/look.h"
#include "screens/svg_picture.h"

namespace tarnovia {

ReportWindow::ReportWindow(GameSession& session, QWidget* parent)
    : GameWindow(session, parent, QStringLiteral("frmReport"), tr("Tarnovia - Report"),
                 QSize(420, 330), WindowOptions{.EnterCloses = true}) {
  imgC_ = new SvgPicture(this);
  imgC_->setObjectName(QStringLiteral("imgC"));
  imgC_->setGeometry(16, 14, 28, 28);
  imgC_->hide();

  lbl1_ =
      AddLabel("lbl1", QString(), QRect(56, 10, 350, 36), look::Green, look::ArialFont(9.75, true));
  lbl1_->setWordWrap(true);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("scrReport"));
  scroll_->setGeometry(16, 54, 388, 232);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll_->setWidgetResizable(true);
  scroll_->setFocusPolicy(Qt::NoFocus);
  scroll_->setStyleSheet(look::ReportScrollStyle());
  lbl2_ = new QLabel;
  lbl2_->setObjectName(QStringLiteral("lbl2"));
  lbl2_->setFont(look::ArialFont(9));
  lbl2_->setTextFormat(Qt::PlainText);
  lbl2_->setWordWrap(true);
  lbl2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lbl2_->setStyleSheet(look::ReportTextStyle());
  lbl2_->setContentsMargins(2, 2, 8, 2);
  // The label was created without a parent; from here on the scroll area owns and deletes it.
  scroll_->setWidget(lbl2_);
  AddResetArea(lbl2_);

  lblCont_ = AddButton("lblCont", tr("Continue"), QRect(160, 298, 100, 22), [this] { close(); });
}

void ReportWindow::ShowReport(const Report& report) {
  setWindowTitle(QString::fromStdString(report.Title));
  lbl1_->setText(look::ToQt(report.Heading));
  lbl2_->setText(look::ToQt(report.Body));
  // A missing picture, or a number outside 0 to MaxPlayers - 1, must hide the marker, or the one
  // from the previous report would stay.
  if (report.Picture && *report.Picture >= 0 && *report.Picture < MaxPlayers) {
    imgC_->SetSource(SvgPicture::PlayerPicture(*report.Picture));
    imgC_->show();
  } else {
    imgC_->hide();
  }
  // The previous report may have been left scrolled down; a new one starts at its first line.
  scroll_->verticalScrollBar()->setValue(0);
  if (!isVisible()) {
    ShowCentred();
  } else {
    raise();
    activateWindow();
  }
}

void ReportWindow::CloseWithoutHinge() {
  hide();
}

void ReportWindow::HidePicture() {
  imgC_->hide();
}

void ReportWindow::closeEvent(QCloseEvent* event) {
  // A close that arrives while OnReportClosed is still running is accepted at once, so the turn
  // step is not started again from inside itself.
  if (inHinge_) {
    event->accept();
    return;
  }
  inHinge_ = true;
  GameSession& s = session();
  const ReportClose result = OnReportClosed(s.State, s.random(), s.view());
  inHinge_ = false;
  if (result == ReportClose::Close) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace tarnovia

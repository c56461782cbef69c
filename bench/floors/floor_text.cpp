// The floor for the title screen: a plain Qt window of the same size showing six lines of Arial
// text in the title screen's two fonts, started and painted the same way.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "screens/paint_clock.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tarnovia::InstallPaintClockIfAsked();
  QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window.setObjectName(QStringLiteral("floorText"));
  window.setFixedSize(400, 223);
  for (int i = 0; i < 6; ++i) {
    auto* line = new QLabel(QStringLiteral("Line %1 of plain Arial text").arg(i + 1), &window);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(i < 3 ? 8.25 : 12.75);
    font.setBold(i >= 3);
    line->setFont(font);
    line->setGeometry(16, 16 + 32 * i, 368, 25);
  }
  window.show();
  return app.exec();
}

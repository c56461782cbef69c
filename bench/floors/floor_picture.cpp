// The floor for opening the main map: a click on a button opens a Qt window showing a picture
// of the map's size that was made before the click.
#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>

#include "screens/paint_clock.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  tarnovia::InstallPaintClockIfAsked();
  QPixmap picture(QSize(750, 525) * app.devicePixelRatio());
  picture.setDevicePixelRatio(app.devicePixelRatio());
  {
    QPainter p(&picture);
    QLinearGradient sea(0, 0, 750, 525);
    sea.setColorAt(0, QColor(27, 75, 122));
    sea.setColorAt(1, QColor(15, 47, 85));
    p.fillRect(QRect(0, 0, 750, 525), sea);
  }
  QWidget start;
  start.setObjectName(QStringLiteral("floorStart"));
  start.setFixedSize(366, 229);
  auto* open = new QPushButton(QStringLiteral("Continue >"), &start);
  open->setGeometry(264, 200, 87, 19);
  QLabel shown;
  shown.setObjectName(QStringLiteral("floorPicture"));
  shown.setFixedSize(750, 525);
  shown.setPixmap(picture);
  QObject::connect(open, &QPushButton::clicked, &shown, [&] {
    shown.show();
    start.close();
  });
  start.show();
  return app.exec();
}

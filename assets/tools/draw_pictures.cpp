// Draws vector pictures into PNG files at the usual screen densities, at build time, so that
// the game shows them at start without drawing them.
// Usage: draw_pictures OUTPUT-FOLDER PICTURE.svg WIDTH HEIGHT [PICTURE.svg WIDTH HEIGHT ...]
// writes OUTPUT-FOLDER/PICTURE-WIDTHxHEIGHT@1.png and @2.png.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 5 || (args.size() - 2) % 3 != 0) {
    std::fprintf(stderr, "usage: draw_pictures OUTPUT-FOLDER PICTURE.svg WIDTH HEIGHT ...\n");
    return 2;
  }
  const QDir out(args[1]);
  if (!QDir().mkpath(out.path())) return 1;
  for (qsizetype i = 2; i + 2 < args.size(); i += 3) {
    QSvgRenderer renderer(args[i]);
    const QSize size(args[i + 1].toInt(), args[i + 2].toInt());
    if (!renderer.isValid() || size.isEmpty()) {
      std::fprintf(stderr, "draw_pictures: cannot draw %s\n", qPrintable(args[i]));
      return 1;
    }
    for (int ratio : {1, 2}) {
      // The same drawing as the game's own: transparent, antialiased, at the density.
      QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
      picture.setDevicePixelRatio(ratio);
      picture.fill(Qt::transparent);
      {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
      }
      const QString name = QStringLiteral("%1-%2x%3@%4.png")
                               .arg(QFileInfo(args[i]).completeBaseName())
                               .arg(size.width())
                               .arg(size.height())
                               .arg(ratio);
      if (!picture.save(out.filePath(name))) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(name));
        return 1;
      }
    }
  }
  return 0;
}

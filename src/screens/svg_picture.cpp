#include "screens/svg_picture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <future>

#include "game/texts.h"
#include "screens/look.h"
#include "screens/picture_texts.h"

namespace tarnovia {

SvgPicture::SvgPicture(QWidget* parent, const QString& resource) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  if (!resource.isEmpty()) SetSource(resource);
}

QSvgRenderer* SvgPicture::Renderer(const QString& resource) {
  // The application owns the renderers, so they go when it ends instead of leaking at exit.
  static QHash<QString, QPointer<QSvgRenderer>> cache;
  // Pictures with words are drawn in the player's language, one renderer for each.
  const bool translating = Translating();
  QPointer<QSvgRenderer>& renderer =
      cache[translating ? resource + QLatin1Char('|') + QString::number(TranslatorGeneration())
                        : resource];
  if (!renderer) {
    renderer = new QSvgRenderer(QCoreApplication::instance());
    LoadPicture(*renderer, resource);
  }
  return renderer;
}

namespace {

// Read as PNG and nothing else (a null image when there is none): left to guess, Qt first loads
// every image plugin it has (GIF, ICO, JPEG, SVG) to ask each.
QImage ReadPng(const QString& resource) {
  if (!QFileInfo::exists(resource)) return {};
  QImageReader reader(resource, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace

QIcon SvgPicture::WindowIcon() {
  // Drawn from the vector picture, the window system's sizes took 20 ms of the main thread.
  QIcon icon;
  for (int size : {16, 32, 64, 128}) {
    const QImage drawn = ReadPng(QStringLiteral(":/drawn/icon-%1x%1@1.png").arg(size));
    if (!drawn.isNull()) icon.addPixmap(QPixmap::fromImage(drawn));
  }
  return icon.isNull() ? QIcon(QStringLiteral(":/icon.svg")) : icon;
}

QString SvgPicture::PlayerPicture(int player) {
  return QStringLiteral(":/player%1.svg").arg(player);
}

namespace {

QString Key(const QString& resource, QSize size, qreal ratio) {
  // A picture with words is drawn again for another language.
  return QStringLiteral("%1|%2x%3|%4|%5")
      .arg(resource)
      .arg(size.width())
      .arg(size.height())
      .arg(ratio)
      .arg(Translating() ? TranslatorGeneration() : 0);
}

// Few pictures at few sizes: the markers share one drawing per player and building.
struct Drawings {
  QHash<QString, QPixmap> ready;
  QHash<QString, std::shared_future<QImage>> drawing;  // on worker threads
};

Drawings& drawings() {
  static Drawings d;
  // Pictures go with the application, not after it.
  static const bool cleared = [] {
    qAddPostRoutine([] {
      for (auto& picture : drawings().drawing) picture.wait();
      drawings().drawing.clear();
      drawings().ready.clear();
    });
    return true;
  }();
  Q_UNUSED(cleared);
  return d;
}

// The picture as drawn at build time, for the usual densities; null when there is none.
QPixmap DrawnAtBuild(const QString& resource, QSize size, qreal ratio) {
  if (ratio != 1.0 && ratio != 2.0) return {};
  const QString name = QStringLiteral(":/drawn/%1-%2x%3@%4.png")
                           .arg(QFileInfo(resource).completeBaseName())
                           .arg(size.width())
                           .arg(size.height())
                           .arg(static_cast<int>(ratio));
  QPixmap picture = QPixmap::fromImage(ReadPng(name));
  if (picture.size() != size * ratio) return {};
  picture.setDevicePixelRatio(ratio);
  return picture;
}

}  // namespace

QImage SvgPicture::Draw(const QString& resource, QSize size, qreal ratio) {
  QImage picture(size * ratio, QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  picture.fill(look::Transparent);
  // A renderer of its own: renderers are not shared between threads.
  QSvgRenderer renderer;
  LoadPicture(renderer, resource);
  if (renderer.isValid()) {
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  return picture;
}

void SvgPicture::Prepare(const QString& resource, QSize size, qreal ratio) {
  Drawings& d = drawings();
  const QString key = Key(resource, size, ratio);
  if (d.ready.contains(key) || d.drawing.contains(key)) return;
  if (QPixmap built = DrawnAtBuild(resource, size, ratio); !built.isNull()) {
    d.ready.insert(key, built);
    return;
  }
  d.drawing.insert(key, std::async(std::launch::async, [resource, size, ratio] {
                          return Draw(resource, size, ratio);
                        }).share());
}

QPixmap SvgPicture::Drawn(const QString& resource, QSize size, qreal ratio) {
  Drawings& d = drawings();
  const QString key = Key(resource, size, ratio);
  auto it = d.ready.constFind(key);
  if (it != d.ready.constEnd()) return *it;
  QPixmap picture;
  auto ahead = d.drawing.find(key);
  if (ahead != d.drawing.end()) {
    picture = QPixmap::fromImage(ahead->get());
    d.drawing.erase(ahead);
  } else {
    picture = DrawnAtBuild(resource, size, ratio);
  }
  if (picture.isNull()) picture = QPixmap::fromImage(Draw(resource, size, ratio));
  d.ready.insert(key, picture);
  return picture;
}

void SvgPicture::SetSource(const QString& resource) {
  if (resource == source_) return;
  source_ = resource;
  drawn_ = QPixmap();
  update();
}

void SvgPicture::paintEvent(QPaintEvent*) {
  if (source_.isEmpty()) return;
  // Drawn from the vector picture only when the size or the screen's density changes.
  const qreal ratio = devicePixelRatioF();
  if (drawn_.isNull() || drawn_.devicePixelRatio() != ratio ||
      drawn_.deviceIndependentSize() != QSizeF(size())) {
    drawn_ = Drawn(source_, size(), ratio);
  }
  QPainter p(this);
  p.drawPixmap(0, 0, drawn_);
}

}  // namespace tarnovia

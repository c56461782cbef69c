#include "screens/svg_picture.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

namespace tarnovia {

SvgPicture::SvgPicture(QWidget* parent, const QString& resource) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  if (!resource.isEmpty()) SetSource(resource);
}

QSvgRenderer* SvgPicture::Renderer(const QString& resource) {
  // The application owns the renderers, so they go when it ends instead of leaking at exit.
  static QHash<QString, QPointer<QSvgRenderer>> cache;
  QPointer<QSvgRenderer>& renderer = cache[resource];
  if (!renderer) renderer = new QSvgRenderer(resource, QCoreApplication::instance());
  return renderer;
}

QString SvgPicture::PlayerPicture(int player) {
  return QStringLiteral(":/player%1.svg").arg(player);
}

QPixmap SvgPicture::Drawn(const QString& resource, QSize size, qreal ratio) {
  // Few pictures at few sizes: the markers share one drawing per player and building.
  static QHash<QString, QPixmap> drawn;
  // Pictures go with the application, not after it.
  static const bool cleared = [] {
    qAddPostRoutine([] { drawn.clear(); });
    return true;
  }();
  Q_UNUSED(cleared);
  const QString key =
      QStringLiteral("%1|%2x%3|%4").arg(resource).arg(size.width()).arg(size.height()).arg(ratio);
  auto it = drawn.constFind(key);
  if (it != drawn.constEnd()) return *it;
  QPixmap picture(size * ratio);
  picture.setDevicePixelRatio(ratio);
  picture.fill(Qt::transparent);
  QSvgRenderer* renderer = Renderer(resource);
  if (renderer->isValid()) {
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    renderer->render(&p, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  drawn.insert(key, picture);
  return picture;
}

void SvgPicture::SetSource(const QString& resource) {
  if (resource == source_) return;
  source_ = resource;
  renderer_ = resource.isEmpty() ? nullptr : Renderer(resource);
  drawn_ = QPixmap();
  update();
}

void SvgPicture::paintEvent(QPaintEvent*) {
  if (!renderer_ || !renderer_->isValid()) return;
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

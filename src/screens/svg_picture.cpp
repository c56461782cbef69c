#include "screens/svg_picture.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace tarnovia {

SvgPicture::SvgPicture(QWidget* parent, const QString& resource) : QWidget(parent) {
  setAttribute(Qt::WA_TranslucentBackground);
  if (!resource.isEmpty()) SetSource(resource);
}

QSvgRenderer* SvgPicture::Renderer(const QString& resource) {
  static QHash<QString, QSvgRenderer*> cache;
  auto it = cache.find(resource);
  if (it != cache.end()) return it.value();
  auto* renderer = new QSvgRenderer(resource);
  cache.insert(resource, renderer);
  return renderer;
}

QString SvgPicture::PlayerPicture(int player) {
  return QStringLiteral(":/player%1.svg").arg(player);
}

void SvgPicture::SetSource(const QString& resource) {
  if (resource == source_) return;
  source_ = resource;
  renderer_ = resource.isEmpty() ? nullptr : Renderer(resource);
  update();
}

void SvgPicture::paintEvent(QPaintEvent*) {
  if (!renderer_ || !renderer_->isValid()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  renderer_->render(&p, QRectF(rect()));
}

}  // namespace tarnovia

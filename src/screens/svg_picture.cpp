#include "screens/svg_picture.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

#include "game/texts.h"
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
    renderer = translating
                   ? new QSvgRenderer(LocalisedPicture(resource), QCoreApplication::instance())
                   : new QSvgRenderer(resource, QCoreApplication::instance());
  }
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

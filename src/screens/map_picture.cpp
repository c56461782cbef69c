#include "screens/map_picture.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <future>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <mutex>

#include "game/texts.h"
#include "screens/picture_texts.h"

namespace tarnovia {
namespace {

struct Pending {
  std::mutex mutex;
  qreal ratio = 0;
  int language = 0;  // the map's words are drawn in the language of the time
  std::shared_future<QImage> picture;
};

Pending& pending() {
  static Pending p;
  return p;
}

}  // namespace

QImage MapPicture::Draw(qreal ratio) {
  // Opaque, so that every paint of the map is a plain copy.
  QImage image(Size * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(QColor(16, 40, 90));
  // A renderer of its own: renderers are not shared between threads.
  QSvgRenderer map;
  LoadPicture(map, QStringLiteral(":/map.svg"));
  if (map.isValid()) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    map.render(&p, QRectF(QPointF(0, 0), QSizeF(Size)));
  }
  return image;
}

void MapPicture::Prepare(qreal ratio) {
  Pending& p = pending();
  std::lock_guard lock(p.mutex);
  if (p.picture.valid() && p.ratio == ratio && p.language == TranslatorGeneration()) return;
  if (p.picture.valid()) p.picture.wait();
  p.ratio = ratio;
  p.language = TranslatorGeneration();
  p.picture = std::async(std::launch::async, [ratio] {
                QImage map = Draw(ratio);
#ifdef __GLIBC__
                // Reading and drawing the map leaves megabytes freed but kept; give them back.
                malloc_trim(0);
#endif
                return map;
              }).share();
  // The drawing needs the application: it ends before the application does.
  static const bool finished = [] {
    qAddPostRoutine(&MapPicture::Finish);
    return true;
  }();
  Q_UNUSED(finished);
}

QImage MapPicture::Take(qreal ratio) {
  Pending& p = pending();
  {
    std::lock_guard lock(p.mutex);
    if (p.picture.valid() && p.ratio == ratio && p.language == TranslatorGeneration()) {
      return p.picture.get();
    }
  }
  return Draw(ratio);
}

void MapPicture::Finish() {
  Pending& p = pending();
  std::lock_guard lock(p.mutex);
  if (p.picture.valid()) p.picture.wait();
}

}  // namespace tarnovia

#include "screens/paint_clock.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace tarnovia {
namespace {

long long WallMicroseconds() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

QByteArray ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return "?";
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0);
  }
  return "?";
}

void Note(const char* what, const QString& name) {
  std::fprintf(stderr, "tarnovia-timing %s %s %lld %s\n", what, qPrintable(name),
               WallMicroseconds(), ResidentKilobytes().constData());
  std::fflush(stderr);
}

class PaintClock : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A click reaches the window system's window first, then the control under the pointer.
    if (event->type() == QEvent::MouseButtonRelease && watched->isWindowType()) {
      Note("release", watched->objectName());
    } else if (event->type() == QEvent::Paint && watched->isWidgetType() &&
               static_cast<QWidget*>(watched)->isWindow() &&
               static_cast<QWidget*>(watched)->isVisible() && !painted_.contains(watched)) {
      // A window drawn ahead while hidden is not yet on screen.
      painted_.insert(watched);
      // Noted once the paint is done and sent to the screen, when the event loop comes back.
      const QString name = watched->objectName();
      QTimer::singleShot(0, this, [name] { Note("painted", name); });
    }
    return false;
  }

 private:
  QSet<QObject*> painted_;
};

}  // namespace

void InstallPaintClockIfAsked() {
  if (qEnvironmentVariableIsEmpty("TARNOVIA_TIMING")) return;
  auto* app = QCoreApplication::instance();
  app->installEventFilter(new PaintClock(app));
}

}  // namespace tarnovia

#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace tarnovia {

// A picture drawn from one of the game's vector pictures, sharp at any screen density.
class SvgPicture : public QWidget {
  Q_OBJECT
 public:
  explicit SvgPicture(QWidget* parent = nullptr, const QString& resource = QString());
  void SetSource(const QString& resource);
  const QString& source() const { return source_; }

  // One renderer per picture for the whole program.
  static QSvgRenderer* Renderer(const QString& resource);
  // The picture drawn at a size and screen density, kept for the next one who asks; waits for
  // it when it is being drawn ahead.
  static QPixmap Drawn(const QString& resource, QSize size, qreal ratio);
  // Starts drawing a picture on a worker thread, for a window about to show it.
  static void Prepare(const QString& resource, QSize size, qreal ratio);
  // The program's icon: its vector picture, with the sizes the window system takes already
  // drawn.
  static QIcon WindowIcon();
  // Draws a picture (any thread).
  static QImage Draw(const QString& resource, QSize size, qreal ratio);
  // The colour picture of a player, 0..4.
  static QString PlayerPicture(int player);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString source_;
  QPixmap drawn_;
};

}  // namespace tarnovia

#pragma once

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
  const QString& Source() const { return source_; }

  // One renderer per picture for the whole program.
  static QSvgRenderer* Renderer(const QString& resource);
  // The picture drawn at a size and screen density, kept for the next one who asks.
  static QPixmap Drawn(const QString& resource, QSize size, qreal ratio);
  // The colour picture of a player, 0..4.
  static QString PlayerPicture(int player);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString source_;
  QSvgRenderer* renderer_ = nullptr;
  QPixmap drawn_;
};

}  // namespace tarnovia

#pragma once

#include <QImage>
#include <QSize>

namespace tarnovia {

// The world map drawn into a picture once, off the main thread while the first windows are up,
// so that opening the main map only copies it.
class MapPicture {
 public:
  // The map's size on screen, in logical pixels.
  static constexpr QSize Size{750, 525};

  // Starts drawing the map for a screen of the given density on a worker thread. Does nothing
  // when that density is already drawn or being drawn.
  static void Prepare(qreal ratio);
  // The map at that density: the prepared picture (waiting for it while it is still being drawn)
  // or, for another density, drawn now.
  static QImage Take(qreal ratio);
  // Waits for a drawing in progress; the program calls it before it ends.
  static void Finish();

  // Draws the map from its picture at the given density (any thread).
  static QImage Draw(qreal ratio);
};

}  // namespace tarnovia

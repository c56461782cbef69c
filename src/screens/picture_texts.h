#pragma once

#include <QByteArray>
#include <QString>

namespace tarnovia {

// A picture's SVG source with its words in the player's language. A label of lines drawn under
// each other (the same x, a line apart) is translated whole, its lines joined by "\n", so a
// translation may reorder them.
QByteArray LocalisedPicture(const QString& resource);

}  // namespace tarnovia

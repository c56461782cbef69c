#pragma once

#include <QByteArray>
#include <QString>

class QSvgRenderer;

namespace tarnovia {

// A picture's SVG source with its words in the player's language. A label of lines drawn under
// each other (the same x, a line apart) is translated whole, its lines joined by "\n", so a
// translation may reorder them.
QByteArray LocalisedPicture(const QString& resource);

// Loads the picture into the renderer, with its words in the player's language; in English,
// straight from the resource. Safe on worker threads once the language is set.
void LoadPicture(QSvgRenderer& renderer, const QString& resource);

}  // namespace tarnovia

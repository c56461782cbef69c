#include "screens/picture_texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "game/texts.h"

namespace tarnovia {
namespace {

// The words on the map and the game-over picture, as the pictures group them.
[[maybe_unused]] const char* const PictureWords[] = {
    QT_TRANSLATE_NOOP("tarnovia::Pictures", "NORTH\nATLANTIC"),
    QT_TRANSLATE_NOOP("tarnovia::Pictures", "SOUTH\nATLANTIC"),
    QT_TRANSLATE_NOOP("tarnovia::Pictures", "NORTH\nPACIFIC"),
    QT_TRANSLATE_NOOP("tarnovia::Pictures", "PACIFIC\nOCEAN"),
    QT_TRANSLATE_NOOP("tarnovia::Pictures", "INDIAN\nOCEAN"),
    QT_TRANSLATE_NOOP("tarnovia::Pictures", "SOUTHERN  OCEAN"),
    //: The compass's north.
    QT_TRANSLATE_NOOP("tarnovia::Pictures", "N"),
    QT_TRANSLATE_NOOP("tarnovia::Pictures", "THE WORLD AT WAR"),
    QT_TRANSLATE_NOOP("tarnovia::Pictures", "MAP OF THE"),
    QT_TRANSLATE_NOOP("tarnovia::Pictures", "GAME OVER"),
    QT_TRANSLATE_NOOP("tarnovia::Pictures", "THE WAR IS DECIDED"),
};

// Lines of one label stand this far apart at most.
constexpr double LineStep = 10.0;

struct TextNode {
  qsizetype start = 0;   // of the words inside the element
  qsizetype length = 0;  // of the words
  QString x;
  double y = 0;
  qsizetype end = 0;  // of the whole element
};

QList<TextNode> TextNodes(const QString& svg) {
  // Each call its own expressions: pictures are drawn on worker threads too.
  const QRegularExpression element(QStringLiteral("<text\\b([^>]*)>([^<]*)</text>"));
  const QRegularExpression xAttr(QStringLiteral("\\bx=\"([^\"]*)\""));
  const QRegularExpression yAttr(QStringLiteral("\\by=\"([^\"]*)\""));
  QList<TextNode> nodes;
  for (auto it = element.globalMatch(svg); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString attributes = m.captured(1);
    nodes.push_back({m.capturedStart(2), m.capturedLength(2), xAttr.match(attributes).captured(1),
                     yAttr.match(attributes).captured(1).toDouble(), m.capturedEnd(0)});
  }
  return nodes;
}

// Nothing but blanks stands between the two elements.
bool Adjacent(const QString& svg, const TextNode& a, const TextNode& b) {
  const QString between = svg.mid(a.end, b.start - a.end).trimmed();
  return between.startsWith(QLatin1String("<text")) && between.count(QLatin1Char('<')) == 1;
}

}  // namespace

QByteArray LocalisedPicture(const QString& resource) {
  QFile file(resource);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString svg = QString::fromUtf8(file.readAll());
  const QList<TextNode> nodes = TextNodes(svg);
  // Replaced from the end, so the earlier places stay where they were found.
  struct Replacement {
    qsizetype start, length;
    QString words;
  };
  QList<Replacement> replacements;
  for (qsizetype first = 0; first < nodes.size();) {
    qsizetype last = first;
    while (last + 1 < nodes.size() && nodes[last + 1].x == nodes[first].x &&
           nodes[last + 1].y > nodes[last].y && nodes[last + 1].y - nodes[last].y <= LineStep &&
           Adjacent(svg, nodes[last], nodes[last + 1])) {
      ++last;
    }
    QStringList lines;
    for (qsizetype i = first; i <= last; ++i) lines << svg.mid(nodes[i].start, nodes[i].length);
    const QString label = lines.join(QLatin1Char('\n'));
    const QString translated =
        QCoreApplication::translate("tarnovia::Pictures", label.toUtf8().constData());
    if (translated != label) {
      QStringList words = translated.split(QLatin1Char('\n'));
      // As many lines as the picture has: extra ones join the last, missing ones stay empty.
      while (words.size() > lines.size())
        words[words.size() - 2] += QLatin1Char(' ') + words.takeLast();
      while (words.size() < lines.size()) words << QString();
      for (qsizetype i = first; i <= last; ++i) {
        replacements.push_back({nodes[i].start, nodes[i].length, words[i - first].toHtmlEscaped()});
      }
    }
    first = last + 1;
  }
  for (auto r = replacements.crbegin(); r != replacements.crend(); ++r) {
    svg.replace(r->start, r->length, r->words);
  }
  return svg.toUtf8();
}

void LoadPicture(QSvgRenderer& renderer, const QString& resource) {
  if (Translating()) {
    renderer.load(LocalisedPicture(resource));
  } else {
    renderer.load(resource);
  }
}

}  // namespace tarnovia

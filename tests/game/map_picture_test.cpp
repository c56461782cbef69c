// The map picture against the world table: the picture is drawn by assets/tools/make_map.py
// from src/game/territories.txt, and a change to one without redrawing the other must fail here.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/world.h"

namespace tarnovia {
namespace {

// Picture coordinates as in SVG, where y grows downwards: a point above another has the smaller y.
struct Point {
  double x = 0;
  double y = 0;
};
using Ring = std::vector<Point>;

// The centre is not stored in the picture; LoadMap works it out from the baseline of the badge's
// digits.
struct Badge {
  Point centre;
  std::string text;
};

// One drawn path of a sea lane; the lane across the date line is drawn as two halves.
struct LanePath {
  // A half of a split lane carries a trailing a or b, as in lane1-29b. Both halves have the same
  // two territory numbers, which is how CheckNeighbours joins them again.
  std::string id;
  int a = 0;
  int b = 0;
  Point start;
  Point end;
};

// What the picture says, keyed by the territory numbers shown on the map (1..42).
struct MapPicture {
  // One ring for each subpath, so a territory made of several separate pieces has several rings.
  std::map<int, std::vector<Ring>> shapes;
  std::map<int, Point> markers;  // the marker point each territory was drawn around
  std::map<int, Badge> badges;
  std::map<int, Point> oilDrops;
  std::vector<LanePath> lanes;
};

// A border shorter than this is a corner where shapes meet, not a land border.
constexpr double MinBorderLength = 2.0;
// A lane ends in a territory when it stops this close to its coast.
constexpr double LaneReach = 3.0;
// The map script looks this far from the marker point for a free place.
constexpr double BadgeReach = 40.0;
constexpr double OilReach = 32.0;

// On-curve points of each subpath of absolute M, L and Q commands, which is all the map script
// writes for outlines and lanes: the vertices of a territory, the two ends of a lane.
std::vector<Ring> ParsePath(const QString& d) {
  // Picks out single letters and plain decimal numbers and skips whatever separates them:
  // "M10,20L30,40" gives M, 10, 20, L, 30, 40. Exponents are not understood, as their e would be
  // taken for a command.
  static const QRegularExpression token(QStringLiteral("[A-Za-z]|-?[0-9]*\\.?[0-9]+"));
  std::vector<Ring> rings;
  std::vector<double> args;
  QChar command;
  for (const QRegularExpressionMatch& m : token.globalMatch(d)) {
    const QString t = m.captured();
    if (t[0].isLetter()) {
      command = t[0];
      args.clear();
      continue;
    }
    args.push_back(t.toDouble());
    // Waits until a full set of arguments is there: a control point and an end point for Q, one
    // point otherwise. A closing Z takes no numbers and adds no point; the functions that walk a
    // ring join its last point to its first themselves.
    if (args.size() < (command == 'Q' ? 4u : 2u)) continue;
    if (command == 'M') {
      rings.push_back({{args[0], args[1]}});
      command = 'L';  // further pairs after M are lines
    } else if (rings.empty() || (command != 'L' && command != 'Q')) {
      // The rings read so far are still returned, so a path in an unexpected form shows up later
      // as a wrong or missing shape.
      break;  // not a path the map script wrote
    } else {
      // For Q the first pair is the control point, which is not on the curve, so only the end
      // point is kept: Q 10 0 20 10 adds (20, 10).
      rings.back().push_back(command == 'Q' ? Point{args[2], args[3]} : Point{args[0], args[1]});
    }
    args.clear();
  }
  return rings;
}

// Without a translate the result is (-1, -1), a place away from the markers, so the element is
// reported as misplaced rather than stopping the load.
Point ParseTranslate(const QString& transform) {
  static const QRegularExpression translate(
      QStringLiteral("translate\\(\\s*(-?[0-9.]+)[ ,]+(-?[0-9.]+)\\s*\\)"));
  const QRegularExpressionMatch m = translate.match(transform);
  return m.hasMatch() ? Point{m.captured(1).toDouble(), m.captured(2).toDouble()} : Point{-1, -1};
}

// Reads the picture in one forward pass, sorting elements by their id. It returns false if the
// file cannot be opened or the XML is broken; in the second case the map may already be partly
// filled.
bool LoadMap(const QString& file, MapPicture& map) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return false;
  static const QRegularExpression numbered(QStringLiteral("^(t|marker|badge|oil)([0-9]+)$"));
  static const QRegularExpression lane(QStringLiteral("^lane([0-9]+)-([0-9]+)[ab]?$"));
  QXmlStreamReader xml(&f);
  // Badge numbers start at 1, so 0 means that no badge is waiting and other text in the picture is
  // ignored.
  int badge = 0;  // the badge whose text comes next
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes attrs = xml.attributes();
    const QString id = attrs.value(QStringLiteral("id")).toString();
    if (xml.name() == QStringLiteral("text") && badge != 0) {
      const Point at{attrs.value(QStringLiteral("x")).toDouble(),
                     attrs.value(QStringLiteral("y")).toDouble()};
      // The digits are 8.5 high on their baseline: their middle is about 3 above it.
      map.badges[badge] = {{at.x, at.y - 3}, xml.readElementText().toStdString()};
      // The text has been consumed up to its end tag. Clearing the number keeps a later text
      // element from replacing this badge.
      badge = 0;
      continue;
    }
    if (const QRegularExpressionMatch m = numbered.match(id); m.hasMatch()) {
      const QString kind = m.captured(1);
      const int number = m.captured(2).toInt();
      if (kind == QStringLiteral("t")) map.shapes[number] = ParsePath(attrs.value("d").toString());
      if (kind == QStringLiteral("marker"))
        map.markers[number] = ParseTranslate(attrs.value("transform").toString());
      if (kind == QStringLiteral("oil"))
        map.oilDrops[number] = ParseTranslate(attrs.value("transform").toString());
      if (kind == QStringLiteral("badge")) badge = number;
    } else if (const QRegularExpressionMatch l = lane.match(id); l.hasMatch()) {
      const std::vector<Ring> parts = ParsePath(attrs.value("d").toString());
      // A lane without points is left out, so its two territories are later reported as sharing no
      // lane.
      if (parts.empty() || parts.front().empty()) continue;
      map.lanes.push_back({id.toStdString(), l.captured(1).toInt(), l.captured(2).toInt(),
                           parts.front().front(), parts.front().back()});
    }
  }
  return !xml.hasError();
}

double Distance(Point p, Point q) {
  return std::hypot(p.x - q.x, p.y - q.y);
}

// Counts the edges crossed by a ray going right from the point; an odd number means inside. In a
// square from (0, 0) to (10, 10), the ray from (5, 5) meets only the right side. Comparing both
// ends with the same > counts a corner lying exactly on the ray once at most, and skips horizontal
// edges, whose height of 0 would otherwise be a divisor.
bool Inside(Point p, const std::vector<Ring>& rings) {
  bool in = false;  // even-odd, as the picture fills them
  for (const Ring& r : rings) {
    for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
      if ((r[i].y > p.y) != (r[j].y > p.y) &&
          p.x < r[i].x + (p.y - r[i].y) * (r[j].x - r[i].x) / (r[j].y - r[i].y))
        in = !in;
    }
  }
  return in;
}

// Zero inside the shape, otherwise the distance to the closest edge. A shape without points gives
// 1e9, which is beyond any reach tested here.
double DistanceToShape(Point p, const std::vector<Ring>& rings) {
  if (Inside(p, rings)) return 0;
  double best = 1e9;
  for (const Ring& r : rings) {
    for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
      const double dx = r[i].x - r[j].x, dy = r[i].y - r[j].y;
      const double len2 = dx * dx + dy * dy;
      // The position of the nearest point along the edge, 0 at r[j] and 1 at r[i]. For an edge
      // from (0, 0) to (10, 0) and the point (13, 4) it is 1.3, which the clamp turns into 1, so
      // the distance is 5 from the edge's end. Two equal points in a row have no direction and are
      // treated as a single point.
      double t = len2 == 0 ? 0 : ((p.x - r[j].x) * dx + (p.y - r[j].y) * dy) / len2;
      t = std::clamp(t, 0.0, 1.0);
      best = std::min(best, Distance(p, {r[j].x + t * dx, r[j].y + t * dy}));
    }
  }
  return best;
}

// Length of border each pair of territories shares: neighbouring shapes are drawn from the same
// border line, so they share the very same segments.
std::map<std::pair<int, int>, double> SharedBorders(const MapPicture& map) {
  using Key = std::pair<std::pair<long, long>, std::pair<long, long>>;
  std::map<Key, std::vector<int>> owners;
  std::map<Key, double> lengths;
  for (const auto& [t, rings] : map.shapes) {
    for (const Ring& r : rings) {
      for (std::size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
        // Rounded to tenths and kept as whole numbers, so that tiny differences in the coordinates
        // do not keep equal corners apart in the map's keys.
        std::pair<long, long> p{std::lround(r[i].x * 10), std::lround(r[i].y * 10)};
        std::pair<long, long> q{std::lround(r[j].x * 10), std::lround(r[j].y * 10)};
        // Two neighbours may run along their border in opposite directions, so the ends are put in
        // a fixed order to give both the same key.
        const Key key = p < q ? Key{p, q} : Key{q, p};
        std::vector<int>& o = owners[key];
        // Each territory is listed once per segment; a repeated entry would pair a territory with
        // itself below.
        if (std::find(o.begin(), o.end(), t) == o.end()) o.push_back(t);
        lengths[key] = Distance(r[i], r[j]);
      }
    }
  }
  std::map<std::pair<int, int>, double> shared;
  // Adds up all segments a pair has in common, with the lower number first. Two pieces of 1.5 and
  // 0.8 make 2.3, which passes MinBorderLength although neither does alone.
  for (const auto& [key, o] : owners) {
    for (std::size_t i = 0; i < o.size(); ++i) {
      for (std::size_t j = i + 1; j < o.size(); ++j)
        shared[{std::min(o[i], o[j]), std::max(o[i], o[j])}] += lengths[key];
    }
  }
  return shared;
}

// Takes the number shown on the map, which is one more than the array index: 5 is Territories[4],
// Greenland.
std::string Label(const GameState& s, int number) {
  return "territory " + std::to_string(number) + " (" +
         s.Territories[static_cast<std::size_t>(number - 1)].Name + ")";
}

std::string At(Point p) {
  // Two %g numbers take at most 13 characters each, so the buffer holds them with the space and
  // the final zero. Whole values print without decimals, as in "282 47", and the expected fault
  // texts rely on that.
  char text[48];
  std::snprintf(text, sizeof text, "%g %g", p.x, p.y);
  return text;
}

// The marker point from the world table, not the one recorded in the picture; CheckPlaces compares
// the two.
Point MarkerOf(const GameState& s, int number) {
  const Territory& t = s.Territories[static_cast<std::size_t>(number - 1)];
  return {static_cast<double>(t.MapX), static_cast<double>(t.MapY)};
}

// The territory whose marker point is closest: a badge or drop must sit by its own one.
int NearestMarker(const GameState& s, Point p) {
  int best = 1;
  // The strict comparison leaves a tie with the lower number.
  for (int n = 2; n <= TerritoryCount; ++n) {
    if (Distance(p, MarkerOf(s, n)) < Distance(p, MarkerOf(s, best))) best = n;
  }
  return best;
}

// Checks each territory on its own: outline, marker, badge and oil drop. Faults are collected
// instead of ending the check, so one run lists everything that needs redrawing.
void CheckPlaces(const GameState& s, const MapPicture& map, std::vector<std::string>& faults) {
  for (int n = 1; n <= TerritoryCount; ++n) {
    const Territory& t = s.Territories[static_cast<std::size_t>(n - 1)];
    const Point marker = MarkerOf(s, n);
    auto nearest = [&](Point p) { return NearestMarker(s, p); };
    const std::string who = Label(s, n);
    if (!map.shapes.count(n)) {
      faults.push_back(who + " has no shape");
    } else if (!Inside(marker, map.shapes.at(n))) {
      faults.push_back(who + ": its marker point " + At(marker) + " is outside its shape");
    }
    // The tolerance only absorbs rounding of the written numbers; moving a marker by a single unit
    // is reported.
    if (!map.markers.count(n) || Distance(map.markers.at(n), marker) > 0.01) {
      faults.push_back(who + " was drawn for another marker point than " + At(marker));
    }
    if (!map.badges.count(n)) {
      faults.push_back(who + " has no number badge");
    } else {
      const Badge& b = map.badges.at(n);
      if (b.text != std::to_string(n)) faults.push_back(who + ": its badge reads " + b.text);
      // The distance is tested first, so a badge that is both too far away and nearer to another
      // marker gets only the first message. The oil drop below follows the same order.
      if (Distance(b.centre, marker) > BadgeReach)
        faults.push_back(who + ": its badge at " + At(b.centre) + " is too far from its marker");
      else if (nearest(b.centre) != n)
        faults.push_back(who + ": its badge is nearer to " + Label(s, nearest(b.centre)));
    }
    // Catches both directions: a field in the table without a drop, and a drop without a field.
    if (t.HasOil != (map.oilDrops.count(n) > 0)) {
      faults.push_back(who + (t.HasOil ? ": an oil field without an oil drop"
                                       : ": an oil drop but no oil field"));
    } else if (t.HasOil) {
      const Point drop = map.oilDrops.at(n);
      if (Distance(drop, marker) > OilReach)
        faults.push_back(who + ": its oil drop is too far from its marker");
      else if (nearest(drop) != n)
        faults.push_back(who + ": its oil drop is nearer to " + Label(s, nearest(drop)));
    }
  }
  // The loop above only asks for known numbers, so shapes with other numbers have to be looked for
  // from the picture's side.
  for (const auto& [n, rings] : map.shapes) {
    if (n < 1 || n > TerritoryCount)
      faults.push_back("a shape t" + std::to_string(n) + " for no territory");
  }
}

// Works in two passes: first it notes which territories each sea lane really reaches, then it
// holds every pair of territories against the table, the shared borders and those lanes.
void CheckNeighbours(const GameState& s, const MapPicture& map, std::vector<std::string>& faults) {
  auto valid = [](int n) { return n >= 1 && n <= TerritoryCount; };
  std::map<std::pair<int, int>, std::set<int>> laneEnds;  // territories each lane reaches
  for (const LanePath& lane : map.lanes) {
    if (!valid(lane.a) || !valid(lane.b)) {
      faults.push_back("sea lane " + lane.id + " names no territory");
      continue;
    }
    // The entry is created even if neither end reaches a coast, so such a lane still counts as
    // drawn and is reported as not reaching both. The two halves of a split lane add to the same
    // set.
    std::set<int>& reached = laneEnds[{std::min(lane.a, lane.b), std::max(lane.a, lane.b)}];
    for (Point end : {lane.start, lane.end}) {
      // An end at the left or right side of the picture needs no coast, but it adds no territory
      // either; the other half has to supply that one.
      const bool offTheSide = end.x < 20 || end.x > 730;  // across the date line
      bool inOne = offTheSide;
      // Both territories are tried at each end, so it does not matter in which direction the lane
      // was drawn.
      for (int t : {lane.a, lane.b}) {
        if (map.shapes.count(t) && DistanceToShape(end, map.shapes.at(t)) <= LaneReach) {
          reached.insert(t);
          inOne = true;
        }
      }
      if (!inOne) {
        faults.push_back("sea lane " + lane.id + " ends away from territories " +
                         std::to_string(lane.a) + " and " + std::to_string(lane.b) + ", at " +
                         At(end));
      }
    }
  }
  const auto shared = SharedBorders(map);
  for (int a = 1; a <= TerritoryCount; ++a) {
    for (int b = a + 1; b <= TerritoryCount; ++b) {
      const auto& list = s.Territories[static_cast<std::size_t>(a - 1)].Neighbors;
      const bool neighbours =
          std::find(list.begin(), list.end(), static_cast<i16>(b - 1)) != list.end();
      // Here a is always less than b, matching the lower-first keys of both maps; with the order
      // swapped nothing would be found.
      const auto border = shared.find({a, b});
      const bool touch = border != shared.end() && border->second >= MinBorderLength;
      const auto lane = laneEnds.find({a, b});
      const bool hasLane = lane != laneEnds.end();
      const std::string pair = Label(s, a) + " and " + Label(s, b);
      // A whole lane must have touched two different coasts: reaching the same territory with both
      // ends leaves one entry in the set.
      if (hasLane && lane->second.size() != 2)
        faults.push_back("the sea lane between " + pair + " does not reach both");
      if (neighbours && !touch && !hasLane)
        faults.push_back(pair + " are neighbours but neither touch nor share a sea lane");
      if (!neighbours && touch) faults.push_back(pair + " touch but are not neighbours");
      if (!neighbours && hasLane)
        faults.push_back(pair + " share a sea lane but are not neighbours");
    }
  }
}

std::vector<std::string> Disagreements(const GameState& s, const MapPicture& map) {
  std::vector<std::string> faults;
  CheckPlaces(s, map, faults);
  CheckNeighbours(s, map, faults);
  return faults;
}

class MapPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitWorld(world_);
    // A fatal failure here keeps the test body from running, so a picture that cannot be loaded
    // gives one clear message instead of a fault for every territory.
    ASSERT_TRUE(LoadMap(QStringLiteral(TARNOVIA_MAP_SVG), map_)) << TARNOVIA_MAP_SVG;
  }
  GameState world_;
  MapPicture map_;
};

TEST_F(MapPictureTest, AgreesWithTheWorldTable) {
  std::string all;
  for (const std::string& f : Disagreements(world_, map_)) all += "\n  " + f;
  EXPECT_TRUE(all.empty()) << "The map picture disagrees with src/game/territories.txt; "
                              "redraw it with python3 assets/tools/make_map.py:"
                           << all;
}

// Links two territories by their map numbers, writing to both lists as neighbours are listed on
// both sides. Each of them needs a free NoNeighbor slot, since the search result is written to
// unchecked.
void AddNeighbour(GameState& s, int a, int b) {
  for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
    auto& list = s.Territories[static_cast<std::size_t>(from - 1)].Neighbors;
    *std::find(list.begin(), list.end(), NoNeighbor) = static_cast<i16>(to - 1);
  }
}

// The reverse of AddNeighbour; the two must already list each other. The freed slot may lie in the
// middle of a list, which does no harm because CheckNeighbours searches the whole list.
void RemoveNeighbour(GameState& s, int a, int b) {
  for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
    auto& list = s.Territories[static_cast<std::size_t>(from - 1)].Neighbors;
    *std::find(list.begin(), list.end(), static_cast<i16>(to - 1)) = NoNeighbor;
  }
}

// The id must belong to a loaded lane, as the search result is used without a check. It returns a
// reference so that a case can move the lane's ends in place.
LanePath& Lane(MapPicture& m, const std::string& id) {
  return *std::find_if(m.lanes.begin(), m.lanes.end(),
                       [&](const LanePath& l) { return l.id == id; });
}

// Makes sure the checks above can fail: each case spoils one thing in the table, the picture or
// both, and names the fault that must be reported.
TEST_F(MapPictureTest, FindsEachKindOfDisagreement) {
  struct Case {
    const char* change;
    std::function<void(GameState&, MapPicture&)> apply;
    const char* fault;
  };
  const Case cases[] = {
      {"a marker moved in the table only",
       [](GameState& s, MapPicture&) { s.Territories[4].MapX += 2; },
       "territory 5 (Greenland) was drawn for another marker point than 282 47"},
      {"a marker moved in the picture only",
       [](GameState&, MapPicture& m) { m.markers[21].y -= 1; },
       "territory 21 (Polish Territory) was drawn for another marker point"},
      {"a marker moved out to sea in both",
       [](GameState& s, MapPicture& m) {
         // Index 34 and key 35 are the same territory. Table and picture are moved together so
         // that they still agree, which leaves the outline check to notice it.
         s.Territories[34].MapX = 660;
         m.markers[35].x = 660;
       },
       "territory 35 (Japan): its marker point 660 127 is outside its shape"},
      {"a territory without its shape", [](GameState&, MapPicture& m) { m.shapes.erase(12); },
       "territory 12 (Colombian Territory) has no shape"},
      {"a neighbour added in the table only",
       [](GameState& s, MapPicture&) { AddNeighbour(s, 9, 5); },
       "territory 5 (Greenland) and territory 9 (Mexico) are neighbours but neither touch nor "
       "share "
       "a sea lane"},
      {"a sea lane missing from the picture",
       [](GameState&, MapPicture& m) {
         std::erase_if(m.lanes, [](const LanePath& l) { return l.id == "lane34-35"; });
       },
       "territory 34 (Manchurian Territory) and territory 35 (Japan) are neighbours but neither"},
      {"a land border dropped from the table",
       [](GameState& s, MapPicture&) { RemoveNeighbour(s, 1, 2); },
       "territory 1 (Alaskan Territory) and territory 2 (Vancouver Territory) touch but are not "
       "neighbours"},
      {"a sea lane dropped from the table",
       [](GameState& s, MapPicture&) { RemoveNeighbour(s, 4, 5); },
       "territory 4 (Quebec Territory) and territory 5 (Greenland) share a sea lane but are not"},
      {"a sea lane that stops at sea",
       [](GameState&, MapPicture& m) {
         Lane(m, "lane14-23").end = {270, 210};
       },
       "sea lane lane14-23 ends away from territories 14 and 23, at 270 210"},
      {"a sea lane to the wrong coast",
       [](GameState&, MapPicture& m) { Lane(m, "lane1-29b").start = m.markers[39]; },
       "sea lane lane1-29b ends away from territories 1 and 29, at 602 227"},
      {"a number badge beside another marker",
       [](GameState&, MapPicture& m) {
         // Still within BadgeReach of marker 30; farther away, the distance message would come
         // instead of the one about the nearer territory.
         m.badges[30].centre = {386, 100};
       },
       "territory 30 (Ukranian Territory): its badge is nearer to territory 21 (Polish Territory)"},
      {"a number badge adrift", [](GameState&, MapPicture& m) { m.badges[5].centre.x += 45; },
       "territory 5 (Greenland): its badge at 325 39.8 is too far from its marker"},
      {"a badge with the wrong number", [](GameState&, MapPicture& m) { m.badges[6].text = "9"; },
       "territory 6 (Western USA): its badge reads 9"},
      {"an oil field added in the table only",
       [](GameState& s, MapPicture&) { s.Territories[4].HasOil = true; },
       "territory 5 (Greenland): an oil field without an oil drop"},
      {"an oil drop over the wrong territory",
       [](GameState&, MapPicture& m) {
         // The same applies to the drop: it has to stay within OilReach of its own marker for the
         // nearest-marker check to be reached.
         m.oilDrops[32] = {462, 120};
       },
       "territory 32 (Middle East): its oil drop is nearer to territory 31"},
  };
  for (const Case& c : cases) {
    // Fresh copies for each case, so that one change cannot add faults to the next.
    GameState s = world_;
    MapPicture m = map_;
    c.apply(s, m);
    const std::vector<std::string> faults = Disagreements(s, m);
    // One change may cause several faults, so it is enough that the expected text occurs in one of
    // them. The expected texts may be shortened, as they are searched for as parts of a message.
    const bool found = std::any_of(faults.begin(), faults.end(), [&](const std::string& f) {
      return f.find(c.fault) != std::string::npos;
    });
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(found) << c.change << ": expected \"" << c.fault << "\", found:" << all;
  }
}

}  // namespace
}  // namespace tarnovia

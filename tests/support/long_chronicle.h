#pragma once

#include <string>

#include "chronicle/chronicle.h"
#include "support/game_fixture.h"

namespace tarnovia::testing {

// The story of a long game of five: `rounds` rounds, a report of some lines at every turn and
// figures that move from turn to turn.
inline Chronicle LongChronicle(GameState& s, int rounds) {
  s = NewGame(5);
  for (int t = 0; t < TerritoryCount; ++t) Give(s, t, t % 5, 10 + t);
  Chronicle c;
  for (int turn = 0; turn < rounds * 5; ++turn) {
    s.CurrentPlayer = static_cast<i16>(turn % 5);
    Player& p = s.Current();
    p.Money = static_cast<i16>((turn * 37) % 2000 - 200);
    s.Territories[static_cast<std::size_t>(turn % TerritoryCount)].Troops =
        static_cast<i16>(turn % 300);
    c.BeginTurn(s);
    std::string body;
    for (int line = 0; line < 6; ++line) {
      body += "Attacked territory " + std::to_string(line + 1) + " from " +
              std::to_string(turn % 42 + 1) + " and won it.\r";
    }
    c.RecordReport(s, Report{"Computer player " + p.Name + "'s status",
                             "The computer did the following:", body, turn % 5});
  }
  return c;
}

}  // namespace tarnovia::testing

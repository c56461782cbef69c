#pragma once

#include "game/game_state.h"
#include "support/game_fixture.h"

namespace tarnovia::testing {

// The games the action dialogs' tests open their windows over.

// Player 1 has $500 and a factory in Midwest USA (number 7).
inline void BuyBoard(GameState& s) {
  s.PlayerCount = 2;
  Give(s, 6, 0, 10, 0, true);
  s.Players[0].Money = 500;
  s.Players[0].FirstTurn = false;
}

// Player 1 has $100, 8 barrels and Colombian Territory (12) with 10 troops, 2 tanks and a
// factory; player 2 has Mexico (9).
inline void SellBoard(GameState& s) {
  s.PlayerCount = 2;
  Give(s, 11, 0, 10, 2, true);
  Give(s, 8, 1, 5);
  s.Players[0].Money = 100;
  s.Players[0].Oil = 8;
  s.Players[0].FirstTurn = false;
}

// Player 1 holds Western USA (number 6) and Midwest USA (7); Vancouver (2) is empty.
inline void TransportBoard(GameState& s) {
  s.PlayerCount = 2;
  s.Players[0].Name = "Ann";
  s.Players[1].Name = "Bob";
  Give(s, 5, 0, 10, 4);
  Give(s, 6, 0, 3);
  Give(s, 8, 1, 5);
  s.Players[0].MovesLeft = 2;
  s.Players[0].FirstTurn = false;
}

// Player 1 (Ann) holds Western USA (number 6); player 2 (Bob) holds Mexico (9) and Japan (35).
inline void AttackBoard(GameState& s, bool bomb = true) {
  s.PlayerCount = 2;
  s.Players[0].Name = "Ann";
  s.Players[1].Name = "Bob";
  Give(s, 5, 0, 10, 2);
  Give(s, 8, 1, 2);
  Give(s, 34, 1, 8, 4);
  s.Players[0].AttacksLeft = 2;
  s.Players[0].FirstTurn = false;
  s.Players[0].HasNuke = bomb;
}

// Player 1 has $500, Midwest USA (7) with a factory and Western USA (6); Mexico (9) is player
// 2's.
inline void UpgradeBoard(GameState& s) {
  s.PlayerCount = 2;
  Give(s, 6, 0, 10, 0, true);
  Give(s, 5, 0, 5);
  Give(s, 8, 1, 5);
  s.Players[0].Money = 500;
  s.Players[0].FirstTurn = false;
}

}  // namespace tarnovia::testing

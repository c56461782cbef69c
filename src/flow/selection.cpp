/*
 * Assigns the starting territories and hands over to the first turn. The constructor draws a human
 * to begin, and each accepted Entr claims one territory and moves CurrentPlayer on to the next
 * human. When the last human has picked, the same call places the computers and starts the game.
 * selectedCount_ steers this: it counts the computers from the outset, so it reaches PlayerCount
 * with the last human pick.
 */
#include "flow/selection.h"

#include <algorithm>

#include "flow/turn_cycle.h"
#include "game/common_texts.h"
#include "game/numbers.h"
#include "game/rule_checks.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

// Fills in the territory and the player's totals together, so both begin at 10 troops, no tanks
// and one factory. TakeOwnership handles the change of owner.
void Claim(GameState& s, int territory, int player, bool computer) {
  Territory& t = s.Territories[static_cast<std::size_t>(territory)];
  Player& p = s.Players[static_cast<std::size_t>(player)];
  TakeOwnership(s, territory, player);
  t.HasFactory = true;
  t.Troops = 10;
  t.Tanks = 0;
  p.Troops = 10;
  p.Tanks = 0;
  p.Money = computer ? 9000 : 100;
  p.Oil = computer ? 9000 : 0;
  p.Factories = 1;
  if (computer) p.WarfareLevel = 0;
}

}  // namespace

bool IsFreeStart(const GameState& state, int territory) {
  const Territory& t = state.Territories[static_cast<std::size_t>(territory)];
  if (t.Occupied) return false;
  // Empty neighbour slots hold NoNeighbor and must be skipped before the index is used.
  return std::none_of(t.Neighbors.begin(), t.Neighbors.end(), [&](i16 n) {
    return n != NoNeighbor && state.Territories[static_cast<std::size_t>(n)].Occupied;
  });
}

TerritorySelection::TerritorySelection(GameState& state, Random& random)
    : state_(state), random_(random) {
  // With four players of whom one is a computer, the count starts at 1 and three human picks bring
  // it to 4.
  const int count = state.PlayerCount;
  for (int i = 0; i < count; ++i) {
    if (state.Players[static_cast<std::size_t>(i)].IsComputer) ++selectedCount_;
  }
  const bool anyHuman = selectedCount_ < count;
  int start = 0;
  // Draws again until a human comes up. With no human in the game anyHuman is false and the first
  // draw stands, as the loop would otherwise never end.
  do {
    random_.Reseed();
    start = random_.Int(count);
  } while (anyHuman && state.Players[static_cast<std::size_t>(start)].IsComputer);
  state.StartingPlayer = static_cast<i16>(start);
  state.CurrentPlayer = static_cast<i16>(start);
  message_ = Fill(Tr("tarnovia::Selection", "%1, %2, has been chosen to select first."),
                  PlayerLabel(start), state.Players[static_cast<std::size_t>(start)].Name);
}

std::string TerritorySelection::Again(const std::string& why) const {
  return why + LineBreak +
         Fill(Tr("tarnovia::Selection", "%1, %2, select again."), PlayerLabel(state_.CurrentPlayer),
              state_.Current().Name);
}

// A refused entry leaves CurrentPlayer alone, so the same player tries again. After the game has
// started, entries are ignored.
TerritorySelection::Pick TerritorySelection::Entr(std::string_view text, GameView& view) {
  if (done_) return {};
  auto number = ParseNumber(text);
  // The range is tested before the fraction is cut off, so 0.5 is refused instead of becoming
  // index -1.
  if (!number || *number < 1 || *number > 42) {
    message_ = Again(Tr("tarnovia::Selection", "Invalid territory selection."));
    return {};
  }
  // A fraction such as 2.5 names the territory of its whole part, like the entry boxes elsewhere.
  const int t = *FloorToInt(*number) - 1;
  if (state_.Territories[static_cast<std::size_t>(t)].Occupied) {
    message_ = Again(Tr("tarnovia::Selection", "Territory already occupied."));
    return {};
  }
  Claim(state_, t, state_.CurrentPlayer, false);
  view.RefreshMap();
  message_ = Fill(Tr("tarnovia::Selection", "%1 selected %2"), PlayerLabel(state_.CurrentPlayer),
                  TerritoryName(state_.Territories[static_cast<std::size_t>(t)])) +
             LineBreak;
  ++selectedCount_;

  const int count = state_.PlayerCount;
  // Steps round the table past the computers: with three players, index 2 is followed by 0. If the
  // pick was the last one, the first pass already starts the game, and StartGame then replaces the
  // CurrentPlayer set here.
  for (int guard = 0; guard <= count; ++guard) {
    state_.CurrentPlayer = static_cast<i16>((state_.CurrentPlayer + 1) % count);
    random_.Reseed();
    if (selectedCount_ >= count) {
      PlaceComputers();
      StartGame(view);
      return {true, true};
    }
    if (!state_.Current().IsComputer) break;
  }
  message_ += Fill(Tr("tarnovia::Selection", "%1, %2, select a territory."),
                   PlayerLabel(state_.CurrentPlayer), state_.Current().Name);
  return {true, false};
}

// Runs after all human picks, so IsFreeStart keeps the computers away from the humans and from
// computers placed earlier. If neither the draws nor the first scan finds such a place, the second
// scan accepts any unoccupied territory, even beside another player.
void TerritorySelection::PlaceComputers() {
  for (int p = 0; p < MaxPlayers; ++p) {
    if (!state_.Players[static_cast<std::size_t>(p)].IsComputer || p >= state_.PlayerCount)
      continue;
    int r = -1;
    // A free start always exists; the scan only guards against a position that cannot happen.
    for (int draw = 0; draw < 100000 && r < 0; ++draw) {
      int candidate = random_.Int(TerritoryCount);
      if (IsFreeStart(state_, candidate)) r = candidate;
    }
    for (int t = 0; t < TerritoryCount && r < 0; ++t) {
      if (IsFreeStart(state_, t)) r = t;
    }
    for (int t = 0; t < TerritoryCount && r < 0; ++t) {
      if (!state_.Territories[static_cast<std::size_t>(t)].Occupied) r = t;
    }
    if (r >= 0) Claim(state_, r, p, true);
  }
}

// The picks have moved CurrentPlayer, so it goes back to StartingPlayer first; the title and the
// attack and move allowances below all act on the current player.
void TerritorySelection::StartGame(GameView& view) {
  state_.CurrentPlayer = state_.StartingPlayer;
  view.SetMainTitle(TurnTitle(state_.Current().Name));
  done_ = true;
  random_.Reseed();
  state_.Current().AttacksLeft = 2;
  state_.Current().MovesLeft = 2;
  SettleUpkeep(state_, random_, view, false);
}

}  // namespace tarnovia

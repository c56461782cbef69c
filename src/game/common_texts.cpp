#include "game/common_texts.h"

#include "game/texts.h"

namespace tarnovia {

std::string TurnTitle(const Player& player) {
  return Fill(Tr("tarnovia::Turn", "Tarnovia - %1's turn"), player.Name);
}

}  // namespace tarnovia

/*
 * Builds short messages that screens share, each looked up by Tr under a context and an English
 * source text. Context and source text together pick the translation, so a changed word, space or
 * placeholder here has to be changed in the catalogue too. The marked names are there for Qt's
 * translation tools to collect, since TerritoryName passes a runtime string those tools cannot
 * see. Numbers and player labels go in through Fill after the lookup.
 */
#include "game/common_texts.h"

#include "game/numbers.h"
#include "game/texts.h"

namespace tarnovia {
namespace {

// The territories' names as the catalogue knows them; the world table holds them in English.
[[maybe_unused]] const char* const TerritoryNames[] = {
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Alaskan Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Vancouver Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Montreal Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Quebec Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Greenland"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Western USA"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Midwest USA"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Eastern USA"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Mexico"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Central America"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Caribbean"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Colombian Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Peruvian Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Brazilian Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Argentinian Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "England"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Spain"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "French Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Scandanavian Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "German Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Polish Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Turkish Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Western Africa"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Northern Africa"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Middle Africa"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Southern Africa"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "South Africa"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Suadi Arabian Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Northern Russia"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Ukranian Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Western Russia"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Middle East"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Eastern Russia"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Manchurian Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Japan"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "China"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "India"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Southern Asia"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Indonesian Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "New Guinean Territory"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Western Australia"),
    QT_TRANSLATE_NOOP("tarnovia::Territories", "Eastern Australia"),
};

}  // namespace

// The stored Name is itself the lookup key, so it must match one of the marked names letter for
// letter, spacing and spelling included.
std::string TerritoryName(const Territory& territory) {
  return Tr("tarnovia::Territories", territory.Name.c_str());
}

// The eight leading spaces belong to the source texts and indent both lines. No line break follows
// the second line, so a caller that adds more text must put its own. Losses of zero are still
// printed: LossLines(3, 0) reports 3 troops and 0 tanks.
std::string LossLines(int troops, int tanks) {
  return Fill(Tr("tarnovia::Battle", "        Troops: %1"), Num(troops)) + LineBreak +
         Fill(Tr("tarnovia::Battle", "        Tanks: %1"), Num(tanks));
}

// Takes the index counted from 0, not the number shown: index 1 reads as Player 2.
std::string DeadLine(int player) {
  return Fill(Tr("tarnovia::Battle", "%1 is now dead."), PlayerLabel(player));
}

std::string KilledYourselfLine() {
  return Tr("tarnovia::Battle",
            "You have killed yourself... you have no troops or tanks remaining.");
}

// Ends without a line break, so the caller has to set it apart from the text around it.
std::string NoTransactionLine() {
  return Tr("tarnovia::Trade", "No transaction was made.");
}

std::string DealHeading() {
  return Tr("tarnovia::Trade", "Details on current transaction:");
}

}  // namespace tarnovia

/*
 * Keeps the running contest of a campaign in gVictoryConditions and decides when and how the game
 * ends. City captures feed bonuses into the side totals, and VictoryPointMargin turns these and
 * the cities held into the lead that the checks compare with dated levels. CheckSuddenVictory
 * stores the first result that applies in the game record, from which FinalVictoryLevel later
 * derives the outcome. Several checks change state as they run: they use up dated entries and can
 * raise the Axis high-water mark.
 */
#include "game/turn/victory/victory_rules.h"

#include <algorithm>
#include <optional>

#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/names.h"
#include "game/log/game_log.h"
#include "game/rules/hex/hex_queries.h"
#include "game/turn/victory/victory_conditions.h"

namespace qv {
namespace {

// The reports list news of victory under their first heading.
constexpr LogCategory kVictoryNews = LogCategory::FactoryDamage;

// The report in AwardUncapturedCities spells this number out as "+6", so the two must change
// together.
constexpr int kFullCaptureBonus = 6;
constexpr int kCaptureBonusOnTarget = 3;
constexpr Date kFinalYear{1945, 1, 1};

int Total(const sideVp_s& totals) { return totals.cities + totals.bonus + totals.events; }

bool AxisHasInitiative() { return gVictoryConditions.initiativePlayer == kSideAxis; }

bool IsOfInitiativePlayer(const suddenVictoryLevel_s& level) {
  return level.player == gVictoryConditions.initiativePlayer;
}

// The switch goes one way: once the Soviets hold the initiative, this stays false.
bool CanInitiativeSwitch() { return AxisHasInitiative() && gVictoryConditions.initiativeSwitchStart.IsReached(); }

// A dated check is made once, so it leaves its list.
template <class Level, class Test>
std::optional<Level> TakeFirst(std::vector<Level>& levels, Test isDue) {
  const auto due = std::ranges::find_if(levels, isDue);
  if (due == levels.end()) return std::nullopt;
  // Copied before the erase, which invalidates the iterator.
  const Level level = *due;
  levels.erase(due);
  return level;
}

GameResult TestLastTurn() { return gGame.turn >= gGame.lastTurn ? kResultLastTurnReached : kResultNone; }

GameResult TestSuddenVictory() {
  if (!gGame.IsCampaign() || gGame.side != gVictoryConditions.initiativePlayer) return kResultNone;
  // Reckoned even when no level is due, which also keeps the high-water mark up to date.
  const int margin = VictoryPointMargin();
  const auto level = TakeFirst(gVictoryConditions.suddenVictoryLevels, [](const suddenVictoryLevel_s& each) {
    return IsOfInitiativePlayer(each) && each.date.IsReached();
  });
  // The level is gone from the list by now, met or not. A margin of 580 against a due level of 600
  // lets the game go on, and that level is not tested again.
  if (!level || margin < level->vp) return kResultNone;
  AddGameEvent(kVictoryNews, u"%s SUDDEN VICTORY! Victory Points %d : Sudden Victory VP %d", gSideNames[gGame.side],
               margin, level->vp);
  return AxisHasInitiative() ? kResultAxisSuddenVictory : kResultSovietSuddenVictory;
}

GameResult TestKeyCity() {
  const Side owner = gCities[kCityBerlin].player;
  if (!gGame.IsCampaign() || owner == kSideAxis) return kResultNone;
  // Soviet ownership counts as theirs only while the city is on the map; otherwise the result is
  // the one for other captors.
  return owner == kSideSoviet && IsCityOnMap(kCityBerlin) ? kResultKeyCityTakenBySoviets : kResultKeyCityTakenByOthers;
}

GameResult TestAxisSuddenLoss() {
  // These returns come before TakeFirst, so a dated check is not used up in the other side's turn
  // or while the computer runs the Axis.
  if (!gGame.IsCampaign() || gGame.side != kSideAxis || gGame.IsComputerRun(kSideAxis)) return kResultNone;
  const auto level = TakeFirst(gVictoryConditions.axisSuddenLosses,
                               [](const axisSuddenLoss_s& each) { return each.date.IsReached(); });
  // Tests the best margin the Axis ever reached, not its present one.
  if (!level || gVictoryConditions.axisHighWaterMark >= level->highWaterMark) return kResultNone;
  AddGameEvent(kVictoryNews, u"AXIS SUDDEN LOSS! High Water Mark %d : Sudden Loss High Water Mark %d",
               gVictoryConditions.axisHighWaterMark, level->highWaterMark);
  return kResultSovietSuddenVictory;
}

bool AlliesHoldGermanSoil() {
  for (int x : IdRange(1, kMapColumns)) {
    for (int y : IdRange(0, kMapRows)) {
      if (gHexes(x, y).nation == kNationGermany && gHexControl(x, y).owner == kSideAlliedControl) return true;
    }
  }
  return false;
}

GameResult TestSovietSuddenLoss() {
  if (gGame.finalCheckDone || !gGame.IsCampaign() || DateIsBefore(kFinalYear)) return kResultNone;
  // Set before the outcome is known, so the check is made once even when it finds nothing.
  gGame.finalCheckDone = true;
  // Must come before the mark is read below, since the call may raise it.
  const int margin = VictoryPointMargin();
  if (gVictoryConditions.axisHighWaterMark <= margin || AlliesHoldGermanSoil()) return kResultNone;
  AddGameEvent(kVictoryNews, u"Soviet SUDDEN LOSS! High Water Mark %d : Victory Ponts %d",
               gVictoryConditions.axisHighWaterMark, margin);
  return kResultSovietSuddenLoss;
}

void EndGame(GameResult result) {
  gGame.gameResult = result;
  gGame.gameEndDate.turn = static_cast<std::uint8_t>(gGame.turn);
  gGame.gameEndDate.day = static_cast<std::uint8_t>(gGame.day);
  gGame.gameEndDate.month = static_cast<std::uint8_t>(gGame.month);
  gGame.gameEndDate.year = gGame.year;
  // From here on CheckSuddenVictory returns at once, so the stored result and date are not
  // overwritten by a later check.
  gGame.gameOver = true;
}

bool HasAxisLeadFallen() {
  // Fetched first because it may raise the mark. With a mark of 400, a margin of 300 and a switch
  // percentage of 25, the fall is 100 * 100 / 400 = 25, just enough. The test for a mark above 0
  // guards the division.
  const int margin = VictoryPointMargin();
  const int mark = gVictoryConditions.axisHighWaterMark;
  return mark > margin && mark > 0 && (mark - margin) * 100 / mark >= gVictoryConditions.initiativeSwitchPct;
}

// The Soviets score for each city that the Axis was expected to take and never did.
void AwardUncapturedCities() {
  std::vector<CityId> cities;
  for (const victoryCity_s& entry : gVictoryConditions.victoryCities) {
    // A target turn of 0 means that the Axis was not expected to take the city; a capture turn of
    // 0 means that it has not.
    if (entry.axisTargetTurn > 0 && entry.axisCaptureTurn < 1) cities.push_back(entry.city);
  }
  if (cities.empty()) return;
  const int bonus = kFullCaptureBonus * static_cast<int>(cities.size());
  if (sideVp_s* soviet = SideVpTotals(kSideSoviet)) soviet->bonus += bonus;
  AddGameEventForSide(kVictoryNews, kLogHeldBack, u"Soviet player scores %d bonus points for uncaptured cities", bonus);
  for (CityId city : cities) {
    AddGameEventForSide(kVictoryNews, kLogHeldBack, u"          %s ( +6 )", gCities[city].name);
  }
}

// Its lines are held back, or the logistics phase that follows would purge them.
void SwitchInitiative() {
  gVictoryConditions.initiativePlayer = kSideSoviet;
  // Has to precede AwardUncapturedCities, whose bonus would otherwise be wiped out.
  for (sideVp_s& totals : gVictoryConditions.sideTotals) totals.bonus = totals.events = 0;
  // Drops the Axis levels and also the Soviet ones already past, which would otherwise fall due at
  // the next check.
  std::erase_if(gVictoryConditions.suddenVictoryLevels, [](const suddenVictoryLevel_s& level) {
    return level.player != kSideSoviet || level.date.IsReached();
  });
  AddGameEventForSide(kVictoryNews, kLogHeldBack, u"INITIATIVE SWITCHED TO SOVIET PLAYER");
  AwardUncapturedCities();
}

void StampCapture(victoryCity_s& entry, Side side) {
  std::int16_t& turn = side == kSideAxis     ? entry.axisCaptureTurn
                       : side == kSideSoviet ? entry.sovietCaptureTurn
                                             : entry.otherCaptureTurn;
  // Only the first capture is stamped; retaking the city later leaves the turn as it was.
  if (turn < 1) turn = gGame.turn;
}

// The level holds on days before the date, not on the date itself.
struct LevelUntil {
  Date date;
  VictoryLevel level;
};

// A Soviet win is worth less the later it comes.
VictoryLevel SovietLevelByDate(std::initializer_list<LevelUntil> stages, VictoryLevel afterwards) {
  if (DateIsBefore(kFinalYear)) return kSovietDecisiveVictory;
  // The first stage still ahead wins, so the stages must be listed from early to late.
  for (const LevelUntil& stage : stages) {
    if (DateIsBefore(stage.date)) return stage.level;
  }
  return afterwards;
}

}  // namespace

int VictoryPointMargin() {
  victoryConditions_c& conditions = gVictoryConditions;
  const Side side = conditions.initiativePlayer;
  sideVp_s* own = SideVpTotals(side);
  sideVp_s* other = SideVpTotals(OtherSide(side));
  int margin = 0;
  if (own != nullptr && other != nullptr) {
    // Only the side with the initiative scores for cities. Holding 300 points of cities and 12 of
    // bonus against an enemy bonus of 18 gives 312 - 18 = 294.
    own->cities = other->cities = 0;
    for (const victoryCity_s& entry : conditions.victoryCities) {
      if (gCities[entry.city].player == side) own->cities += entry.vp;
    }
    margin = Total(*own) - Total(*other);
  }
  // Once the initiative has passed, the mark is frozen as the record of the best Axis lead.
  if (AxisHasInitiative() && margin > conditions.axisHighWaterMark) {
    conditions.axisHighWaterMark = static_cast<std::int16_t>(margin);
  }
  return margin;
}

int CurrentVictoryTarget() {
  std::optional<int> target;
  for (const suddenVictoryLevel_s& level : gVictoryConditions.suddenVictoryLevels) {
    // The first level of the player serves until one is reached, then the last reached in list
    // order replaces it. For 500, 550 and 600 with two dates past, the answer is 550; with none
    // past, 500.
    if (IsOfInitiativePlayer(level) && (!target || level.date.IsReached())) target = level.vp;
  }
  return target.value_or(0);
}

int NextSuddenVictoryTarget() {
  if (!gGame.IsCampaign()) return 0;
  for (const suddenVictoryLevel_s& level : gVictoryConditions.suddenVictoryLevels) {
    // Takes the first match, so it is the next level only if the list runs in date order.
    if (IsOfInitiativePlayer(level) && !level.date.IsReached()) return level.vp;
  }
  return 0;
}

int NextAxisSuddenLossLevel() {
  if (!gGame.IsCampaign()) return 0;
  for (const axisSuddenLoss_s& level : gVictoryConditions.axisSuddenLosses) {
    if (!level.date.IsReached()) return level.highWaterMark;
  }
  return 0;
}

int InitiativeSwitchThreshold() {
  const int mark = gVictoryConditions.axisHighWaterMark;
  // Matches HasAxisLeadFallen: a mark of 400 and a percentage of 25 give 75 * 400 / 100 = 300.
  return CanInitiativeSwitch() && mark > 0 ? (100 - gVictoryConditions.initiativeSwitchPct) * mark / 100 : 0;
}

bool CheckSuddenVictory() {
  if (gGame.gameOver) return true;
  // The order decides which result is recorded when several apply, and tests after the first hit
  // do not run, so their dated entries stay.
  for (const auto test : {TestLastTurn, TestSuddenVictory, TestKeyCity, TestAxisSuddenLoss, TestSovietSuddenLoss}) {
    if (const GameResult result = test(); result != kResultNone) {
      EndGame(result);
      return true;
    }
  }
  return false;
}

void CheckInitiativeSwitch() {
  if (!CanInitiativeSwitch()) return;
  if (gVictoryConditions.initiativeSwitchEnd.IsReached() || HasAxisLeadFallen()) SwitchInitiative();
}

int VictoryCityCaptureBonus(const victoryCity_s& entry, Side side) {
  const bool soviet = side == kSideSoviet;
  const int targetTurn = soviet ? entry.sovietTargetTurn : entry.axisTargetTurn;
  const int captureTurn = soviet ? entry.sovietCaptureTurn : entry.axisCaptureTurn;
  const bool isMoving = side == gGame.side;
  // In its own turn a side earns nothing for a city it has taken before, and a capture by a third
  // party ends the bonus for both.
  if ((captureTurn > 0 && isMoving) || entry.otherCaptureTurn > 0) return 0;
  if (targetTurn <= 0 || (!isMoving && gCities[entry.city].player != gGame.side)) return kFullCaptureBonus;
  // Being early pays and being late costs: with a target of turn 40, turn 38 gives 3 + 2 = 5, turn
  // 40 gives 3, and turn 43 or later gives 0.
  return std::clamp(kCaptureBonusOnTarget + targetTurn - gGame.turn, 0, kFullCaptureBonus);
}

int RecordVictoryCityCapture(CityId city, Side side) {
  std::vector<victoryCity_s>& cities = gVictoryConditions.victoryCities;
  if (const auto entry = std::ranges::find(cities, city, &victoryCity_s::city); entry != cities.end()) {
    // The bonus must be worked out before StampCapture, or the moving side's capture would look
    // like a repeat and earn 0.
    if (sideVp_s* totals = SideVpTotals(side)) totals->bonus += VictoryCityCaptureBonus(*entry, side);
    StampCapture(*entry, side);
  }
  // Also reached for a city that is not on the list, since the margin is recounted either way.
  return VictoryPointMargin();
}

VictoryLevel FinalVictoryLevel() {
  if (!gGame.IsCampaign()) return kNoVictoryLevel;
  switch (gGame.gameResult) {
    case kResultAxisSuddenVictory: return kAxisDecisiveVictory;
    case kResultSovietSuddenLoss: return kAxisMajorVictory;
    case kResultLastTurnReached: return kAxisMinorVictory;
    // Also covers a failed Axis high-water check, which ends the game with this same result.
    case kResultSovietSuddenVictory:
      return SovietLevelByDate({{{1945, 4, 2}, kSovietMajorVictory}}, kSovietMinorVictory);
    case kResultKeyCityTakenBySoviets:
      return SovietLevelByDate({{{1945, 4, 1}, kSovietMajorVictory}, {{1945, 6, 1}, kSovietMinorVictory}}, kDrawnGame);
    case kResultKeyCityTakenByOthers: return SovietLevelByDate({{{1945, 5, 1}, kSovietMinorVictory}}, kDrawnGame);
    default: return kNoVictoryLevel;
  }
}

std::u16string VictoryLevelName(int level) {
  // The names must keep the order of VictoryLevel, from 1 to 7.
  static constexpr Array<std::u16string_view, kSovietDecisiveVictory, kAxisDecisiveVictory> kNames = {{
      u"Axis Decisive Victory",
      u"Axis Major Victory",
      u"Axis Minor Victory",
      u"Draw",
      u"Soviet Minor Victory",
      u"Soviet Major Victory",
      u"Soviet Decisive Victory",
  }};
  return std::u16string(kNames.get(level));
}

}  // namespace qv

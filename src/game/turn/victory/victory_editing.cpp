/*
 * Connects the editor's prompts to the global victory conditions. A prompt yields an empty
 * optional when the answer is out of range, and Store then leaves the field alone, so a refused
 * answer changes nothing. List edits check their index when they write, and so ignore one that no
 * longer fits.
 */
#include "game/turn/victory/victory_editing.h"

#include <optional>

#include "engine/text/format.h"
#include "game/data/city.h"
#include "game/data/names.h"
#include "game/data/sides.h"
#include "game/frontend.h"
#include "game/turn/victory/victory_conditions.h"

namespace qv {
namespace {

constexpr int kMostSidePoints = 20'000;
constexpr int kHighestWaterMark = 2000;
constexpr int kLatestTargetTurn = 250;
constexpr int kLongestCityName = 40;

// Refuses an answer outside the limits instead of clamping it. The default limits are those of the
// 16-bit result, so the cast loses nothing as long as callers keep within them.
std::optional<std::int16_t> Ask(std::u16string_view question, int least = INT16_MIN, int most = INT16_MAX) {
  const int answer = gFrontend->PromptInteger(question);
  if (answer < least || answer > most) return std::nullopt;
  return static_cast<std::int16_t>(answer);
}

// Gives up at the first refused part, so a date is stored whole or not at all.
std::optional<VictoryDate> AskDate(std::u16string_view subject) {
  const auto year = Ask(Format(u"Enter Year for %s", subject), 1941, 1945);
  if (!year) return std::nullopt;
  const auto month = Ask(Format(u"Enter Month for %s", subject), 1, 12);
  if (!month) return std::nullopt;
  // The day's limit needs the year and month first: February allows 29 days in 1944 but 28 in
  // 1942.
  const int days = DaysInMonth(*year, *month);
  const auto day = Ask(Format(u"Enter Day for %s (1..%d)", subject, days), 1, days);
  if (!day) return std::nullopt;
  return VictoryDate{*year, *month, *day};
}

std::optional<VictoryDate> AskCheckDate() { return AskDate(u"Sudden Victory"); }

std::optional<std::int16_t> AskSuddenLossMark() { return Ask(u"Enter High Water Mark for Axis Sudden Loss"); }

template <class Value>
void Store(Value& field, const std::optional<Value>& answer) {
  if (answer) field = *answer;
}

// The entry is looked up only now: the screen stays live behind a prompt, so the list may have changed meanwhile.
template <class Entry, class Value>
void Store(std::vector<Entry>& list, int index, Value Entry::*field, const std::optional<Value>& answer) {
  if (index >= 0 && index < std::ssize(list)) Store(list[index].*field, answer);
}

template <class Entry>
void Remove(std::vector<Entry>& list, int index) {
  if (index >= 0 && index < std::ssize(list)) list.erase(list.begin() + index);
}

void EditSideTotal(Side side, std::int16_t sideVp_s::*field, std::u16string_view question) {
  // In a game without side totals the question is still asked, but the answer finds no entry and
  // is dropped.
  Store(gVictoryConditions.sideTotals, side - kSideAxis, field, Ask(question, 0, kMostSidePoints));
}

}  // namespace

void EditBonusPoints(Side side) { EditSideTotal(side, &sideVp_s::bonus, u"Enter Bonus Points"); }

void EditEventPoints(Side side) { EditSideTotal(side, &sideVp_s::events, u"Enter Event Points"); }

void EditAxisHighWaterMark() {
  Store(gVictoryConditions.axisHighWaterMark, Ask(u"Enter High Water Mark", 0, kHighestWaterMark));
}

void ToggleInitiativePlayer() {
  std::uint8_t& player = gVictoryConditions.initiativePlayer;
  // An initiative that is still unset goes to the Axis.
  player = player == kSideAxis ? kSideSoviet : kSideAxis;
}

void EditInitiativeSwitchStart() {
  Store(gVictoryConditions.initiativeSwitchStart, AskDate(u"Initiative Switch Start"));
}

void EditInitiativeSwitchEnd() { Store(gVictoryConditions.initiativeSwitchEnd, AskDate(u"Initiative Switch End")); }

void EditInitiativeSwitchPercent() {
  // The least is 1 because ApplyVictoryConditionDefaults takes anything lower as unset and would
  // replace it.
  Store(gVictoryConditions.initiativeSwitchPct, Ask(u"Enter Initiative Switch Check Percentage", 1, 100));
}

void AddVictoryCityById() {
  // City 0 cannot be chosen, and a city already on the list is not added twice.
  if (const auto city = Ask(u"Enter Victory City ID", 1, kCitySlots - 1)) AddVictoryCity(*city);
}

void AddVictoryCityByName() {
  const std::string name = ToNarrow(gFrontend->PromptText(u"Enter Victory City Name", kLongestCityName));
  if (name.empty()) return;
  for (CityId id : CityIds()) {
    // The name has to match exactly. Slots without a nation are passed over, the first match wins,
    // and with none nothing is added.
    if (gCities[id].nat > kNationNone && gCities[id].name == name) return AddVictoryCity(id);
  }
}

void RemoveVictoryCity(int index) { Remove(gVictoryConditions.victoryCities, index); }

void EditVictoryCityPoints(int index) {
  Store(gVictoryConditions.victoryCities, index, &victoryCity_s::vp, Ask(u"Enter Victory City VP", 0));
}

void EditVictoryCityTargetTurn(int index, Side side) {
  std::vector<victoryCity_s>& cities = gVictoryConditions.victoryCities;
  // Checked before the prompt because the question quotes the city's name. Store checks the index
  // again once the answer is in.
  if (index < 0 || index >= std::ssize(cities)) return;
  const std::u16string question =
      Format(u"Enter %s target capture turn for '%s'", gSideNames[side], gCities[cities[index].city].name);
  // Any side but the Axis edits the Soviet target. An answer of 0 returns the target to unset.
  Store(cities, index, side == kSideAxis ? &victoryCity_s::axisTargetTurn : &victoryCity_s::sovietTargetTurn,
        Ask(question, 0, kLatestTargetTurn));
}

// Overwrites targets entered by hand, including with 0 where history has no capture.
void ResetVictoryTargetTurns() {
  for (victoryCity_s& entry : gVictoryConditions.victoryCities) SetTargetTurnsFromHistory(entry);
}

void AddSuddenVictoryLevel() {
  if (const auto player = Ask(u"Enter Player for Sudden Victory. 1 - Axis, 2 - Soviet", kSideAxis, kSideSoviet)) {
    // Starts with a margin of 0 and today's date, both to be changed afterwards through the edit
    // functions.
    gVictoryConditions.suddenVictoryLevels.push_back(
        {static_cast<std::uint8_t>(*player), 0, VictoryDate::Of(GetCurrentDate())});
  }
}

void RemoveSuddenVictoryLevel(int index) { Remove(gVictoryConditions.suddenVictoryLevels, index); }

void EditSuddenVictoryPoints(int index) {
  // Has no limits beyond 16 bits, so negative margins are accepted.
  Store(gVictoryConditions.suddenVictoryLevels, index, &suddenVictoryLevel_s::vp, Ask(u"Enter VP for Sudden Victory"));
}

void EditSuddenVictoryDate(int index) {
  Store(gVictoryConditions.suddenVictoryLevels, index, &suddenVictoryLevel_s::date, AskCheckDate());
}

void AddAxisSuddenLoss() {
  // The mark is asked for first, so a refused answer adds no entry; the date starts as today's.
  if (const auto mark = AskSuddenLossMark()) {
    gVictoryConditions.axisSuddenLosses.push_back({*mark, VictoryDate::Of(GetCurrentDate())});
  }
}

void RemoveAxisSuddenLoss(int index) { Remove(gVictoryConditions.axisSuddenLosses, index); }

void EditAxisSuddenLossMark(int index) {
  Store(gVictoryConditions.axisSuddenLosses, index, &axisSuddenLoss_s::highWaterMark, AskSuddenLossMark());
}

void EditAxisSuddenLossDate(int index) {
  Store(gVictoryConditions.axisSuddenLosses, index, &axisSuddenLoss_s::date, AskCheckDate());
}

}  // namespace qv

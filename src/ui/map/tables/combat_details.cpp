/*
 * Fills the combat screen with one battle record: who fought, with what, what was lost and how it
 * ended. DrawCombatDetailsPanel takes the record from CurrentBattle and hands it to small helpers
 * that add elements at fixed places, with BySideOf choosing between the Axis and the Soviet
 * position. The range of the result code then picks the lower part: air mission, ground battle or
 * fire range. Clicking a related battle changes gCurrentBattle and asks for a refresh. Texts take
 * the font selected last, so each SelectFont call must stay ahead of the texts it is for.
 */
#include "ui/map/tables/combat_details.h"

#include <algorithm>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/battle_record.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/log/combat_message.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/run_flags.h"
#include "ui/image_ids.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/map_focus.h"
#include "ui/map/place_names.h"
#include "ui/screens/game/battle_sections.h"
#include "ui/screens/game/combat_screen.h"
#include "ui/screens/navigation.h"
#include "ui/state/combat_view.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

// Indexed directly by a battle's result, so the order must follow the result codes. A word missing
// at the end would still compile and leave an empty entry. The trailing blanks are part of the
// words and count in the measured width when a line is centred.
constexpr std::u16string_view kResultWords[kBattleResultCount] = {
    u"HELD ",
    u"RETREATED ",
    u"SHATTERED ",
    u"SURRENDERED ",
    u"ROUTED ",
    u"were SCOUTED ",
    u"target area was OBSERVED",
    u"airfield was BOMBED",
    u"city was BOMBED",
    u"ground forces were BOMBED",
    u"air-transported TROOPS",
    u"air-transported FREIGHT",
    u"Partisan Attack",
    u"AIR INTERDICTION",
    u"AIR COMBAT",
    u"RAILWAY AIR INTERDICTION",
    u"NAVAL AIR INTERDICTION",
    u"AIR FERRY INTERDICTION",
};

constexpr Color kWatermarkColor = 0x11FFFFFF;
constexpr Color kFaintColor = 0x88FFFFFF;
constexpr Color kLossColor = 0xFFF1B119;

constexpr int kMiddle = 512;
// What faces each other across the middle ends and starts here.
constexpr int kLeftOfMiddle = 502;
constexpr int kRightOfMiddle = 522;
constexpr int kHeaderY = 10;
constexpr int kResultY = 180;

// Symbol numbers, not image slots: AddSupportFigures turns them into slots through SymbolEntry and
// the counter art.
constexpr int kInfantrySymbol = 103;
constexpr int kArtillerySymbol = 106;
constexpr int kEngineerSymbol = 110;

// The Axis is always on the left.
constexpr int BySideOf(Side side, int left, int right) { return side == kSideAxis ? left : right; }

// A unit that surrendered unattacked is shown as the defender.
Side AttackerOf(const battleRecord_s& battle) {
  // A surrender is recorded as the offset plus the side that gave up, so the offset plus Axis
  // means that the Soviets count as the attacker. Every value other than the two tested here gives
  // the Axis.
  const bool soviet = battle.attackerSide == kSideSoviet || battle.attackerSide == kSurrenderSideOffset + kSideAxis;
  return soviet ? kSideSoviet : kSideAxis;
}

template <typename... Text>
ElementRef AddMiddleText(int y, const Text&... text) {
  const std::u16string line = GuiText(text...);
  return AddText(kMiddle - TextWidth(line) / 2, y, line);
}

// At its natural size, with the blank margin that its position allows for.
void AddSymbol(int slot, int x, int y) {
  AddElement(kPlaceFixed, x, y);
  AddImageToElement(slot, x, y);
}

// The inner edge is fixed at the middle and the width grows outwards. A chip of 50 by 40 becomes
// 130 wide, from 372 to 502 for the Axis and from 522 to 652 for the Soviets, and runs from 110
// down to 204, so 94 high instead of 104. Without a loaded image nothing is added, and the rest of
// the panel does not depend on it.
void AddNationChip(const battleRecord_s& battle, Side side) {
  constexpr double kScale = 2.6;
  const int chip = ImageSlotById(NationChipImage(GetSideNation(battle, side)));
  if (FindImage(chip) == nullptr) return;
  const Size size = ImageSize(chip);
  // The chip reaches 10 pixels above its top edge, so it comes out a little flatter than it is.
  const int width = static_cast<int>(size.width * kScale);
  const int bottom = 100 + static_cast<int>(size.height * kScale);
  const int left = BySideOf(side, kLeftOfMiddle - width, kRightOfMiddle);
  AddElement(kPlaceFixed, left, 110);
  AddImageToElement(chip, left, 110, left + width, bottom, kWatermarkColor);
}

void AddDetailsButton() {
  // The label names what a click will do, so it is the opposite of the present state.
  const std::u16string_view action = gCombatDetailsExpanded ? u"Hide" : u"Show";
  SelectFont(FONT_HEADER_SMALL);
  AddTextButton(kAutoId, ToggleCombatDetails, 372, 260, u"%s Details", action).Tooltip(u"%s Combat Details.", action);
}

void AddTimeAndPlace(const battleRecord_s& battle) {
  SelectFont(FONT_SMALL);
  if (battle.airDirective == 0) {
    AddText(110, kHeaderY, u"Turn:%d", battle.turn);
  } else {
    // The air day is stored from zero: day 0 at night in turn 5 reads "Turn:5 (Night 1)". Ground
    // battles, which have no air directive, show the turn alone.
    AddText(110, kHeaderY, battle.night != 0 ? u"Turn:%d (Night %d)" : u"Turn:%d (Day %d)", battle.turn,
            battle.airDay + 1);
  }
  AddText(250, kHeaderY, u"%s %d %d", gMonthNames[battle.month], battle.day, battle.year);
  AddText(450, kHeaderY, u"Gnd: %s  Air: %s", gGroundConditionNames[battle.groundCondition],
          gWeatherNames[battle.airWeather]);
  std::u16string place = Format(u"%d,%d   %s", battle.x, battle.y, gTerrainTitles[battle.terrain]);
  if (const CityId city = HexCityId({battle.x, battle.y}); city > 0) place += Format(u"(%s)", gCities.get(city).name);
  AddText(700, kHeaderY, place);
}

// Outside review a pending message takes the place of date, weather and hex. It is written only
// for air combat or a negative result; with any other result that space stays empty and just the
// version text is added.
void AddHeader(const battleRecord_s& battle) {
  if (gCombatReviewMode || gCombatMessageText.empty()) {
    AddTimeAndPlace(battle);
  } else {
    SelectFont(FONT_HEADER_SMALL);
    if (battle.result == kBattleAirCombat || battle.result < 0) AddMiddleText(kHeaderY, gCombatMessageText);
  }
  // The search stops at the terminator or at the end of the array, so a text that fills the whole
  // array is still read within its bounds.
  const auto& version = battle.versionText;
  AddText(935, kHeaderY, std::string_view(version.begin(), std::ranges::find(version, '\0'))).Color(kFaintColor);
}

void AddRole(const battleRecord_s& battle, Side side) {
  const bool hasty = battle.attackKind == static_cast<int>(AttackKind::Hasty);
  SelectFont(FONT_MEDIUM);
  // The defender is tested first, so the mark for a hasty attack can only appear on the attacker's
  // side.
  AddText(BySideOf(side, 20, 894), 40, side != AttackerOf(battle) ? u"DEFENDER" : hasty ? u"ATTACKER(H)" : u"ATTACKER");
}

// Lays out three columns, 100 pixels apart, in two rows: ground forces at 40 and aircraft at 75.
// The first column's figures start ten pixels closer to their icon, which leaves 70 pixels up to
// the next one for the men and for the fighters with their bracketed extra. Soviet guns, in column
// 1, have their icon at 632 and their figure at 672. Losses stand 15 pixels below and are left out
// when zero.
void AddStrengths(const battleRecord_s& battle, Side side) {
  const auto add = [side](int column, int y, int icon, const std::u16string& engaged, int lost) {
    const int x = BySideOf(side, 230, 532) + 100 * column;
    const int figureX = x + (column == 0 ? 30 : 40);
    AddImageById(icon, x, y, x + 32, y + 16);
    AddText(figureX, y, engaged);
    if (lost > 0) AddText(figureX, y + 15, u"-%d", lost).Color(kLossColor);
  };
  SelectFont(FONT_SMALL);
  add(0, 40, kMenImage, Format(u"%d", battle.men[side]), battle.menLost[side]);
  add(1, 40, kGunsImage, Format(u"%d", battle.guns[side]), battle.gunsLost[side]);
  add(2, 40, kAfvImage, Format(u"%d", battle.afv[side]), battle.afvLost[side]);
  add(0, 75, kFightersImage, Format(u"%d (%d)", battle.fighters[side], battle.fightersExtra[side]),
      battle.fightersLost[side].total);
  add(1, 75, kBombersImage, Format(u"%d", battle.bombers[side]), battle.bombersLost[side].total);
  add(2, 75, kUtilityAircraftImage, Format(u"%d", battle.utilityAircraft[side]), battle.utilityLost[side].total);
}

// The index has to change first, because the hex to show is read through CurrentBattle.
void SelectReviewedBattle(int index) {
  gCurrentBattle = index;
  ShowHexOnMap({CurrentBattle().x, CurrentBattle().y});
  RebuildMap();
  RefreshScreen(kWindowCombat);
}

std::u16string ReviewTitle(const battleRecord_s& battle) {
  return Format(gDeveloperMode ? u"%s (%d)" : u"%s", BattleResultWord(battle.result), battle.group);
}

// Whether a record belongs to the same air mission as the current one.
bool IsRelatedBattle(int index) {
  // A group number is the index of the record that the mission is filed under. With records 8 and
  // 9 in group 7, record 8 finds 9 by the equal group and 7 by its index, while record 7 finds
  // both because their group is its own index. The test for a positive group keeps ungrouped
  // records, which all hold 0, from matching each other that way.
  const int group = CurrentBattle().group;
  const int otherGroup = gBattles[index].group;
  return otherGroup == gCurrentBattle || (group > 0 && (otherGroup == group || index == group));
}

// The earlier ones (step -1) go above the result, the later ones (step 1) below it.
void AddRelatedBattles(int step) {
  // Titles are 16 pixels apart, counted from the result line at 180: earlier battles at 164 and
  // 148, later ones at 196 and 212. A third match only adds the dots and ends the search. The walk
  // stops before index 0, so that record is never listed.
  constexpr int kMostListed = 2;
  SelectFont(FONT_HEADER_SMALL);
  int listed = 0;
  for (int index = gCurrentBattle + step; index > 0 && index < std::ssize(gBattles); index += step) {
    if (!IsRelatedBattle(index)) continue;
    const int y = kResultY + 16 * step * ++listed;
    if (listed > kMostListed) {
      AddText(kMiddle, y, u"...");
      return;
    }
    // The index is captured by value, since the click comes long after the loop has moved on.
    AddMiddleText(y, ReviewTitle(gBattles[index])).OnClick(kAutoId, [index] { SelectReviewedBattle(index); });
  }
}

// Selects no font of its own and relies on the one AddMissionResult leaves behind. The divisions
// drop the remainder: a rail usage of 10 shows as 2 and a naval value of 250 also as 2. Results
// without a case add no line.
void AddMissionEffect(const battleRecord_s& battle) {
  constexpr int kY = 240;
  switch (battle.result) {
    case kBattleObserved: AddMiddleText(kY, u"Air Recon Value  + %d", battle.missionValue); break;
    case kBattleAirfieldBombed: AddMiddleText(kY, u"Damage  %d + %d", battle.damageLevel, battle.damageFigure); break;
    case kBattleGroundBombed:
    case kBattleInterdiction: AddMiddleText(kY, u"Air Interdict Value  + %d", battle.missionValue); break;
    case kBattleRailAttack: AddMiddleText(kY, u"Rail Usage  + %d", battle.railUsage / 4); break;
    case kBattleNavalAttack: AddMiddleText(kY, u"Naval Interdict Value  + %d", battle.missionValue / 100); break;
    case kBattleAirliftFreight:
      // The tonnage is shown only while the attacker's side is the one playing.
      if (gGame.side == battle.attackerSide) AddMiddleText(212, u"%d tons of freight delivered", battle.freightTons);
      break;
    default: break;
  }
}

void AddMissionResult(const battleRecord_s& battle) {
  if (gCombatReviewMode) {
    AddRelatedBattles(-1);
    AddRelatedBattles(1);
    // AddRelatedBattles leaves the header font selected, so the small one is chosen again for the
    // title and for the effect line that follows.
    SelectFont(FONT_SMALL);
    AddMiddleText(kResultY, ReviewTitle(battle));
  } else {
    SelectFont(FONT_SMALL);
    AddMiddleText(kResultY, battle.intruder != 0 ? u"INTRUDER AIR ATTACK" : BattleResultWord(battle.result));
  }
  AddMissionEffect(battle);
}

void AddGroundResult(const battleRecord_s& battle) {
  const auto& named = battle.namedDefenders;
  const bool stood = battle.result == kBattleHeld || battle.result == kBattleScouted;
  // Widening the first id makes the whole sum 64 bits wide, so three 32-bit ids cannot overflow
  // it. A sum below 1 is taken to mean that no unit is named.
  const bool nobodyNamed = std::int64_t{named[0].id} + named[1].id + named[2].id < 1;
  SelectFont(FONT_SMALL);
  // One line speaks for the whole defence if it stood, or if it retreated and no unit is named.
  // Otherwise each named unit gets its own result.
  if (stood || (battle.result == kBattleRetreated && nobodyNamed)) {
    AddMiddleText(kResultY, u"Defending Forces %s", BattleResultWord(battle.result));
    SelectFont(FONT_HEADER_SMALL);
    if (stood && battle.haltRange > 0) AddMiddleText(200, u"Halt range %d", battle.haltRange);
    return;
  }
  int y = 160;
  for (const NamedDefender& unit : named) {
    if (unit.id > 0) AddMiddleText(y, u" %s %s  ", FindNameInBattle(battle, unit.id), BattleResultWord(unit.result));
    // The line advances for an empty slot too, so a unit keeps the height of its slot: 160, 180,
    // 200.
    y += 20;
  }
}

void AddCombatValue(const battleRecord_s& battle, Side side) {
  SelectFont(FONT_HEADER_SMALL);
  AddText(BySideOf(side, 30, 904), 62, u"Combat Value").Color(kFaintColor);
  SelectFont(FONT_HEADER);
  // The arrow leads to the final value that AddFinalValues writes to the right of it; a negative
  // result gets the plain number.
  AddText(BySideOf(side, 20, 894), 80, battle.result < 0 ? u"%d" : u"%d   =>",
          side == AttackerOf(battle) ? battle.attackerValue : battle.defenderValue);
}

// Scaled down until the smaller has one digit, by a thousand at most.
void AddFinalValues(const battleRecord_s& battle) {
  // Both values share one divisor, so their proportion stays roughly visible: 2350 against 480
  // gives a divisor of 100 and shows 23 and 4. A value below 1 is ignored when the smaller is
  // chosen, so 0 against 5600 divides by 1000 and shows 0 and 5. Above 9999 the smaller keeps more
  // than one digit.
  const int attack = battle.attackerFinalValue;
  const int defence = battle.defenderFinalValue;
  const int smaller = attack < 1 ? defence : defence < 1 ? attack : std::min(attack, defence);
  const int divisor = smaller < 10 ? 1 : smaller < 100 ? 10 : smaller < 1000 ? 100 : 1000;
  SelectFont(FONT_MEDIUM);
  for (Side side : kPlayingSides) {
    AddText(BySideOf(side, 90, 964), 75, u"%d", (side == AttackerOf(battle) ? attack : defence) / divisor);
  }
}

void AddFortLevels(const battleRecord_s& battle) {
  constexpr int kY = 40;
  const Side defender = OtherSide(AttackerOf(battle));
  const auto& symbols = gHexSymbols.fortLevels[kCounter44][defender];
  // On the right the level stands clear of the Soviet armour figures, four digits and a minus sign wide.
  if (battle.fortLevel > 0) AddImage(symbols.get(battle.fortLevel), BySideOf(defender, 110, 805), kY);
  // Without a loss the level stands alone. A level of 3 that lost 1 continues with the arrow and
  // the symbol for 2.
  if (battle.fortLevelLost < 1) return;
  SelectFont(FONT_HEADER);
  AddText(BySideOf(defender, 160, 844), 63, u"=>");
  AddImage(symbols.get(battle.fortLevel - battle.fortLevelLost), BySideOf(defender, 170, 849), kY);
}

// Stands beside the attacker's figures. Artillery and engineers appear whenever they are above
// zero, infantry only from 16 upwards.
void AddSupportFigures(const battleRecord_s& battle) {
  constexpr int kLargeAssault = 15;
  constexpr int kMassAssault = 30;
  const int x = BySideOf(AttackerOf(battle), 139, 813);
  const auto art = [](int symbol) { return gCounterArt[kCounter36][SymbolEntry(symbol)]; };
  const auto add = [&](int symbol, int y, int figure) {
    AddSymbol(art(symbol), x, y);
    AddText(x + 36, y + 8, u": %d", figure);
  };
  SelectFont(FONT_HEADER);
  if (battle.artilleryFigure > 0) add(kArtillerySymbol, 34, battle.artilleryFigure);
  if (battle.engineerFigure > 0) add(kEngineerSymbol, 54, battle.engineerFigure);
  if (battle.infantryFigure <= kLargeAssault) return;
  // The symbols are added from the back of the pile to the front, each two pixels further right
  // and down. An infantry figure of 16 to 30 makes a pile of two, a larger one a pile of three.
  if (battle.infantryFigure > kMassAssault) AddSymbol(art(kInfantrySymbol), x - 4, 70);
  AddSymbol(art(kInfantrySymbol), x - 2, 72);
  add(kInfantrySymbol, 74, battle.infantryFigure);
}

void AddOdds(const battleRecord_s& battle) {
  constexpr int kY = 120;
  const std::optional<BattleOdds> odds = OddsOf(battle);
  if (!odds) return;
  SelectFont(FONT_MEDIUM);
  // The attacker's half stands left of the colon whichever side attacked. It is aligned to its
  // right edge, so the colon keeps its place however many digits there are.
  AddTextRight(kLeftOfMiddle, kY, odds->attacker);
  AddText(508, kY, u":");
  AddText(kRightOfMiddle, kY, odds->defender);
}

}  // namespace

std::u16string_view BattleResultWord(int result) { return NameTable<char16_t>{kResultWords}[result]; }

std::optional<BattleOdds> OddsOf(const battleRecord_s& battle) {
  const int attack = battle.attackerFinalValue;
  const int defence = battle.defenderFinalValue;
  // These cases must be turned away first: with them gone, at most one value is zero, and the
  // branches below handle that before either value is used as a divisor.
  if (attack < 0 || defence < 0 || (attack == 0 && defence == 0)) return std::nullopt;
  // In single precision, which decides how a quotient such as 1.3 is cut to one decimal.
  const auto ratio = [](int dividend, int divisor, bool capped = true) {
    constexpr float kHighestOdds = 999;
    const float quotient = static_cast<float>(dividend) / static_cast<float>(divisor);
    return Format(u"%.1f", static_cast<double>(capped ? std::min(quotient, kHighestOdds) : quotient));
  };
  if (defence == 0) return BattleOdds{ratio(attack, 1000), u"0"};
  if (attack == 0) return BattleOdds{u"0", ratio(0, 1)};
  // The weaker side becomes the 1: an attack of 1000 against 2500 gives "1" and "2.5", while 5200
  // against 4000 reaches the last line and gives "1.3" and "1".
  if (attack < defence) return BattleOdds{u"1", ratio(defence, attack)};
  const bool earlySovietAttack =
      battle.attackerSide == kSideSoviet && battle.result != kBattleScouted && DateIsBefore(1942, 3, 1);
  return BattleOdds{ratio(attack, defence, earlySovietAttack), u"1"};
}

// The chips are added before the figures that share their area, as they are only a pale
// background. The combat value is left out for air event 1.
void DrawCombatDetailsPanel() {
  const battleRecord_s& battle = CurrentBattle();
  for (Side side : kPlayingSides) AddNationChip(battle, side);
  if (gCombatReviewMode && battle.result != kBattleObserved) AddDetailsButton();
  AddHeader(battle);
  for (Side side : kPlayingSides) {
    AddRole(battle, side);
    AddStrengths(battle, side);
    if (battle.airEvent != 1) AddCombatValue(battle, side);
  }
  DrawBattleSections();
  SetScrollArea(kScrollVertical, 10, 116, 1015, 266);

  // Relies on the numeric order of the codes: missions from kBattleObserved upwards, ground
  // results from kBattleHeld up to there, and negative codes for a battle without a result. A new
  // code has to be placed in the right range.
  if (battle.result >= kBattleObserved) {
    AddMissionResult(battle);
  } else if (battle.result >= kBattleHeld) {
    AddGroundResult(battle);
    AddFinalValues(battle);
    AddFortLevels(battle);
    AddSupportFigures(battle);
    AddOdds(battle);
  } else if (!gCombatReviewMode && battle.fireRange > 0) {
    SelectFont(FONT_HEADER_SMALL);
    AddMiddleText(140, u"Fire Range %d", battle.fireRange);
  }
}

}  // namespace qv

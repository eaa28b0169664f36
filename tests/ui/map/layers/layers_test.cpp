/*
 * Checks what the map layers choose to draw: counter pieces, status frames, hex shades and a few
 * figures that go with them. Tests set global game state, call one query and compare the art
 * number, colour or value that comes back, so no window is needed. Counter art is replaced by
 * consecutive numbers, which lets a test read the chosen table entry from the result. Because the
 * state is global, the fixtures and some tests put back what they changed.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "game/air/directive.h"
#include "game/combat/record/combat_predicates.h"
#include "game/orders/hq_assignment.h"
#include "game/orders/map_queries.h"
#include "game/orders/stack_values.h"
#include "game/rules/fronts/garrisons.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "support/game_fixture.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/art/counter_faces.h"
#include "ui/map/art/unit_art.h"
#include "ui/map/layers/directive_tints.h"
#include "ui/map/layers/hex_shading.h"
#include "ui/map/layers/layer_queries.h"
#include "ui/map/layers/map_counters.h"
#include "ui/screens/bar/air_base_status.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// kHome lies in the Axis land up to x 29, kEnemyHex in the Soviet land from x 30 that the fixture
// lays out.
constexpr Hex kHome{20, 20};
constexpr Hex kEnemyHex{35, 20};

// Each piece of counter art is its entry in the table, counted from kSlot.
class MapLayersTest : public GameTest {
 protected:
  static constexpr int kSlot = 1000;

  MapLayersTest() {
    AddLand({10, 10}, {29, 30}, kSideAxis);
    AddLand({30, 10}, {40, 30}, kSideSoviet);
    AddCostTables();
    // Entry 9 becomes 1009, for example. Counting from 1000 keeps even entry 0 apart from the 0
    // that means no art. Just the kCounter44 size is filled, so tests ask for that size.
    std::iota(gCounterArt[kCounter44].begin(), gCounterArt[kCounter44].end(), kSlot);
  }
  ~MapLayersTest() override {
    gCounterArt = savedArt_;
    gUnitTypeHighlight = 0;
    gShowSupplyPriority = gShowEnemyHexes = false;
  }

  // A result of 0 would come out as -1000 here, so checks for no art call the art function
  // directly.
  static int Entry(int (*art)(UnitId, CounterSize), UnitId unit) { return art(unit, kCounter44) - kSlot; }

 private:
  // The initializer runs before the constructor's body, so this copy holds the art as it was
  // before the numbers went in.
  decltype(gCounterArt) savedArt_ = gCounterArt;
};

TEST_F(MapLayersTest, DetectionUncoversAnEnemyCounterPieceByPiece) {
  gGame.options[kSideAxis].fogOfWar = 1;
  const UnitId guards = AddDivision(kSideSoviet, kEnemyHex);
  gUnits[guards].guards = kEliteGuards;

  // Detection 2 shows an unknown symbol. At 4 the symbol is known, but the base is the plain entry
  // 9, the size is missing and the figures are a question mark. At 5 the base for the unit's
  // guards status and the size appear, though still no move marker.
  gUnits[guards].detect = 2;
  EXPECT_EQ(Entry(UnitTypeSymbolArt, guards), kUnknownUnitSymbol);
  gUnits[guards].detect = 4;
  EXPECT_NE(Entry(UnitTypeSymbolArt, guards), kUnknownUnitSymbol);
  EXPECT_EQ(Entry(GetCounterBaseTexture, guards), 9);
  EXPECT_EQ(UnitSizeMarkerArt(guards, kCounter44), 0);
  EXPECT_EQ(StackFiguresLabel(guards).text, u"?");
  gUnits[guards].detect = 5;
  EXPECT_EQ(Entry(GetCounterBaseTexture, guards), 10);
  EXPECT_EQ(Entry(UnitSizeMarkerArt, guards), kSizeMarkers + 3);
  EXPECT_EQ(GetUnitMoveMarkerTexture(guards, kCounter44), 0);
}

// Below the template's size and the HQ kind the marker is the size class; a high command's template and a city fort
// are where the two part.
TEST_F(MapLayersTest, SizeMarkerFollowsTheSizeClassSaveForHighCommandsAndCityForts) {
  // The marker is counted from kSizeMarkers, and the last column is what UnitSizeClass returns.
  // The first Staff row draws marker 0 although its class is 7; with a superior, both are 6.
  const struct {
    const char* suffix;
    int formSize, obClass, hq, subTo, marker, sizeClass;
  } cases[] = {
      {"Corps", kFormSizeByName, kToeClassCombat, kHqNone, 0, 2, 2},
      {"Corps", kFormSizeByName, kToeClassCombat, kHqNone, 1, 4, 4},
      {"Fort Battalion", kFormSizeByName, kToeClassCombat, kHqNone, 0, 6, 6},
      {"Group", kFormSizeByName, kToeClassCombat, kHqNone, 0, 5, 5},
      {"Base", kFormSizeByName, kToeClassCombat, kHqAirBase, 0, 3, 3},
      {"Staff", kFormSizeHighCommand, kToeClassCombat, kHqNone, 0, 0, 7},
      {"Staff", kFormSizeHighCommand, kToeClassCombat, kHqNone, 1, 6, 6},
      {"Fort", kFormSizeByName, kToeClassCityFort, kHqNone, 0, 2, 4},
      {"Fort", kFormSizeByName, kToeClassCityFort, kHqArmy, 0, 1, 1},
      {"Fort", kFormSizeDivision, kToeClassCityFort, kHqNone, 0, 3, 3},
  };
  for (const auto& [suffix, formSize, obClass, hq, subTo, marker, sizeClass] : cases) {
    const UnitId id = AddUnit("1st", AddToe(suffix, kNationGermany, {}, kToeTypeInfantry, obClass), kHome);
    // The size belongs to the template, not the unit. Each row adds its own template, so this
    // change does not reach the other rows.
    gObList[gUnits[id].type].formSize = formSize;
    gUnits[id].hq = hq;
    // The column is a flag: 1 makes the unit its own superior, which is enough for a subTo that is
    // not zero.
    gUnits[id].subTo = subTo > 0 ? id : 0;
    EXPECT_EQ(Entry(UnitSizeMarkerArt, id), kSizeMarkers + marker) << suffix << " of size " << formSize;
    EXPECT_EQ(UnitSizeClass(id), sizeClass) << suffix << " of size " << formSize;
  }
}

TEST_F(MapLayersTest, MoveMarkerTellsWhetherAnotherStepIsPossible) {
  // The rough land covers the unit's hex and every hex around it, so no cheaper step is at hand.
  // With 2 points left a step is still possible, with 1 it is not and the marker goes.
  AddLand({19, 19}, {21, 21}, kSideAxis, kTerrainRough);
  const UnitId unit = AddDivision(kSideAxis, kHome);
  EXPECT_EQ(Entry(GetUnitMoveMarkerTexture, unit), kUnmovedMarker);
  gUnits[unit].cur = 2;
  EXPECT_EQ(Entry(GetUnitMoveMarkerTexture, unit), kCanMoveMarker);
  gUnits[unit].cur = 1;
  EXPECT_EQ(GetUnitMoveMarkerTexture(unit, kCounter44), 0);
}

TEST_F(MapLayersTest, SoftFactorGradesStocksAndTheHqsPriority) {
  const UnitId hq = AddHq("I Corps", kSideAxis, kHome);
  const UnitId unit = AddDivision(kSideAxis, kHome, hq);
  // Half of the need in stock gives mark 3 in the supplies mode. The HQ's priority of 3 gives mark
  // 1 in the other mode, so the two cannot be confused.
  gUnits[unit].sup = gUnits[unit].sNeed / 2;
  gUnits[hq].priority = 3;

  gPreferences.softFactorMode = int(SoftFactor::Supplies);
  EXPECT_EQ(Entry(UnitMapModeLevel, unit), kSoftFactorMarks + 3);
  gPreferences.softFactorMode = int(SoftFactor::SupplyPriority);
  EXPECT_EQ(Entry(UnitMapModeLevel, unit), kSoftFactorMarks + 1);
  // Attached to a city instead of the HQ, the unit no longer takes the HQ's priority, and its mark
  // changes from 1 to 4.
  SetUnitHq(unit, LocationOfCity(1));
  EXPECT_EQ(Entry(UnitMapModeLevel, unit), kSoftFactorMarks + 4);
}

TEST_F(MapLayersTest, AnotherOutlineEndsTheTypeHighlight) {
  const UnitId army = AddHq("4th Army", kSideAxis, kHome, kHqArmy);
  EXPECT_EQ(UnitStatusFrameArt(army, kCounter44), 0);
  gUnitTypeHighlight = 1;
  EXPECT_EQ(Entry(UnitStatusFrameArt, army), kStatusFrames + 3);

  gShowSupplyPriority = true;
  gUnits[army].priority = 3;
  EXPECT_EQ(Entry(UnitStatusFrameArt, army), kStatusFrames + 8);
  // Asking for the frame has a side effect: once the priority outline is chosen, the highlight is
  // switched off for good and not just covered.
  EXPECT_EQ(gUnitTypeHighlight, 0);
}

// The outline that the turn summary's alerts give a counter, by its code in the frame art; kNone for no outline.
class AlertFramesTest : public MapLayersTest {
 protected:
  static constexpr int kNone = -1;
  static constexpr int kRed = 0;
  static constexpr int kOrange = 1;
  static constexpr int kYellow = 3;

  // The alerts depend on the summary being open, so the fixture opens it for each test and closes
  // it afterwards.
  AlertFramesTest() { gTurnSummaryShown = true; }
  ~AlertFramesTest() override {
    gTurnSummaryShown = false;
    gSupplyFrameMode = gToeFrameMode = 0;
  }

  static int Frame(UnitId unit) {
    const int art = UnitStatusFrameArt(unit, kCounter44);
    // Red is code 0, so no art has to be told apart before the offsets are subtracted.
    return art == 0 ? kNone : art - kSlot - kStatusFrames;
  }
};

TEST_F(AlertFramesTest, SupplyAlertsGradeOwnCombatUnitsByTheirShortage) {
  gSupplyFrameMode = 1;
  const UnitId unit = AddDivision(kSideAxis, kHome);
  const int need = gUnits[unit].aNeed;
  // Ammunition in thousandths of the need scales the unit's 1,000 down, never below half of it: the band below 500
  // stays empty, and the emptiest unit still traced gets the low-supply frame.
  struct Case {
    int inSupply;
    int ammoPerMille;
    int frame;
  };
  // 750 per mille is still enough and 749 brings the yellow frame. A unit out of supply is red
  // whatever its ammunition, even at the full 1,000.
  for (const auto [inSupply, ammoPerMille, frame] : {Case{1, 1000, kNone}, Case{1, 750, kNone}, Case{1, 749, kYellow},
                                                     Case{1, 0, kYellow}, Case{0, 1000, kRed}, Case{0, 0, kRed}}) {
    gUnits[unit].inSupply = static_cast<std::uint8_t>(inSupply);
    gUnits[unit].ammo = need / 1000 * ammoPerMille;
    EXPECT_EQ(Frame(unit), frame) << "in supply " << inSupply << ", ammunition at " << ammoPerMille << " per mille";
  }

  // Only the combat units of the side to move, and only while the summary is open.
  const UnitId enemy = AddDivision(kSideSoviet, kEnemyHex);
  const UnitId hq = AddHq("I Corps", kSideAxis, kHome);
  // Both are out of supply, which gave the division a red frame, so the missing frame comes from
  // whose unit it is or from its kind.
  for (const UnitId other : {enemy, hq}) gUnits[other].inSupply = 0;
  EXPECT_EQ(Frame(enemy), kNone);
  EXPECT_EQ(Frame(hq), kNone);
  gTurnSummaryShown = false;
  // The division is still out of supply from the last case and would be red if the summary were
  // open.
  EXPECT_EQ(Frame(unit), kNone);
}

TEST_F(AlertFramesTest, StrengthAlertsGradeByTheShareOfTheToeAndTheMorale) {
  gToeFrameMode = 1;
  const UnitId unit = AddDivision(kSideAxis, kHome);
  gUnits[unit].inSupply = 0;  // the supply alerts are off, so this shows nothing
  // The morale stays at 40 through all cases, so the frame changes with the strength alone.
  gUnits[unit].morale = 40;
  const int authorised = gUnits[unit].sqd[0].num;
  struct Case {
    int percent;
    int frame;
  };
  for (const auto [percent, frame] :
       {Case{100, kNone}, Case{67, kNone}, Case{66, kYellow}, Case{59, kOrange}, Case{11, kOrange}, Case{10, kRed}}) {
    // Each case starts again from the authorised number, not from the strength left by the case
    // before. The bands meet between 67 and 66 and between 11 and 10 per cent; 59 is already
    // orange.
    gUnits[unit].sqd[0].num = static_cast<std::int16_t>(authorised * percent / 100);
    EXPECT_EQ(Frame(unit), frame) << percent << " % of the TOE";
  }
}

TEST_F(MapLayersTest, SelectedStackShowsTheValueOfItsMarkedUnits) {
  const UnitId hq = AddHq("I Corps", kSideAxis, kHome);
  AddDivision(kSideAxis, kHome);
  RebuildHexStacks();
  // The hex as a whole is worth at least 1, thanks to the division. The label below must still
  // read 0, as the HQ is the one unit marked.
  EXPECT_GE(HexStackCombatValue(kHome, kSideAxis, false), 1);

  ListUnitsInHex(kHome, SideFilter::All, &gGame.selectedStack);
  gGame.selectedStack.flags[gGame.selectedStack.IndexOf(hq)] = 1;
  gPreferences.unitCounterInfo = kCounterInfoMoves;
  gUnits[hq].move = gUnits[hq].cur = 25;
  EXPECT_EQ(StackFiguresLabel(hq).text, u"0-25");
}

TEST_F(MapLayersTest, MoveOrderShadesByReachAndOwner) {
  gGame.mapMode = MapMode::Move;
  gGame.selectedStack = {.x = kHome.x, .y = kHome.y};
  gGame.selectedStack.Add(AddDivision(kSideAxis, kHome), true);
  // After the clearing, two hexes have a movement budget and count as reached: {29, 20} on the own
  // side and {32, 20} on the enemy's. The other two hexes asked about stay out of reach.
  gSearchGrid.Clear();
  gSearchGrid.SetBudget({29, 20}, 5);
  gSearchGrid.SetBudget({32, 20}, 2);

  EXPECT_EQ(MoveOrderShade({29, 20}), kTransparent);
  EXPECT_EQ(MoveOrderShade({32, 20}), 0x44AA0000u);
  EXPECT_EQ(MoveOrderShade({12, 12}), 0x77000000u);
  EXPECT_EQ(MoveOrderShade({38, 20}), 0x88660000u);
  gGame.options[kSideAxis].fogOfWar = gGame.options[kSideAxis].movementFogOfWar = 1;
  // With movement under fog, the reached enemy hex gets the same shade as the one out of reach, so
  // the map does not give away the difference.
  EXPECT_EQ(MoveOrderShade({32, 20}), 0x88660000u);
}

// On the way to the target, green where the mission's own aircraft reach, purple where only its escorts do.
TEST_F(MapLayersTest, DirectiveRouteShadesByTheMissionsOwnAircraft) {
  const struct {
    int mission, escorts;
    Color shade;
  } kCases[] = {{0, 0, kTransparent}, {4, 0, 0x6653C925}, {0, 4, 0x669C12EC}, {4, 4, 0x6653C925}};
  for (const auto& [mission, escorts, shade] : kCases) {
    EXPECT_EQ(DirectiveRouteShade({.hex = kHome, .missionAircraft = mission, .escortAircraft = escorts}), shade)
        << mission << " " << escorts;
  }
}

// The side's hexes by the length of their supply trace, and the enemy's.
TEST_F(MapLayersTest, RailDamageShadesBySupplyTrace) {
  gGame.side = kSideAxis;
  // Both bands include their lower end: 11,000 starts the light shade and 26,000 the dark one. An
  // enemy hex is red even with a trace of 1, and a neutral one has no shade.
  const struct {
    Side controller;
    int trace;
    Color shade;
  } kCases[] = {
      {kSideAxis, 10'999, kTransparent},    {kSideAxis, 11'000, 0x44000000},  {kSideAxis, 25'999, 0x44000000},
      {kSideAxis, 26'000, 0x88000000},      {kSideAxis, 200'000, 0x88000000}, {kSideSoviet, 1, 0x44880000},
      {kSideNeutral, 50'000, kTransparent},
  };
  for (const auto& c : kCases) {
    gHexControl[kHome].controller = c.controller;
    gSupplyTrace[kHome] = c.trace;
    EXPECT_EQ(SupplyShade(kHome), c.shade) << "controller " << c.controller << ", trace " << c.trace;
  }
}

// While counters show, the display lets only the side's far hexes and the hexes it does not hold have a shade.
TEST_F(MapLayersTest, RailDamageShadesOnlyFarOrForeignHexesUnderCounters) {
  gGame.side = kSideAxis;
  // This filter is coarser than SupplyShade: traces from 11,000 to 25,999 have a light shade there
  // but are held back here. A neutral hex passes the filter although its shade is transparent.
  const struct {
    Side controller;
    int trace;
    bool shaded;
  } kCases[] = {
      {kSideAxis, 0, false},     {kSideAxis, 11'000, false}, {kSideAxis, 25'999, false},
      {kSideAxis, 26'000, true}, {kSideSoviet, 1, true},     {kSideNeutral, 0, true},
  };
  for (const auto& c : kCases) {
    gHexControl[kHome].controller = c.controller;
    gSupplyTrace[kHome] = c.trace;
    EXPECT_EQ(HexShadedInMapMode(kHome, OverlayKind::RailDamage), c.shaded)
        << "controller " << c.controller << ", trace " << c.trace;
  }
}

// Who owns and who holds a hex, in play and in the editor.
TEST_F(MapLayersTest, EnemyHexesShadeByOwnerAndController) {
  gGame.side = kSideAxis;
  // The caller passes in the shade for land taken from the other side, and FrontShade returns it
  // where the Axis controls a Soviet-owned hex.
  constexpr Color kTaken = 0x66000000;
  // The editor differs from play for a hex that the Axis owns and the Soviet side controls: red in
  // play, without shade in the editor.
  const struct {
    bool editor;
    Side owner;
    Side controller;
    Color shade;
  } kCases[] = {
      {false, kSideSoviet, kSideSoviet, 0x44880000}, {false, kSideAxis, kSideSoviet, 0x44880000},
      {false, kSideSoviet, kSideAxis, kTaken},       {false, kSideAxis, kSideAxis, kTransparent},
      {true, kSideSoviet, kSideSoviet, 0x44880000},  {true, kSideAxis, kSideSoviet, kTransparent},
      {true, kSideSoviet, kSideAxis, kTaken},
  };
  for (const auto& c : kCases) {
    gEditorActive = c.editor;
    gHexControl[kHome].owner = c.owner;
    gHexControl[kHome].controller = c.controller;
    EXPECT_EQ(FrontShade(kHome, kTaken), c.shade)
        << "editor " << c.editor << ", owner " << c.owner << ", controller " << c.controller;
  }
  // The fixture's destructor does not reset this flag, so the test does it itself.
  gEditorActive = false;
}

// The Axis sees a western key city by its garrison: a security unit counts 20, combat value up to 10 more.
TEST_F(MapLayersTest, AxisKeyCityShadesByItsGarrison) {
  constexpr Color kRed = 0x66FF0000, kYellow = 0x88FFDD00, kBlue = 0x660000FF;
  gGame.side = kSideAxis;
  const CityId key = AddCity("Lille", kHome, kSideAxis);
  garrisonArea_s& area = gGarrisonAreas[3];
  // What the area as a whole has and needs does not colour its cities.
  area.required = 10;
  area.combatValue = 0;
  // A strength of 20 is a security unit with no combat value and is red, like an empty city; 29 is
  // yellow and 30 is blue. When the area is contested or has Allies in it, 20 or 21 is already
  // enough for blue, but 19 stays yellow, as the security unit is missing.
  const struct {
    Side holder;
    bool listed;
    int strength;
    bool contested;
    bool allied;
    Color shade;
  } kCases[] = {
      {kSideAxis, true, 0, false, false, kRed},
      {kSideAxis, true, 1, false, false, kYellow},
      {kSideAxis, true, 19, false, false, kYellow},
      {kSideAxis, true, 20, false, false, kRed},
      {kSideAxis, true, 29, false, false, kYellow},
      {kSideAxis, true, 30, false, false, kBlue},
      {kSideAxis, true, 20, true, false, kBlue},
      {kSideAxis, true, 21, false, true, kBlue},
      {kSideAxis, true, 19, true, true, kYellow},
      {kSideAxis, false, 30, false, false, kTransparent},
      {kSideNeutral, true, 30, false, false, kTransparent},
      {kSideSoviet, true, 30, false, false, kTransparent},
  };
  for (const auto& c : kCases) {
    gCities[key].player = c.holder;
    // A city that is not listed leaves 0 in the slot. It then gets no shade, even at a strength of
    // 30.
    area.city[2] = c.listed ? key : 0;
    area.cityStrength[2] = c.strength;
    area.contested = c.contested;
    area.alliedPresence = c.allied;
    EXPECT_EQ(CityStatusShade(kHome), c.shade) << "holder " << c.holder << ", listed " << c.listed << ", strength "
                                               << c.strength << ", alarm " << c.contested << c.allied;
  }
  gGarrisonAreas = {};
}

TEST_F(MapLayersTest, EveryPlannedDropIsMarked) {
  const ToeId paratroops = AddToe("Parachute Brigade", kNationGermany, {}, kToeTypeParachute);
  // Two units start from the same hex with different targets, so a list that kept one target per
  // hex or per type would lose a drop.
  for (const std::int16_t x : {33, 34}) {
    unit_s& unit = gUnits[AddUnit("1st", paratroops, kHome)];
    unit.ptx = x;
    unit.pty = 20;
  }
  // The target lists are refreshed once both targets are set, before the markers are asked for.
  RefreshTargetMarkerLists();
  EXPECT_TRUE(HexShadedInMapMode({33, 20}, OverlayKind::None));
  EXPECT_TRUE(IsAmphibiousTargetHex({33, 20}));
  EXPECT_TRUE(IsAmphibiousTargetHex({34, 20}));
  EXPECT_FALSE(IsAmphibiousTargetHex({35, 20}));
}

TEST_F(MapLayersTest, StockRatingNeedsBothStocksAndInterdiction) {
  AddDepot("Minsk", kEnemyHex, kSideSoviet);
  // AddDepot has already stocked the place, so this 0 comes from the missing interdiction.
  EXPECT_EQ(LocationStockRating(kEnemyHex), 0);
  gHexes[kEnemyHex].interdiction[kSideAxis] = 45;
  EXPECT_EQ(LocationStockRating(kEnemyHex), 3);  // 3,500 tons and trucks
}

TEST_F(MapLayersTest, RelievingALeaderCostsByHisCommandAndHisSuperior) {
  const UnitId group = AddHq("Army Group", kSideAxis, kHome, kHqArmyGroup);
  const UnitId army = AddHq("4th Army", kSideAxis, kHome, kHqArmy, group);
  AddLeader("Superior", kNationGermany, group, 7);
  const LeaderId leader = AddLeader("General", kNationGermany, army, 4);

  // The steps build on each other. A Rumanian command under the German leader raises the cost from
  // 17 to 41. Taking the army from its superior adds 7, the figure that superior was created with,
  // for 48. A naval task force costs nothing, whatever came before.
  EXPECT_EQ(LeaderReliefCost(leader), 17);
  gUnits[army].nat = kNationRumania;
  EXPECT_EQ(LeaderReliefCost(leader), 41);
  SetUnitHq(army, LocationOfCity(1));
  EXPECT_EQ(LeaderReliefCost(leader), 48);
  gUnits[army].hq = kHqNavalTaskForce;
  EXPECT_EQ(LeaderReliefCost(leader), 0);
}

TEST_F(MapLayersTest, AnAirBaseBeyondTheSizesOfItsSheetDrawsAsTheLargest) {
  const decltype(gHexSymbols) savedSymbols = gHexSymbols;
  for (int size = 1; size <= 3; ++size) {
    // Look n of size s becomes 100 * s + n, so 207 would be size 2 with look 7. One number thus
    // tells both the size and the look that were chosen.
    std::iota(gHexSymbols.airfields[kCounter28][size].begin(), gHexSymbols.airfields[kCounter28][size].end(),
              100 * size);
  }
  const CityId city = AddCity("Orsha", kHome, kSideAxis);
  // A stored size of 0 draws as size 1, and anything above 3 as size 3, up to 255, the most the
  // byte can hold.
  const std::pair<int, int> kCases[] = {{0, 100}, {1, 100}, {2, 200}, {3, 300}, {4, 300}, {255, 300}};
  for (const auto& [stored, drawn] : kCases) {
    gCities[city].abSize = static_cast<std::uint8_t>(stored);
    EXPECT_EQ(AirBaseSymbol(city, kCounter28, 2), drawn + 2) << stored;
    EXPECT_EQ(AirBaseSymbol(city, kCounter28, kAirBaseOverloadedLook), drawn + 7) << stored;
  }
  // The fixture restores the counter art but not these symbols, so they are put back here.
  gHexSymbols = savedSymbols;
}

}  // namespace
}  // namespace qv

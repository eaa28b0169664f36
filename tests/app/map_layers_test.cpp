/*
 * Redraws the map in a headless app and checks what reaches the screen: counters, hex shades,
 * victory labels and the attack indicator. Each test starts a scenario, edits the global game
 * records directly, redraws, and compares sampled pixels or drawn boxes. Colours are judged
 * against an earlier sample of the same spot rather than against fixed values, so the order of
 * edit and sample matters. The records and layer flags are globals shared by the tests, which is
 * why several are put back at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "game/ai/zones.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/unit.h"
#include "game/rules/fronts/garrisons.h"
#include "game/rules/hex/enemy_contact.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/sides.h"
#include "game/rules/supply/flood_queue.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/rules/unit/name_search.h"
#include "game/rules/unit/unit_lists.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/screen.h"
#include "support/built_scenarios.h"
#include "support/headless_app.h"
#include "ui/map/hex_screen_position.h"
#include "ui/map/layers/layer_queries.h"
#include "ui/map/layers/map_counters.h"
#include "ui/map/layers/map_layers.h"
#include "ui/map/map_focus.h"
#include "ui/map/zoom.h"
#include "ui/screens/game/campaign_victory.h"
#include "ui/shell/keep_alive.h"

namespace qv {
namespace {

// Redraws first, so the list reflects edits made just before the call. A stack is matched through
// the hex of its top unit, and a hex without one yields an empty DrawnStack, which the fog check
// below reads as top 0.
DrawnStack DrawnAt(Hex hex) {
  RedrawAllWindows();
  const auto stacks = DrawnStacks();
  const auto found = std::ranges::find(stacks, hex, [](const DrawnStack& stack) { return gUnits[stack.top].hex(); });
  return found == stacks.end() ? DrawnStack{} : *found;
}

TEST(MapCountersTest, PilesShowTheChosenUnitOnTopAndKeepHiddenEnemiesHidden) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  hexUnitList_s pile;
  // The search works by side effect: any_of stops at the first hex with more than one unit of the
  // side, leaving that hex's list in pile for the rest of the test.
  ASSERT_TRUE(std::ranges::any_of(
      CounterDrawList(), [&](UnitId id) { return ListSideUnitsInHex(gUnits[id].hex(), gGame.side, &pile) > 1; }));
  const Hex hex = pile.Position();
  CenterMapOnHex(hex);

  for (const UnitId chosen : pile.Ids()) {
    // The chosen unit gets the highest value and the others 0: in a pile of three, 2 against 0 and
    // 0. Each unit takes its turn, so list order alone cannot pass the check.
    for (const UnitId id : pile.Ids())
      gUnits[id].stackTop = static_cast<std::uint8_t>(id == chosen ? pile.count - 1 : 0);
    EXPECT_EQ(DrawnAt(hex).top, chosen);
  }
  EXPECT_EQ(DrawnAt(hex).counters, pile.count);

  // Switching the side turns the same pile into an enemy one. The switch comes first because the
  // fog option is set for the side now viewing.
  gGame.side = OtherSide(gGame.side);
  gGame.options[gGame.side].fogOfWar = 1;
  for (const UnitId id : pile.Ids()) gUnits[id].hidden = 1;
  EXPECT_EQ(DrawnAt(hex).top, 0);
}

// The colour at the middle of a hex in view, as last drawn.
Color ShownAt(Hex hex) {
  // The hex centre is relative to the map's corner, so the origin is added to get a screen
  // position. Nothing is redrawn here.
  const Point centre = HexCentre(hex);
  const Point origin = MapOrigin();
  return ScreenPixel(origin.x + centre.x, origin.y + centre.y);
}

// The same after a full redraw.
Color PixelAt(Hex hex) {
  RedrawAllWindows();
  return ShownAt(hex);
}

// Finds an empty land hex of the enemy near a drawn unit, so that no counter or city covers the
// sampled middle. If none fits, enemy stays at 0, 0, and the tests stop at their check that x is
// above 0.
class MapShadesTest : public testing::Test {
 protected:
  MapShadesTest() {
    app.StartScenario(kSmolenskScenario);
    for (const UnitId id : CounterDrawList()) {
      const Hex beside{gUnits[id].x, gUnits[id].y + 2};
      if (HexController(beside) == OtherSide(gGame.side) && !HexIsWater(beside) && HexFirstUnit(beside) == 0 &&
          HexCityId(beside) == 0) {
        enemy = beside;
        break;
      }
    }
    CenterMapOnHex(enemy);
  }
  ~MapShadesTest() override { gShowEnemyHexes = gShowWeatherZones = false; }

  HeadlessApp app;
  Hex enemy{};  // of the enemy's land, with nothing on it
};

TEST_F(MapShadesTest, WeatherZonesShowInTheirOwnColoursOverTheEnemysLand) {
  ASSERT_GT(enemy.x, 0);
  gShowEnemyHexes = true;
  const Color asEnemy = PixelAt(enemy);
  gShowWeatherZones = true;
  std::vector<Color> byZone;
  // Zones 1 and 5 have colours of their own, while 9 lies past the eighth. Even there the enemy
  // shade must give way.
  for (const int zone : {1, 5, 9}) {
    gHexes[enemy].climate = static_cast<std::uint8_t>(zone);
    byZone.push_back(PixelAt(enemy));
  }
  EXPECT_NE(byZone[0], byZone[1]);
  EXPECT_NE(byZone[0], asEnemy);
  EXPECT_NE(byZone[2], asEnemy) << "a hex outside the eight zones is left clear";
}

TEST_F(MapShadesTest, ComputerZonesAreShadedOnlyWhileTheComputerPlaysBothSides) {
  ASSERT_GT(enemy.x, 0);
  const Color plain = PixelAt(enemy);
  gAIZoneGrid[enemy] = 1;
  EXPECT_EQ(PixelAt(enemy), plain);
  for (const Side side : {kSideAxis, kSideSoviet}) gGame.options[side].computerRun = 1;
  const Color firstZone = PixelAt(enemy);
  gAIZoneGrid[enemy] = 2;
  EXPECT_NE(firstZone, plain);
  EXPECT_NE(PixelAt(enemy), firstZone);
  for (const Side side : {kSideAxis, kSideSoviet}) gGame.options[side].computerRun = 0;
  gAIZoneGrid[enemy] = 0;
}

TEST_F(MapShadesTest, ShadesWaitForAPendingFloodAndComeBackOnceItIsOver) {
  ASSERT_GT(enemy.x, 0);
  for (const Side side : {kSideAxis, kSideSoviet}) gGame.options[side].computerRun = 1;
  const Color plain = PixelAt(enemy);
  gAIZoneGrid[enemy] = 1;
  const Color shaded = PixelAt(enemy);
  ASSERT_NE(shaded, plain);
  {
    // The worker's flood cannot start while the lock is held here, so its job stays pending.
    const std::lock_guard floods(FloodLock());
    QueueFloodJob({enemy, gGame.side, 1});
    ASSERT_EQ(PendingFloodJobs(), 1);
    const Color held = PixelAt(enemy);
    EXPECT_NE(held, shaded);
    // Zone 2 has another shade, so an unchanged pixel shows that the zones are not being drawn at
    // all. The value then returns to 1 to match the earlier shaded sample.
    gAIZoneGrid[enemy] = 2;
    EXPECT_EQ(PixelAt(enemy), held) << "the general shades wait, whatever they would be";
    gAIZoneGrid[enemy] = 1;
    // Clears earlier redraw requests, so that they cannot account for the answers below.
    gRedrawPending = gEngGuiData.redrawPending = false;
    EXPECT_FALSE(RedrawIfRequested()) << "not while the flood is still pending";
  }
  // This must come after the lock's scope has ended: the pending flood needs that lock, and
  // waiting while holding it would never finish.
  WaitForPendingFloods();
  EXPECT_TRUE(RedrawIfRequested());
  // PixelAt would redraw by itself and hide whether RedrawIfRequested had done so.
  EXPECT_EQ(ShownAt(enemy), shaded);
  EXPECT_FALSE(RedrawIfRequested()) << "once is enough";
  for (const Side side : {kSideAxis, kSideSoviet}) gGame.options[side].computerRun = 0;
  gAIZoneGrid[enemy] = 0;
}

// The shift binds tighter than the mask, so 0xFF204060 gives red 0x20, or 32, and green 0x40, or
// 64.
int Red(Color color) { return static_cast<int>(color >> 16 & 0xFF); }
int Green(Color color) { return static_cast<int>(color >> 8 & 0xFF); }

// Nothing has measured the western garrisons since the start, as after a load: the shading measures them itself.
TEST(CityStatusShadesTest, AnUngarrisonedKeyCityIsRedFromTheStart) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  constexpr CityId kParis = 3754;
  const Hex paris = CityHex(kParis);
  ASSERT_EQ(HexCityId(paris), kParis);
  ASSERT_EQ(gCities[kParis].player, kSideAxis);
  ASSERT_EQ(HexFirstUnit(paris), 0);
  gGarrisonAreas = {};
  // Paris is brought into play, and its region, a theatre box's, shown rather than shaded over.
  gGame.mapLimits = {1, 0, 379, 355};
  gShowMapRegions = true;
  CenterMapOnHex(paris);
  const ScopedValue shading(gPreferences.hexShading, 0);
  const Color plain = PixelAt(paris);
  gPreferences.hexShading = 1;
  const Color shaded = PixelAt(paris);
  gShowMapRegions = false;
  // Red must rise by more than 20 while green falls, which a mere brightening of the hex would not
  // satisfy.
  EXPECT_GT(Red(shaded), Red(plain) + 20) << std::hex << plain << " " << shaded;
  EXPECT_LT(Green(shaded), Green(plain)) << std::hex << plain << " " << shaded;
}

// Far out, in the regions view, a city's victory label and its region's label would share a hex.
TEST(VictoryCityLabelsTest, KeepOffRegionLabelsAndOneAnother) {
  HeadlessApp app;
  app.StartScenario(kCampaignScenario);
  gShowVictoryLocations = gShowMapRegions = true;
  SetMapZoom(kZoomFarthest);
  for (const std::string_view city : {"Smolensk", "Krakow"}) {
    SCOPED_TRACE(city);
    const CityId id = FindCityByName(city);
    ASSERT_GT(id, 0);
    CenterMapOnHex(CityHex(id));
    RedrawAllWindows();
    const std::vector<Rect> labels = VictoryCityLabelBoxes();
    ASSERT_FALSE(labels.empty());
    // The view is grown so that texts centred outside it but reaching in are counted too.
    std::vector<Rect> texts = MapTextBoxes(GetVisibleHexRect().Grown(kMapTextReach));
    for (const Rect& label : labels) {
      for (const Rect& text : texts) EXPECT_TRUE(label.Intersection(text).IsEmpty());
      // Added only after its own check, so a label never meets itself, yet each later one is
      // tested against it.
      texts.push_back(label);
    }
  }
  gShowMapRegions = false;
}

// While factories are being moved, the map shades the side's cities that have a slot without a product to take them.
TEST(FactoryPlacementShadesTest, OnlyASlotWithoutAProductMakesRoom) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  CityId source = 0;
  CityId target = 0;
  for (CityId city = 1; city < gCities.count && target == 0; ++city) {
    const Hex hex = CityHex(city);
    if (gCities[city].player != gGame.side || !IsHexOnMap(hex) || HexFirstUnit(hex) != 0) continue;
    // City 0 means none: the first fit becomes source, the second target, and the loop ends. A
    // target above 0 therefore proves that both were found.
    if (gSupplyTrace[hex] >= kTracePerMovePoint) continue;
    (source == 0 ? source : target) = city;
  }
  ASSERT_GT(target, 0);
  const Hex hex = CityHex(target);
  CenterMapOnHex(hex);
  city_s& city = gCities[target];
  // Fills every slot with a product, so that slot 7 alone decides whether there is room.
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    city.factory[slot] = static_cast<std::int16_t>(slot + 1);
    city.fNum[slot] = 1;
  }
  city.fNum[7] = 0;
  const Color plain = PixelAt(hex);
  gGame.factoryMove.source = source;
  EXPECT_EQ(PixelAt(hex), plain) << "a slot of size 0 still holds its product";
  city.factory[7] = 0;
  const Color room = PixelAt(hex);
  gGame.factoryMove = {};
  EXPECT_NE(room, plain);
}

// What the attack indicator writes below its badges, drawn at the middle of the map.
std::vector<Color> AttackIndicator(Hex hex, bool deliberate) {
  // The fresh redraw wipes the previous indicator. The pointer stays at one place whatever the
  // hex, so two results can be compared pixel by pixel: a block of 16 by 16, or 256 colours.
  RedrawAllWindows();
  const Point pointer{MapOrigin().x + 400, MapOrigin().y + 300};
  DrawHoverHexIndicator(kSideAxis, pointer, hex, deliberate);
  std::vector<Color> digit;
  for (int y = pointer.y + 28; y < pointer.y + 44; ++y) {
    for (int x = pointer.x - 6; x < pointer.x + 10; ++x) digit.push_back(ScreenPixel(x, y));
  }
  return digit;
}

TEST(AttackIndicatorTest, CountsADeliberateAttackAndFromTheFourthDayOneBesideEnemyUnits) {
  HeadlessApp app;
  app.StartScenario(kSmolenskScenario);
  ASSERT_TRUE(DateIsBefore(1941, 6, 25));
  Hex front{};
  Hex rear{};
  for (const UnitId id : CounterDrawList()) {
    const Hex hex = gUnits[id].hex();
    // There is no break, so the last Axis unit of each kind decides the front and rear hexes.
    if (gUnits[id].player != kSideAxis) continue;
    (EnemyCombatUnitAdjacent(hex, kSideAxis) ? front : rear) = hex;
  }
  ASSERT_GT(front.x, 0);
  ASSERT_GT(rear.x, 0);

  // The reference digit comes from a hex with no enemy unit beside it, so only the deliberate flag
  // can make it count.
  const std::vector<Color> counted = AttackIndicator(rear, /*deliberate=*/true);
  EXPECT_NE(AttackIndicator(front, false), counted) << "the first days of the invasion";
  // With 22 June as the first day, the 25th is the fourth. The rear hex is checked afterwards to
  // show that the date alone is not enough.
  gGame.day = 25;
  EXPECT_EQ(AttackIndicator(front, false), counted);
  EXPECT_NE(AttackIndicator(rear, false), counted);
}

}  // namespace
}  // namespace qv

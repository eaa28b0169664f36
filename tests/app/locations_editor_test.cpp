/*
 * Drives the editor's locations window in a headless run, much as a user would. The tests make a
 * location current, queue the answers its prompts will read, click an element and then check the
 * global tables of locations, hexes, owner changes and factories. Answers are queued before the
 * click, because the click runs the prompts to their end. The last test plays raw clicks instead,
 * since it has to act while a prompt is still open.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/factory/factory.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/theatre/city_owners.h"
#include "game/window_keys.h"
#include "support/editor_session.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/locations/locations_editor.h"

namespace qv {
namespace {

// Added to a field's number to give its element id; the tests use 15 for the move, 17 and 20 for
// the stores and 35 for the merge.
constexpr int kField = 70000;

class LocationsEditor : public testing::Test {
 protected:
  LocationsEditor() { StartEditorOn(app, u"Drive on Smolensk", u"Locations"); }
  // Both are globals that outlive the fixture, so without this reset they would carry over into
  // the next test of the process.
  ~LocationsEditor() override {
    gEditorActive = false;
    gLocationsEditor = {};
  }

  // The first location that fits, made current from the list.
  template <class Fits>
  static CityId Select(Fits fits) {
    for (CityId id : CityIds()) {
      if (!fits(gCities[id])) continue;
      // A row's id is 100 plus the location's id, so location 7 is row 107. ASSERT would not
      // compile here, as the function returns a value.
      EXPECT_TRUE(ClickId(kWindowEditorLocations, 100 + id));
      return id;
    }
    ADD_FAILURE() << "no such location";
    return 0;
  }

  HeadlessApp app;
};

TEST_F(LocationsEditor, StoresAreAskedInTonsAndAMoveNeedsAFreeHexOnTheMap) {
  const CityId city = Select([](const city_s& c) { return c.x > 1 && c.nat > 0; });
  ASSERT_EQ(gSelectedCity, city);
  // The tons typed are stored times four: 250 becomes 1000.
  ScriptAnswers({u"250"});
  ASSERT_TRUE(ClickId(kWindowEditorLocations, kField + 17));
  EXPECT_EQ(gCities[city].supplyStore, 1000);
  ScriptAnswers({u"99999999999"});
  ASSERT_TRUE(ClickId(kWindowEditorLocations, kField + 20));
  EXPECT_EQ(gCities[city].resourceStore, INT32_MAX);
  // The number typed fits in 32 bits, but four times it, -2400000000, does not; the store stops at
  // INT32_MIN instead of wrapping round.
  ScriptAnswers({u"-600000000"});
  ASSERT_TRUE(ClickId(kWindowEditorLocations, kField + 20));
  EXPECT_EQ(gCities[city].resourceStore, INT32_MIN);

  const Hex from = gCities[city].hex();
  CityId other = 0;
  for (CityId id : CityIds()) {
    if (id != city && gCities[id].x > 0) other = id;
  }
  ASSERT_GT(other, 0);
  const Hex taken = gCities[other].hex();
  ScriptAnswers({Format(u"%d", taken.x), Format(u"%d", taken.y)});
  ASSERT_TRUE(ClickId(kWindowEditorLocations, kField + 15));
  EXPECT_EQ(gCities[city].hex(), from);
  ScriptAnswers({u"379", u"10"});
  ASSERT_TRUE(ClickId(kWindowEditorLocations, kField + 15));
  EXPECT_EQ(gCities[city].hex(), from);

  const Hex free{from.x + 1, from.y};
  ASSERT_EQ(gHexes[free].city, 0) << "the test wants a free hex beside the location";
  // Read before the move, which may change it. Terrain 8 to 10 is expected to travel with the
  // location; for any other the check at the end is skipped.
  const int terrain = gHexes[from].terrain;
  ScriptAnswers({Format(u"%d", free.x), Format(u"%d", free.y)});
  ASSERT_TRUE(ClickId(kWindowEditorLocations, kField + 15));
  EXPECT_EQ(gCities[city].hex(), free);
  EXPECT_EQ(gHexes[free].city, city);
  EXPECT_EQ(gHexes[from].city, 0);
  if (terrain >= 8 && terrain <= 10) {
    EXPECT_EQ(gHexes[free].terrain, terrain);
  }
}

TEST_F(LocationsEditor, OwnerChangesStopAtTheFirstBadAnswer) {
  const CityId city = Select([](const city_s& c) { return c.x > 1 && c.nat > 0; });
  // Looks the record up afresh on each call, since adding a change may create it; a location
  // without one counts as 0 entries.
  const auto entries = [city] {
    const cityOwner_s* owners = FindCityOwners(city);
    return owners ? owners->entries.size() : 0u;
  };
  const size_t before = entries();
  // Each list ends with the answer to be refused: the year 1940, month 13, 31 April, owner 4.
  // Nothing is queued after it for a further question.
  for (const std::vector<std::u16string>& answers : std::vector<std::vector<std::u16string>>{
           {u"1940"}, {u"1943", u"13"}, {u"1943", u"4", u"31"}, {u"1943", u"4", u"30", u"4"}}) {
    ScriptAnswers(answers);
    ASSERT_TRUE(ClickText(kWindowEditorLocations, u"<add owner change>"));
    EXPECT_EQ(entries(), before);
  }
  ScriptAnswers({u"1943", u"4", u"30", u"2"});
  ASSERT_TRUE(ClickText(kWindowEditorLocations, u"<add owner change>"));
  ASSERT_EQ(entries(), before + 1);
  EXPECT_TRUE(PanelShows(kWindowEditorLocations, u"30  Apr  1943  => Soviet"));
}

TEST_F(LocationsEditor, AProductPickMakesAFactoryAndTheEmptyProductRemovesIt) {
  const CityId city = Select([](const city_s& c) { return c.x > 1 && c.nat > 0 && c.factory[19] == 0; });
  ASSERT_EQ(FindFactory(city, 19), -1);
  // The slot that the picker fills. It is not set again for the second pick below, which relies on
  // it still being 19.
  gEditElementSlot = 19;
  ClosePanel(kWindowEditorLocations);
  OpenPanel(kWindowPickFactoryType);
  // The first ground element row, after the aircraft.
  int element = 1;
  while (gGroundElements[element].type <= 0 || gGroundElements[element].nat <= 0) ++element;
  ASSERT_TRUE(ClickText(kWindowPickFactoryType, ToWide(gGroundElements[element].name.view())));
  EXPECT_TRUE(IsWindowOpen(kWindowEditorLocations));
  // The choice is kept in two places that must agree: the location's slot and the product of its
  // record in gFactories.
  EXPECT_EQ(gCities[city].factory[19], element);
  const int index = FindFactory(city, 19);
  ASSERT_GE(index, 0);
  EXPECT_EQ(gFactories[index].product, element);

  ClosePanel(kWindowEditorLocations);
  OpenPanel(kWindowPickFactoryType);
  ASSERT_TRUE(ClickText(kWindowPickFactoryType, u"0000)"));
  EXPECT_EQ(FindFactory(city, 19), -1);
  for (int slot = 0; slot < kFactorySlots; ++slot) EXPECT_EQ(gCities[city].factory[slot], 0);
}

TEST_F(LocationsEditor, AMergeWithItselfIsRefusedWithoutAQuestion) {
  const CityId city = Select([](const city_s& c) { return c.x > 1 && c.nat > 0 && c.pop > 0; });
  const city_s before = gCities[city];
  // No answer is scripted for the question: asking it would run the script out.
  ScriptAnswers({Format(u"%d", city)});
  ASSERT_TRUE(ClickId(kWindowEditorLocations, kField + 35));
  EXPECT_EQ(gCities[city].name.view(), before.name.view());
  EXPECT_EQ(gCities[city].pop, before.pop);
  EXPECT_EQ(gHexes[gCities[city].hex()].city, city);
}

// A click beside the factory name's prompt reaches the exit button, and leaving empties the factory table: the name
// that comes back is written nowhere, not into the released table.
TEST_F(LocationsEditor, LeavingTheEditorWhileAFactoryNameIsAskedForWritesNothing) {
  CityId city = 1;
  while (city < kCitySlots && (gCities[city].x <= 1 || FindFactory(city, 0) < 0)) ++city;
  ASSERT_LT(city, kCitySlots);
  ASSERT_TRUE(ClickId(kWindowEditorLocations, 100 + city));
  const ElementHit name = FindByTooltip(kWindowEditorLocations, u"factory's name");
  ASSERT_NE(name.list, nullptr);
  const ElementHit exit = FindByTooltip(kWindowEditorLocations, u"Exit Editor");
  // Both positions were found before the prompt opened. The events are queued in order, to open
  // the name prompt, click exit while it waits and confirm, and play in RunScript.
  platform::ScriptClick({name.x, name.y});
  platform::ScriptClick({exit.x, exit.y});
  platform::ScriptText(u"y");  // "Leave Editor?"
  app.RunScript();

  EXPECT_FALSE(gEditorActive);
  EXPECT_TRUE(gFactories.empty());
  EXPECT_FALSE(IsWindowOpen(kWindowPrompt));
  EXPECT_TRUE(IsWindowOpen(kWindowMainMenu));
}

}  // namespace
}  // namespace qv

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/missing_art.h"
#include "engine/gfx/window.h"
#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/scoped_value.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "game/data/hex_art.h"
#include "game/data/hex_map.h"
#include "game/data/map_region.h"
#include "game/data/map_text.h"
#include "game/data/object_code.h"
#include "game/events/tags.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "support/built_scenarios.h"
#include "support/gui_driver.h"
#include "support/headless_app.h"
#include "ui/editor/event_editor_state.h"
#include "ui/editor/hex_art_editor.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/input/map_press.h"
#include "ui/map/terrain/tile_art.h"
#include "ui/map/terrain/tile_randomizer.h"
#include "ui/screens/navigation.h"

namespace qv {
namespace {

// The map of a scenario in the editor, with the edit panel in place of the top bar.
class MapEditPanel : public testing::Test {
 protected:
  MapEditPanel() {
    app.StartScenario(kSmolenskScenario);
    gEditorActive = true;
    gShowVictoryLocations = false;  // its bar would stand in the panel's place
    gMapEdit = {};
    gMapEdit.active = true;
    gSelectedHex = {150, 150};
    Rebuild();
  }
  ~MapEditPanel() override {
    gEditorActive = gDeveloperMode = gGenericDataLoaded = false;
    gMapEdit = {};
    gHexArtTab = HexArtTab::Terrain;
  }

  void Rebuild() {
    RefreshMapAndBar();
    app.RunScript();
  }
  void Click(WindowKey window, int id) {
    ASSERT_TRUE(ClickId(window, id)) << id;
    app.RunScript();
  }
  static bool ModeRowHas(std::string_view label) {
    const std::vector<std::string> texts = PanelTexts(kWindowTopBar);
    return std::ranges::find(texts, label) != texts.end();
  }

  HeadlessApp app;
};

TEST_F(MapEditPanel, TheDeveloperAndGenericModesAreLeftOutOfTheModeRow) {
  EXPECT_FALSE(ModeRowHas("TERR"));
  EXPECT_TRUE(ModeRowHas("SCEN"));

  // The title button still leads from NAT to TERR, which the panel shows as TILE.
  gMapEdit.mode = MapEditMode::Nation;
  Rebuild();
  Click(kWindowTopBar, 100);
  EXPECT_EQ(gMapEdit.mode, MapEditMode::Tile);
  EXPECT_TRUE(PanelShows(kWindowTopBar, u"HEX TILE ART"));

  gDeveloperMode = gGenericDataLoaded = true;
  gMapEdit.mode = MapEditMode::WeatherZone;
  Rebuild();
  EXPECT_TRUE(ModeRowHas("TERR"));
  EXPECT_FALSE(ModeRowHas("SCEN"));
  Click(kWindowTopBar, 100);
  EXPECT_EQ(gMapEdit.mode, MapEditMode::City);
}

TEST_F(MapEditPanel, TheTerrainModeEditsTheSelectedHexAndItsSides) {
  gDeveloperMode = true;
  gMapEdit.mode = MapEditMode::Terrain;
  const Hex hex = gSelectedHex;
  gHexes[hex].nation = 5;
  Rebuild();
  Click(kWindowTopBar, 302);  // the minor river on the south-west side
  EXPECT_EQ(gHexes[hex].minorRiver & 1 << 2, 1 << 2);
  Click(kWindowTopBar, 165);  // Ferry, which has no nation
  EXPECT_EQ(gHexes[hex].terrain, kTerrainFerry);
  EXPECT_EQ(gHexes[hex].nation, 0);
}

TEST_F(MapEditPanel, TheArtEditorBesideTheMapStoresTheIndexClicked) {
  constexpr int kEast = 0;
  gMapEdit.mode = MapEditMode::Tile;
  gHexArtTab = HexArtTab::Border;
  gHexArt[gSelectedHex].borderArtIdx[kEast] = 0;
  Rebuild();
  EXPECT_TRUE(PanelShows(kWindowMap, u"E NONE ***"));
  Click(kWindowMap, 30000 + kEast + 10 * 1);
  EXPECT_EQ(gHexArt[gSelectedHex].borderArtIdx[kEast], 1);
  EXPECT_TRUE(PanelShows(kWindowMap, u"E 1 ***"));

  // Without a selected hex the buttons do nothing.
  gSelectedHex = {};
  Rebuild();
  Click(kWindowMap, 30000 + kEast + 10 * 2);
  EXPECT_EQ(gHexArt(0, 0).borderArtIdx[kEast], 0);
  EXPECT_EQ(gHexArt(150, 150).borderArtIdx[kEast], 1);
}

// The art editor's list scrolls under its tab's fixed texts: none of them reaches into the list, so no scrolled row is
// drawn over one.
TEST_F(MapEditPanel, TheArtEditorsFixedTextsStandAboveItsList) {
  gDeveloperMode = true;
  gMapEdit.mode = MapEditMode::Tile;
  gHexes[gSelectedHex].roadSystem = 1;
  for (int tab = 0; tab <= static_cast<int>(HexArtTab::Alpha); ++tab) {
    gHexArtTab = static_cast<HexArtTab>(tab);
    Rebuild();
    const ElementHit anyTab = FindByText(kWindowMap, u"Terrain");
    ASSERT_NE(anyTab.list, nullptr);
    EngGui& list = *anyTab.list;
    const Rect& area = list.ScrollArea();
    for (int index = 0; index < list.Count(); ++index) {
      const EngGuiElement& element = *list.ElementAt(index);
      const Rect box = list.ScreenBounds(element);
      if (!element.visible || !element.IsFixed() || box.IsEmpty() || box.left < area.left) continue;
      EXPECT_LE(box.bottom, area.top) << "tab " << tab << ": " << box.left << "," << box.top << " to " << box.right
                                      << "," << box.bottom;
    }
  }
}

// At the art list's edges a tile and its index are shown together or not at all: scrolled a few pixels at a time, no
// index is left there without its tile, on a one-index list and on a list of sides. (The terrain's list of four tiles
// does not scroll.)
TEST_F(MapEditPanel, TheArtEditorShowsNoIndexWithoutItsTile) {
  gMapEdit.mode = MapEditMode::Tile;
  gHexes[gSelectedHex].roadSystem = 1;
  for (const HexArtTab tab : {HexArtTab::Road, HexArtTab::Border}) {
    gHexArtTab = tab;
    Rebuild();
    const ElementHit anyTab = FindByText(kWindowMap, u"Terrain");
    ASSERT_NE(anyTab.list, nullptr);
    EngGui& list = *anyTab.list;
    list.Scroll(0, -list.vertical.offset);
    const Rect& area = list.ScrollArea();
    int tilesCutBesideWholeIndices = 0;
    for (int step = 0; step < 40; ++step, list.Scroll(0, 4)) {
      const EngGuiElement* tile = nullptr;
      for (int index = 0; index < list.Count(); ++index) {
        const EngGuiElement& element = *list.ElementAt(index);
        if (element.IsFixed()) continue;
        if (std::ranges::any_of(element.parts,
                                [](const EngGuiPart& part) { return part.type == EngGuiPart::Type::Image; })) {
          tile = &element;
          continue;
        }
        if (tile == nullptr) continue;  // an index without a tile: NONE
        const Rect box = list.ScreenBounds(element);
        const bool tileLeftOut = IsElementLeftOut(list, *tile);
        if (tileLeftOut && box.top >= area.top && box.bottom <= area.bottom) ++tilesCutBesideWholeIndices;
        EXPECT_EQ(IsElementLeftOut(list, element), tileLeftOut)
            << "tab " << static_cast<int>(tab) << ", offset " << list.vertical.offset << ", index at " << box.top;
        tile = nullptr;
      }
    }
    EXPECT_GT(tilesCutBesideWholeIndices, 0) << "tab " << static_cast<int>(tab);
  }
}

// Entering TILE mode loads every tile there is. The art editor's tabs list what it loaded and look for no other file,
// however many of the 999 indices a set lacks: the developer's list of missing art gains nothing while every tab, with
// every side shown, is built. Nor while the tile randomiser takes its range from the clear terrain's tiles.
TEST_F(MapEditPanel, TheArtEditorsTabsLookForNoTileFile) {
  gDeveloperMode = true;
  hexData_s& hex = gHexes[gSelectedHex];
  hex.roadSystem = 1;
  hex.rail[kSideAxis] = hex.minorRiver = 0x3F;
  const ScopedValue<TileRandomizer> randomizer(gTileRandomizer, {});
  const std::string list = testing::TempDir() + "art_editor_missing.txt";
  KeepMissingArtList(list);
  Click(kWindowTopBar, 10 + static_cast<int>(MapEditMode::Tile));
  ASSERT_EQ(gMapEdit.mode, MapEditMode::Tile);
  for (int tab = 0; tab <= static_cast<int>(HexArtTab::Alpha); ++tab) {
    gHexArtTab = static_cast<HexArtTab>(tab);
    Rebuild();
  }
  EXPECT_TRUE(PanelShows(kWindowMap, u"APLHA CHANNEL"));
  Click(kWindowTopBar, 101);  // RANDOMIZE TILES
  std::ostringstream noted;
  noted << std::ifstream(list).rdbuf();
  KeepMissingArtList("");
  EXPECT_EQ(noted.str(), "");
  EXPECT_EQ(gTileRandomizer.first, 1);  // the game's clear tiles are 001 to 004
  EXPECT_EQ(gTileRandomizer.last, 4);
}

// A reload of the map's art, as a loaded scenario or a change of the weather display brings, keeps only the tiles that
// the map uses. The art editor's tabs list every tile there is all the same, as they did on entering TILE mode.
TEST_F(MapEditPanel, TheArtEditorsTabsListTheSameTilesAfterTheMapsArtIsReloaded) {
  hexData_s& hex = gHexes[gSelectedHex];
  hex.roadSystem = 1;
  hex.rail[kSideAxis] = hex.minorRiver = 0x3F;
  for (hexArt_s& art : gHexArt) art.customArtIdx = 0;  // no custom tile is in use on the map
  Click(kWindowTopBar, 10 + static_cast<int>(MapEditMode::Tile));
  const auto everyTab = [this] {
    std::vector<std::vector<std::string>> texts;
    for (int tab = 0; tab < static_cast<int>(HexArtTab::Alpha); ++tab) {
      gHexArtTab = static_cast<HexArtTab>(tab);
      Rebuild();
      texts.push_back(PanelTexts(kWindowMap));
    }
    return texts;
  };
  const std::vector<std::vector<std::string>> entered = everyTab();
  ASSERT_THAT(entered[static_cast<int>(HexArtTab::Custom)], testing::Contains("1"));

  ReloadTerrainArt();
  const std::vector<std::vector<std::string>> reloaded = everyTab();
  for (int tab = 0; tab < std::ssize(entered); ++tab) {
    EXPECT_THAT(reloaded[tab], testing::ElementsAreArray(entered[tab])) << "tab " << tab;
  }
}

// A click on the jump map clears the selected hex, and the edit panel above the map, which shows that hex and its
// tiles, says so at once as the art editor beside the map does.
TEST_F(MapEditPanel, AJumpByTheJumpMapLeavesNoHexShownAsSelected) {
  gPreferences.showJumpMap = 1;
  gMapEdit.mode = MapEditMode::Tile;
  gHexes[gSelectedHex].minorRiver = 0x3F;
  gHexArtTab = HexArtTab::River;
  Rebuild();
  ASSERT_TRUE(PanelShows(kWindowTopBar, u"Hex: 150,150"));
  ASSERT_TRUE(PanelShows(kWindowMap, u"NE 1"));

  platform::ScriptClick({100, ScreenHeight() - 50});
  app.RunScript();
  EXPECT_EQ(gSelectedHex, Hex{});
  EXPECT_TRUE(PanelShows(kWindowTopBar, u"Hex: 0,0"));
  EXPECT_FALSE(PanelShows(kWindowMap, u"NE 1"));
}

TEST_F(MapEditPanel, TheRegionListHandsItsCurrentRegionToTheBrush) {
  gMapEdit.mode = MapEditMode::Nation;
  gMapEdit.paintsRegions = true;
  Rebuild();
  Click(kWindowTopBar, 101);
  ASSERT_TRUE(IsWindowOpen(kWindowEditorMapRegions));
  const int count = gMapRegions.size();
  ASSERT_TRUE(ClickText(kWindowEditorMapRegions, u"ADD MAP REGION"));
  app.RunScript();
  EXPECT_EQ(gMapRegions.size(), count + 1);
  EXPECT_TRUE(PanelShows(kWindowEditorMapRegions, u"0 LAND HEXES"));
  ASSERT_TRUE(ClickTooltip(kWindowEditorMapRegions, u"Exit Region Edit"));
  app.RunScript();
  EXPECT_EQ(gMapEdit.region, count);
  EXPECT_TRUE(IsWindowOpen(kWindowMap));
  EXPECT_TRUE(IsWindowOpen(kWindowTopBar));
}

// A colour prompt leaves the region list beside it live: another region picked there while it is open does not take
// the answer, which goes to the region whose colour was clicked.
TEST_F(MapEditPanel, ARegionsColourPromptStoresIntoThatRegionThoughAnotherIsPicked) {
  gMapEdit.mode = MapEditMode::Nation;
  gMapEdit.paintsRegions = true;
  Rebuild();
  Click(kWindowTopBar, 101);
  ASSERT_TRUE(IsWindowOpen(kWindowEditorMapRegions));
  ASSERT_GT(gMapRegions.size(), 3);
  const auto red = [](int region) { return static_cast<int>(gMapRegions[region].color >> 16 & 0xFF); };
  ASSERT_TRUE(ClickText(kWindowEditorMapRegions, u"0002)"));
  app.RunScript();
  const int otherRed = red(3);
  const ElementHit other = FindByText(kWindowEditorMapRegions, u"0003)");
  ASSERT_TRUE(other);
  ASSERT_NE(red(2), 10);
  ASSERT_NE(otherRed, 10);
  platform::ScriptClick({other.x, other.y});
  ScriptAnswers({u"10"});
  ASSERT_TRUE(ClickId(kWindowEditorMapRegions, 20));
  app.RunScript();
  EXPECT_EQ(red(2), 10);
  EXPECT_EQ(red(3), otherRed);
}

TEST_F(MapEditPanel, TheRegionListsTitleStandsClearOfItsFrame) {
  gMapEdit.mode = MapEditMode::Nation;
  gMapEdit.paintsRegions = true;
  Rebuild();
  Click(kWindowTopBar, 101);
  ASSERT_TRUE(IsWindowOpen(kWindowEditorMapRegions));
  app.RunScript();
  // The frame's top line, brighter than the dark panel, found down a column between the list's numbers and names.
  constexpr int kColumn = 700;
  int line = 140;
  while (line < 200 && (ScreenPixel(kColumn, line) >> 16 & 0xFF) < 0x40) ++line;
  ASSERT_LT(line, 200);
  EXPECT_GT(CountScreenPixels({710, line - 14, 830, line - 1}, GC_FILTER_ON), 0) << "the title shows";
  EXPECT_EQ(CountScreenPixels({710, line - 1, 830, line + 11}, GC_FILTER_ON), 0)
      << "nothing of it on or below the line";
}

// The boxes on the screen of what the panel shows, but for one element.
std::vector<Rect> BoxesBesides(int key, const ElementHit& left) {
  std::vector<Rect> boxes;
  const int window = FindWindowIndex(key);
  for (EngGui* list = gEngGuiList; list; list = list->Next()) {
    if (list->window != window || !list->visible) continue;
    for (int index = 0; index < list->Count(); ++index) {
      const EngGuiElement& element = *list->ElementAt(index);
      if (!element.visible || (list == left.list && index == left.index)) continue;
      if (const Rect box = list->ScreenBounds(element); !box.IsEmpty()) boxes.push_back(box);
    }
  }
  return boxes;
}

// The faint title of the panel lies under none of the texts and pictures of a mode; a mode that needs its place goes
// without it.
TEST_F(MapEditPanel, TheTitleLiesUnderNothingThatAModeShows) {
  gDeveloperMode = true;
  for (int mode = 0; mode <= static_cast<int>(MapEditMode::Road); ++mode) {
    gMapEdit.mode = static_cast<MapEditMode>(mode);
    Rebuild();
    const ElementHit title = FindByText(kWindowTopBar, u"M A P   H E X");
    if (title.list == nullptr) continue;
    const Rect titleBox = title.list->ScreenBounds(*title.list->ElementAt(title.index));
    for (const Rect& box : BoxesBesides(kWindowTopBar, title)) {
      EXPECT_TRUE(box.Intersection(titleBox).IsEmpty())
          << "mode " << mode << ": " << box.left << "," << box.top << " to " << box.right << "," << box.bottom;
    }
  }
  gMapEdit.mode = MapEditMode::City;
  Rebuild();
  EXPECT_TRUE(PanelShows(kWindowTopBar, u"M A P   H E X")) << "where the mode leaves its place free, it stands";
}

// A right click paints; the selection moves to the clicked hex.
void PaintAt(Hex hex) { ASSERT_TRUE(EditorMapClick({.hex = hex, .right = true})); }

TEST_F(MapEditPanel, TheBrushNeverReachesIntoColumnZero) {
  gMapEdit.mode = MapEditMode::WeatherZone;
  gMapEdit.weatherZone = 5;
  for (int x = 0; x <= 3; ++x) gHexes(x, 40).climate = 0;
  gSelectedHex = {0, 40};
  PaintAt({0, 40});
  EXPECT_EQ(gHexes(0, 40).climate, 0);
  PaintAt({3, 40});  // the row from column 0
  EXPECT_EQ(gHexes(1, 40).climate, 0);
  PaintAt({3, 40});
  EXPECT_EQ(gHexes(3, 40).climate, 5);
  EXPECT_EQ(gSelectedHex, (Hex{3, 40}));
}

TEST_F(MapEditPanel, AMapClickFindsNoTextOnceTheFirstHasNoOrigin) {
  gMapEdit.mode = MapEditMode::Text;
  gMapTexts.assign(2, mapText_s{});
  gMapTexts[1].mtHX = 150;
  gMapTexts[1].mtHY = 150;
  PaintAt({150, 150});
  EXPECT_EQ(gMapEdit.label, 0);

  gMapTexts[0].mtHX = 10;
  PaintAt({150, 150});
  EXPECT_EQ(gMapEdit.label, 2);
  PaintAt({150, 150});  // a click with a text current lets it go
  EXPECT_EQ(gMapEdit.label, 0);
}

// A prompt of the current text does not hold the panel behind it: a click there can delete that text while it is open,
// and the answer then goes nowhere, not into the text that took its place in the list.
TEST_F(MapEditPanel, AnAnswerForADeletedTextIsStoredNowhere) {
  gMapEdit.mode = MapEditMode::Text;
  gMapTexts.assign(3, mapText_s{});
  for (mapText_s& text : gMapTexts) text.mtHX = text.mtHY = 150;
  gMapEdit.label = 2;  // the text at index 1
  Rebuild();
  ASSERT_TRUE(PanelShows(kWindowTopBar, u"<DELETE MAP TEXT>"));
  // What that button does, done while the prompt is open.
  platform::ScriptAction([] {
    gMapTexts.erase(gMapTexts.begin() + 1);
    gMapEdit.label = 0;
  });
  ScriptAnswers({u"20", u"30"});
  const ElementHit origin = FindByText(kWindowTopBar, u"150,150");  // the origin's button
  ASSERT_TRUE(origin);
  Click(kWindowTopBar, origin.id);
  ASSERT_EQ(gMapTexts.size(), 2);
  EXPECT_EQ(gMapTexts[1].mtHX, 150);
  EXPECT_EQ(gMapTexts[1].mtHY, 150);
}

// The style prompts go to the profile whose field was clicked, though the text is given another profile from the list
// beside the open prompt.
TEST_F(MapEditPanel, AStyleAnswerGoesToTheProfileWhoseFieldWasClicked) {
  ASSERT_GT(HighestFontId(), 2);
  const struct {
    int button;  // of zoom level 1, or of the outline
    const char16_t* typed;
    bool (*stored)(const mapTextProfile_s&);
  } prompts[] = {
      {2001, u"2", [](const mapTextProfile_s& p) { return p.font[1] == 2; }},
      {3001, u"17", [](const mapTextProfile_s& p) { return p.color[1] == 0x11000000; }},
      {3201, u"17", [](const mapTextProfile_s& p) { return p.color[1] == 0xFF110000; }},
      {3401, u"17", [](const mapTextProfile_s& p) { return p.color[1] == 0xFF001100; }},
      {3601, u"17", [](const mapTextProfile_s& p) { return p.color[1] == 0xFF000011; }},
      {3207, u"17", [](const mapTextProfile_s& p) { return p.outlineColor == 0xFF110000; }},
  };
  gMapEdit.mode = MapEditMode::Text;
  for (const auto& prompt : prompts) {
    SCOPED_TRACE(prompt.button);
    gMapTexts.assign(3, mapText_s{});
    for (const int slot : {1, 2}) {
      mapTextProfile_s& profile = gMapTextProfiles[slot];
      profile.id = slot;
      profile.font[1] = 1;
      profile.color[1] = profile.outlineColor = 0xFF000000;
      gMapTexts[slot].mtProfile = slot;
      gMapTexts[slot].mtHX = gMapTexts[slot].mtHY = 150;
    }
    gMapEdit.label = 2;  // the text at index 1
    Rebuild();
    const ElementHit profile = FindByText(kWindowTopBar, u"(1)");  // opens the list
    ASSERT_TRUE(profile);
    platform::ScriptClick({profile.x, profile.y});
    platform::ScriptAction([] { EXPECT_TRUE(ClickId(kWindowTopBar, 1002)); });  // the second profile
    ScriptAnswers({prompt.typed});
    Click(kWindowTopBar, prompt.button);
    ASSERT_EQ(gMapTexts[1].mtProfile, 2);
    EXPECT_TRUE(prompt.stored(gMapTextProfiles[1]));
    EXPECT_FALSE(prompt.stored(gMapTextProfiles[2]));
  }
}

// The font ids of a theme may skip numbers, as those of the map's labels do: the highest id is still taken, though
// it lies above the number of fonts, and one above it is not.
TEST_F(MapEditPanel, AProfileFontMayBeTheHighestIdThoughTheIdsSkipNumbers) {
  const int highest = HighestFontId() + 5;
  SetFontId(AddGlyphFont(9, 0, "DejaVu Sans"), highest);
  gMapEdit.mode = MapEditMode::Text;
  gMapTexts.assign(2, mapText_s{});
  gMapTexts[1].mtProfile = 1;
  gMapTexts[1].mtHX = gMapTexts[1].mtHY = 150;
  mapTextProfile_s& profile = gMapTextProfiles[1];
  profile.id = 1;
  profile.font[1] = 1;
  gMapEdit.label = 2;
  Rebuild();
  const struct {
    int typed;
    int font;  // of zoom level 1 afterwards
  } answers[] = {{highest, highest}, {highest + 1, highest}, {-1, highest}, {0, 0}, {1, 1}};
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.typed);
    ScriptAnswers({FromUtf8(std::to_string(answer.typed))});
    Click(kWindowTopBar, 2001);
    EXPECT_EQ(profile.font[1], answer.font);
  }
}

// A text whose profile is no slot still shows the style fields, and they still ask; the answer has nowhere to go.
TEST_F(MapEditPanel, AStyleFieldOfAMissingProfileStillAsks) {
  gMapEdit.mode = MapEditMode::Text;
  gMapTexts.assign(2, mapText_s{});
  gMapTexts[1].mtProfile = kMapTextProfileSlots;
  gMapTexts[1].mtHX = gMapTexts[1].mtHY = 150;
  gMapEdit.label = 2;
  Rebuild();
  for (const int button : {2001, 3207}) {  // the font of zoom level 1, the outline's red
    SCOPED_TRACE(button);
    platform::ScriptAction([] { EXPECT_TRUE(IsWindowOpen(kWindowPrompt)); });
    ScriptAnswers({u"2"});
    Click(kWindowTopBar, button);
    EXPECT_TRUE(platform::IsScriptFinished());
  }
}

// The tag picker's name prompts answer for the hex and the tag that were asked about, though a click on the map beside
// the open prompt selects another hex, whose tag the picker then shows; a tag deleted meanwhile gets no answer.
TEST_F(MapEditPanel, ATagAnswerGoesToTheHexAndTagAskedAbout) {
  static constexpr Hex kAsked{150, 150};
  static constexpr Hex kOther{152, 150};
  constexpr int kAddButton = 200;
  constexpr int kRenameButton = 102;
  const int asked = TagMemberOfHex(kAsked);
  const int other = TagMemberOfHex(kOther);
  const struct {
    const char* name;
    int button;
    void (*meanwhile)();
    std::vector<std::pair<std::u16string, std::set<int>>> after;  // the tags after tag 0
  } cases[] = {
      {"rename, another hex selected",
       kRenameButton,
       [] {
         // What a right click on the map does.
         gSelectedHex = kOther;
         RebuildMapAndBar();
       },
       {{u"BridgesRivers", {asked}}, {u"Fords", {other}}}},  // typed after the old name
      {"add, another hex selected",
       kAddButton,
       [] {
         gSelectedHex = kOther;
         RebuildMapAndBar();
       },
       {{u"Bridges", {}}, {u"Fords", {other}}, {u"Rivers", {asked}}}},
      {"rename, the tag deleted",
       kRenameButton,
       [] {
         // What "< CLEAR ALL TAGS >" does.
         gEventTags.erase(gEventTags.begin() + 1);
         gTagPicker.selected = 0;
         RebuildMapAndBar();
       },
       {{u"Fords", {other}}}},
  };
  gMapEdit.mode = MapEditMode::OffMap;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gEventTags = {{}, {u"Bridges", kObjectHex, 0, {asked}}, {u"Fords", kObjectHex, 0, {other}}};
    gSelectedHex = kAsked;
    Rebuild();
    ASSERT_TRUE(PanelShows(kWindowTopBar, u"TAG: Bridges"));
    platform::ScriptAction(c.meanwhile);
    ScriptAnswers({u"Rivers"});
    Click(kWindowTopBar, c.button);
    EXPECT_EQ(gEventTags[0].name, u"");
    std::vector<std::pair<std::u16string, std::set<int>>> tags;
    for (int tag = 1; tag < gEventTags.size(); ++tag) tags.emplace_back(gEventTags[tag].name, gEventTags[tag].members);
    EXPECT_EQ(tags, c.after);
  }
}

}  // namespace
}  // namespace qv

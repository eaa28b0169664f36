/*
 * Fills the column at the right edge of the map window, where the art of the selected hex is
 * picked by thumbnail, one tab for each kind of art. DrawHexArtEditor lays out the tab row, then
 * the open tab's contents, then, in developer mode, the buttons that replace a tile all over the
 * map. A click handler receives nothing but its button's id, so the ids carry the side and tile
 * index, and the handlers decode them before they write to gHexArt or to the panel's own state.
 * That state is the open tab, the mask of shown sides and the river class, all kept in globals.
 * Handlers end in Refresh after a change, so that the column shows the new state.
 */
#include "ui/editor/hex_art_editor.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/element_list.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/hex_art.h"
#include "game/data/hex_map.h"
#include "game/editor/tile_replacement.h"
#include "game/log/messages.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "ui/editor/editor_screens.h"
#include "ui/editor/map_edit_panel.h"
#include "ui/map/place_names.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/terrain/terrain_tiles.h"
#include "ui/map/terrain/tile_art.h"
#include "ui/map/terrain/tile_randomizer.h"
#include "ui/map/terrain/tile_tables.h"
#include "ui/screens/forces/multi_purpose_panel.h"

namespace qv {
namespace {

constexpr int kColumnWidth = 220;
constexpr int kContentTop = 185;
constexpr int kListTop = 255;
constexpr int kEntryStep = 80;
constexpr int kRowStep = 70;
// Side tab ids are this base plus the side plus ten times the tile index. The side must therefore
// stay a single digit.
constexpr int kSideButtonBase = 30000;
// Shared by base tiles, the one-index tabs and the alpha layers, which can reuse the same ids
// because one tab is laid out at a time.
constexpr int kIndexButtonBase = 2000;
// Overlay buttons stand beside base buttons on the terrain tab, so tile indices must stay below
// 1000 to keep the two id ranges apart.
constexpr int kOverlayButtonBase = 1000;
// Must not equal 5000 plus a side, since the side selector's handler tells the two kinds of button
// apart by id alone.
constexpr int kAllSidesButton = 5006;
constexpr Color kDimSide = 0x55FFFFFF;
constexpr Color kThumbnailAnchor = 0x00BBFFFF;

// The position is the layer number and also the index into gTileLayerAlpha, so an entry can't be
// moved or inserted without changing which layer a row edits.
constexpr std::u16string_view kLayerNames[] = {
    u"NONE",    u"BASE",    u"COAST",     u"TERRAIN", u"CUSTOM", u"ROAD",  u"TOWN",     u"PORT",  u"RAIL",  u"RIVER",
    u"WEATHER", u"HEXGRID", u"BORDER",    u"CLEAR",   u"WATER",  u"ROUGH", u"MOUNTAIN", u"SWAMP", u"WOODS", u"FOREST",
    u"CITY",    u"URBAN",   u"HVY URBAN", u"TUNDRA",  u"BOCAGE", u"SAND",  u"DESERT",   u"FERRY",
};
constexpr int kFirstTerrainLayer = 13;
constexpr int kRoadLevelCount = 3;
// Indexed by the hex's roadSystem; the number of names must match kRoadLevelCount.
constexpr std::u16string_view kRoadLevelNames[] = {u"POOR ROAD", u"AVERAGE ROAD", u"GOOD ROAD"};

// The column's frame: the map window's size, with the column at its right edge.
struct Column {
  int width = ScreenWidth();
  int height = ScreenHeight();
  int left = ScreenWidth() - kColumnWidth;
  // One pixel more than the header font's text height; AddRoadTab subtracts that pixel again to
  // get the height itself.
  int step = TextHeight(SelectFont(FONT_HEADER, false)) + 1;

  int FromRight(int offset) const { return width - offset; }
};

Hex Selected() { return gSelectedHex; }
// Returns a live reference into the map's art, so an assignment through it takes effect at once.
// The handlers that write through it check first that a hex is selected.
hexArt_s& SelectedArt() { return gHexArt[gSelectedHex]; }
const hexData_s& SelectedData() { return gHexes[gSelectedHex]; }

// The shift binds tighter than the bitwise and: mask 0b001001 with side 3 becomes 0b001, whose
// lowest bit is set.
bool HasSideBit(unsigned mask, int side) { return (mask >> side & 1) != 0; }

void Refresh() { RefreshMapEditPanel(); }

// Every art index button acts on the selected hex, and on none while no hex is selected.
void SetArt(const std::function<void(hexArt_s&)>& set) {
  if (Selected().x < 1) return;
  set(SelectedArt());
  Refresh();
}

// --- Entries ---

// A tile's thumbnail at its natural size, in the scrolled list.
void AddThumbnail(int slot, int x, int y) {
  // The picture is attached to a text element, so an asterisk is added first to carry it. The
  // header font is selected again afterwards for the label that callers add next.
  SelectFont(FONT_LARGE);
  AddScrollText(x, y, u"*").Color(kThumbnailAnchor);
  AddScrollImageToElement(slot, x, y);
  SelectFont(FONT_HEADER);
}

// Makes the elements added since `first` one row of the list, which its edges show whole or not at all, so that no
// index is left there without its tile.
void KeepRowTogether(int first) { CurrentElementList()->KeepTogether(first); }

// The hex's current index is plain text with a mark; any other is a button that stores it.
void AddIndexLabel(bool current, int id, ClickHandler store, int x, int y, std::u16string label) {
  if (current) {
    AddScrollText(x, y, label + u" ***");
  } else {
    // The handler came in by value and can be moved from here; callers that add several rows pass
    // a fresh copy for each.
    AddScrollTextButton(id, std::move(store), x, y, label);
  }
}

// The lists of the side tabs, one entry below the other over all the shown sides.
class SideEntries {
 public:
  explicit SideEntries(const Column& column) : column_(column) {}

  // The id carries index 0, so pressing it stores 0 for the side: side 2 gives 30002, which
  // decodes to side 2, index 0.
  void AddNone(int side, int current) {
    AddIndexLabel(current == 0, kSideButtonBase + side, store_, column_.FromRight(120), LabelY(),
                  Format(u"%s NONE", kSideNames[side]));
    ++count_;
  }
  // A slot of zero or less means there is no tile to show. Such an index returns before the count
  // goes up, so the list has no gaps. With two entries already placed, the next thumbnail lies at
  // 255 + 160 = 415 and its label at 437.
  void Add(int side, int index, int slot, int current, std::u16string_view suffix = {}) {
    if (slot <= 0) return;
    // Taken before the thumbnail is added, so that the row kept together holds both the picture
    // and its label.
    const int first = CurrentElementList()->Count();
    AddThumbnail(slot, column_.FromRight(205), kListTop + kEntryStep * count_);
    const std::u16string label = Format(u"%s %d", kSideNames[side], index) + std::u16string(suffix);
    AddIndexLabel(current == index, kSideButtonBase + side + 10 * index, store_, column_.FromRight(120), LabelY(),
                  label);
    KeepRowTogether(first);
    ++count_;
  }
  // Call this before adding entries: each button takes a copy of the handler as it is at that
  // moment.
  void StoreWith(ClickHandler store) { store_ = std::move(store); }

 private:
  int LabelY() const { return kListTop + 22 + kEntryStep * count_; }

  // Held by reference, so the Column must outlive this object; the tabs use it only within their
  // own call.
  const Column& column_;
  ClickHandler store_;
  // Counts entries over all sides, not per side, which is what makes one side's tiles follow on
  // below the previous side's.
  int count_ = 0;
};

// Undoes the id made in SideEntries::Add. Side 3 with index 12 gives 30123; less the base that is
// 123, so the side is 3 and IndexOf returns 12.
int SideOf(int button) { return (button - kSideButtonBase) % 10; }
int IndexOf(int button) { return (button - kSideButtonBase) / 10; }

// --- Tabs ---

struct TabButton {
  std::u16string_view label;
  int right;  // its x from the right edge
  int y;
};
// A button's position here is its HexArtTab value, so the order must follow that enum and not the
// layout. Road comes eighth although it is drawn in the upper row.
constexpr TabButton kTabButtons[] = {
    {u"Terrain", kColumnWidth, 150},
    {u"Coast", 160, 150},
    {u"River", 100, 150},
    {u"Rail", kColumnWidth, 165},
    {u"Town", 180, 165},
    {u"Border", 130, 165},
    {u"Custom", 80, 165},
    {u"Road", 40, 150},
    {u"Alpha", 30, 165},
};

void AddTabRow(const Column& column) {
  SelectFont(FONT_HEADER_SMALL);
  for (int tab = 0; tab < std::ssize(kTabButtons); ++tab) {
    const TabButton& button = kTabButtons[tab];
    const int x = column.FromRight(button.right);
    if (static_cast<HexArtTab>(tab) == gHexArtTab) {
      // The open tab is plain text and can't be pressed.
      AddText(x, button.y, button.label);
    } else {
      AddTextButton(
          100 + tab,
          [](int id) {
            gHexArtTab = static_cast<HexArtTab>(id - 100);
            Refresh();
          },
          x, button.y, button.label);
    }
  }
  AddText(column.FromRight(215), 172, u"_________________________________");
}

void AddSideSelector(const Column& column, int y) {
  SelectFont(FONT_HEADER);
  const auto toggle = [](int id) {
    // The star sets every bit, while a side button flips its own: from 0xFF, id 5002 gives 0xFF ^
    // 0x04 = 0xFB, which hides side 2. Bits beyond the last direction do no harm, because the
    // loops over the sides stop at kDirectionCount.
    gHexArtSides = id == kAllSidesButton ? 0xFF : static_cast<std::uint8_t>(gHexArtSides ^ (1 << (id - 5000)));
    Refresh();
  };
  for (int side = 0; side < kDirectionCount; ++side) {
    const Color color = HasSideBit(gHexArtSides, side) ? kWhite : kDimSide;
    AddTextButton(5000 + side, toggle, column.FromRight(210) + 27 * side, y, kSideNames[side]).Color(color);
  }
  AddTextButton(kAllSidesButton, toggle, column.FromRight(210) + 27 * kDirectionCount, y, u"*").Color(kWhite);
}

// Visits the sides in ascending order, which sets the order of the entries in the list.
template <class Visit>
void ForEachShownSide(Visit visit) {
  for (int side = 0; side < kDirectionCount; ++side) {
    if (HasSideBit(gHexArtSides, side)) visit(side);
  }
}

// False on a hexside at the edge of the map, where the coast tab then lists nothing.
bool HasNeighbour(int side) { return MapGrid<int>::contains(HexNeighbor(Selected(), side)); }

// Two lists side by side, base tiles on the left and terrain overlays on the right. Both halves of
// a row belong to the same index.
void AddTerrainTab(const Column& column) {
  const Hex hex = Selected();
  const bool overlay = HasTerrainOverlay(SelectedData().terrain);
  AddText(column.FromRight(200), kContentTop, u"Base");
  AddText(column.FromRight(100), kContentTop, u"Terrain");
  AddText(column.FromRight(100), kContentTop + column.step, gTerrainTitles[SelectedData().terrain]);
  const auto setBase = [](int id) {
    SetArt([id](hexArt_s& art) { art.baseCurArtIdx = static_cast<std::int16_t>(id - kIndexButtonBase); });
  };
  const auto setOverlay = [](int id) {
    if (Selected().x < 1) return;
    // The terrain is tested again at the press, so the index is stored only if the hex selected at
    // that time has an overlay.
    if (HasTerrainOverlay(SelectedData().terrain))
      SelectedArt().terrCurArtIdx = static_cast<std::int16_t>(id - kOverlayButtonBase);
    Refresh();
  };
  // The bare base as id means index 0, so AUTO goes through the same handler as the numbered
  // tiles.
  AddTextButton(kIndexButtonBase, setBase, column.left + 20, 235, u"AUTO");
  if (overlay) AddTextButton(kOverlayButtonBase, setOverlay, column.left + 120, 235, u"AUTO");
  int row = 235;
  for (int index = 1; index <= kLastTileIndex; ++index) {
    const int base = BaseTileSlot(hex, index);
    const int cover = overlay ? OverlayTileSlot(hex, index) : 0;
    // An index with neither tile takes up no row. If just one of them exists, the other half of
    // the row stays empty.
    if (base <= 0 && cover <= 0) continue;
    // Advanced before use, so the first row stands at 235 + 70 = 305 with its thumbnails at 285,
    // below the top of the scrolled list.
    row += kRowStep;
    const int first = CurrentElementList()->Count();
    if (base > 0) {
      AddThumbnail(base, column.FromRight(210), row - 20);
      AddScrollTextButton(kIndexButtonBase + index, setBase, column.left + 85, row, u"%d", index);
    }
    if (cover > 0) {
      AddThumbnail(cover, column.FromRight(110), row - 20);
      AddScrollTextButton(kOverlayButtonBase + index, setOverlay, column.left + 185, row, u"%d", index);
    }
    KeepRowTogether(first);
  }
}

void AddCoastTab(const Column& column) {
  AddText(column.FromRight(180), kContentTop, u"COAST ART");
  AddSideSelector(column, 205);
  SideEntries entries(column);
  entries.StoreWith([](int id) {
    SetArt([id](hexArt_s& art) { art.coastArtIdx[SideOf(id)] = static_cast<std::int16_t>(IndexOf(id)); });
  });
  ForEachShownSide([&](int side) {
    if (!HasNeighbour(side)) return;
    const int current = SelectedArt().coastArtIdx[side];
    entries.AddNone(side, current);
    for (int index = 1; index <= kLastTileIndex; ++index)
      entries.Add(side, index, gCoastTileArt[side].LoadedTile(0, index), current);
  });
}

// Ids 50 to 52 become classes 0 to 2. That number indexes the class names and gRiverTileArt and is
// cast to RiverClass, so all three must keep the same order.
void SetRiverClass(int id) {
  gRiverArtClass = id - 50;
  Refresh();
}

void AddRiverTab(const Column& column) {
  constexpr std::u16string_view kClasses[] = {u"MINOR", u"MAJOR", u"IMPASSABLE"};
  SelectFont(FONT_HEADER_SMALL);
  for (int river = 0; river < 3; ++river) {
    const int y = kContentTop + 15 * river;
    if (river == gRiverArtClass) {
      AddText(column.FromRight(200), y, u">>");
      AddText(column.FromRight(180), y, kClasses[river]);
    } else {
      AddTextButton(50 + river, SetRiverClass, column.FromRight(180), y, kClasses[river]);
    }
  }
  AddSideSelector(column, 235);
  const RiverClass river = static_cast<RiverClass>(gRiverArtClass);
  SideEntries entries(column);
  entries.StoreWith([](int id) {
    SetArt([id](hexArt_s& art) { art.riverArtIdx[SideOf(id)] = static_cast<std::int16_t>(IndexOf(id)); });
  });
  ForEachShownSide([&](int side) {
    // Lists just the sides on which the hex has a river of the chosen class.
    if (!HasSideBit(RiverMask(Selected(), river), side)) return;
    const int current = SelectedArt().riverArtIdx[side];
    // Starts at 0, unlike the other side tabs: index 0 is looked up as a tile like the rest, and
    // so there is no NONE entry.
    for (int index = 0; index <= kLastTileIndex; ++index) {
      entries.Add(side, index, gRiverTileArt[gRiverArtClass][side].LoadedTile(0, index), current);
    }
  });
}

void AddRailTab(const Column& column) {
  AddText(column.FromRight(180), kContentTop, u"RAIL ART");
  AddSideSelector(column, 205);
  SideEntries entries(column);
  entries.StoreWith([](int id) {
    SetArt([id](hexArt_s& art) {
      const int side = SideOf(id);
      // The field written here is chosen by the same test that chose the tiles listed below. The
      // two must stay alike, or a press would store an index in a field other than the one shown.
      auto& field = HexSideOnMap(Selected(), side) ? art.dblRailArtIdx[side] : art.railArtIdx[side];
      field = static_cast<std::int16_t>(IndexOf(id));
    });
  });
  const hexData_s& data = SelectedData();
  ForEachShownSide([&](int side) {
    // A side is listed if any of the three masks has its bit: rail[1] = 0b000001 and rail[2] =
    // 0b001000 list sides 0 and 3.
    if (!HasSideBit(data.rail[1] | data.rail[2] | data.rail[3], side)) return;
    const bool doubleTrack = HexSideOnMap(Selected(), side);
    const int current = doubleTrack ? SelectedArt().dblRailArtIdx[side] : SelectedArt().railArtIdx[side];
    const TileSet& tiles = doubleTrack ? gDoubleRailTileArt[side] : gRailTileArt[side];
    for (int index = 1; index <= kLastTileIndex; ++index) {
      entries.Add(side, index, tiles.LoadedTile(0, index), current, doubleTrack ? u" DL" : u"");
    }
  });
}

void AddBorderTab(const Column& column) {
  AddText(column.FromRight(180), kContentTop, u"BORDER ART");
  AddSideSelector(column, 205);
  SideEntries entries(column);
  entries.StoreWith([](int id) {
    SetArt([id](hexArt_s& art) { art.borderArtIdx[SideOf(id)] = static_cast<std::int16_t>(IndexOf(id)); });
  });
  // Every shown side gets entries, whether or not it has a neighbour, in contrast to the coast
  // tab.
  ForEachShownSide([&](int side) {
    const int current = SelectedArt().borderArtIdx[side];
    entries.AddNone(side, current);
    for (int index = 1; index <= kLastTileIndex; ++index) {
      // Border tiles are looked up under kBorderVariant, where the other side tabs pass 0.
      entries.Add(side, index, gBorderTileArt[side].LoadedTile(kBorderVariant, index), current);
    }
  });
}

// The one-index tabs: a thumbnail and its index per row.
void AddTileRows(const Column& column, const TileSet& tiles, ClickHandler store, std::optional<int> current,
                 int firstRow) {
  int row = firstRow;
  for (int index = 1; index <= kLastTileIndex; ++index) {
    const int slot = tiles.LoadedTile(0, index);
    if (slot <= 0) continue;
    const int first = CurrentElementList()->Count();
    AddThumbnail(slot, column.FromRight(210), row - 20);
    // An empty `current` equals no index, so no row is marked and all of them stay buttons.
    AddIndexLabel(current == index, kIndexButtonBase + index, store, column.FromRight(120), row, Format(u"%d", index));
    KeepRowTogether(first);
    // Reached for loaded tiles only, so missing indices leave no empty rows.
    row += kRowStep;
  }
}

// Takes the first row of the list, at 275. Tabs that use it start their tiles one row step lower,
// at 345.
void AddNoneRow(const Column& column, ClickHandler store, int current) {
  AddIndexLabel(current == 0, kIndexButtonBase, std::move(store), column.FromRight(120), kListTop + 20, u"NONE");
}

// The pointer to member lets one handler serve the town, custom and road indices. It is captured
// by value and so outlives this call; id 2007 stores 7 in the chosen field.
ClickHandler StoreIndex(std::int16_t hexArt_s::*field) {
  return [field](int id) {
    SetArt([id, field](hexArt_s& art) { art.*field = static_cast<std::int16_t>(id - kIndexButtonBase); });
  };
}

bool ShowsTown() {
  const CityId city = HexCityId(Selected());
  const int terrain = SelectedData().terrain;
  // A population of zero still counts as a town, a negative one does not. Hexes whose terrain is
  // itself one of the city kinds are left out.
  return city > 0 && gCities[city].pop >= 0 && terrain != kTerrainCity && terrain != kTerrainUrban &&
         terrain != kTerrainHeavyUrban;
}

void AddTownTab(const Column& column) {
  AddText(column.FromRight(180), kContentTop, u"TOWN ART");
  if (ShowsTown()) AddTileRows(column, gTownTileArt, StoreIndex(&hexArt_s::townArtIdx), std::nullopt, 275);
}

void AddCustomTab(const Column& column) {
  AddText(column.FromRight(180), kContentTop, u"CUSTOM ART");
  const int current = SelectedArt().customArtIdx;
  AddNoneRow(column, StoreIndex(&hexArt_s::customArtIdx), current);
  AddTileRows(column, gCustomTileArt, StoreIndex(&hexArt_s::customArtIdx), current, 275 + kRowStep);
}

void AddRoadTab(const Column& column) {
  AddText(column.FromRight(180), kContentTop, u"ROAD ART");
  const Hex hex = Selected();
  // Leaves before the road level and the art of the hex are read.
  if (hex.x < 1) return;
  const int level = SelectedData().roadSystem;
  // Guards both the level names and gRoadTileArt against an index out of range. For an unknown
  // level the heading has the coordinates alone, and no tiles are listed.
  const bool known = level >= 0 && level < kRoadLevelCount;
  // Two line steps below the tab's contents, but never reaching into the list under it: rows scrolled up to the list's
  // top edge would be drawn over the heading.
  const int textHeight = column.step - 1;
  // With a text height of 20 the step is 21: 215 + 42 = 257 would reach into the list, so the
  // heading goes to 255 - 20 = 235. With a height of 10 it stays at 215 + 22 = 237.
  const int headingY = std::min(215 + 2 * column.step, kListTop - textHeight);
  AddText(column.FromRight(210), headingY, u"%s  (%d, %d)", known ? kRoadLevelNames[level] : u"", hex.x, hex.y);
  if (!known) return;
  const int current = SelectedArt().roadArtIdx;
  AddNoneRow(column, StoreIndex(&hexArt_s::roadArtIdx), current);
  AddTileRows(column, gRoadTileArt[level], StoreIndex(&hexArt_s::roadArtIdx), current, 275 + kRowStep);
}

void PromptLayerAlpha(int id) {
  const int layer = id - kIndexButtonBase;
  const int alpha = PromptInteger(u"Enter aplha value for the aplha channel (0-255)");
  if (alpha >= 0 && alpha <= 255) {
    gTileLayerAlpha[layer] = static_cast<std::uint8_t>(alpha);
    // Runs only when a new value was stored; an answer out of range leaves the alpha and the
    // terrain tiles as they were.
    ClearTerrainTiles();
  }
  Refresh();
}

void AddAlphaTab(const Column& column) {
  AddText(column.FromRight(180), 205, u"APLHA CHANNEL");
  int y = kListTop;
  // Clear, water and desert hexes have no overlay, so their layers have no rows; clear's place heads the terrains.
  for (int layer = 1; layer < std::ssize(kLayerNames); ++layer) {
    // Skipped layers don't advance y, so the rows close up. Layers 1 to 12 without 3 fill eleven
    // rows from 255 to 455, the heading follows at 475 and ROUGH at 515.
    if (layer == 3 || layer == 14 || layer == 26) continue;
    if (layer == kFirstTerrainLayer) {
      AddScrollText(column.FromRight(215), y, u"terrain").Color(GC_INACTIVE);
      y += 40;
      continue;
    }
    AddScrollTextButton(kIndexButtonBase + layer, PromptLayerAlpha, column.FromRight(210), y, kLayerNames[layer]);
    AddScrollText(column.FromRight(110), y, u"%d", gTileLayerAlpha[layer]);
    y += 20;
  }
}

// --- Replacing a tile all over the map ---

// Asks for a number in a range; nothing for any other answer.
std::optional<int> Ask(std::u16string_view question, int lowest, int highest) {
  // Both ends of the range are accepted.
  const int answer = PromptInteger(question);
  if (answer < lowest || answer > highest) return std::nullopt;
  return answer;
}

struct Swap {
  int from;
  int to;
};
// The second question is asked only after a valid first answer. The new index has its own lower
// bound, so that a kind of tile can allow 0 as the replacement but not as the index sought.
std::optional<Swap> AskSwap(std::u16string_view from, std::u16string_view to, int lowest, int lowestNew) {
  const std::optional<int> old = Ask(from, lowest, kLastTileIndex);
  if (!old) return std::nullopt;
  const std::optional<int> replacement = Ask(to, lowestNew, kLastTileIndex);
  if (!replacement) return std::nullopt;
  return Swap{*old, *replacement};
}

void Report(std::u16string_view format, int count) { ShowTimedMessage(format, count); }

void ReplaceBaseTiles() {
  // Both bounds are 1, so hexes left on AUTO, which is 0, can be neither the target nor the
  // result.
  if (const auto swap = AskSwap(u"Enter base tile index to replace", u"Enter base tile index to replace with", 1, 1)) {
    // The replacement itself happens while the message's argument is evaluated; its result is the
    // count reported.
    Report(u"%d Tiles Replaced", ReplaceBaseArt(swap->from, swap->to));
  }
  Refresh();
}

void ReplaceTerrainTiles() {
  const int terrain = SelectedData().terrain;
  const std::u16string_view name = gTerrainTitles[terrain];
  // The formatted questions are temporaries that last until the full expression ends, long enough
  // for the string views AskSwap takes.
  if (const auto swap =
          AskSwap(Format(u"Enter %s index to replace", name), Format(u"Enter %s index to replace with", name), 1, 1)) {
    Report(u"%d Tiles Replaced", ReplaceTerrainArt(terrain, swap->from, swap->to));
  }
  Refresh();
}

// The questions and the answer of a kind of tile that lies on a hexside.
struct SideTileTexts {
  std::u16string_view direction;
  std::u16string_view from;
  std::u16string_view to;
  // Used as a format string with a single integer, so it needs exactly one %d.
  std::u16string_view report;
};
constexpr SideTileTexts kCoastTexts{u"Enter direction of coast tile to replace (0-5)",
                                    u"Enter coast tile index to replace", u"Enter coast tile index to replace with",
                                    u"%d Coast Tiles Replaced"};
constexpr SideTileTexts kBorderTexts{u"Enter direction of border tile to replace (0-5)",
                                     u"Enter border tile index to replace", u"Enter border tile index to replace with",
                                     u"%d Border Tiles Replaced"};
constexpr SideTileTexts kRailTexts{u"Enter direction of rail tile to replace (0-5)",
                                   u"Enter rail tile index to replace", u"Enter rail tile index to replace with",
                                   u"%d Rail Tiles Replaced"};
constexpr SideTileTexts kRiverTexts{u"Enter direction of river tile to replace (0-5)",
                                    u"Enter river tile index to replace", u"Enter river tile index to replace with",
                                    u"%d River Tiles Replaced"};

// The side kinds ask for a direction first; a wrong one ends the question without a refresh.
void ReplaceSideTiles(const SideTileTexts& texts, const std::function<int(int, int, int)>& replace) {
  const std::optional<int> direction = Ask(texts.direction, 0, kDirectionCount - 1);
  if (!direction) return;
  // Index 0 is accepted on both sides for all the kinds that come through here.
  if (const auto swap = AskSwap(texts.from, texts.to, 0, 0)) {
    Report(texts.report, replace(*direction, swap->from, swap->to));
  }
  Refresh();
}

void ReplaceCoastTiles() { ReplaceSideTiles(kCoastTexts, ReplaceCoastArt); }
void ReplaceBorderTiles() { ReplaceSideTiles(kBorderTexts, ReplaceBorderArt); }

void ReplaceRailTiles() {
  const std::optional<int> type = Ask(u"Enter rail type. 0 - single, 1 - double", 0, 1);
  if (!type) return;
  // ReplaceSideTiles passes on a direction and two indices only, so the track type is bound into
  // the function beforehand.
  ReplaceSideTiles(kRailTexts, [doubleTrack = *type == 1](int direction, int from, int to) {
    return ReplaceRailArt(doubleTrack, direction, from, to);
  });
}

void ReplaceRiverTiles() {
  const std::optional<int> type = Ask(u"Enter river type. 0 - minor, 1 - major, 2 - impass", 0, 2);
  if (!type) return;
  // The answer is cast straight to RiverClass, so the numbers in the question must match that
  // enum.
  ReplaceSideTiles(kRiverTexts, [river = static_cast<RiverClass>(*type)](int direction, int from, int to) {
    return ReplaceRiverArt(river, direction, from, to);
  });
}

void ReplaceCustomTiles() {
  if (const auto swap =
          AskSwap(u"Enter custom tile index to replace", u"Enter custom tile index to replace with", 1, 0)) {
    Report(u"%d Custom Tiles Replaced", ReplaceCustomArt(swap->from, swap->to));
  }
  Refresh();
}

void ReplaceTownTiles() {
  if (const auto swap = AskSwap(u"Enter town tile index to replace", u"Enter town tile index to replace with", 0, 0)) {
    Report(u"%d Town Tiles Replaced", ReplaceTownArt(swap->from, swap->to));
  }
  Refresh();
}

void ReplaceRoadTiles() {
  const std::optional<int> road = Ask(u"Enter road type to replace (0-Poor, 1-Average, 2-Good)", 0, 2);
  // An invalid road type still reaches the refresh below, whereas the rail and river questions
  // return at once.
  if (road) {
    if (const auto swap =
            AskSwap(u"Enter road tile index to replace", u"Enter road tile index to replace with", 0, 0)) {
      Report(u"%d Road Tiles Replaced", ReplaceRoadArt(*road, swap->from, swap->to));
    }
  }
  Refresh();
}

void AddReplaceButtons(const Column& column) {
  SelectFont(FONT_HEADER);
  const int second = kContentTop + 2 * column.step;
  const int third = kContentTop + 3 * column.step;
  const int left = column.FromRight(200);
  switch (gHexArtTab) {
    case HexArtTab::Terrain:
      // Id 150 recurs in every case because only one tab's buttons exist at a time; the terrain
      // tab has two and needs 151 as well.
      AddTextButton(150, ReplaceBaseTiles, left, second, u"Replace Base");
      // The same condition that gives the terrain tab its overlay list.
      if (HasTerrainOverlay(SelectedData().terrain)) {
        AddTextButton(151, ReplaceTerrainTiles, column.FromRight(100), second, u"Replace Terrain");
      }
      return;
    case HexArtTab::Coast: AddTextButton(150, ReplaceCoastTiles, left, third, u"Replace Coast"); return;
    case HexArtTab::Rail: AddTextButton(150, ReplaceRailTiles, left, third, u"Replace Rail"); return;
    case HexArtTab::Border: AddTextButton(150, ReplaceBorderTiles, left, third, u"Replace Border"); return;
    case HexArtTab::Town: AddTextButton(150, ReplaceTownTiles, left, second, u"Replace Town"); return;
    case HexArtTab::Custom: AddTextButton(150, ReplaceCustomTiles, left, second, u"Replace Custom"); return;
    case HexArtTab::Road: AddTextButton(150, ReplaceRoadTiles, left, second, u"Replace Road"); return;
    case HexArtTab::River:
      // Stands to the right of the class names at the top, since the classes and the side selector
      // take up the lines below.
      AddTextButton(150, ReplaceRiverTiles, column.FromRight(110), kContentTop, u"Replace River");
      return;
    case HexArtTab::Alpha: return;
  }
}

void AddTabContents(const Column& column) {
  // AddTabRow leaves the small header font selected, so the tabs would otherwise begin in it.
  SelectFont(FONT_HEADER);
  switch (gHexArtTab) {
    case HexArtTab::Terrain: return AddTerrainTab(column);
    case HexArtTab::Coast: return AddCoastTab(column);
    case HexArtTab::River: return AddRiverTab(column);
    case HexArtTab::Rail: return AddRailTab(column);
    case HexArtTab::Town: return AddTownTab(column);
    case HexArtTab::Border: return AddBorderTab(column);
    case HexArtTab::Custom: return AddCustomTab(column);
    case HexArtTab::Road: return AddRoadTab(column);
    case HexArtTab::Alpha: return AddAlphaTab(column);
  }
}

// The smallest and the largest index of the clear terrain's base tiles that the randomiser may choose from.
void SetRandomizerDefaults() {
  TileRandomizer& choice = gTileRandomizer;
  // Clears earlier choices first, so that if no tiles are found the randomiser is left at its
  // initial values.
  choice = {};
  const std::vector<int> tiles = TerrainTileIndices(kTerrainClear, 1, kLastScannedRandomTile);
  if (tiles.empty()) return;
  // Relies on the indices coming in ascending order: 2, 3, 7 gives the range 2 to 7.
  choice.first = tiles.front();
  choice.last = tiles.back();
}

}  // namespace

void OpenTileRandomizer() {
  // A first index below 1 means that no range is set; a range already chosen is kept when the
  // panel is opened again.
  if (gTileRandomizer.first < 1) SetRandomizerDefaults();
  gReturnScreen = kWindowMap;
  OpenMultiPurposePanel(MultiPurposePage::RandomizeTiles, {40, 100, 260, 320});
  InvalidateWindow(kWindowMultiPurpose);
}

void DrawHexArtEditor() {
  // The lists show every tile there is, from the tiles loaded. Entering TILE mode loaded them all, but a reload of the
  // map's art since then (a scenario loaded, the weather display changed) keeps only those that the map uses.
  LoadAllTileArt();
  // Made anew for each draw, so the layout follows the current screen size.
  const Column column;
  AddTabRow(column);
  AddTabContents(column);
  if (gDeveloperMode && gHexArtTab != HexArtTab::Alpha) AddReplaceButtons(column);
  // The scrolled list begins at kListTop and ends 40 pixels above the bottom. Tabs, headings and
  // side selectors are added as unscrolled elements and must fit above that top edge.
  SetScrollArea(kScrollVertical, column.left, kListTop, column.FromRight(6), column.height - 40);
}

}  // namespace qv

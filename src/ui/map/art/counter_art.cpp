/*
 * Loads the pictures of counters and map symbols and stores their slots in gCounterArt,
 * gRoutedArt, gDropShadowArt and gHexSymbols. LoadCounterArt runs the loaders one after another
 * and moves the progress bar between them. Most of them cut a sheet with ArtSheet and give its
 * cells fixed ids near the sheet's own, so a new sheet or a longer run needs a range of ids that
 * no other uses. ZoomFile links the number in a file name to the counter size that indexes the
 * tables.
 */
#include "ui/map/art/counter_art.h"

#include <array>
#include <span>
#include <string_view>

#include "engine/text/format.h"
#include "game/data/sides.h"
#include "game/state/preferences.h"
#include "ui/map/art/art_sheet.h"
#include "ui/map/terrain/tile_art.h"
#include "ui/shell/splash.h"

namespace qv {
namespace {

// Art that depends on the zoom comes in files that end in "-z01", for the nearest, to "-z05".
struct ZoomFile {
  int number;
  CounterSize size;
  int hexWidth;

  // Counted from 0, for spacing ids and for finding the neighbour in kAllZooms.
  constexpr int Index() const { return number - 1; }
  constexpr Size Cell() const { return {hexWidth, hexWidth}; }
  std::u16string Name(std::u16string_view stem) const { return Format(u"%s-z0%d.tga", stem, number); }
};
// Must run from nearest to farthest with no number left out: kSymbolZooms takes the first four,
// and LoadDepotSymbols uses Index() + 1 as a position in this table.
constexpr ZoomFile kAllZooms[] = {
    {1, kCounter44, 60}, {2, kCounter36, 50}, {3, kCounter28, 40}, {4, kCounter18, 20}, {5, kCounter9, 10}};
// Most symbols are not shown at the farthest zoom.
constexpr std::span<const ZoomFile> kSymbolZooms(kAllZooms, 4);
constexpr ZoomFile kBadgeZooms[] = {{1, kCounter44, 24}, {2, kCounter36, 24}, {3, kCounter28, 16}, {4, kCounter18, 8}};

constexpr int kFirstCell = 10;  // the ids of a sheet's cells begin this far behind its own
// The table entries, and the ids, set aside for one line of a counter sheet. It may not be less
// than the longest line, which has 28 cells.
constexpr int kGroupEntries = 30;
constexpr int kStatusFrameCount = 9;

struct CounterSheet {
  CounterSize size;
  int nominalWidth;  // in the names of the files
  int id;
  Size cell;
  int gap;
  // Given separately because it is not always cell height plus gap: the 44-pixel sheet has a gap
  // of 4 but a pitch of 47.
  int linePitch;
  int strokesNominalWidth;
  Size strokeCell;
};
// A sheet uses ids up to 268 above its own, the last being those of its strokes, so sheets need to
// be at least that far apart.
constexpr CounterSheet kCounterSheets[] = {
    {kCounter44, 44, 15000, {44, 44}, 4, 47, 44, {50, 50}},  //
    {kCounter36, 36, 15300, {36, 36}, 4, 39, 36, {42, 42}},  //
    {kCounter28, 28, 15600, {28, 28}, 4, 31, 28, {34, 34}},  //
    {kCounter18, 18, 15900, {19, 18}, 4, 22, 18, {25, 24}},  //
    {kCounter9, 9, 16200, {9, 9}, 4, 14, 10, {13, 13}},      //
    {kCounter76, 76, 17100, {76, 76}, 8, 84, 76, {82, 82}},
};

void LoadRoutedMarks() {
  gRoutedArt[kCounter44] = LoadArt(u"//units//Routed44x44.tga", 15001);
  gRoutedArt[kCounter36] = LoadArt(u"//units//Routed36x36.tga", 15002);
  gRoutedArt[kCounter28] = LoadArt(u"//units//Routed28x28.tga", 15003);
  // The entry just before kCounter18 shares this picture, as no file is loaded for it here.
  gRoutedArt[kCounter18 - 1] = gRoutedArt[kCounter18] = LoadArt(u"//units//Routed18x18.tga", 15004);
  gRoutedArt[kCounter76] = LoadArt(u"//units//Routed76x76.tga");
}

void LoadDropShadows() {
  constexpr int kSheetId = 18000;
  constexpr Rect kCells[] = {{0, 0, 64, 65},     {64, 0, 128, 65},    {128, 0, 192, 65}, {0, 65, 65, 130},
                             {69, 65, 134, 130}, {135, 65, 196, 130}, {0, 130, 98, 228}};
  const ArtSheet sheet(u"//units//CounterDropShadows.tga", kSheetId);
  for (int index = 0; const Rect& cell : kCells) {
    // The shadows differ in size, so each is cut as a run of one cell. They take the ids 18010 to
    // 18016.
    sheet.CutInto({&gDropShadowArt[index], 1},
                  {kSheetId + kFirstCell + index, 1, {cell.Width(), cell.Height()}, {cell.left, cell.top}});
    ++index;
  }
}

void LoadCounterSheet(const CounterSheet& layout) {
  // The smallest counters have no room for the special symbols, nor for a second style.
  const bool smallest = layout.size == kCounter9;
  const std::array cellsOfLine = {28, 23, smallest ? 8 : 25, 8, 3, 5, 12};
  const std::u16string_view style = gPreferences.nonNatoSymbols != 0 && !smallest ? u"NN_" : u"";
  const ArtSheet sheet(Format(u"//units//%sCounter%dx%d.tga", style, layout.nominalWidth, layout.nominalWidth),
                       layout.id, layout.gap);
  const std::span<int> entries(gCounterArt[layout.size]);
  for (int line = 0; line < std::ssize(cellsOfLine); ++line) {
    const int first = kGroupEntries * line;
    sheet.CutInto(entries.subspan(first, kGroupEntries),
                  {layout.id + kFirstCell + first, cellsOfLine[line], layout.cell, {0, line * layout.linePitch}});
  }

  const int strokesId = layout.id + 250;
  // The span reaches to the end of the table, so whatever lies behind the nine frames is set to 0.
  // Entries added there would have to be loaded after this.
  ArtSheet(Format(u"//units//Strokes%dx%d.tga", layout.strokesNominalWidth, layout.strokesNominalWidth), strokesId, 4)
      .CutInto(entries.subspan(kStatusFrames), {strokesId + kFirstCell, kStatusFrameCount, layout.strokeCell});
}

// The files of a set take ids `idStep` apart.
template <int Cells>
void LoadHexSymbolSet(std::u16string_view name, PerSize<Array<int, Cells>>& table, int firstId,
                      std::span<const ZoomFile> zooms = kSymbolZooms, int idStep = 20) {
  for (const ZoomFile& zoom : zooms) {
    // The third zoom of BattleSites has id 16940 and cells from 16950 on. With a step of 20, a set
    // of more than 10 cells would run into the id of the next file.
    const int id = firstId + idStep * zoom.Index();
    ArtSheet(zoom.Name(Format(u"//units//%s", name)), id)
        .CutInto(table[zoom.size], {id + kFirstCell, Cells, zoom.Cell()});
  }
}

void LoadHexSymbolSets() {
  LoadHexSymbolSet(u"BattleSites", gHexSymbols.battleSites, 16900, kAllZooms);
  LoadHexSymbolSet(u"RailStatus", gHexSymbols.railStatus, 20000);
  LoadHexSymbolSet(u"MovePoints", gHexSymbols.movePoints, 20100);
  LoadHexSymbolSet(u"PortCapacity", gHexSymbols.portCapacity, 20200);
  LoadHexSymbolSet(u"RailyardCapacity", gHexSymbols.railyardCapacity, 20300);
  LoadHexSymbolSet(u"AirGroups", gHexSymbols.airGroups, 20400);
  LoadHexSymbolSet(u"FlakIntensity", gHexSymbols.flak, 20600);
  LoadHexSymbolSet(u"Attacks", gHexSymbols.attacks, 21000, kAllZooms);
  LoadHexSymbolSet(u"cprep-fatigue-delay", gHexSymbols.prepFatigueDelay, 21500, kBadgeZooms);
  LoadHexSymbolSet(u"InterdictionLevels", gHexSymbols.interdiction, 83100, kSymbolZooms, 100);
  // One sheet serves all zooms here, so its slots are not kept by size.
  ArtSheet(u"//units//AttacksPossible.tga", 21100).CutInto(gHexSymbols.attacksPossible, {21110, 3, {64, 64}});
}

// A depot's symbol is that of the next nearer zoom, so that it shows at the farthest too.
void LoadDepotSymbols() {
  // The 60-pixel file goes to kCounter36 and the 20-pixel one to kCounter9. That leaves kCounter44
  // without a symbol of its own, so it takes a copy of kCounter36 after the loop.
  for (const ZoomFile& zoom : kSymbolZooms) {
    const CounterSize shownWith = kAllZooms[zoom.Index() + 1].size;
    ArtSheet(zoom.Name(u"//units//depotlevel"), 83400 + zoom.Index())
        .CutInto(gHexSymbols.depots[shownWith], {82810 + 10 * zoom.Index(), 8, zoom.Cell(), {}, 2 * zoom.hexWidth});
  }
  gHexSymbols.depots[kCounter44] = gHexSymbols.depots[kCounter36];
}

void LoadPortSymbols() {
  for (const ZoomFile& zoom : kSymbolZooms) {
    // The order within an entry is plain, "-imp", "-exp". These pictures are loaded whole and ask
    // for no id.
    gHexSymbols.ports[zoom.size] = {LoadArt(zoom.Name(u"//Tiles//PORT//PortSymbol")),
                                    LoadArt(zoom.Name(u"//Tiles//PORT//PortSymbol-imp")),
                                    LoadArt(zoom.Name(u"//Tiles//PORT//PortSymbol-exp"))};
  }
  // Cut without a table: the nine buttons are reached by their ids, 86910 to 86918.
  ArtSheet(u"//gui//port type buttons.tga", 86901).Cut({86910, 9, {25, 25}, {}, 225});
}

void LoadFactorySymbols() {
  constexpr std::u16string_view kNames[] = {u"FAC_AFV", u"FAC_AIR", u"FAC_PORT",      u"FAC_RAILYARD", u"FAC_MANPOWER",
                                            u"FAC_RES", u"FAC_OIL", u"FAC_FUEL",      u"FAC_HI",       u"FAC_VEH",
                                            u"FAC_ARM", u"FAC_VW",  u"FAC_VW_LAUNCH", u"FAC_UB"};
  // The position of a name is both its index in the table and its offset in the ids: FAC_AIR, at
  // 1, gets 200092, 200192 and 200292. A new name belongs at the end, or the kinds after it change
  // their pictures.
  for (int kind = 0; const std::u16string_view name : kNames) {
    gHexSymbols.factories[kind] = {LoadArt(Format(u"//Tiles//FACTORY//%s.tga", name), 200091 + kind),
                                   LoadArt(Format(u"//Tiles//FACTORY//%s_DAM.tga", name), 200191 + kind),
                                   LoadArt(Format(u"//Tiles//FACTORY//%s_HDAM.tga", name), 200291 + kind)};
    ++kind;
  }
  ArtSheet(u"//Gui//FactoryButton.tga", 200400).Cut({200410, 6, {32, 32}, {}, 96});
}

void LoadFortLevels() {
  for (const ZoomFile& zoom : kSymbolZooms) {
    const int id = 22000 + 100 * zoom.Index();
    const ArtSheet sheet(zoom.Name(u"//units//FortLevels"), id);
    for (const Side side : kPlayingSides) {
      // kSideAxis has the top line, and each higher side number lies one hex width further down.
      // Ten ids a side leave room for the six levels.
      sheet.CutInto(gHexSymbols.fortLevels[zoom.size][side],
                    {id + 10 * side, 6, zoom.Cell(), {0, (side - kSideAxis) * zoom.hexWidth}});
    }
  }
}

void LoadStrengthBars() {
  const ArtSheet sheet(u"//units//strenghtbars-z01.tga", 82900);
  sheet.Cut({82910, 4, {60, 5}, {0, 10}}).Cut({82914, 4, {60, 5}, {0, 45}});
  // Height grows by one pixel with each listed level, not with the level's number: levels 1, 2, 4,
  // 5 and 6 get bars 1 to 5 pixels high. Level 3 gets none.
  for (int height = 1; const int zoomLevel : {1, 2, 4, 5, 6}) {
    sheet.Cut({BarSegmentImage(0, zoomLevel), 4, {60, height++}, {0, 20}});
  }
}

void LoadTransportMarks() {
  for (const ZoomFile& zoom : kSymbolZooms) {
    gHexSymbols.onTrain[zoom.size] = LoadArt(zoom.Name(u"//Units//EntrainedStatus"), 20505 - zoom.size);
    gHexSymbols.onShips[zoom.size] = LoadArt(zoom.Name(u"//Units//onShipStatus"), 20515 - zoom.size);
  }
}

void LoadAirfieldSymbols() {
  constexpr int kLooks = 8;
  for (const ZoomFile& zoom : kSymbolZooms) {
    const int id = 82400 + 30 * zoom.Index();
    const ArtSheet sheet(zoom.Name(u"//Units//Airfields"), id);
    for (int line = 0; auto& looks : gHexSymbols.airfields[zoom.size]) {
      // Cells begin right behind the sheet's id, not kFirstCell behind it. With 30 ids a zoom,
      // three lines of eight fit; a fourth would reach into the next zoom's ids.
      sheet.CutInto(looks, {id + 1 + kLooks * line, kLooks, zoom.Cell(), {0, line * zoom.hexWidth}});
      ++line;
    }
  }
}

void LoadVictorySymbols() {
  gHexSymbols.scorePoints = LoadArt(u"gui/scorepoints.tga", 25099);
  // The cells take 25091 to 25093, just below the sheet's own 25094, so a fourth would collide
  // with it.
  ArtSheet(u"gui/objectives-01.tga", 25094).CutInto(gHexSymbols.objectives, {25091, 3, {110, 110}, {}, 331});
}

}  // namespace

void LoadCounterArt() {
  LoadRoutedMarks();
  LoadDropShadows();
  for (const CounterSheet& sheet : kCounterSheets) {
    LoadCounterSheet(sheet);
    DrawProgressBar();
  }
  // Each loader is followed by one step of the progress bar, which with the six counter sheets
  // makes 16 steps. Adding a loader adds a step.
  for (const auto load :
       {LoadHexSymbolSets, LoadDepotSymbols, LoadFixedTileArt, LoadPortSymbols, LoadFactorySymbols, LoadFortLevels,
        LoadStrengthBars, LoadTransportMarks, LoadAirfieldSymbols, LoadVictorySymbols}) {
    load();
    DrawProgressBar();
  }
}

}  // namespace qv

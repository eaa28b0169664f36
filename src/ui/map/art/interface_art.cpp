/*
 * Loads the pictures of the interface under fixed image ids, mostly by cutting sheets into runs of
 * consecutive ids. `LoadInterfaceArt` runs the loaders one after the other, moves the progress bar
 * on after each, and last installs the drop-down hooks. Scroll bars stand apart: `LoadScrollerArt`
 * cuts their sheets once, and `ApplyScrollerArt` later looks the pieces up by the same id formulas
 * and puts their slots into a style. Because other code finds a picture by its id alone, the first
 * id and the count of each run must stay in step with the ids that code asks for.
 */
#include "ui/map/art/interface_art.h"

#include <string_view>

#include "engine/gfx/images.h"
#include "engine/gui/drop_down.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "ui/image_ids.h"
#include "ui/map/art/art_sheet.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/art/counter_frames.h"
#include "ui/shell/splash.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kRuled = 1;  // the gap of a sheet with a line between its cells
constexpr Size kToolbarCell{41, 41};

// Where each side has a file, "-WH" ends the name of the Axis one and "-SOV" that of the Soviet one.
std::u16string SideFile(std::u16string_view format, Side side) {
  // The format needs one %s for the ending. Any side but the Soviet one gets the Axis file.
  return Format(format, side == kSideSoviet ? u"-SOV" : u"-WH");
}

void LoadChips() {
  // The name is a part of the file's name and not a text to show, so it has to keep the file's
  // spelling, as in "Lybia" or "NL", even where the nation's constant is spelled otherwise.
  struct Chip {
    NationId nation;
    std::u16string_view name;
  };
  constexpr Chip kChips[] = {{kNationGermany, u"German"},
                             {kNationFinland, u"Finland"},
                             {kNationItaly, u"Italy"},
                             {kNationRumania, u"Romania"},
                             {kNationHungary, u"Hungary"},
                             {kNationSlovakia, u"Slovakia"},
                             {kNationBulgaria, u"Bulgaria"},
                             {kNationCzech, u"Czech"},
                             {kNationBelgium, u"Belgium"},
                             {kNationNetherlands, u"NL"},
                             {kNationPoland, u"Poland"},
                             {kNationSovietUnion, u"Russia"},
                             {kNationUsa, u"USA"},
                             {kNationBritain, u"UK"},
                             {kNationGreece, u"Greece"},
                             {kNationNorway, u"Norway"},
                             {kNationYugoslavia, u"Yugoslavia"},
                             {kNationCanada, u"Canada"},
                             {kNationIndia, u"India"},
                             {kNationAustralia, u"Australia"},
                             {kNationFreeFrench, u"Free French"},
                             {kNationSouthAfrica, u"South Africa"},
                             {kNationAlliedItaly, u"WA Italy"},
                             {kNationBrazil, u"Brazil"},
                             {kNationCommonwealth, u"CW"},
                             {kNationFrance, u"France"},
                             {kNationNewZealand, u"NZ"},
                             {kNationMorocco, u"Morocco"},
                             {kNationDenmark, u"Denmark"},
                             {kNationVichyFrance, u"Vichy"},
                             {kNationSweden, u"Sweden"},
                             {kNationIreland, u"Ireland"},
                             {kNationIceland, u"Iceland"},
                             {kNationLuxembourg, u"Lux"},
                             {kNationSwitzerland, u"Swiss"},
                             {kNationAndorra, u"Andorra"},
                             {kNationAlbania, u"Albania"},
                             {kNationTurkey, u"Turkey"},
                             {kNationPortugal, u"Portugal"},
                             {kNationSpain, u"Spain"},
                             {kNationIraq, u"Iraq"},
                             {kNationAlgeria, u"Algeria"},
                             {kNationTunisia, u"Tunisia"},
                             {kNationLibya, u"Lybia"},
                             {kNationEgypt, u"Egypt"},
                             {kNationSyria, u"Syria"},
                             {kNationLebanon, u"Lebanon"},
                             {kNationTransjordan, u"Transjordan"},
                             {kNationPalestine, u"Palestine"},
                             {kNationSaudiArabia, u"Saudi"},
                             {kNationKuwait, u"Kuwait"},
                             {kNationIran, u"Iran"},
                             {kNationCyprus, u"Cyprus"}};
  for (const auto& [nation, name] : kChips) LoadArt(Format(u"//Gui//%s Chip.tga", name), NationChipImage(nation));

  // The same two files are loaded again under ids of their own, so a side's chip can be found
  // without going through a nation.
  LoadArt(u"//Gui//German Chip.tga", SideChipImage(kSideAxis));
  LoadArt(u"//Gui//Russia Chip.tga", SideChipImage(kSideSoviet));
  LoadArt(u"//Gui//grey_circle.bmp", SideCircleImage(kSideAxis));
  LoadArt(u"//Gui//red_circle.bmp", SideCircleImage(kSideSoviet));
}

void LoadExitButtons() {
  for (const Side side : kPlayingSides) {
    // Each start is the one before plus the height of that row and 1 pixel: two rows of 50 put the
    // next ones at 51 and 102, and a row of 30 puts the fourth at 133.
    ArtSheet(SideFile(u"//gui//ExitButtons%s.bmp", side), ImageOfSide(side, 5000, 5050))
        .Cut({LargeExitImage(side), 5, {50, 50}})
        .Cut({LargeConfirmImage(side), 5, {50, 50}, {0, 51}})
        .Cut({ExitImage(side), 5, {30, 30}, {0, 102}})
        .Cut({ConfirmImage(side), 5, {30, 30}, {0, 133}})
        .Cut({MetricsImage(side), 5, {16, 16}, {0, 257}});
  }
}

void LoadPanelArt() {
  LoadArt(u"//gui//buttonOutline.bmp", 3909);
  LoadArt(u"//gui//buttonTypeColor.bmp", 3909);
  LoadArt(u"gui/anchor.tga", 25098);
  for (const Side side : kPlayingSides) {
    // Picks the id of the side at hand. The two runs of a sheet must not meet: the 276 toolbar
    // cells from 25100 end at 25375, short of the Soviet ones at 25500.
    const auto id = [side](int axis, int soviet) { return ImageOfSide(side, axis, soviet); };
    LoadArt(SideFile(u"gui/InfoPanel%s.bmp", side), id(25001, 25002));
    LoadArt(SideFile(u"gui/TabbedBG%s.bmp", side), id(25003, 25004));
    ArtSheet(SideFile(u"gui/TabbedButtons%s.bmp", side), id(25005, 25006), kRuled)
        .Cut({TopBarHeaderImage(side, 0, false), 36, {160, 35}, {}, 965});
    ArtSheet(SideFile(u"gui/GuiButtons%s.tga", side), id(25007, 25008), kRuled)
        .Cut({id(25100, 25500), 276, kToolbarCell, {}, 209});
    ArtSheet(SideFile(u"gui/SoftFactorButtons%s.tga", side), id(28001, 28100), kRuled)
        .Cut({id(28010, 28110), 48, kToolbarCell});
    ArtSheet(SideFile(u"gui/NewButtons%s.tga", side), id(27001, 27498), kRuled)
        .Cut({id(27100, 27500), 258, kToolbarCell});
  }
}

// Whole pictures, in a button's five looks.
void LoadUnitRowArt() {
  // Each family has three files for five looks, as looks 1 and 3 share the "O" file and looks 2
  // and 4 the "D" file. Families begin 10 ids apart, so "" takes 13001 to 13005 and "1S" takes
  // 13031 to 13035.
  for (int id = 13001; const std::u16string_view family : {u"", u"S", u"1", u"1S"}) {
    for (int look = 0; const std::u16string_view suffix : {u"", u"O", u"D", u"O", u"D"}) {
      LoadArt(Format(u"//Gui//unitBox%s%s.bmp", family, suffix), id + look++);
    }
    id += 10;
  }
}

void LoadUnitBoxArt() {
  for (const Side side : kPlayingSides) {
    const ArtSheet commands(SideFile(u"gui/UnitStatus%s.tga", side), 45001, kRuled);
    for (int line = 0; line < 12; ++line) {
      commands.Cut({ImageOfSide(side, 45010, 45210) + 10 * line, 8, {77, 14}, {0, 15 * line}, 623});
    }
  }
  ArtSheet(u"gui/unitBox1Blank.bmp", 30005, kRuled).Cut({UnitBoxImage(kSideAxis, false), 6, {200, 200}, {}, 1205});
  ArtSheet(u"gui/UnitBox1SBlank.bmp", 30006, kRuled).Cut({30120, 6, {200, 32}});
  ArtSheet(u"gui/UnitBoxBlank.bmp", 30007, kRuled).Cut({UnitBoxImage(kSideSoviet, false), 6, {200, 200}});
  ArtSheet(u"gui/UnitBoxSBlank.bmp", 30008, kRuled).Cut({30160, 6, {200, 32}});
  ArtSheet(u"gui/HQUnitNumbers.tga", 30891).Cut({kMenImage, 3, {32, 16}, {}, 98});
  ArtSheet(u"gui/HQUnitPoints.tga", 30892).Cut({kCommandPointsImage, 8, {35, 14}, {}, 279});
  ArtSheet(u"gui/SuppFuelAmmo.tga", 30893).Cut({kSuppliesImage, 5, {29, 16}, {}, 150});
  ArtSheet(u"gui/ACUnitNumbers.tga", 30894).Cut({kFightersImage, 4, {32, 16}, {}, 128});
}

// Each run is placed by the id of its first key, F1 or A, and the rest follow by count. The cells
// on the sheets must therefore be in the order of the keys, or a button would show another key's
// glyph.
void LoadSymbolButtonArt() {
  constexpr Size kGlyph{18, 17};
  ArtSheet(u"//gui//TRIANGLESX12.tga", 88004).Cut({88500, 12, kGlyph});
  ArtSheet(u"//gui//TRIANGLES-upsidedownX12.tga", 88005).Cut({FunctionKeyGlyphImage(1), 12, kGlyph});
  ArtSheet(u"//gui//TRIANGLESX26.tga", 88006).Cut({KeyGlyphImage('A'), 26, kGlyph});
  ArtSheet(u"//gui//CIRCLESX26.tga", 88007).Cut({CtrlKeyGlyphImage('A'), 26, kGlyph});
  ArtSheet(u"//gui//SQUARESX26.tga", 88008).Cut({ShiftKeyGlyphImage('A'), 26, kGlyph});
}

void LoadGuiButtonArt() {
  ArtSheet(u"gui/buttonBase-1-frames.tga", 89002, kRuled).Cut({kToolbarFrameImage, 6, kToolbarCell, {}, 209});
  ArtSheet(u"gui/buttonBase-1.tga", 89001, kRuled).Cut({kToolbarBaseImage, 6, kToolbarCell});
  ArtSheet(u"gui/buttonIcons-1s.tga", 89003, kRuled).Cut({89100, 50, kToolbarCell, {}, 42});
  ArtSheet(u"gui/buttonIcons-2s.tga", 89005, kRuled).Cut({89300, 52, kToolbarCell});
  ArtSheet(u"gui/buttonIcons-3s.tga", 89006, kRuled).Cut({89500, 10, kToolbarCell});
  ArtSheet(u"gui/buildButtonBase-1.tga", 89004, kRuled).Cut({kBuildDepotImage, 6, {24, 25}, {}, 150});
}

void LoadMapButtonArt() {
  ArtSheet(u"gui/Depot Type Buttons.tga", 2000009, kRuled).Cut({DepotButtonImage(kSideAxis), 4, {24, 24}, {}, 100});
  ArtSheet(u"gui/City Button Top.tga", 2000008, kRuled).Cut({kCityButtonImage, 3, {136, 21}, {}, 410});
  // One sheet for each size of air base. Size 1 has sheet 2000002 and cells from 2000020, size 2
  // has 2000004 and 2000050, size 3 has 2000006 and 2000080. The 28 cells fit in the 30 ids
  // between the starts, and no cell reaches the next sheet's run.
  for (const int size : {1, 2, 3}) {
    ArtSheet(Format(u"gui/airfield type buttons 0%d.tga", size), 2000000 + 2 * size, kRuled)
        .Cut({1999990 + 30 * size, 28, {24, 24}, {}, 100});
  }
  ArtSheet(u"gui/JumpMapButton.tga", 87001)
      .Cut({TheaterBoxButtonImage(1, BoxButtonLook::Normal), 72, {22, 22}, {}, 140});
  ArtSheet(u"//gui//SoftFactor22x22.tga", 87005).Cut({TheaterBoxStatusImage(0), 5, {22, 9}});
  LoadArt(u"//Gui//new-game-event-2a.tga", kNewEventsImage);
  LoadArt(u"//Gui//new-game-event-2text.tga", kNewEventsBlinkImage);
}

void LoadTabs() {
  for (const Side side : kPlayingSides) {
    // The Axis files have no ending here, unlike those that `SideFile` names, so the name is put
    // together in place.
    const std::u16string_view suffix = side == kSideSoviet ? u"-SOV" : u"";
    LoadArt(Format(u"//gui//Tab-line%s.bmp", suffix), TabLineImage(side));
    for (const bool current : {false, true}) {
      ArtSheet(Format(u"//gui//Tab-%s%s.bmp", current ? u"active" : u"inactive", suffix),
               ImageOfSide(side, 80000, 80200))
          .Cut({TabImage(side, TabPiece::Left, current), 1, {12, 24}})
          .Cut({TabImage(side, TabPiece::Middle, current), 1, {12, 24}, {13, 0}})
          .Cut({TabImage(side, TabPiece::Right, current), 1, {12, 24}, {26, 0}});
    }
  }
}

void LoadListControls() {
  ArtSheet(u"//Gui//expandIcon.tga", 5300)
      .Cut({kGroupOpenImage, 10, {20, 20}, {}, 100})
      .Cut({kColumnFilteredImage, 10, {20, 20}, {0, 40}, 100})
      .Cut({kSortDescendingImage, 2, {20, 20}, {0, 80}, 40});
  for (const Side side : kPlayingSides) {
    const ArtSheet switches(SideFile(u"gui/RadioButtons%s.bmp", side), ImageOfSide(side, 49000, 49050), kRuled);
    // The four kinds of switch are 10 ids and 19 pixels apart, which is a cell of 18 and its rule.
    // The last one starts at y 57 and at 30 past the first id.
    for (int line = 0; line < 4; ++line)
      switches.Cut({RadioImage(side, false) + 10 * line, 5, {18, 18}, {0, 19 * line}});
  }
}

void LoadMenuArt() {
  LoadArt(u"gui/mainmenu.bmp", kMainMenuBackgroundImage);
  // The groups have cells of different sizes, so each gives its own start, and the ids follow
  // their use and not their place on the sheet. A change in the height of one group moves the
  // start of all those below it.
  ArtSheet(u"gui/gameopt-buttons.bmp", 9002, kRuled)
      .Cut({kOptionLessImage, 5, {17, 17}})
      .Cut({kOptionMoreImage, 5, {17, 17}, {0, 18}})
      .Cut({kOptionActionImage, 5, {18, 18}, {0, 36}})
      .Cut({9030, 1, {22, 22}, {0, 74}})
      .Cut({kOptionValueBoxImage, 1, {96, 22}, {23, 74}})
      .Cut({9035, 5, {100, 24}, {0, 97}})
      .Cut({9040, 5, {97, 20}, {0, 172}})
      .Cut({kOptionOffImage, 6, {18, 18}, {0, 55}});
  ArtSheet(u"gui/mainmenu_but.bmp", 12001, kRuled)
      .Cut({12050, 5, {248, 59}})
      .Cut({12040, 5, {56, 59}, {249, 60}})
      .Cut({12030, 5, {15, 120}, {0, 60}});

  const auto loadOnce = [](std::u16string_view file, int id) { LoadImageFile(file, id, kMagentaKey, true); };
  loadOnce(u"gui/humop.tga", kHumanPlayerImage);
  loadOnce(u"gui/compop.tga", kComputerPlayerImage);
  loadOnce(u"gui/humop-ge.tga", SidePlayerImage(kSideAxis));
  loadOnce(u"gui/humop-su.tga", SidePlayerImage(kSideSoviet));
}

// The last two runs have no ids to spare: five cells from 19540 end at 19544 and the next run
// starts at 19545, so a sixth cell would take an id of the other run. The black icons end at
// 19575, below the frames that start at 19600.
void LoadAirOperationalGroupIcons() {
  ArtSheet(u"//Gui//AOG-icons-white.tga", 19500)
      .Cut({19510, 6, {20, 20}})
      .Cut({19520, 5, {20, 20}, {0, 20}})
      .Cut({19530, 3, {20, 20}, {0, 40}})
      .Cut({19540, 5, {35, 11}, {0, 60}})
      .Cut({19545, 5, {35, 11}, {0, 71}});
  ArtSheet(u"//Gui//AOG-icons-black.tga", 19560).Cut({19570, 6, {20, 20}});
}

// This and the next function are kept as hooks and read the side when they are called, so a menu
// follows a change of side without loading anything again.
void DrawDropDownFrame(const Rect& list) { DrawPopupFrameStyled(list.Grown(-5, -5), gGame.side, FrameShade::Normal); }

void SetDropDownColours(DropDownMenu& menu) {
  menu.hoverColor = 0x66AAAAAA;
  menu.selectedColor = GuiSideColor(gGame.side == kSideSoviet ? kSovietButtonColor : kAxisButtonColor);
}

// A scroll bar has two lines of its side's sheet: the caps and the track, then the three pieces of the thumb.
constexpr int ScrollerSheetId(Side side) { return ImageOfSide(side, 48000, 48100); }
// Ids run from the sheet's own: the Axis vertical bar has its caps and track at 48001 to 48003 and
// its thumb at 48005 to 48007. The horizontal one is 10 further on, and the Soviet ones 100, so
// the Soviet horizontal thumb starts at 48115.
constexpr int ScrollerCapsId(Side side, ScrollAxes axis) {
  return ScrollerSheetId(side) + (axis == kScrollHorizontal ? 11 : 1);
}
constexpr int ScrollerThumbId(Side side, ScrollAxes axis) { return ScrollerCapsId(side, axis) + 4; }

}  // namespace

void LoadInterfaceArt() {
  // The list holds plain function pointers of one type, so a new loader must take no arguments and
  // return nothing like the others. One that is left out here is neither run nor counted by the
  // progress bar.
  for (const auto load : {LoadPopupFrameArt, LoadChips, LoadExitButtons, LoadCounterArt, LoadPanelArt, LoadUnitRowArt,
                          LoadUnitBoxArt, LoadSymbolButtonArt, LoadGuiButtonArt, LoadMapButtonArt, LoadTabs,
                          LoadListControls, LoadMenuArt, LoadAirOperationalGroupIcons, BuildButtonArtSets}) {
    load();
    DrawProgressBar();
  }
  gDropDownHooks = {DrawDropDownFrame, SetDropDownColours};
}

void LoadScrollerArt() {
  // The Axis sheet stands for the whole set: once it has a slot, a further call does nothing, so
  // every caller may ask for the art before using it.
  if (ImageSlotById(ScrollerSheetId(kSideAxis)) > 0) return;
  for (const Side side : kPlayingSides) {
    const ArtSheet sheet(side == kSideSoviet ? u"gui/scrollerBar_sm2-sov.bmp" : u"gui/scrollerbar_sm2.bmp",
                         ScrollerSheetId(side), kRuled);
    // Each axis has two lines of 11 pixels, a cell of 10 and its rule. The vertical bar is cut at
    // y 0 and 11, the horizontal one at 22 and 33.
    for (int y = 0; const ScrollAxes axis : {kScrollVertical, kScrollHorizontal}) {
      sheet.Cut({ScrollerCapsId(side, axis), 3, {10, 10}, {0, y}, 34})
          .Cut({ScrollerThumbId(side, axis), 3, {10, 10}, {0, y + 11}, 34});
      y += 22;
    }
  }
}

// Looks up slots and loads nothing, so `LoadScrollerArt` has to come first. The style gets slots
// and not ids, which is why it must be applied again if the side or the axis of the bar changes.
void ApplyScrollerArt(ScrollBarStyle& style, Side side, ScrollAxes axis) {
  const int caps = ScrollerCapsId(side, axis);
  const int thumb = ScrollerThumbId(side, axis);
  // The offsets follow the cells on the sheet from left to right: top cap, bottom cap, track. For
  // a horizontal bar the same fields hold the pieces of its own lines.
  style.topCapImage = ImageSlotById(caps);
  style.bottomCapImage = ImageSlotById(caps + 1);
  style.trackImage = ImageSlotById(caps + 2);
  style.thumbTopImage = ImageSlotById(thumb);
  style.thumbMiddleImage = ImageSlotById(thumb + 1);
  style.thumbBottomImage = ImageSlotById(thumb + 2);
  style.usesImages = true;
  style.trackColor = side == kSideSoviet ? GC_SCROLL_BAR_SU : GC_SCROLL_BAR_AX;
  style.thumbColor = side == kSideSoviet ? GC_SCROLL_SLIDER_SU : GC_SCROLL_SLIDER_AX;
}

}  // namespace qv

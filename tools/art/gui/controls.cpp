// Buttons, switches, tabs and scroll bars of the menus and screens. src/ui/image_ids.h says what their cells are for.
#include "art/families.h"
#include "art/gui/style.h"

namespace qv::art {
namespace {

// The painter is called after this function has returned, so it holds copies of the arguments. The
// margin comes off every side: a cell of 50 with a margin of 4 bears a button of 42.
CellPainter Buttons(Pictogram pictogram, Skin skin, double share = 0.7, double margin = 0) {
  return [=](Canvas& cell, Box box, int index) {
    PaintButton(cell, box.Inset(margin), pictogram, skin, ButtonLook(index), share);
  };
}

// For buttons that the game writes a caption on.
void PaintCaptionPlate(Canvas& cell, Box box, int index) { PaintPlate(cell, box, Skin::Menu, ButtonLook(index)); }

// The rim is one pixel wide and centred 1.5 inside the edge, so a pixel of the dark fill stays
// around it. Its radius shrinks by the same 1.5, which keeps the two corners concentric.
void PaintWell(Canvas& canvas, Box box, Colour rim, double radius) {
  canvas.RoundRect(box, radius).Fill(Paint("edge")).RoundRect(box.Inset(1.5), radius - 1.5).Stroke(rim, 1);
}

void PaintSwitchWell(Canvas& cell, Box box, Skin skin, Look look, double radius) {
  const Colour accent = Paint("accent", skin);
  // Hovering outranks being on, and the next line lets a disabled look outrank both. A switch that
  // is on has the full accent, one that is off only a tint of it.
  const Colour rim = look.hovered ? Lighter(accent, 0.5) : Mix(Paint("dim"), accent, look.on ? 1 : 0.3);
  PaintWell(cell, box, look.disabled ? Darker(Paint("dim"), 0.45) : rim, radius);
}

void PaintCheckBox(Canvas& cell, Box box, Skin skin, Look look) {
  PaintSwitchWell(cell, box, skin, look, 3.5);
  if (!look.on) return;
  // The tick's points and thickness are shares of the box, so it grows with it: a box of 16 gets a
  // line of 2.
  cell.Polyline({box.At(0.27, 0.52), box.At(0.43, 0.69), box.At(0.74, 0.31)}).Stroke(InkOf(look), box.width / 8);
}

void PaintRadioButton(Canvas& cell, Box box, Skin skin, Look look) {
  // Half the width as the corner radius turns the square well into a circle.
  PaintSwitchWell(cell, box, skin, look, box.width / 2);
  if (look.on) cell.Circle(box.Centre(), box.width / 4.5).Fill(InkOf(look));
}

Canvas Switches(Skin side) {
  return Sheet({20, 18, 18, 1, 5}, [side](Canvas& cell, Box box, int index) {
    // Rows of five alternate, starting with radio buttons. Index 7 is in row 1, so it is a check
    // box, with look 2.
    const bool radio = index / 5 % 2 == 0;
    (radio ? PaintRadioButton : PaintCheckBox)(cell, box.Inset(1), side, SwitchLook(index % 5));
  });
}

// Every row is placed by its own offset, and these have to stay where the game cuts the sheet. The
// 30-pixel rows end at 163, the space down to 257 stays empty, and the last row ends at the
// sheet's height, 257 + 16 = 273.
Canvas ExitButtons(Skin side) {
  Canvas sheet(250, 273);
  PaintCells(sheet, {kButtonCells, 50, 50}, Buttons({"close"}, side, 0.6, 4));
  PaintCells(sheet, {kButtonCells, 50, 50, 0, 0, {0, 51}}, Buttons({"check"}, side, 0.6, 4));
  PaintCells(sheet, {kButtonCells, 30, 30, 0, 0, {0, 102}}, Buttons({"close"}, side, 0.7, 1));
  PaintCells(sheet, {kButtonCells, 30, 30, 0, 0, {0, 133}}, Buttons({"check"}, side, 0.7, 1));
  PaintCells(sheet, {kButtonCells, 16, 16, 0, 0, {0, 257}}, Buttons({":three-bars"}, side));
  return sheet;
}

Canvas OptionControls() {
  constexpr int kLockedOffCell = 5;
  // Each row starts one pixel below the one before, as in 36 + 18 + 1 = 55, except the last, which
  // leaves 121 to 172 empty.
  Canvas sheet(505, 193);
  PaintCells(sheet, {kButtonCells, 17, 17, 1}, Buttons({"remove"}, Skin::Menu));
  PaintCells(sheet, {kButtonCells, 17, 17, 1, 0, {0, 18}}, Buttons({"add"}, Skin::Menu));
  PaintCells(sheet, {kButtonCells, 18, 18, 1, 0, {0, 36}}, Buttons({"arrow_forward"}, Skin::Menu));
  PaintCells(sheet, {kSwitchCells, 18, 18, 1, 0, {0, 55}}, [](Canvas& cell, Box box, int index) {
    // The locked cell has no counterpart among the looks of SwitchLook that is used here, so its
    // look is built by hand with only `disabled` set.
    PaintCheckBox(cell, box, Skin::Menu, index == kLockedOffCell ? Look{.disabled = true} : SwitchLook(index));
  });
  for (const Box box : {Box{0, 74, 22, 22}, Box{23, 74, 96, 22}}) PaintWell(sheet, box, Darker(Paint("dim"), 0.3), 4);
  PaintCells(sheet, {kButtonCells, 100, 24, 1, 0, {0, 97}}, PaintCaptionPlate);
  PaintCells(sheet, {kButtonCells, 97, 20, 1, 0, {0, 172}}, PaintCaptionPlate);
  return sheet;
}

void PaintPreferenceControl(Canvas& cell, Box box, int index) {
  constexpr int kSwitchRow = 3;
  // One entry for each row, matching the 8 rows that DrawControls asks for. The entry at
  // kSwitchRow is not read, since that row returns before, but it keeps the later ones at their
  // places. Rows above it look like buttons, rows below it like switches.
  constexpr std::string_view kRows[] = {"remove",    "add",        "restart_alt", "",
                                        "web_asset", "fullscreen", ":one-bar",    ":three-bars"};
  const int row = index / kSwitchCells;
  const int column = index % kSwitchCells;
  if (row == kSwitchRow) return PaintCheckBox(cell, box.Inset(1), Skin::Menu, SwitchLook(column));
  PaintButton(cell, box, {kRows[row]}, Skin::Menu, row < kSwitchRow ? ButtonLook(column) : SwitchLook(column), 0.7);
}

void PaintMenuButton(Canvas& cell, Box box, int index) {
  const Look look = ButtonLook(index);
  const Colour ornament = look.hovered ? Paint("chosen") : Faded(Paint("brass"), look.disabled ? 0.3 : 0.9);
  PaintPlate(cell, box, Darker(Paint("plate"), 0.15), Paint("accent"), look, 6);
  // One star 20 pixels in from each end: at 20 and 228 on a button 248 wide.
  for (const double x : {20.0, box.width - 20}) cell.Star({x, box.height / 2}, 5, 2, 0.7).Fill(ornament);
}

// Five pips, lit from below.
void PaintDifficulty(Canvas& cell, Box, int level) {
  for (int pip = 0; pip < 5; ++pip) {
    // Coordinates count from the cell's own corner. Pip 0 is the lowest, at 40, and pip 4 is at 0,
    // each 9 high with a pixel between them.
    const Box box = {0, 40.0 - 10 * pip, 15, 9};
    // Dividing by 4.0 keeps the fraction, so pip 2 lies halfway between the two colours; a
    // whole-number division would give 0 for all but the last.
    const Colour lit = Mix(Paint("chosen"), Paint("bad"), pip / 4.0);
    // Level 0 still lights one pip, and level 4 lights all five.
    cell.Rect(box).Fill(Paint("edge")).Rect(box.Inset(1)).Fill(pip <= level ? lit : Paint("plate"));
  }
}

Canvas MainMenuButtons() {
  Canvas sheet(1245, 181);
  PaintCells(sheet, {kButtonCells, 248, 59, 1}, PaintMenuButton);
  PaintCells(sheet, {5, 15, 120, 1, 0, {0, 60}}, PaintDifficulty);
  // Starts at 249, level with the second button of the row above and clear of the pips, whose five
  // cells end at 79.
  PaintCells(sheet, {kButtonCells, 56, 59, 1, 0, {249, 60}}, [](Canvas& cell, Box box, int index) {
    PaintButton(cell, box, {"mail"}, Skin::Menu, SwitchLook(index), 0.5);
  });
  return sheet;
}

Canvas FileButtons(Skin side) {
  // These two are indices into kRows, so they have to move when a row is put in before them. The
  // number of cells follows from the table by itself.
  constexpr int kByEmailRow = 6;
  constexpr int kFirstSortRow = 8;
  constexpr Pictogram kRows[] = {{"play_arrow"},
                                 {"save", "add_circle"},
                                 {"save"},
                                 {"delete"},
                                 {"create_new_folder"},
                                 {"mail"},
                                 {"mail"},
                                 {":swords", "public"},
                                 {"sort_by_alpha", "arrow_upward"},
                                 {"sort_by_alpha", "arrow_downward"},
                                 {"event", "arrow_upward"},
                                 {"event", "arrow_downward"}};
  return Sheet({kButtonCells * std::ssize(kRows), 41, 41, 1, kButtonCells}, [&](Canvas& cell, Box box, int index) {
    const int row = index / kButtonCells;
    Look look = ButtonLook(index % kButtonCells);
    // Rows 5 and 6 have the same pictogram, and this is what tells them apart.
    look.on = row == kByEmailRow;
    // The cell keeps its height of 41, and its lowest 10 pixels stay bare.
    if (row >= kFirstSortRow) box.height = 31;  // the list starts under them
    PaintButton(cell, box, kRows[row], side, look, 0.64);
  });
}

// A row of looks for each bare pictogram.
struct ListIcon {
  std::string_view name;
  bool on = false;
};

CellPainter ListIcons(std::vector<ListIcon> rows) {
  // The rows move into the painter, which outlives this call. Their names are only views, so they
  // must live as long, as literals do. at() throws if a sheet has more rows of cells than there
  // are entries.
  return [rows = std::move(rows)](Canvas& cell, Box box, int index) {
    const auto [name, on] = rows.at(index / kButtonCells);
    Look look = ButtonLook(index % kButtonCells);
    look.on = on;
    KeepMargins(cell, box);
    // Painted before the pictogram, so that it lies behind it.
    if (look.hovered) cell.RoundRect(box, 3).Fill(Faded(kWhite, 0.16));
    PaintPictogram(cell, {name}, Square(box.Centre(), 16), InkOf(look));
  };
}

void DrawListIcons() {
  Canvas sheet(100, 100);
  // The open and closed marks show a group's state (pointing down into an open group), so that the "Expand All" button,
  // which wears the open mark, and "Collapse All", which wears the closed one, each show what they leave behind.
  PaintCells(sheet, {20, 20, 20, 0, kButtonCells},
             ListIcons({{"expand_more"}, {"chevron_right"}, {"filter_alt", true}, {"filter_list"}}));
  // These two lie under the four rows of 20. The first has its flat side at 7 and its tip at 13,
  // so it points down; the second points up.
  PaintCells(sheet, {2, 20, 20, 0, 0, {0, 80}}, [](Canvas& cell, Box, int index) {
    cell.Path(index == 0 ? "M5 7H15L10 13z" : "M5 13H15L10 7z").Fill(Paint("chosen"));
  });
  SaveGui(sheet, "expandIcon.tga");
  SaveGui(Sheet({10, 16, 16, 0, kButtonCells}, ListIcons({{"folder"}, {"drive_folder_upload"}})), "folder.tga");
  SaveGui(Sheet({30, 16, 16, 0, kButtonCells},
                ListIcons({{"save"}, {"save", true}, {"mail"}, {"mail", true}, {"map"}, {"map", true}})),
          "savefile.tga");
}

// The left, middle and right piece, each cut from one whole tab.
Canvas TabPieces(Skin side, bool current) {
  const Colour accent = Paint("accent", side);
  const Colour face = Paint(current ? "plate" : "ground", side);
  return Sheet({3, 12, 24, 1}, [&](Canvas& cell, Box box, int piece) {
    // The tab is three cells wide and moves left by one cell for each piece: piece 1 starts at -12
    // and shows the middle. The extra 8 of height push the lower corners out of the cell, so only
    // the upper ones look round.
    const Box tab = {-box.width * piece, 0, 3 * box.width, box.height + 8};
    cell.RoundRect(tab, 5).Fill(Paint("edge"));
    // The gradient ends at the cell's lower edge, not the tab's, so that its darkest tone is still
    // seen.
    cell.RoundRect(tab.Inset(1), 4).FillGradient({}, face, box.At(0, 1), Darker(face, 0.15));
    cell.RoundRect(tab.Inset(1.5), 3.5).Stroke(Faded(accent, current ? 1 : 0.3), 1);
  });
}

void DrawTabs(Skin side) {
  const std::string ending = OfSide(side, ".bmp", "-SOV.bmp");
  SaveGui(TabPieces(side, true), "Tab-active" + ending);
  SaveGui(TabPieces(side, false), "Tab-inactive" + ending);
  Canvas line(24, 2);
  // The upper pixel row has the side's colour, the lower one stays dark.
  SaveGui(line.Clear(Paint("edge")).Rect({0, 0, 24, 1}).Fill(Darker(Paint("accent", side), 0.5)), "Tab-line" + ending);
}

// The two end caps and the track, then the thumb's start, middle and end.
void PaintScrollPiece(Canvas& cell, Box box, int piece, Skin side) {
  const Colour accent = Paint("accent", side);
  cell.Rect(box).Fill(Paint("edge"));
  if (piece == 0) cell.Path("M1.5 7.5H8.5L5 2.5z").Fill(accent);
  if (piece == 1) cell.Path("M1.5 2.5H8.5L5 7.5z").Fill(accent);
  // The thumb is 28 long over three cells of 10, and each piece shows its part: it starts at 1, -9
  // and -19, so the round ends fall in the first and last. Piece 2, the track, stays plain.
  if (piece >= 3) cell.RoundRect({2, 1 - box.height * (piece - 3), 6, 3 * box.height - 2}, 3).Fill(Darker(accent, 0.2));
}

// Upright, then lying.
Canvas ScrollBars(Skin side) {
  return Sheet({12, 10, 10, 1, 3}, [side](Canvas& cell, Box box, int index) {
    const auto paint = [&] { PaintScrollPiece(cell, box, index % 6, side); };
    // A quarter turn about the lower left corner brings the cell's top to its left side and keeps
    // it within the cell. The up arrow then points left, and the thumb's start becomes its left
    // end.
    index < 6 ? cell.Scoped(paint) : cell.Turned(box.At(0, 1), -kPi / 2, paint);
  });
}

Canvas PlayerSign(Pictogram pictogram, Skin skin) {
  Canvas sign(36, 36);
  // A radius of 18 on a sign of 36 makes the well round; the pictogram gets the 22 pixels left
  // inside the inset.
  PaintWell(sign, sign.Bounds(), Paint("accent", skin), 18);
  PaintPictogram(sign, pictogram, sign.Bounds().Inset(7), Paint("accent", skin));
  return sign;
}

}  // namespace

// Sheets in a side's colours are made once for each side, and those with the menu's skin once. The
// pairs of names follow no single pattern, so each is spelt out.
void DrawControls() {
  for (const Skin side : kSides) {
    SaveGui(ExitButtons(side), OfSide(side, "ExitButtons-WH.bmp", "ExitButtons-SOV.bmp"));
    SaveGui(Switches(side), OfSide(side, "RadioButtons-WH.bmp", "RadioButtons-SOV.bmp"));
    SaveGui(FileButtons(side), OfSide(side, "loadsave-buttons.bmp", "loadsave-buttons1.bmp"));
    SaveGui(ScrollBars(side), OfSide(side, "scrollerbar_sm2.bmp", "scrollerBar_sm2-sov.bmp"));
    SaveGui(PlayerSign({Emblem(side)}, side), OfSide(side, "humop-ge.tga", "humop-su.tga"));
    DrawTabs(side);
  }
  SaveGui(PlayerSign({"person"}, Skin::Menu), "humop.tga");
  SaveGui(PlayerSign({"smart_toy"}, Skin::Menu), "compop.tga");
  SaveGui(MainMenuButtons(), "mainmenu_but.bmp");
  SaveGui(OptionControls(), "gameopt-buttons.bmp");
  SaveGui(Sheet({8 * kSwitchCells, 22, 22, 1, kSwitchCells}, PaintPreferenceControl), "prefmenubutton.bmp");
  SaveGui(Sheet({kButtonCells, 124, 29}, PaintCaptionPlate), "cmdButton.bmp");
  DrawListIcons();
}

}  // namespace qv::art

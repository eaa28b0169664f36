// The top bar: its buttons' layers and icons, the group headers, the key glyphs and the selected hex's buttons.
#include <span>

#include "art/content.h"
#include "art/families.h"
#include "art/gui/style.h"

namespace qv::art {
namespace {

constexpr int kButtonSize = 41;
// Leaves one pixel free at the left, top and right of the 41-pixel cell and three at the bottom (1
// + 37 = 38), which gives the outer line of PaintButtonFrame room around the face.
constexpr Box kButtonFace = {1, 1, 39, 37};  // the game lays a coloured stripe under it

// The numbers are those of ToolbarIcon in src/ui/image_ids.h.
struct ToolbarIcon {
  // Not a cell index: IconSheet counts from the sheet's first number, so 115 lands in cell 15 of
  // the sheet that starts at 100.
  int number;
  Pictogram pictogram;
};

// The order of the entries has no effect, because IconSheet looks them up by number. A number has
// to fall within a range that DrawTopBar asks for (100 to 149, 300 to 351 or 500 to 509), or it is
// drawn nowhere.
constexpr ToolbarIcon kToolbarIcons[] = {
    {100, {":unit-on-the-move"}},
    {101, {"train"}},
    {102, {"directions_boat"}},
    {103, {":beach-landing"}},
    {108, {":parachute"}},
    {111, {":next-turn"}},
    {115, {":warplane", "light_mode"}},
    {116, {":warplane", "dark_mode"}},
    {118, {":unit-counter", "schedule"}},
    {119, {":shift-key"}},
    {120, {"undo"}},
    {121, {"lan"}},
    {122, {"factory"}},
    {123, {":war-grave"}},
    {124, {"emoji_events"}},
    {126, {":warplane", "settings"}},
    {127, {"save"}},
    {128, {"settings"}},
    {129, {"tune"}},
    {130, {"keyboard"}},
    {131, {"logout"}},
    {132, {":unit-stack"}},
    {133, {":enemy-hex"}},
    {134, {":rampart"}},
    {135, {":rail-track", ":shell-burst"}},
    {136, {"zoom_in"}},
    {137, {"zoom_out"}},
    {138, {":unit-counter", "info"}},
    {139, {"local_shipping"}},
    {140, {"factory", "place"}},
    {141, {":unit-parts"}},
    {142, {":rampart", "add_circle"}},
    {143, {":headquarters", "link"}},
    {144, {"thunderstorm"}},
    {145, {"assignment"}},
    {147, {"emoji_events", "place"}},
    {148, {"description", "local_shipping"}},

    {300, {":warplane", "block"}},
    {301, {":warplane", "shield"}},
    {302, {":warplane", ":shell-burst"}},
    {303, {"location_city", ":bomb"}},
    {304, {":warplane", "photo_camera"}},
    {305, {":warplane", ":swords"}},
    {306, {":warplane", "anchor"}},
    {307, {"newspaper"}},
    {308, {"gps_fixed", ":warplane"}},
    {309, {":highway", ":bomb"}},
    {310, {":binoculars"}},
    {311, {"description", ":warplane"}},
    {313, {"public"}},
    {314, {":warplane", "smart_toy"}},
    {317, {"cloud_off"}},
    {318, {"cloud", "ac_unit"}},
    {319, {"cloud"}},
    {320, {"ac_unit"}},
    {321, {":warplane", "visibility_off"}},
    {322, {":warplane", ":one-bar"}},
    {323, {":warplane", ":two-bars"}},
    {324, {":warplane", ":three-bars"}},
    {325, {":swords"}},
    {326, {":swords", ":warplane"}},
    {327, {":swords", ":small-tank"}},
    {328, {"insights"}},
    {330, {":binoculars", "factory"}},
    {331, {"gps_fixed", ":small-tank"}},
    {333, {":swords", "hourglass_bottom"}},
    {334, {":headquarters", "percent"}},
    {335, {":small-flak"}},
    {336, {"location_city", "event"}},
    {337, {":highway"}},
    {339, {"menu_book"}},
    {340, {":depot-shed", "smart_toy"}},
    {341, {"factory", "search"}},
    {342, {":unit-counter", "add_circle"}},
    {343, {":small-flak", "location_city"}},
    {344, {":air-formation"}},
    {345, {":headquarters", ":rank-stripes"}},
    {346, {"inventory_2", ":three-bars"}},
    {347, {"fact_check"}},
    {349, {":air-support"}},
    {351, {":ctrl-key"}},

    {500, {"sentiment_satisfied"}},
    {501, {":rank-stripes"}},
    {502, {"inventory_2"}},
    {503, {":jerrycan"}},
    {504, {"block"}},
    {505, {":unit-counter", "link"}},
    {506, {"inventory_2", ":three-bars"}},
    {507, {":shell"}},
    {508, {"timer"}},
    {509, {"hotel"}},
};

// White, for the game to tint.
Canvas IconSheet(int firstNumber, int count) {
  return Sheet({count, kButtonSize, kButtonSize, 1, 1}, [&](Canvas& cell, Box box, int index) {
    KeepMargins(cell, box);
    for (const auto& [number, pictogram] : kToolbarIcons) {
      // The whole table is searched for every cell. A number with no entry, such as 104, matches
      // nothing: its cell gets no pictogram but keeps its place, so later icons don't shift.
      if (number != firstNumber + index) continue;
      // The faded black copy sits one pixel lower and has to be painted first, so that it shows as
      // a shadow below the white one instead of covering it.
      PaintPictogram(cell, pictogram, Square({20, 20}, 26), Faded(kBlack, 0.45));
      PaintPictogram(cell, pictogram, Square({20, 19}, 26), kWhite);
    }
  });
}

void PaintButtonBase(Canvas& cell, Box box, int index) {
  // A button that is on runs from a darker top (white less 42%) to a lighter bottom (less 30%).
  // The others start at plain white and darken downwards, so the flipped gradient makes this one
  // look pressed in.
  const double shade = SwitchLook(index).on ? 0.42 : 0;
  KeepMargins(cell, box);
  cell.RoundRect(kButtonFace, 5).FillGradient({}, Darker(kWhite, shade), box.At(0, 1), Darker(kWhite, 0.3));
}

void PaintButtonFrame(Canvas& cell, Box box, int index) {
  const Look look = SwitchLook(index);
  KeepMargins(cell, box);
  // The inset of -0.5 puts the middle of the one-pixel line half a pixel outside the face, so on
  // the left it fills exactly x 0 to 1 and stays crisp. The radius grows by the same half pixel to
  // keep the corners concentric.
  cell.RoundRect(kButtonFace.Inset(-0.5), 5.5).Stroke(Paint("edge"), 1);
  if (look.on) {
    cell.RoundRect(kButtonFace.Inset(1), 4).Stroke(InkOf(look), 2);
  } else {
    cell.RoundRect(kButtonFace.Inset(0.5), 4.5).Stroke(Faded(kWhite, look.hovered ? 0.75 : 0.16), 1);
  }
}

// Sheets of whole buttons, of which the game uses only the editor's quit button.
void DrawWholeButtons(Skin side) {
  constexpr int kFirstQuitCell = 155;
  const auto sheet = [side](int count, int perRow) {
    return Sheet({count, kButtonSize, kButtonSize, 1, perRow}, [side](Canvas& cell, Box box, int index) {
      const Look look = ButtonLook(index % kButtonCells);
      // Integer division compares groups of kButtonCells cells, so all looks of that button get
      // the logout icon, not cell 155 alone. The other cells get a bare plate.
      if (index / kButtonCells == kFirstQuitCell / kButtonCells) return PaintButton(cell, box, {"logout"}, side, look);
      PaintPlate(cell, box, side, look, 5);
    });
  };
  SaveGui(sheet(276, kButtonCells), OfSide(side, "GuiButtons-WH.tga", "GuiButtons-SOV.tga"));
  SaveGui(sheet(258, kButtonCells), OfSide(side, "NewButtons-WH.tga", "NewButtons-Sov.tga"));
  SaveGui(sheet(48, kButtonCells), OfSide(side, "SoftFactorButtons-WH.tga", "SoftFactorButtons-SOV.tga"));
}

// The game writes the label.
Canvas GroupHeaders(Skin side) {
  constexpr std::string_view kIcons[] = {"map", "assignment", "settings"};
  return Sheet({36, 160, 35, 1, kSwitchCells}, [&](Canvas& cell, Box box, int index) {
    const Look look = SwitchLook(index % kSwitchCells);
    const Colour accent = Paint("accent", side);
    const Colour face = Mix(Paint(look.on ? "plate" : "panel", side), accent, look.hovered ? 0.12 : 0);
    // Eight pixels taller than the cell, so the lower corners, which start to curve at y 37, fall
    // below its 35 rows. Only the top corners look round.
    const Box tab = {0, 0, box.width, box.height + 8};
    cell.RoundRect(tab, 6).Fill(Paint("edge"));
    cell.RoundRect(tab.Inset(1), 5).FillGradient({}, face, box.At(0, 1), Darker(face, 0.25));
    cell.RoundRect(tab.Inset(1.5), 4.5).Stroke(Faded(accent, look.on ? 0.6 : 0.22), 1);
    if (look.on) cell.Rect({1, box.height - 3, box.width - 2, 3}).Fill(accent);
    // The quotient is the header's number and wraps at the number of icons, so the fourth header
    // shows the map again.
    const std::string_view icon = kIcons[index / kSwitchCells % std::size(kIcons)];
    PaintPictogram(cell, {icon}, Square({22, 18}, 18), look.on || look.hovered ? accent : Paint("dim"));
  });
}

// Behind the selected hex's buttons, the admin points, the date and the turn.
Canvas StatusPlate(Skin side) {
  Canvas plate(465, 35);
  // Larger than the 465 by 35 picture by 10 and 8 pixels, which pushes the right and bottom
  // outlines off it. Only the top left corner shows as round.
  const Box tab = {0, 0, 475, 43};
  const Colour accent = Paint("accent", side);
  plate.RoundRect(tab, 6).Fill(Paint("edge")).RoundRect(tab.Inset(1), 5).Fill(Paint("panel", side));
  plate.RoundRect(tab.Inset(1.5), 4.5).Stroke(Faded(accent, 0.3), 1);
  for (const double x : {241, 316, 399}) plate.Rect({x, 8, 1, 19}).Fill(Faded(accent, 0.3));
  PaintPictogram(plate, {Emblem(side)}, Square({454, 16}, 14), accent);
  return plate;
}

enum class Modifier { None, Ctrl, Shift };

void PaintKey(Canvas& cell, Box box, const std::string& name, Modifier modifier) {
  const Colour edge = Paint("edge");
  const Colour cap = Paint(modifier == Modifier::Ctrl ? "stale" : modifier == Modifier::Shift ? "fair" : "ink");
  // Only a bare letter gets the 14-pixel cap, set in by 3. Names such as F1, and letters that
  // share the cap with a modifier's sign, get the full 18 pixels.
  const bool narrow = name.size() == 1 && modifier == Modifier::None;
  const Box key = {narrow ? 3.0 : 0.0, 0, narrow ? 14.0 : 18.0, 14};
  KeepMargins(cell, box);
  cell.RoundRect(key, 3).Fill(edge).RoundRect(key.Inset(1), 2).Fill(cap);
  if (modifier == Modifier::Ctrl) cell.Path("M2.6 7.4L5 4L7.4 7.4").Stroke(edge, 1.3);
  if (modifier == Modifier::Shift) cell.Path("M5 3L8.2 7H6V11H4V7H1.8z").Fill(edge);
  // The modifier's sign takes the left part of the cap, up to about x 8, so the letter moves to
  // 12.4. Without a sign the name is centred on the cap, at x 10 on a narrow one and 9 on a wide
  // one.
  const Point centre = {modifier == Modifier::None ? key.Centre().x : 12.4, 7};
  cell.Text(name, centre, {name.size() > 2 ? 9.8 : 11.2, Face::CondensedBold}).Fill(edge);
}

void DrawKeyGlyphs() {
  const auto letters = [](Modifier modifier) {
    return Sheet({26, 18, 17}, [modifier](Canvas& cell, Box box, int index) {
      PaintKey(cell, box, {static_cast<char>('A' + index)}, modifier);
    });
  };
  SaveGui(letters(Modifier::None), "TRIANGLESX26.tga");
  SaveGui(letters(Modifier::Ctrl), "CIRCLESX26.tga");
  SaveGui(letters(Modifier::Shift), "SQUARESX26.tga");
  const Canvas functionKeys = Sheet({12, 18, 17}, [](Canvas& cell, Box box, int index) {
    PaintKey(cell, box, 'F' + std::to_string(index + 1), Modifier::None);
  });
  SaveGui(functionKeys, "TRIANGLESX12.tga");
  SaveGui(functionKeys, "TRIANGLES-upsidedownX12.tga");
}

// A row for each state of a base, with a pip for each step of its size.
Canvas AirBaseButtons(int size) {
  // Turns the sheet's row into the number that Tone takes, so it needs an entry for each of the 28
  // / 4 = 7 rows. Cell 9 is in row 2 with look 1 and takes status 4.
  constexpr int kStatusOfRow[] = {1, 3, 4, 2, 0, 5, 6};
  return Sheet({28, 24, 24, 1, 4}, [&](Canvas& cell, Box box, int index) {
    const Colour colour = Tone("airfield", kStatusOfRow[index / 4]);
    PaintPlate(cell, box, Skin::Menu, ButtonLook(index % 4));
    PaintPictogram(cell, {":warplane"}, Square({12, 10}, 16), colour);
    // The row of pips is 5 * size - 1 pixels wide and stays centred on x 12: size 1 covers 10 to
    // 14, and size 3 covers 5 to 19 with pips at 5, 10 and 15.
    for (int pip = 0; pip < size; ++pip) cell.Rect({12.5 - 2.5 * size + 5 * pip, 19, 4, 2}).Fill(colour);
  });
}

// A low shed: the game writes the priority over the top half of the cell, so the roof stays below the figure.
void PaintDepotButton(Canvas& cell, Box box, int index) {
  // Cells go in pairs, one pair for each side, and the odd cell of a pair has the other fill
  // behind the door.
  const Skin side = kSides[index / 2];
  KeepMargins(cell, box);
  cell.Path("M1.5 22.5V17.5L12 14.5L22.5 17.5V22.5z").FillOutlined(Paint("accent", side), Paint("edge"), 1);
  cell.Path("M3 21V18.4L12 16L21 18.4V21z").Fill(Paint(index % 2 == 1 ? "plate" : "ground", side));
  cell.Rect({10.5, 19, 3, 3.5}).Fill(Paint("edge"));
}

void DrawHexButtons() {
  constexpr int kLooks = 3;
  const auto buttons = [](int width, int height, int gap, std::span<const Pictogram> pictograms) {
    return Sheet({kLooks * static_cast<int>(pictograms.size()), width, height, gap},
                 [&](Canvas& cell, Box box, int index) {
                   // Cell 4 of the ports, for example, shows pictogram 4 / 3 = 1, the anchor with
                   // the download sign, in look 4 % 3 = 1.
                   PaintButton(cell, box, pictograms[index / kLooks], Skin::Menu, ButtonLook(index % kLooks), 0.68);
                 });
  };
  constexpr Pictogram kBuild[] = {{":depot-shed", "add"}, {":warplane", "add"}};
  constexpr Pictogram kPorts[] = {{"anchor"}, {"anchor", "download"}, {"anchor", "upload"}};
  SaveGui(buttons(24, 25, 1, kBuild), "buildButtonBase-1.tga");
  SaveGui(buttons(25, 25, 0, kPorts), "port type buttons.tga");
  SaveGui(Sheet({4, 24, 24, 1}, PaintDepotButton), "Depot Type Buttons.tga");
  SaveGui(Sheet({kLooks, 136, 21, 1},
                [](Canvas& cell, Box box, int index) { PaintPlate(cell, box, Skin::Menu, ButtonLook(index)); }),
          "City Button Top.tga");
  for (int size = 1; size <= 3; ++size) {
    SaveGui(AirBaseButtons(size), "airfield type buttons 0" + std::to_string(size) + ".tga");
  }
}

}  // namespace

void DrawTopBar() {
  SaveGui(Sheet({kSwitchCells, kButtonSize, kButtonSize, 1}, PaintButtonBase), "buttonBase-1.tga");
  SaveGui(Sheet({kSwitchCells, kButtonSize, kButtonSize, 1, 5}, PaintButtonFrame), "buttonBase-1-frames.tga");
  SaveGui(IconSheet(100, 50), "buttonIcons-1s.tga");
  // The count reaches the highest number in use: 300 + 52 - 1 = 351. An icon 352 in the table
  // would also need a larger count here.
  SaveGui(IconSheet(300, 52), "buttonIcons-2s.tga");
  SaveGui(IconSheet(500, 10), "buttonIcons-3s.tga");
  for (const Skin side : kSides) {
    DrawWholeButtons(side);
    SaveGui(GroupHeaders(side), OfSide(side, "TabbedButtons-WH.bmp", "TabbedButtons-SOV.bmp"));
    SaveGui(StatusPlate(side), OfSide(side, "topright_axis.tga", "topright_soviet.tga"));
  }
  DrawKeyGlyphs();
  DrawHexButtons();
}

}  // namespace qv::art

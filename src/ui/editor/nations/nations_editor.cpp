/*
 * Lets the user edit the nations: a list to pick from, a header with the road system, and a view
 * of morale, colour or production, with weather tables that can take the place of it all.
 * BuildNationsWeatherEditor adds the clickable elements, while DrawNationsWeatherBackground paints
 * the graph lines and the colour picker. Both read gNationsEditor and gEditNation, so they must
 * agree on the view and on where things stand. Handlers that prompt fix the nation before asking,
 * write to it only if it can still be reached, then invalidate the window so that it is rebuilt
 * from the data.
 */
#include "ui/editor/nations/nations_editor.h"

#include <algorithm>
#include <array>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/nation.h"
#include "game/state/screen.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_state.h"
#include "ui/image_ids.h"
#include "ui/widgets/color_picker.h"

namespace qv {

namespace {

constexpr int kRowId = 100;
constexpr int kListedNations = 64;
// Slots left out of the pick list; they take no line in it.
constexpr int kHiddenNations[] = {14, 31, 33, 34, 35, 36, 39};
// This slot is drawn as a rule across the list and cannot be picked there.
constexpr int kNationSeparator = 40;
constexpr Color kCurrentNationColor = 0xFFFFBBBB;
constexpr Color kPointColor = 0xFFBBBB33;
constexpr int kGraphWidth = 576;
constexpr int kGraphHeight = 120;
constexpr int kPointStep = 18;
constexpr Color kBandColor = 0xFF2B3542;
constexpr int kPickerSide = 200;  // the colour picker's square; the RGB buttons stand to its right

nation_s& Current() { return gNations[gEditNation]; }
// The nation whose field was clicked, with its place in the table.
AskedRecord<decltype(gNations)> AskAboutCurrent() { return AskAbout(gNations, gEditNation); }
void Refresh() { InvalidateWindow(kWindowEditorNations); }

// What sets one morale graph apart from another. The member pointers let the same code read and
// write the ground, air or naval fields of a nation. The label and question strings are formats:
// modifierLabel takes the modifier, question takes the year and the quarter.
struct MoraleKind {
  MoraleTable nation_s::*table;
  int8_t nation_s::*modifier;
  std::u16string_view title, modifierLabel, modifierQuestion, tooltipName, question;
  int firstRow;
};
// The position here is the kind number that MoraleGraphScale and DrawNationMoraleGraph take: 0
// ground, 1 air, 2 naval. The firstRow values lie 13 apart to match the shift of 13 steps per
// graph in AddMoraleGraph.
const MoraleKind kMoraleKinds[] = {
    {&nation_s::groundMorale, &nation_s::groundMoraleMod, u"GROUND UNIT MORALE", u"GROUND MORALE MODIFIER: %d",
     u"Enter ground morale modifier", u"Ground Unit Morale", u"Enter Ground Unit Morale %d Q%d (0...100)", 9},
    {&nation_s::airMorale, &nation_s::airMoraleMod, u"AIR UNIT MORALE", u"AIR MORALE MODIFIER: %d",
     u"Enter air morale modifier", u"Air Unit Morale", u"Enter Air Unit Morale %d Q%d (0...100)", 22},
    {&nation_s::navalMorale, &nation_s::navalMoraleMod, u"NAVAL UNIT MORALE", u"NAVAL MORAL MODIFIER: %d",
     u"Enter navy morale modifier", u"Naval Unit Morale", u"Enter Naval Unit Morale %d Q%d(0...100)", 35},
};

bool IsPercent(int value) { return value >= 0 && value <= 100; }

// --- Nations list and header ---

bool IsListed(int nation) { return std::ranges::find(kHiddenNations, nation) == std::end(kHiddenNations); }

void AddNationList(int step) {
  SelectFont(FONT_HEADER);
  AddText(710, 10 * step, u"PICK NATION");
  SelectFont(FONT_EDITOR);
  const int top = 2 * step + 145;
  int line = 0;
  for (int nation = 0; nation < kListedNations; ++nation) {
    if (!IsListed(nation)) continue;
    const int y = top + line++ * step;
    if (nation == kNationSeparator) {
      AddScrollText(710, y, u"_________________________________");
      continue;
    }
    // The nation is captured by value, since the loop has long ended when the click comes. Number
    // and name share this handler and one id, so either part of the row selects it.
    const auto select = [nation] {
      gEditNation = nation;
      Refresh();
    };
    const ElementRef number = AddScrollTextButton(kRowId + nation, select, 651, y, u"%4.4d)", nation);
    const ElementRef name = AddScrollTextButton(kRowId + nation, select, 710, y, u"%s", gNations[nation].name);
    if (nation == gEditNation) {
      number.Color(kCurrentNationColor);
      name.Color(kCurrentNationColor);
    }
  }
  SetScrollArea(kScrollVertical, 600, top, 1010, gCurrentPanel->height - 45);
}

std::u16string RoadSystemLabel(int road) {
  switch (road) {
    case 0: return Format(u"Poor (%d)", road);
    case 1: return Format(u"Average (%d)", road);
    case 2: return Format(u"Good (%d)", road);
    // A value outside 0..2 is shown as a bare number, so odd data stays visible and can still be
    // clicked to change it.
    default: return Format(u"(%d)", road);
  }
}

void AddHeader(int step) {
  const nation_s& nation = Current();
  // Nation 38 has no chip of its own and shows that of nation 13.
  const int chip = gEditNation == 38 ? 13 : gEditNation;
  // A nation without a chip file (none, for one) has no picture here: its entry is the empty slot, not a lookup.
  AddImage(ProbeImageSlotById(NationChipImage(chip)), 40, 4 * step - 10);
  SelectFont(FONT_LARGE);
  AddText(110, 4 * step - 10, u"%s", nation.name);
  SelectFont(FONT_EDITOR);
  AddText(120, 5 * step + 5, u"Road System:");
  AddTextButton(
      kAutoId,
      [] {
        // Taken before the prompt: another nation may have become current by the time the answer
        // comes, and the answer belongs to the one that was clicked. Get can give null, hence the
        // test before writing.
        const auto asked = AskAboutCurrent();
        const int road = PromptInteger(u"Enter Road System for the Nation 0-Poor,1-Average,2-Good");
        if (nation_s* edited = asked.Get(); edited && road >= 0 && road <= 2) {
          edited->roadSystem = static_cast<uint8_t>(road);
        }
        Refresh();
      },
      220, 5 * step + 5, RoadSystemLabel(nation.roadSystem));
}

// Two flags make three views: productionView wins over colorView, and with neither set the morale
// view shows.
void AddViewButtons(int step) {
  NationsEditorState& state = gNationsEditor;
  const bool morale = !state.productionView && !state.colorView;
  const bool color = !state.productionView && state.colorView;
  // The argument counts only when leaving the production view. Otherwise the flag is flipped,
  // which lands on the right view because the current one has no button: from morale, NATION COLOR
  // is the only button that calls this, and it turns false into true.
  const auto choose = [](bool colorView) {
    NationsEditorState& now = gNationsEditor;
    if (now.productionView) {
      now.productionView = false;
      now.colorView = colorView;
    } else {
      now.colorView = !now.colorView;
    }
    Refresh();
  };
  // The current view's name is plain text, the others are buttons. The choose handler relies on
  // this.
  const auto add = [step](bool current, int x, std::u16string_view label, ClickHandler click) {
    if (current) {
      AddText(x, 7 * step, label);
    } else {
      AddTextButton(kAutoId, std::move(click), x, 7 * step, label);
    }
  };
  add(morale, 100, u"NATION MORALE", [choose] { choose(false); });
  add(color, 280, u"NATION COLOR", [choose] { choose(true); });
  add(state.productionView, 460, u"PRODUCTION MODIFIERS", [] {
    gNationsEditor.productionView = true;
    gNationsEditor.colorView = false;
    Refresh();
  });
}

// --- Morale view ---

void AddMoraleGraph(const MoraleKind& kind, int index, int step) {
  const nation_s& nation = Current();
  const int shift = 13 * step * index;
  const int titleY = kind.firstRow * step;
  AddText(100, titleY, kind.title);
  AddTextButton(
      kAutoId,
      [index] {
        const MoraleKind& k = kMoraleKinds[index];
        const auto asked = AskAboutCurrent();
        const int value = PromptInteger(k.modifierQuestion);
        // The modifier passes the same 0..100 test as a morale value, so a negative answer is
        // refused and the cast to int8_t loses nothing.
        if (nation_s* edited = asked.Get(); edited && IsPercent(value))
          edited->*k.modifier = static_cast<int8_t>(value);
        Refresh();
      },
      300, titleY, kind.modifierLabel, nation.*kind.modifier);
  SelectFont(FONT_HEADER_SMALL);
  // A year is 72 wide, four quarters of kPointStep (18) each.
  for (int i = 0; i < 8; ++i) AddText(40 + 72 * i, (kind.firstRow + 10) * step, u"%d", kFirstWarYear + i);
  SelectFont(FONT_EDITOR);
  const MoraleScale scale = MoraleGraphScale(index, gEditNation);
  // At least 1, so the division for the points can never be by zero.
  const int range = std::max(scale.top - scale.bottom, 1);
  AddText(20, 156 + shift, u"%d", scale.top);
  AddText(20, 216 + shift, u"%d", scale.top - range / 2);
  AddText(20, 276 + shift, u"%d", scale.bottom);
  SelectFont(FONT_LARGE);
  for (int i = 0; i < 8; ++i) {
    for (int q = 0; q < 4; ++q) {
      const int value = (nation.*kind.table)[kFirstWarYear + i][q];
      // Higher values stand higher, with 120 pixels for the whole range. On a scale of 40 to 90, a
      // value of 65 lies 25 * 120 / 50 = 60 above the bottom, so y is 270 - 60 - 11 = 199 in the
      // first graph.
      const int y = static_cast<int>(270.0 - (value - scale.bottom) * 120.0 / range - 11.0) + shift;
      const int year = kFirstWarYear + i;
      AddTextButton(
          kAutoId,
          [index, year, q] {
            const MoraleKind& k = kMoraleKinds[index];
            const auto asked = AskAboutCurrent();
            const int answer = PromptInteger(k.question, year, q + 1);
            if (nation_s* edited = asked.Get(); edited && IsPercent(answer)) {
              (edited->*k.table)[year][q] = static_cast<uint8_t>(answer);
            }
            Refresh();
          },
          36 + 72 * i + 18 * q, y, u".")
          .Color(kPointColor)
          .Tooltip(u"Click to change~%s~%s~%d Q%d: %d", nation.name, kind.tooltipName, year, q + 1, value);
    }
  }
  SelectFont(FONT_EDITOR);
}

// --- Colour view ---

void SetColorByte(int shift, std::u16string_view question) {
  const auto asked = AskAboutCurrent();
  const int value = PromptInteger(question);
  if (nation_s* edited = asked.Get(); edited && value >= 0 && value <= 255) {
    uint32_t& color = edited->color;
    color = (color & ~(0xFFu << shift)) | (static_cast<uint32_t>(value) << shift);
  }
  Refresh();
}

void AddColorView() {
  const int x = kPickerSide + 190;
  const uint32_t color = Current().color;
  AddTextButton(
      kAutoId, [] { SetColorByte(16, u"Eneter RED color code (0..255)"); }, x, 261, u"Red: %d", (color >> 16) & 0xFF);
  AddTextButton(
      kAutoId, [] { SetColorByte(8, u"Eneter GREEN color code (0..255)"); }, x, 276, u"Green %d", (color >> 8) & 0xFF);
  AddTextButton(
      kAutoId, [] { SetColorByte(0, u"Eneter BLUE color code (0..255)"); }, x, 291, u"Blue %d", color & 0xFF);
  SelectFont(FONT_HEADER);
  AddTextButton(
      kAutoId,
      [] {
        // There is no prompt, so the current nation is written directly. The picker's colour
        // carries 0xFF in its top byte, which is masked off before storing. The copy must come
        // before the refresh, because a rebuild loads the stored colour back into the picker.
        Current().color = gColorPicker.color & 0x00FFFFFF;
        Refresh();
      },
      x, 331, u"SET COLOR");
  SelectFont(FONT_EDITOR);
}

// --- Production view ---

void AddProductionView(int step) {
  static constexpr std::u16string_view kResources[] = {u"MANPOWER", u"ARMAMENTS", u"VEHICLES", u"SUPPLY",
                                                       u"RESOURCE", u"FUEL",      u"OIL",      u"SYNTH FUEL"};
  const nation_s& nation = Current();
  const int band = 2 * step + 2;
  AddLine(35, 12 * step + 1, 620, 12 * step + 1, 0x88222222, band);
  AddText(270, 11 * step, u"production multiplier  (%)");
  for (int i = 0; i < 5; ++i) AddText(150 + 80 * i, 12 * step, u"%d", 1941 + i);
  AddText(550, 12 * step, u"+modifier");
  // Each row is one resource and also the second index of prodMultiplier, so kResources must have
  // a name for each row and keep the data's order.
  for (int r = 0; r < kProductionRowCount; ++r) {
    const int y = 14 * step + 2 * step * r;
    const int centre = 14 * step + step / 2 + 2 + 2 * step * r;
    AddLine(35, centre, 620, centre, 0x88444444, band);
    AddText(40, y, kResources[r]);
    for (int i = 0; i < 5; ++i) {
      const int year = 1941 + i;
      AddTextButton(
          kAutoId,
          [year, r] {
            const auto asked = AskAboutCurrent();
            const int value = PromptInteger(u"Enter production multiplier");
            // Zero is accepted, only a negative multiplier is refused.
            if (nation_s* edited = asked.Get(); edited && value >= 0) {
              edited->prodMultiplier[year][r] = static_cast<int16_t>(value);
            }
            Refresh();
          },
          150 + 80 * i, y, u"%d", nation.prodMultiplier[year][r]);
    }
    AddTextButton(
        kAutoId,
        [r] {
          const auto asked = AskAboutCurrent();
          // Unlike the multiplier, the modifier has no lower limit and may be negative.
          const auto modifier = static_cast<int16_t>(PromptInteger(u"Enter production modifier"));
          if (nation_s* edited = asked.Get()) edited->prodModifier[r] = modifier;
          Refresh();
        },
        550, y, u"%d", nation.prodModifier[r]);
  }
}

}  // namespace

// Finds the range of the graph's axis from the nation's lowest and highest morale in the war
// years, rounded to tens with a margin of ten and kept within 0..100. Values from 52 to 78 give 40
// and 80; a lowest value of 5 gives 0. The points and the painted lines both use it, so they share
// one scale.
MoraleScale MoraleGraphScale(int kind, int nationId) {
  const MoraleTable& table = gNations.get(nationId).*kMoraleKinds[kind].table;
  int lo = 100;
  int hi = 0;
  for (int year = kFirstWarYear; year <= kLastWarYear; ++year) {
    for (const uint8_t value : table[year]) {
      lo = std::min<int>(lo, value);
      hi = std::max<int>(hi, value);
    }
  }
  return {std::max(0, lo / 10 * 10 - 10), std::min(100, hi / 10 * 10 + 10)};
}

void DrawNationMoraleGraph(int kind, int nationId, int x, int y) {
  const MoraleTable& table = gNations.get(nationId).*kMoraleKinds[kind].table;
  const MoraleScale scale = MoraleGraphScale(kind, nationId);
  // Kept as a double so that the division below does not drop fractions before the result is
  // turned into a pixel.
  const double range = std::max(scale.top - scale.bottom, 1);
  for (int band = 0; band < 4; band += 2) {
    FillRect({x, y + band * 30, x + kGraphWidth, y + band * 30 + 30}, kBandColor);
  }
  for (const int line : {30, 60, 90}) DrawLine(x, y + line, x + kGraphWidth, y + line, 0x44FFFFFF);
  int previousX = 0;
  int previousY = 0;
  // Runs through the 32 quarters of eight years: k = 5 is the second quarter of the second year,
  // at x + 90. On a scale of 40 to 80, a value of 65 lands 25 * 120 / 40 = 75 above the bottom
  // edge, at y + 45.
  for (int k = 0; k < 32; ++k) {
    const int value = table[kFirstWarYear + k / 4][k % 4];
    const int px = x + k * kPointStep;
    const int py = static_cast<int>(y + kGraphHeight - (value - scale.bottom) * kGraphHeight / range);
    // The first point has nothing before it to be joined to.
    if (k > 0) DrawLine(previousX, previousY, px, py, kPointColor, nullptr, 2);
    previousX = px;
    previousY = py;
  }
}

void BuildNationsWeatherEditor(int window) {
  const int step = BeginEditorScreen(window, EditorScreen::Nations);
  // Must come before the first use of Current, which indexes the table with this number unchecked.
  gEditNation = std::clamp(gEditNation, 0, kNationSlots - 1);
  // Each rebuild loads the nation's stored colour, made opaque, into the picker; a colour picked
  // but not yet set is dropped.
  gColorPicker.color = Current().color | 0xFF000000;
  gColorPicker.shown = true;
  // The other screens that show the picker give it squares of their own sizes.
  gColorPicker.width = gColorPicker.height = kPickerSide;
  // The weather tables take the place of the list, the header and the views.
  if (gNationsEditor.showWeather) return BuildWeatherTables(step);
  AddTextButton(
      kAutoId,
      [] {
        gNationsEditor.showWeather = true;
        Refresh();
      },
      480, 4 * step, u"EDIT WEATHER EFFECTS");
  AddNationList(step);
  AddHeader(step);
  AddViewButtons(step);
  const NationsEditorState& state = gNationsEditor;
  if (state.productionView) {
    AddProductionView(step);
  } else if (state.colorView) {
    AddColorView();
  } else {
    for (int kind = 0; kind < 3; ++kind) AddMoraleGraph(kMoraleKinds[kind], kind, step);
  }
}

// Tests the flags in the same order as the build function, so that the picture belongs to the
// elements above it. The production view needs nothing beyond the common background.
void DrawNationsWeatherBackground(int window) {
  const NationsEditorState& state = gNationsEditor;
  if (state.showWeather) return DrawWeatherTables(window);
  DrawPickerBackground(window);
  const Rect area = GetWindowGeometry(window);
  if (state.productionView) return;
  if (state.colorView) {
    // The picker's place is counted from the window's left edge, so it is set again at each draw
    // and follows the window.
    SetColorPickerPosition(gColorPicker, area.left + 20, 261);
    RunRgbColorPicker(gColorPicker);
    return;
  }
  // Each graph stands 13 * (h + 1) below the one before: a text height of 14 gives 161, 356 and
  // 551. The points move by 13 * step per graph, so they keep their place on the lines only while
  // step equals h + 1.
  const int h = TextHeight(FONT_EDITOR);
  DrawNationMoraleGraph(0, gEditNation, area.left + 40, 161);
  DrawNationMoraleGraph(1, gEditNation, area.left + 40, 13 * h + 174);
  DrawNationMoraleGraph(2, gEditNation, area.left + 40, 26 * h + 187);
}

// Ties the build, draw and click functions to the one window. The click callback is set for the
// window as a whole, whichever view is open.
void RegisterNationsEditorWindows() {
  RegisterPanel(kWindowEditorNations, BuildNationsWeatherEditor, 200);
  SetPanelDrawCallback(kWindowEditorNations, DrawNationsWeatherBackground);
  SetPanelClickCallback(kWindowEditorNations, DragColorPicker);
}

}  // namespace qv

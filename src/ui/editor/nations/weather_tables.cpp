// The weather mode of the nations and weather editor: the climate table, the ground condition effects, the winter
// types, the river crossing costs, the weather fronts with their shift tables and the terrain movement costs.

#include <algorithm>
#include <array>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/weather.h"
#include "game/rules/date_steps.h"
#include "game/state/run_flags.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/nations/nations_editor.h"

namespace qv {

namespace {

constexpr Color kGridColor = 0xFFAAAAAA;
// Indexed by weather value 0 to 5, in the same order as the codes in WeatherCode, so the two lists
// must change together. The top byte is the alpha, which DrawClimateWeatherGrid replaces to fade a
// cell.
constexpr Color kWeatherColors[] = {0xFFFFFF00, 0xFFD7E4BC, 0xFF75923C, 0xFFB8CCE4, 0xFF538ED5, 0xFF254061};
constexpr int kClimateZones = 8;
constexpr int kThirds = 36;
// Upper bounds for the corners that EditFrontArea accepts; columns start at 1 there but rows at 0.
constexpr int kMapLastColumn = 378;
constexpr int kMapLastRow = 354;

void Refresh() { InvalidateWindow(kWindowEditorNations); }

// The range test keeps a value outside 0 to 5 from indexing past the table. Such a value gets
// `other`, which lets each grid choose how an unknown cell looks.
Color WeatherColor(int value, Color other) { return value >= 0 && value <= 5 ? kWeatherColors[value] : other; }

// Asks for a number and stores it into `field` when it lies in [low, high].
template <class Field>
void AskInRange(Field& field, std::u16string_view question, int low, int high) {
  // The test runs on the full int before the cast, so a number too large for a narrow field is
  // refused rather than wrapped into range. A refused answer leaves the field as it was.
  if (const int value = PromptInteger(question); value >= low && value <= high) field = static_cast<Field>(value);
  Refresh();
}

// The tab now shown is added as plain text and the other three as buttons. Handlers run long after
// the loop has ended, hence the capture of `j` by value.
void AddTabs(int step) {
  static constexpr std::u16string_view kTabs[] = {u"WEATHER EFFECTS", u"RIVER COSTS", u"WEATHER FRONTS",
                                                  u"MOVEMENT COSTS"};
  AddTextButton(
      kAutoId,
      [] {
        // Only the mode is switched here; weatherTab and selectedAirMass keep their values.
        gNationsEditor.showWeather = false;
        Refresh();
      },
      800, 4 * step, u"EDIT NATIONS");
  for (int j = 0; j < 4; ++j) {
    if (j == gNationsEditor.weatherTab) {
      AddText(40 + 160 * j, 4 * step, kTabs[j]);
    } else {
      AddTextButton(
          kAutoId,
          [j] {
            gNationsEditor.weatherTab = j;
            Refresh();
          },
          40 + 160 * j, 4 * step, kTabs[j]);
    }
  }
}

// --- Tab 0 ---

std::u16string_view WeatherCode(int value) {
  static constexpr std::u16string_view kCodes[] = {u"C", u"R", u"Hr", u"Co", u"Sf", u"Bz"};
  return value >= 0 && value <= 5 ? kCodes[value] : u"-";
}

// Each month takes 67 pixels: three thirds of 22 and one more pixel, which the cells gain through
// t / 3. February II is t = 4, so its button stands at 177 + 88 + 1 = 266, just under its heading
// at 199 + 67. DrawClimateWeatherGrid uses the same spacing, so a change of width belongs in both.
void AddClimateTable() {
  SelectFont(FONT_HEADER);
  AddText(45, 135, u"Climate Zone");
  for (int m = 1; m <= 12; ++m) {
    SelectFont(FONT_HEADER);
    AddText(199 + 67 * (m - 1), 110, gMonthNames[m]);
    SelectFont(FONT_NARROW);
    AddText(177 + 67 * (m - 1), 135, u"I");
    AddText(199 + 67 * (m - 1), 135, u"II");
    AddText(221 + 67 * (m - 1), 135, u"III");
  }
  for (int z = 0; z < kClimateZones; ++z) {
    SelectFont(FONT_SMALL);
    AddText(45, 160 + 25 * z, gClimateZoneNames[z + 1]);
    SelectFont(FONT_NARROW);
    for (int t = 0; t < kThirds; ++t) {
      // Zones count from 1 in the weather table and in the names, thirds from 0. The handler keeps
      // the two indices and looks the cell up again when clicked.
      const int value = gWeather.climateWeather[z + 1][t];
      AddTextButton(
          kAutoId,
          [z, t] {
            AskInRange(gWeather.climateWeather[z + 1][t], u"Enter Weather Condition 0-C,1-R,2-HR,3-S,4-HS,5-BZ", 0, 5);
          },
          177 + 22 * t + t / 3, 160 + 25 * z, WeatherCode(value))
          .Color(value == 5 ? GC_MAIN_TEXT : kBlack);
    }
  }
}

void AddGroundEffects() {
  SelectFont(FONT_HEADER);
  for (int k = 0; k < 5; ++k) AddText(55, 485 + 25 * k, gGroundConditionNames[k + 1]);
  AddText(227, 410, u"GOOD Road System");
  AddText(491, 410, u"AVERAGE Road System");
  AddText(755, 410, u"POOR Road System");
  // The left edges of the three road groups, 264 pixels apart like the cost columns below and the
  // underlines in DrawGroundEffectsGrid.
  for (const int g : {187, 451, 715}) {
    SelectFont(FONT_NARROW);
    AddText(g + 30, 435, u"MP Cost / Hex");
    AddText(g, 460, u"Motorized");
    AddText(g + 80, 460, u"Non-Motorized");
    AddText(g + 176, 440, u"Attack CV");
    AddText(g + 168, 455, u"Adjustment");
  }
  SelectFont(FONT_HEADER);
  for (int k = 0; k < 5; ++k) {
    const int condition = k + 1;
    const int y = 485 + 25 * k;
    for (int c = 0; c < 3; ++c) {
      // Columns run from good to poor while the road index runs the other way: column 0 is road 2,
      // good, and column 2 is road 0, poor.
      const int road = 2 - c;
      const int t = 211 + 264 * c;
      const int motorized = gWeather.weatherMoveCost[kMoveClassMotorized][condition][road];
      const int foot = gWeather.weatherMoveCost[kMoveClassFoot][condition][road];
      const int attack = gWeather.weatherEffect[condition][road];
      // Shared by both cost buttons of a cell. It holds copies of the condition and road, and each
      // button's handler holds its own copy of it, so nothing refers to locals of this loop at
      // click time.
      const auto cost = [condition, road](int moveClass) {
        AskInRange(gWeather.weatherMoveCost[moveClass][condition][road], u"Enter MP Cost", 0, 20);
      };
      // A cost below 1 is shown as a dash, moved 10 pixels right to sit under the wider numbers: 0
      // gives "-" at t + 10, 3 gives "+3" at t.
      AddTextButton(
          kAutoId, [cost] { cost(kMoveClassMotorized); }, t + (motorized < 1 ? 10 : 0), y,
          motorized < 1 ? std::u16string(u"-") : Format(u"+%d", motorized));
      AddTextButton(
          kAutoId, [cost] { cost(kMoveClassFoot); }, t + (foot < 1 ? 98 : 88), y,
          foot < 1 ? std::u16string(u"-") : Format(u"+%d", foot));
      AddTextButton(
          kAutoId,
          [condition, road] {
            AskInRange(gWeather.weatherEffect[condition][road], u"Enter Attack CV Adjustment (0..999)", 0, 999);
          },
          t + 166 + (attack < 1 ? 15 : 0), y, attack < 1 ? std::u16string(u"-") : Format(u".%d", attack));
    }
  }
}

void AddWinterTypes() {
  static constexpr std::u16string_view kTypes[] = {u"NORMAL", u"MILD", u"HARSH"};
  SelectFont(FONT_MEDIUM);
  AddText(50, 630, u"Winter Type");
  for (int w = 2; w <= 5; ++w) {
    const int x = 50 + 150 * (w - 2);
    // A winter is stored under the year in which it ends. For w = 2 the heading reads 1941 - 1942
    // and the entry is that of 1942.
    const int endYear = 1940 + w;
    SelectFont(FONT_HEADER);
    AddText(x, 660, u"%d - %d", 1939 + w, 1940 + w);
    const int type = gWeather.winterType[endYear];
    AddTextButton(
        kAutoId,
        [endYear] {
          // A click steps to the next type without asking. The test is for harsh or above, so a
          // stored value beyond the known types also returns to normal instead of climbing
          // further.
          uint8_t& winter = gWeather.winterType[endYear];
          winter = static_cast<uint8_t>(winter >= kWinterHarsh ? kWinterNormal : winter + 1);
          Refresh();
        },
        x, 685, type >= 0 && type <= 2 ? kTypes[type] : u"-");
  }
}

// --- Tab 1 ---

void AddRiverCosts() {
  // One line of the table. The last three members are indices into riverCost, which takes them in
  // another order: zoc, move class, kind, then ice level.
  struct Row {
    std::u16string_view label;
    int y, moveClass, kind, zoc;
  };
  static constexpr Row kRows[] = {
      {u"Minor River / Non-Motorized", 210, kMoveClassFoot, kCrossingMinorRiver, 0},
      {u"Minor River / Non-Motorized / EZOC", 235, kMoveClassFoot, kCrossingMinorRiver, 1},
      {u"Major River / Non-Motorized", 285, kMoveClassFoot, kCrossingMajorRiver, 0},
      {u"Major River / Non-Motorized / EZOC", 310, kMoveClassFoot, kCrossingMajorRiver, 1},
      {u"Impassable / Non-Motorized", 360, kMoveClassFoot, kCrossingImpassable, 0},
      {u"Impassable / Non-Motorized / EZOC", 385, kMoveClassFoot, kCrossingImpassable, 1},
      {u"Minor River / Motorized", 435, kMoveClassMotorized, kCrossingMinorRiver, 0},
      {u"Minor River / Motorized / EZOC", 460, kMoveClassMotorized, kCrossingMinorRiver, 1},
      {u"Major River / Motorized", 510, kMoveClassMotorized, kCrossingMajorRiver, 0},
      {u"Major River / Motorized / EZOC", 535, kMoveClassMotorized, kCrossingMajorRiver, 1},
      {u"Impassable / Motorized", 585, kMoveClassMotorized, kCrossingImpassable, 0},
      {u"Impassable / Motorized / EZOC", 610, kMoveClassMotorized, kCrossingImpassable, 1},
  };
  SelectFont(FONT_HEADER);
  AddText(510, 135, u"Ice Level");
  AddText(170, 160, u"Movement");
  for (int i = 0; i <= kMaxIceLevel; ++i) AddText(330 + 45 * i, 160, u"%d", i);
  for (const Row& row : kRows) {
    AddText(80, row.y, row.label);
    for (int i = 0; i <= kMaxIceLevel; ++i) {
      // Here only a negative cost is shown as a dash, and 0 is shown as a number, unlike the
      // ground condition costs. That is why the question accepts -1.
      const int cost = gWeather.riverCost[row.zoc][row.moveClass][row.kind][i];
      AddTextButton(
          kAutoId,
          [row, i] {
            AskInRange(gWeather.riverCost[row.zoc][row.moveClass][row.kind][i], u"Enter River Cross Penalty (-1..50)",
                       -1, 50);
          },
          330 + 45 * i, row.y, cost < 0 ? std::u16string(u"-") : Format(u"%d", cost));
    }
  }
}

// --- Tab 2 ---

std::u16string FrontName(const weatherFront_s& front) {
  return Format(u"%s (%s)", gAirMassNames[front.airMass], gAirMassCodes[front.airMass]);
}

// Asks for a rectangle corner by corner; the first answer out of range ends it with no change.
void EditFrontArea(int slot, bool origin) {
  // The question comes first because the four prompts that follow have no other way in or out than
  // their answers.
  if (!ShowMessage(origin ? u"Do you want to change origin of the weather front?"
                          : u"Do you want to change target of the weather front?")) {
    return;
  }
  const int x1 = PromptInteger(u"Enter top right X 1..%d", kMapLastColumn);
  if (x1 < 1 || x1 > kMapLastColumn) return Refresh();
  const int y1 = PromptInteger(u"Enter top right Y 0..%d", kMapLastRow);
  if (y1 < 0 || y1 > kMapLastRow) return Refresh();
  // The second corner is bounded by the first, so a stored area keeps x1 <= x2 and y1 <= y2. With
  // x1 = 100 the answer must lie in 100 to 378; an equal corner is allowed and gives an area one
  // column wide.
  const int x2 = PromptInteger(u"Enter low left X %d..%d", x1, kMapLastColumn);
  if (x2 < x1 || x2 > kMapLastColumn) return Refresh();
  const int y2 = PromptInteger(u"Enter low left Y %d..%d", y1, kMapLastRow);
  if (y2 < y1 || y2 > kMapLastRow) return Refresh();
  // The front is touched only now, when all four answers have passed, so an abandoned entry cannot
  // leave a half changed rectangle.
  weatherFront_s& front = gWeather.fronts[slot];
  (origin ? front.origin : front.target) = {x1, y1, x2, y2};
  Refresh();
}

// Both questions are asked before either answer is tested, and the two are stored together or not
// at all: a radius of 50 with a delta of 101 changes nothing.
void EditFrontRadius(int slot) {
  const int radius = PromptInteger(u"Enter radius of weather front (1..200)");
  const int delta = PromptInteger(u"Enter delta of radius of weather front (0..100)");
  if (radius >= 1 && radius <= 200 && delta >= 0 && delta <= 100) {
    gWeather.fronts[slot].radius = static_cast<int16_t>(radius);
    gWeather.fronts[slot].radiusSpread = static_cast<int16_t>(delta);
  }
  Refresh();
}

// Answers the number of bands drawn.
int AddFronts() {
  static constexpr std::u16string_view kLabels[] = {u"Weather Front",    u"Origin",    u"Target",
                                                    u"Radius +/- delta", u"Frequency", u"Air weather shift"};
  // Slots 0 to 4 make up the first band and those from 5 on the second. Slot 5 decides whether the
  // second band gets its labels and is counted in the result.
  const bool secondBand = gWeather.fronts[5].airMass != kAirMassNone;
  for (int band = 0; band < (secondBand ? 2 : 1); ++band) {
    SelectFont(FONT_EDITOR);
    for (int i = 0; i < 6; ++i) AddText(40, 160 + 25 * i + 175 * band, kLabels[i]);
  }
  // Fronts placed so far in each band. Counting them, rather than using the slot number, closes
  // the gaps left by empty slots: with slots 0 and 2 filled, the fronts stand at x 195 and 350.
  int shown[2] = {0, 0};
  for (int slot = 0; slot < kWeatherFrontSlots; ++slot) {
    const weatherFront_s& front = gWeather.fronts[slot];
    if (front.airMass == kAirMassNone) continue;
    const int band = slot < 5 ? 0 : 1;
    const int x = 195 + 155 * shown[band]++;
    const int top = 160 + 175 * band;
    // The selection is an air mass, not a slot, so every front of that air mass is highlighted and
    // goes without its "Edit Shifts" button.
    const bool selected = front.airMass == gNationsEditor.selectedAirMass;
    SelectFont(selected ? FONT_HEADER : FONT_SMALL);
    AddText(x, top, FrontName(front));
    SelectFont(FONT_EDITOR);
    const frontArea_s& o = front.origin;
    const frontArea_s& t = front.target;
    AddTextButton(
        kAutoId, [slot] { EditFrontArea(slot, true); }, x, top + 25, u"%d,%d - %d,%d", o.x1, o.y1, o.x2, o.y2);
    AddTextButton(
        kAutoId, [slot] { EditFrontArea(slot, false); }, x, top + 50, u"%d,%d - %d,%d", t.x1, t.y1, t.x2, t.y2);
    AddTextButton(
        kAutoId, [slot] { EditFrontRadius(slot); }, x, top + 75, u"%d +/- %d", front.radius, front.radiusSpread);
    AddTextButton(
        kAutoId,
        [slot] { AskInRange(gWeather.fronts[slot].frequency, u"Enter frequency of weather front (0..10)", 0, 10); }, x,
        top + 100, u"%d", front.frequency);
    if (!selected) {
      const int mass = front.airMass;
      AddTextButton(
          kAutoId,
          [mass] {
            gNationsEditor.selectedAirMass = mass;
            Refresh();
          },
          x, top + 125, u"Edit Shifts");
    }
  }
  return secondBand ? 2 : 1;
}

// The lowest slot with this air mass, or -1. Empty slots carry kAirMassNone themselves, so without
// the test for it a search with nothing selected would find the first empty slot.
int FirstFrontOf(int airMass, int slots) {
  for (int slot = 0; slot < slots; ++slot) {
    if (airMass != kAirMassNone && gWeather.fronts[slot].airMass == airMass) return slot;
  }
  return -1;
}

void AddShiftTable(int bands) {
  const int slot = FirstFrontOf(gNationsEditor.selectedAirMass, 11);
  if (slot < 0) return;
  // The height of the fronts above, counted in rows of 25 pixels: a band is 7 rows, or 175 pixels,
  // the same distance AddFronts puts between bands. Two bands give 14 rows and put the title at
  // 510.
  const int b = 7 * bands;
  SelectFont(FONT_MEDIUM);
  AddText(380, 25 * b + 160, FrontName(gWeather.fronts[slot]));
  SelectFont(FONT_EDITOR);
  for (int m = 1; m <= 12; ++m) AddText(195 + 60 * (m - 1), 25 * b + 185, gMonthNames[m]);
  for (int r = 0; r < kWeatherCount; ++r) AddText(50, 25 * b + 210 + 25 * r, u"%s >>", gWeatherNames[r]);
  SelectFont(FONT_HEADER_SMALL);
  for (int r = 0; r < kWeatherCount; ++r) {
    for (int m = 1; m <= 12; ++m) {
      // Row r is the weather before the shift and the cell the weather it turns into in month m.
      // Months count from 1, weathers from 0.
      const int value = gWeather.fronts[slot].shift[r][m];
      AddTextButton(
          kAutoId,
          [slot, r, m] {
            const int answer =
                PromptInteger(u"Enter air weather shift 0-Clr,1-Rain,2-Hvy Rain,3-Cold,4-Snowfl,5-Blzrd");
            // AskInRange is not used here because one answer may go to two slots.
            if (answer >= 0 && answer <= 5) {
              // The front of the same place in the second band follows.
              for (const int s : {slot, slot + 5}) {
                // For a slot far enough along, slot + 5 lies past the last front, and the test
                // skips it.
                if (s < kWeatherFrontSlots) gWeather.fronts[s].shift[r][m] = static_cast<uint8_t>(answer);
              }
            }
            Refresh();
          },
          195 + 60 * (m - 1), 560 + 25 * r, u"%.8s", gWeatherNames[value])
          .Color(value == 5 ? GC_MAIN_TEXT : kBlack);
    }
  }
}

// --- Tab 3 ---

// The rows of movement costs, one a terrain, and the faint band behind each.
constexpr int kFirstCostRowY = 160;
// Used by AddMovementCosts for the texts and by DrawWeatherTables for the bands, which keeps the
// two aligned when the spacing changes.
constexpr int kCostRowStep = 30;
constexpr int kCostBandHeight = 16;

void AddMovementCosts() {
  // In the order of the terrain numbers, which start at 1, so terrain 1 takes the first name.
  static constexpr std::u16string_view kTerrains[] = {
      u"CLEAR", u"WATER",     u"ROUGH",  u"MOUNTAIN", u"SWAMP", u"WOODS",  u"FOREST", u"CITY",
      u"URBAN", u"HVY URBAN", u"TUNDRA", u"BOCAGE",   u"SAND",  u"DESERT", u"FERRY",  u"IMPASSABLE"};
  SelectFont(FONT_HEADER);
  constexpr std::pair<int, std::u16string_view> kRoads[] = {
      {290, u"GOOD ROAD"}, {470, u"AVERAGE ROAD"}, {650, u"POOR ROAD"}};
  for (const auto& [x, label] : kRoads) {
    AddText(x, 100, label);
    AddText(x, 130, u"MOT");
    AddText(x + 60, 130, u"NON-MOT");
  }
  for (int terrain = 1; terrain <= 16; ++terrain) {
    const int y = kFirstCostRowY + kCostRowStep * (terrain - 1);
    // Aligns the name's right end to x 230. The width depends on the font, so the header font must
    // already be selected.
    AddText(230 - TextWidth(kTerrains[terrain - 1]), y, kTerrains[terrain - 1]);
    for (int c = 0; c < 3; ++c) {
      const int road = 2 - c;
      for (const int moveClass : {kMoveClassMotorized, kMoveClassFoot}) {
        AddTextButton(
            kAutoId,
            [terrain, road, moveClass] {
              // An answer out of range is pulled to the nearest limit instead of being refused as
              // in AskInRange: 300 is stored as 255 and -4 as 0. The limits are those of the byte
              // it is stored in.
              const int answer = std::clamp(PromptInteger(u"Enter new move cost."), 0, 255);
              // The move class is the last index here, whereas in weatherMoveCost it is the first.
              gWeather.terrainCost[terrain][road][moveClass] = static_cast<uint8_t>(answer < 1 ? 0 : answer);
              Refresh();
            },
            kRoads[c].first + (moveClass == kMoveClassFoot ? 60 : 0), y, u"%d",
            gWeather.terrainCost[terrain][road][moveClass]);
      }
    }
  }
}

// --- Drawings ---

// The line of row 2 underlines each group's "MP Cost / Hex" over its two columns of costs, and stops short of the
// "Attack CV Adjustment" heading beside them, which stands across it.
void DrawGroundEffectsGrid(int x, int y) {
  constexpr int kCostHeadingsWidth = 168;
  for (int row = 0; row < 9; ++row) {
    const int lineY = y + 25 * row;
    // The line under the road headings starts at the second column, since the names of the
    // conditions begin only further down. Rows 3 to 8 are full lines and enclose the five
    // conditions.
    if (row == 1) {
      DrawLine(x + 132, lineY, x + 924, lineY, kGridColor);
    } else if (row == 2) {
      for (const int g : {0, 264, 528}) {
        DrawLine(x + 132 + g + 10, lineY, x + 132 + g + 10 + kCostHeadingsWidth, lineY, kGridColor);
      }
    } else {
      DrawLine(x, lineY, x + 924, lineY, kGridColor);
    }
  }
  DrawLine(x, y, x, y + 200, kGridColor);
  DrawLine(x + 132, y, x + 132, y + 200, kGridColor);
}

void DrawFrontShiftGrid(int x, int y) {
  // The same lookup by air mass as for the buttons of the shift table; with no front found there
  // is no table to colour.
  const int slot = FirstFrontOf(gNationsEditor.selectedAirMass, kWeatherFrontSlots);
  if (slot < 0) return;
  for (int r = 0; r < kWeatherCount; ++r) {
    for (int m = 1; m <= 12; ++m) {
      const Color color = WeatherColor(gWeather.fronts[slot].shift[r][m], 0xAAFFFFFF);
      DrawLine(x + 150 + 60 * (m - 1), y + 397 + 25 * r, x + 210 + 60 * (m - 1), y + 397 + 25 * r, color, nullptr, 15);
    }
  }
}

}  // namespace

int CurrentWeatherThird() {
  Date date = GetCurrentDate();
  // The step back can cross into the month before: on 3 March the Axis gets a day in late
  // February, so the result is 5 instead of 6.
  if (!gEditorActive && gGame.side == kSideAxis) date = AddDaysToDate(date, -7);
  // 15 March gives 9 + 1 - 3 = 7. Day 31 counts as 30, so that it stays in the third part of its
  // month; otherwise 31 December would give 36, one past the last column.
  return 3 * date.month + (std::min<int>(date.day, 30) - 1) / 10 - 3;
}

void DrawClimateWeatherGrid(int x, int y) {
  const int current = CurrentWeatherThird();
  for (int row = 0; row <= 10; ++row) {
    // The heavy lines enclose the two heading rows and the eight zones below them. The 12 pixels
    // added to the width are the extra pixel of each month, so the lines end at the last vertical
    // one.
    const bool thick = row == 0 || row == 2 || row == 10;
    DrawLine(x + 132, y + 25 * row, x + 132 + 22 * kThirds + 12, y + 25 * row, kGridColor, nullptr, thick ? 2 : 1);
  }
  // The lines between the thirds of a month start below the month's name, which spans the three.
  for (int t = 0; t <= kThirds; ++t) {
    const int lineX = x + 132 + 22 * t + t / 3;
    const bool monthStart = t % 3 == 0;
    DrawLine(lineX, monthStart ? y : y + 25, lineX, y + 250, kGridColor, nullptr, monthStart ? 2 : 1);
  }
  for (int z = 0; z < kClimateZones; ++z) {
    for (int t = 0; t < kThirds; ++t) {
      Color color = WeatherColor(gWeather.climateWeather[z + 1][t], 0x00FFFFFF);
      // Only the alpha is replaced and the colour kept: 0xFF75923C becomes 0xAA75923C. In the
      // editor all thirds stay at full strength, as each can be edited.
      if (!gEditorActive && t != current) color = (color & 0x00FFFFFF) | 0xAA000000;
      // The middle of a column 22 pixels wide. A stroke 19 thick and 22 long fills the cell yet
      // leaves the grid lines around it visible.
      const int strokeX = x + 143 + 22 * t + t / 3;
      DrawLine(strokeX, y + 52 + 25 * z, strokeX, y + 74 + 25 * z, color, nullptr, 19);
    }
  }
}

// Adds the texts and buttons of the chosen tab, while DrawWeatherTables draws the lines and
// colours behind them. Both switch on weatherTab and place things by fixed coordinates, so a tab
// moved or added in one needs the same in the other.
void BuildWeatherTables(int step) {
  AddTabs(step);
  switch (gNationsEditor.weatherTab) {
    case 0:
      AddClimateTable();
      AddGroundEffects();
      AddWinterTypes();
      break;
    case 1: AddRiverCosts(); break;
    // AddFronts has to run first, as its count of bands tells AddShiftTable how far down to start.
    case 2: AddShiftTable(AddFronts()); break;
    default: AddMovementCosts(); break;
  }
  // The tabs end with different fonts selected; this leaves the same one current whichever was
  // built.
  SelectFont(FONT_EDITOR);
}

void DrawWeatherTables(int window) {
  // The lines are placed from the window's left edge, which the x positions of the buttons do not
  // include. The heights are used without any such offset.
  const Rect area = GetWindowGeometry(window);
  const int x0 = area.left;
  // The background goes first, since anything drawn before it would be covered.
  DrawEditorPlainBackground(window);
  switch (gNationsEditor.weatherTab) {
    case 0:
      DrawClimateWeatherGrid(x0 + 40, 101);
      DrawGroundEffectsGrid(x0 + 40, 401);
      for (const int lineY : {656, 681, 706}) DrawLine(x0 + 40, lineY, x0 + 640, lineY, kGridColor);
      for (int lineX = x0 + 40; lineX <= x0 + 640; lineX += 150) DrawLine(lineX, 656, lineX, 706, kGridColor);
      break;
    case 1:
      DrawLine(x0 + 60, 116, x0 + 810, 116, kGridColor);
      DrawLine(x0 + 60, 646, x0 + 810, 646, kGridColor);
      DrawLine(x0 + 60, 116, x0 + 60, 646, kGridColor);
      DrawLine(x0 + 810, 116, x0 + 810, 646, kGridColor);
      // Divides the row labels from the costs, whose first column starts at 330.
      DrawLine(x0 + 320, 116, x0 + 320, 646, kGridColor);
      DrawLine(x0 + 60, 191, x0 + 810, 191, kGridColor);
      break;
    case 2: DrawFrontShiftGrid(x0 + 40, 171); break;
    default: {
      // Faint bands: the white is blended in at its alpha, over the costs drawn across them. Each is centred on the
      // line of its row's texts.
      const int top =
          kFirstCostRowY + (TextHeight(SelectFont(FONT_HEADER, /*makeCurrent=*/false)) - kCostBandHeight) / 2;
      // One band for each of the 16 terrains in AddMovementCosts. With a text height of 20, the
      // first starts at 160 + (20 - 16) / 2 = 162.
      for (int k = 0; k < 16; ++k) {
        const int y = top + kCostRowStep * k;
        ShadeRect({x0 + 110, y, x0 + 830, y + kCostBandHeight}, 0x11FFFFFF);
      }
      break;
    }
  }
}

}  // namespace qv

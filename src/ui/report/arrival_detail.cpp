// The arrival detail popup: one unit or air group of Reinforcements & Transfers with its arrival and its scheduled
// transfers, its counter and emblem, and either its ground elements or its aircraft model's data. It always leads
// back to Reinforcements & Transfers.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/input_pump.h"
#include "engine/text/format.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/air/aog/membership.h"
#include "game/air/performance.h"
#include "game/data/aircraft.h"
#include "game/data/box_ids.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/screen.h"
#include "game/text/air_text.h"
#include "game/text/names.h"
#include "game/text/number_text.h"
#include "game/turn/supply/element_kinds.h"
#include "game/window_keys.h"
#include "ui/image_ids.h"
#include "ui/map/art/record_art.h"
#include "ui/report/air_tables.h"
#include "ui/report/arrivals.h"
#include "ui/report/unit_tables.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/popup_frame.h"
#include "ui/widgets/small_counters.h"

namespace qv {
namespace {

constexpr int kPanelWidth = 760;
constexpr int kPanelHeight = 540;
// A clear button's id packs the record and the slot as base + record * 10 + slot: record 123 with
// slot 2 gives 501232, and ClearTransferSlot takes it apart again into 123 and 2. This holds only
// while slots stay below 10.
constexpr int kClearSlotBase = 500'000;
// Added to the record number in the id of a location button; the two click handlers subtract it
// again.
constexpr int kLocationButtonBase = 100;
constexpr int kLineHeight = 16;
constexpr int kPhotoWidth = 220;

// Height taken up by the transfer list, which varies with its length. The page builders set it and
// DrawArrivalDetail reads it to size the upper frame, so the build has to come before the draw.
int gArrivalDetailHeight = 0;

// Lists at most one entry for where the record stands now, then its scheduled moves, all sorted by
// turn. In an entry, -1 means no box in from and to, and no schedule slot in slot.
template <class Record>
std::vector<TransferEntry> TransferHistory(const Record& record, bool arrived, int transferFrom, int transferTo) {
  std::vector<TransferEntry> entries;
  const int t = gGame.turn;
  // The order of the tests matters: an arrived record shows as arrived even if transfer boxes or a
  // delay are still set, and one in transit is not taken for a reinforcement although it has a
  // delay too. On turn 10 a delay of 3 gives an entry for turn 13.
  if (arrived) {
    entries.push_back({kArrivalArrived, t, -1, record.theaterBox, -1});
  } else if (transferFrom != 0) {
    // The transfer boxes are stored one higher than the box number, which leaves 0 free for "no
    // transfer": a stored 5 is box 4.
    entries.push_back({kArrivalInTransit, t + record.delay, transferFrom - 1, transferTo - 1, -1});
  } else if (record.delay > 0) {
    entries.push_back({kArrivalReinforcement, t + record.delay, -1, record.theaterBox, -1});
  }
  // Scheduled moves fill the slots from the front, so an empty first slot means that there are
  // none. ClearScheduledTransfer closes gaps to keep this true.
  if (record.withTurn[0] > 0) {
    ForEachScheduledMove(
        record.withTurn, record.withDest, record.theaterBox, gGame.lastTurn,
        [&](int slot, int turn, int kind, int from, int to) {
          // The slot is kept with the entry because sorting may change the order, and the clear
          // button must still name the right one.
          entries.push_back({static_cast<std::uint8_t>(kind), turn, from, to == kDestinationNoBox ? -1 : to, slot});
        });
  }
  // Stable, so that on equal turns the present state stays ahead of a scheduled move, and moves
  // keep the order in which they were added.
  std::ranges::stable_sort(entries, {}, &TransferEntry::turn);
  return entries;
}

std::u16string BoxOrDash(int box) { return box < 0 ? std::u16string(u"-") : FormatTheaterBoxName(box); }

struct TransferColumns {
  int transfer;
  int from;
  int to;
};

// Draws the heading and one line for each entry, and returns the number of lines with the heading
// counted. The callers multiply it by the line height to place what comes below: three entries
// give 4 lines, or 64 pixels.
int DrawTransfers(int x, int y, int id, const std::vector<TransferEntry>& entries, const TransferColumns& columns,
                  ClickHandler clear, const char16_t* tooltip) {
  SelectFont(FONT_HEADER);
  AddText(x + 40, y, u"Turn");
  AddText(x + 120, y, u"Date");
  AddText(x + columns.transfer, y, u"Transfer");
  AddText(x + columns.from, y, u"From");
  AddText(x + columns.to, y, u"To");
  SelectFont(FONT_SMALL);
  int line = y;
  for (const TransferEntry& entry : entries) {
    line += kLineHeight;
    // Only a scheduled move has a slot to clear, so the entry for the present state gets no
    // button. Neither does a move without a destination box.
    if (gGame.HasTheaterBoxControl() && entry.to >= 0 && entry.slot >= 0)
      AddTextButton(kClearSlotBase + id * 10 + entry.slot, clear, x, line, u"[x]").Tooltip(tooltip);
    AddText(x + 40, line, u"%d", entry.turn);
    AddText(x + 120, line, FormatGameDate(entry.turn, DateForm::Full));
    AddText(x + columns.transfer, line, ArrivalKindText(entry.kind));
    AddText(x + columns.from, line, BoxOrDash(entry.from));
    AddText(x + columns.to, line, BoxOrDash(entry.to));
  }
  return static_cast<int>(entries.size()) + 1;
}

int DrawUnitTransfers(int x, int y) {
  const unit_s& unit = gUnits.get(gArrivalDetailUnit);
  return DrawTransfers(x, y, gArrivalDetailUnit, BuildUnitTransferHistory(unit, unit.unitArrived != 0), {240, 380, 520},
                       ClearUnitTransferSlot, u"Clear unit transfer");
}

int DrawAirGroupTransfers(int x, int y) {
  const airGroup_s& group = gAirGroups.get(gArrivalDetailGroup);
  return DrawTransfers(x, y, gArrivalDetailGroup, BuildAirGroupTransferHistory(group, group.groupArrived != 0),
                       {220, 360, 500}, ClearGroupTransferSlot, u"Clear group transfer");
}

// A label, and its value ending at x + 230.
void AddDetailLine(int x, int y, const std::u16string& label, const std::u16string& value) {
  SelectFont(FONT_HEADER_SMALL);
  AddText(x, y, label);
  // TextWidth takes no font, so the value's font is selected before the width is measured;
  // otherwise the right edge would not line up.
  SelectFont(FONT_HEADER);
  AddText(x + 230 - TextWidth(value), y, value);
}

void AddDetailButton(int x, int y, const std::u16string& label, int id, ClickHandler callback,
                     const std::u16string& value) {
  SelectFont(FONT_HEADER_SMALL);
  AddText(x, y, label);
  SelectFont(FONT_HEADER);
  AddTextButton(id, std::move(callback), x + 230 - TextWidth(value), y, value);
}

// Like AddDetailLine, but for a number that ends at x + 200.
void DrawLabelValue(int x, int y, const std::u16string& label, int value) {
  SelectFont(FONT_HEADER_SMALL);
  AddText(x, y, label);
  SelectFont(FONT_HEADER);
  AddText(x + 200 - NumberWidth(value), y, u"%d", value);
}

std::u16string Decimal(int value) { return Format(u"%d", value); }

void DrawUnitDetail(int x, int y) {
  const UnitId u = gArrivalDetailUnit;
  const unit_s& unit = gUnits.get(u);
  AddDetailLine(x, y, u"HHQ", FormatUnitName(unit.hhq));
  AddDetailLine(x, y + 20, u"TOE", Decimal(UnitToePercent(u, false)) + u"/" + Decimal(UnitToePercent(u, true)));
  AddDetailLine(x, y + 40, u"Morale", Decimal(unit.morale));
  // The location is a button that leads to the map when there is a place to show: the coordinates
  // for a unit on the map, the theater box for one off it. A unit that is still delayed has no
  // place yet and gets a plain dash.
  if (IsUnitOnMap(u)) {
    AddDetailButton(x, y + 60, u"Location", u + kLocationButtonBase, OnArrivalUnitLocation,
                    Decimal(GetUnitX(u)) + u"," + Decimal(GetUnitY(u)));
  } else if (unit.delay < 1) {
    if (unit.theaterBox >= 1)
      AddDetailButton(x, y + 60, u"Location", u + kLocationButtonBase, OnArrivalUnitLocation,
                      FormatTheaterBoxName(unit.theaterBox));
  } else {
    AddDetailLine(x, y + 60, u"Location", u"-");
  }
}

void DrawAirGroupDetail(int x, int y) {
  const AirGroupId g = gArrivalDetailGroup;
  const airGroup_s& group = gAirGroups.get(g);
  const UnitId hq = GetAirGroupHq(g);
  AddDetailLine(x, y, u"Air HQ", hq > 0 ? FormatUnitName(hq) : std::u16string(u"-"));
  // A group is shown at its base if that is on the map, else in its theater box, else with a dash
  // that cannot be clicked.
  if (IsUnitOnMap(group.base)) {
    AddDetailButton(x, y + 20, u"Location", g + kLocationButtonBase, OnArrivalGroupLocation,
                    FormatUnitName(group.base));
  } else if (group.theaterBox >= 1) {
    AddDetailButton(x, y + 20, u"Location", g + kLocationButtonBase, OnArrivalGroupLocation,
                    FormatTheaterBoxName(group.theaterBox));
  } else {
    AddDetailLine(x, y + 20, u"Location", u"-");
  }
  // Stays null when the group's aircraft type is not on record; the lines below that need the
  // model test for this.
  const aircraft_s* model = gAircraft.contains(group.airType) ? &gAircraft.get(group.airType) : nullptr;
  std::u16string sizeName;
  // The profile has to exist and the type has to be below 5 before the name is looked up;
  // otherwise the size name stays empty and only the number in brackets is shown.
  if (model != nullptr && gAirTypes.contains(model->airProfile) && group.type < 5)
    sizeName = ToWide(gAirTypes.get(model->airProfile).groupNames[group.type].view());
  const int authorised = model == nullptr || group.type == 0 ? 1 : GetAirGroupToeSize(g);
  AddDetailLine(x, y + 40, u"Grp type (max)", sizeName + u" (" + Decimal(authorised) + u")");
  AddDetailLine(x, y + 80, u"Experience", Decimal(group.exp));
  AddDetailLine(x, y + 100, u"Morale", Decimal(group.morale));
  AddDetailLine(x, y + 120, u"Fatigue", Decimal(group.fatigue));
  AddDetailLine(x, y + 160, u"Ready", Decimal(group.ready));
  AddDetailLine(x, y + 180, u"Damaged", Decimal(group.damaged));
  AddDetailLine(x, y + 200, u"Reserve", Decimal(group.reserve));
  // The two optional lines share a running position, so "Naval Only" moves up to y + 220 when
  // "Trained As" is not shown and stands at y + 240 when it is.
  int next = y + 220;
  if (model != nullptr && model->type == kAircraftFighterBomber) {
    AddDetailLine(x, next, u"Trained As", group.trainedAs == 1 ? u"Fighter" : u"Bomber");
    next += 20;
  }
  if (group.navalOnly != 0) AddDetailLine(x, next, u"Naval Only", u"Yes");
}

void DrawAircraftData(int x, int y) {
  const AirGroupId g = gArrivalDetailGroup;
  const AircraftId id = gAirGroups.get(g).airType;
  if (!gAircraft.contains(id)) return;
  const aircraft_s& m = gAircraft.get(id);
  SelectFont(FONT_HEADER);
  AddScrollText(x + 230, y, u"%.25s  -  %s ", ToWide(m.name.view()), FormatAirGroupTypeName(m.type));
  // The width test also guards the division in the scaling below.
  if (const int photo = LoadAircraftPhoto(id); photo > 0 && ImageWidth(photo) > 0) {
    // Kept left of the data, whose labels start 230 pixels in.
    const int width = std::min(ImageWidth(photo), kPhotoWidth);
    // The height is scaled by the same ratio as the width: a photo of 440 by 300 is drawn at 220
    // by 150. One narrower than the limit keeps its own size.
    AddImage(photo, x, y, x + width, y + ImageHeight(photo) * width / ImageWidth(photo));
  }
  struct Line {
    int dy;
    const char16_t* label;
    int value;
  };
  // Some values are worked out for this group and others are read straight from the model. The
  // wider steps in dy, such as 48 to 80, leave a blank line between sets of related values.
  const std::array<Line, 13> lines{{
      {32, u"Max speed (mph)", AirGroupMaxSpeed(g)},
      {48, u"Cruise speed (mph)", m.cruSpeed},
      {80, u"Climb rate(ft / min)", AirGroupClimbRate(g)},
      {96, u"Max alt (ft)", AirGroupMaxAltitude(g)},
      {112, u"Max load (lbs)", m.maxLoad},
      {144, u"Sortie ammo (lbs)", AirGroupSortieAmmo(g)},
      {160, u"Sortie fuel (lbs)", AirGroupSortieFuel(g)},
      {192, u"Armor", m.armor},
      {208, u"Durability", m.durab},
      {224, u"Maneuver", AirGroupManeuver(g)},
      {240, u"Reliability", m.relib},
      {272, u"Engines", m.engineNum},
      {288, u"Crew", m.crew},
  }};
  for (const Line& line : lines) DrawLabelValue(x + 230, y + line.dy, line.label, line.value);
}

// The categories in the order the element list shows them; others are left out.
constexpr std::array<int, 10> kElementCategoryOrder{7, 1, 4, 6, 2, 3, 8, 9, 5, 0};
constexpr int kElementClasses = 120;

// Lists the unit's elements by category, then by type, then by slot. The nested loops do the
// sorting: for every pair of category and type they go through all slots and draw those that
// match, so the unit's own slots are not reordered. A type of 120 or above would not be shown.
void DrawUnitElements(int x, int y) {
  const unit_s& unit = gUnits.get(gArrivalDetailUnit);
  SelectFont(FONT_HEADER);
  AddText(x + 55, y, u"EXP");
  AddText(x + 110, y, u"RDY");
  AddText(x + 165, y, u"DAM");
  AddText(x + 220, y, u"GROUND ELEMENT");
  AddText(x + 440, y, u"FAT");
  SelectFont(FONT_SMALL);
  int line = y + 14;
  for (const int category : kElementCategoryOrder) {
    for (int k = 0; k < kElementClasses; ++k) {
      for (const elementSlot_s& slot : unit.sqd) {
        // Slots without a known element are passed over here, before the category, type and name
        // are looked up.
        if (slot.u <= 0 || slot.num + slot.dam < 0 || !gGroundElements.contains(slot.u)) continue;
        if (GroundElementCategory(slot.u) != category || gGroundElements.get(slot.u).type != k) continue;
        AddScrollText(x + 55, line, u"%d", int{slot.exp});
        AddScrollText(x + 110, line, u"%d", int{slot.num});
        AddScrollText(x + 165, line, u"%d", int{slot.dam});
        AddScrollText(x + 220, line, u"%.30s", ToWide(gGroundElements.get(slot.u).name.view()));
        AddScrollText(x + 440, line, u"%d", int{slot.fat});
        line += 14;
      }
    }
  }
  // The rows are scroll text and the headings are not, so the headings stay put while the area
  // that starts 14 pixels below them scrolls.
  SetScrollArea(kScrollVertical, x, y + 14, x + 500, y + 410);
}

// The icons are shifted right by h, the width of the unit's name, so that a long name pushes them
// along instead of running under them.
void AddStrengthIcons(UnitId u, int h) {
  SelectFont(FONT_HEADER);
  struct Icon {
    int image;
    int iconX;
    int numberX;
    int value;
  };
  const std::array<Icon, 3> icons{{
      {kMenImage, h + 50, h + 76, CountUnitMen(u, false, true)},
      {kGunsImage, h + 150, h + 182, CountUnitGuns(u, false, true)},
      {kAfvImage, h + 250, h + 285, CountUnitAfv(u, false, true)},
  }};
  for (const Icon& icon : icons) {
    AddImageById(icon.image, icon.iconX, 17, icon.iconX + 32, 33);
    AddText(icon.numberX, 17, u"%s", FormatNumberGrouped(icon.value, u','));
  }
}

// Lays the page out from the top down, with everything under the transfer list moved by its
// height. With three transfers t is 64, so the list height becomes 125, the counter and elements
// start at 135 and the detail lines at 245.
void BuildUnitPage(UnitId u) {
  SelectFont(FONT_MEDIUM);
  const int h = AddText(20, 10, FormatUnitName(u)).Width();
  AddStrengthIcons(u, h);
  const int t = DrawUnitTransfers(20, 45) * kLineHeight;
  gArrivalDetailHeight = t + 61;
  const int r = t + 71;
  unit_s& unit = gUnits[u];
  AddImageById(NationChipImage(unit.nat), 10, r);
  DrawUnitCounter(u, 50, r, kCounter76, CounterValues{CounterValueKind::Attack, CounterValueKind::Defence, u'='});
  // The symbol is loaded once and its handle kept in the unit, which is why the record is taken by
  // a reference that can be changed. While the handle is below 1, each build tries again, and
  // nothing is drawn.
  if (unit.sym < 1) unit.sym = LoadUnitSymbolArt(u);
  if (unit.sym > 0) AddImage(unit.sym, 150, r);
  DrawUnitElements(230, r);
  DrawUnitDetail(10, t + 181);
}

// Follows the layout of BuildUnitPage, with the aircraft's data in place of the ground elements
// and the group's symbol kept in its record in the same way.
void BuildAirGroupPage(AirGroupId g) {
  airGroup_s& group = gAirGroups[g];
  SelectFont(FONT_MEDIUM);
  const int nameWidth = AddText(20, 10, FormatAirGroupName(g)).Width();
  AddImageById(AircraftImage(LoadAircraftArt(group.airType)), nameWidth + 60, 10);
  const int v = DrawAirGroupTransfers(20, 45) * kLineHeight;
  gArrivalDetailHeight = v + 61;
  const int r = v + 71;
  AddImageById(NationChipImage(group.nat), 10, r);
  DrawAirGroupCounter(g, 50, r, kCounter76, u'=');
  if (group.airSym < 1) group.airSym = LoadAirGroupSymbolArt(g);
  if (group.airSym > 0) AddImage(group.airSym, 150, r);
  DrawAircraftData(285, r);
  DrawAirGroupDetail(10, v + 181);
}

// A "[x]" button: the record and slot that its id names lose that scheduled move, and the popup shows it.
template <class Records>
void ClearTransferSlot(Records& records, int id) {
  const int value = id - kClearSlotBase;
  // The record is checked here because indexing needs it; the range of the slot is checked by
  // ClearScheduledTransfer.
  if (!records.contains(value / 10)) return;
  auto& record = records[value / 10];
  ClearScheduledTransfer(record.withTurn, record.withDest, value % 10);
  InvalidateWindow(gCurrentScreen);
}

// The detail panel closes before the list opens, and the current screen is set last, so that later
// redraws go to the list and not to the closed popup.
void ReturnToArrivals() {
  ClosePanel(kWindowArrivalsDetail);
  OpenPanelCentered(kWindowArrivals);
  gCurrentScreen = kWindowArrivals;
}

}  // namespace

// Both public builders hand their record to the same template. The caller decides whether it
// counts as arrived, and the transfer boxes are read from the record.
std::vector<TransferEntry> BuildUnitTransferHistory(const unit_s& unit, bool arrived) {
  return TransferHistory(unit, arrived, unit.transferFromBox, unit.transferToBox);
}

std::vector<TransferEntry> BuildAirGroupTransferHistory(const airGroup_s& group, bool arrived) {
  return TransferHistory(group, arrived, group.transferFromBox, group.transferToBox);
}

// Removes one move by shifting the later ones down and zeroing the last slot. Turns 5, 9, 12 with
// slot 1 cleared become 5, 12, 0. Turn and destination move together, since a pair shares its
// index. A slot out of range changes nothing, and clearing the last slot only zeroes it.
void ClearScheduledTransfer(Array<std::int16_t, kTransferSlots>& withTurn,
                            Array<std::int16_t, kTransferSlots>& withDest, int slot) {
  if (slot < 0 || slot >= kTransferSlots) return;
  for (int j = slot; j + 1 < kTransferSlots; ++j) {
    withTurn[j] = withTurn[j + 1];
    withDest[j] = withDest[j + 1];
  }
  withTurn[kTransferSlots - 1] = 0;
  withDest[kTransferSlots - 1] = 0;
}

void ClearUnitTransferSlot(int id) { ClearTransferSlot(gUnits, id); }
void ClearGroupTransferSlot(int id) { ClearTransferSlot(gAirGroups, id); }

void OnArrivalUnitLocation(int id) { ShowUnitFromReport(id - kLocationButtonBase); }
void OnArrivalGroupLocation(int id) { ShowAirGroupOnMap(id - kLocationButtonBase); }

void CloseArrivalDetail() { ReturnToArrivals(); }

// The top left corner, measured from the middle of the layout: a width of 1920 and a bottom of
// 1080 give 660, 290. Opening and building both use it, so they agree on the place.
Point ArrivalDetailCorner() { return {gLayout.width / 2 - 300, gLayout.bottom / 2 - 250}; }

void OpenArrivalDetailWindow() {
  // The builders place the elements where the panel stood when its build began.
  const Point corner = ArrivalDetailCorner();
  OpenPanel(kWindowArrivalsDetail, nullptr, 0, corner.x, corner.y, kPanelWidth, kPanelHeight);
}

void BuildArrivalDetail() {
  gCurrentScreen = kWindowArrivalsDetail;
  const Point corner = ArrivalDetailCorner();
  // Set again on every build, so the panel follows a layout that has changed since it was opened.
  SetPanelGeometry(kWindowArrivalsDetail, corner.x, corner.y, kPanelWidth, kPanelHeight, kPanelWidth, kPanelHeight);
  // Each side has its own button image, 50 ids apart: side 1 uses 5020.
  AddImageButton(4970 + 50 * gGame.side, 1, CloseArrivalDetail, 723, 6);
  // The unit wins if both a unit and a group are set. If neither names a record, the popup holds
  // only its close button.
  if (gArrivalDetailUnit != 0 && gUnits.contains(gArrivalDetailUnit)) {
    BuildUnitPage(gArrivalDetailUnit);
  } else if (gArrivalDetailGroup != 0 && gAirGroups.contains(gArrivalDetailGroup)) {
    BuildAirGroupPage(gArrivalDetailGroup);
  }
}

// Draws the frames behind the page in screen coordinates. The outer one lies 11 pixels inside the
// panel on all four sides, since top and left are 11 more than the corner. These offsets are
// separate numbers and must change along with the corner or the panel size.
void DrawArrivalDetail() {
  const int w = gLayout.width;
  const int h = gLayout.bottom;
  const int top = h / 2 - 239;
  const int left = w / 2 - 289;
  const Side side = gGame.side;
  DrawPopupFrame({left, top, w / 2 + 449, h / 2 + 279});
  DrawPopupFrame({left, top, left + 241, h / 2 + 279});
  // The frame of the transfer list grows with the list: a height of 125 ends it 103 pixels below
  // top.
  DrawPopupFrameStyled({left, top, w / 2 + 449, top + gArrivalDetailHeight - 22}, side, FrameShade::Normal,
                       kFrameTile2);
  DrawPopupFrameStyled({left, top, w / 2 + 449, top + 24}, side, FrameShade::Normal, kFrameLosses);
}

int ArrivalDetailRightClick() {
  // Without a pending right click the input is passed on, and the popup stays open.
  if (!gInput.rightClickPending) return kInputPassedOn;
  PumpMessages();
  ReturnToArrivals();
  return kInputHandled;
}

// The window's callbacks.
void BuildArrivalsDetailWindow(int) { BuildArrivalDetail(); }
void DrawArrivalsDetailWindow(int) { DrawArrivalDetail(); }
int CloseArrivalsDetailWindow(int, int, int) { return ArrivalDetailRightClick(); }

}  // namespace qv

// The panel with which the player brings air groups out of the side's reserve theatre box onto the map: target air
// base, AOG and air HQ at the top, the list of reserve groups in the middle, and the filters at the bottom.

#include <algorithm>
#include <array>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/drop_down.h"
#include "engine/gui/element_list.h"
#include "engine/hex_grid.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_base.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/reserve_transfer.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/selection.h"
#include "game/text/air_text.h"
#include "game/text/names.h"
#include "game/turn/economy/air_base_support.h"
#include "ui/air/air_panels.h"
#include "ui/air/group_columns.h"
#include "ui/image_ids.h"
#include "ui/map/input/selection.h"
#include "ui/screens/bar/air_base_status.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"

namespace qv {

namespace {

// Lays out and draws the reserve transfer panel around one shared state, gReserveTransfer. When
// that state is dirty, a showing first rebuilds the columns and entries. It then sorts the
// entries, distributes the selected groups over the air bases, and adds the target rows, the list
// and the filters. Clicks change the shared state, the columns or the multiple-bases switch and
// ask for a refresh, and the next showing lays the panel out anew from them. The layout also
// leaves behind the rectangles from which the frames are drawn.
constexpr int kTransferButton = 3;
constexpr int kDepletedBox = 4;
constexpr int kMultipleBasesBox = 8;
// Boxes that repeat get a base number plus their plane type or group, so the box of group 37 has
// the id 10,037. New ids must stay clear of these runs.
constexpr int kPlaneTypeBoxBase = 100;
constexpr int kSelectAllBox = 300'000;
constexpr int kRowBoxBase = 10'000;
constexpr int kClearSelectionButton = 10'000'000;
constexpr int kAirDivDropDown = 11'000'005;
constexpr int kAirHqDropDown = 11'000'006;
constexpr int kAircraftCellBase = 200'000;

constexpr int kLeft = 90;
constexpr int kTop = 149;
constexpr int kRight = 770;
constexpr int kListRight = 750;

constexpr Color kUsageNormal = 0xAAFFFFFF;
constexpr Color kUsageStrained = 0xAAFFFFAA;
constexpr Color kUsageOverstrained = 0xAAFFAAAA;

// What outlasts a single layout. The columns are made over the ranges, so the two are kept
// together. Closing the panel clears the columns, while the ranges are cleared at the next
// rebuild.
struct ReservePanelView {
  GroupColumns columns;
  std::array<groupColRange_s, 3> ranges = MakeAirGroupListRanges();
  Rect whole;
  Rect upper;
};

// Made at the first call and kept from then on, so that layout, click handlers and drawing share
// one view.
ReservePanelView& View() {
  static ReservePanelView view;
  return view;
}

ReserveTransfer_c& State() { return gReserveTransfer; }

void Refresh() { RefreshMap(); }

std::vector<AirGroupId> ListedGroups() {
  std::vector<AirGroupId> groups;
  for (const reserveEntry_s& entry : State().entries) groups.push_back(entry.group);
  return groups;
}

void ToggleAircraftFilter(int id) {
  ReserveTransfer_c& state = State();
  // While a filter is on, a click on any aircraft cell removes it, whatever type that cell shows.
  if (state.aircraftFilter != 0) {
    state.aircraftFilter = 0;
  } else {
    // The cell's id holds its column and its group.
    const AirGroupId group = (id - kAircraftCellBase) / 10;
    // Cell 200,372 lies 372 above the base, and 372 / 10 gives group 37, dropping the column digit
    // 2. An id that matches no group sets no filter.
    if (AirGroupIds().contains(group)) state.aircraftFilter = gAirGroups[group].airType;
  }
  Refresh();
}

// The handlers capture nothing and look up the view and state at the click. The heading and range
// handlers ask for a refresh only when the call reports a change.
GroupListActions ListActions() {
  return {
      .sortHeading = [](int id) { CycleGroupColumnSort(View().columns, id) ? Refresh() : void(); },
      .resetFilter = [](int id) { ResetGroupColumnRange(View().columns, id, ListedGroups()) ? Refresh() : void(); },
      .promptFilter = [](int id) { PromptGroupColumnRange(View().columns, id) ? Refresh() : void(); },
      .toggleAircraft = ToggleAircraftFilter,
      .aircraftFiltered = [] { return State().aircraftFilter != 0; },
  };
}

void AirGroupListRows() {
  ReservePanelView& view = View();
  // Emptied first, so that the ranges end up describing the groups listed now and not those of an
  // earlier list.
  for (groupColRange_s& range : view.ranges) range.Clear();
  view.columns = MakeAirGroupListColumns(view.ranges, ListActions());
  ReserveTransfer_c& state = State();
  // The order matters: targets, then entries, and only then the values, which are collected from
  // the rebuilt entries.
  state.ChooseTransferTargets(gSelectedUnit, gReserveTransferAog);
  state.RebuildEntries();
  for (const reserveEntry_s& entry : state.entries) {
    for (const auto& column : view.columns) column->CollectValue(entry.group);
  }
}

void OrderEntries() {
  const GroupColumns& columns = View().columns;
  if (columns.empty()) return;
  // The first column with a sort state decides. With none, the front column does. The stable sort
  // keeps equal groups in their previous order.
  const auto sorted = std::ranges::find_if(columns, [](const auto& column) { return column->sortState != 0; });
  const groupCol& by = sorted != columns.end() ? **sorted : *columns.front();
  std::ranges::stable_sort(
      State().entries, [&](const reserveEntry_s& a, const reserveEntry_s& b) { return by.SortLess(a.group, b.group); });
}

std::u16string CandidateText(const TransferAirDivCandidate& candidate, int pending = 0) {
  const std::u16string name = gAirDivs.divs.get(candidate.div).name;
  // With 12 points pending the text reads like "CP  40 + 12 / 60", and without any like "CP  40 /
  // 60".
  if (pending > 0) {
    return Format(u"%s      CP  %d + %d / %d   Rng %d", name, candidate.used, pending, candidate.limit,
                  candidate.range);
  }
  return Format(u"%s      CP  %d / %d   Rng %d", name, candidate.used, candidate.limit, candidate.range);
}

template <typename Choose>
std::vector<dropDownFuncItem> CandidateItems(bool topLevelOnly, Choose choose) {
  std::vector<dropDownFuncItem> items;
  for (const TransferAirDivCandidate& candidate : State().ListAirDivCandidates(topLevelOnly)) {
    // The item's value is the AOG's id. The choice function is copied into the action, which runs
    // long after this call has returned.
    items.push_back({CandidateText(candidate), candidate.div, [choose](int div) {
                       choose(div);
                       Refresh();
                     }});
  }
  return items;
}

void AirDivListRow(int x, int y) {
  ReserveTransfer_c& state = State();
  SelectFont(FONT_HEADER);
  AddText(x, y, u"AOG: ");
  // Only the current choice shows the pending command points. The entries of the open list leave
  // them out.
  const std::u16string current = CandidateText(state.Describe(state.targetAog), state.PendingCommandPoints());
  AddFuncDropDown(current, kAirDivDropDown, x + 60, y,
                  CandidateItems(false, [](AirDivId div) { State().targetAog = div; }));
}

Color UsageColor(int percent) {
  // The limits themselves still count as the milder step: 100 is normal, 101 to 150 strained, and
  // 151 or more overstrained.
  return percent > 150 ? kUsageOverstrained : percent > 100 ? kUsageStrained : kUsageNormal;
}

// One base's row. An extra base is indented by 40 and led by its distance in hexes from the target
// base.
void AirBaseTransferRow(int x, int y, UnitId base, bool extra) {
  ReserveTransfer_c& state = State();
  const int indent = extra ? 40 : 0;
  if (extra) {
    SelectFont(FONT_HEADER_SMALL);
    AddText(x, y, u"rng %d |-", HexStepDistance(GetUnitHex(state.targetBase), GetUnitHex(base))).Color(GC_INACTIVE);
  }
  SelectFont(FONT_HEADER);
  AddAirBaseStatusSymbol(base, x + indent, y, kPlaceFixed);
  AddText(x + 25 + indent, y, u"%s", FormatUnitNameIfKnown(base));

  const int capacity = AirBaseCapacity(base);
  const int free = gAirDivs.GetAirBase(base).FreeCapacity(/*countArriving=*/false, /*byToe=*/true);
  // A base that holds the most groups has no room left at all.
  const int used = free == airBase_c::kFull ? capacity : capacity - free;
  const int pending = state.PendingBaseSpace(base);
  // Widened to 64 bits before multiplying, so that the product cannot overflow an int. With 150
  // used, 60 pending and a capacity of 200, this is 21,000 / 200 = 105 percent, the strained
  // colour. A capacity of 0 gives 0 and avoids dividing by zero.
  const int percent = capacity > 0 ? static_cast<int>((std::int64_t{used} + pending) * 100 / capacity) : 0;
  AddIconRatio(x + 215, y, kAircraftImage, kAirBasesImage, kPlaceFixed);
  const ElementRef usage = pending > 0
                               ? AddText(x + 255, y, u"  %d + %d / %d (%d %%)", used, pending, capacity, percent)
                               : AddText(x + 255, y, u"  %d / %d (%d %%)", used, capacity, percent);
  usage.Color(UsageColor(percent));

  const int load = AirBaseSupportLoad(base);
  const int crews = CountUnitAircraftElements(base, true, false);
  const int need = state.PendingSupportNeed();
  AddIconRatio(x + 450, y, kSupportImage, kAircraftImage, kPlaceFixed);
  if (need > 0) {
    AddText(x + 487, y, u" %d + %d / %d", load, need, crews);
  } else {
    AddText(x + 487, y, u" %d / %d", load, crews);
  }
}

void ToggleMultipleAirBases() {
  gMultipleAirBases = !gMultipleAirBases;
  // Switching off has to fit the selection to the one target base at once. Switching on needs no
  // such step, as the next layout distributes the groups again.
  if (!gMultipleAirBases) State().FitToTargetBase();
  Refresh();
}

void TransferSelected() {
  // The panel closes when the transfer call returns true. Otherwise it stays open and is laid out
  // again.
  if (State().TransferFromReserveBox()) return CloseReserveTransfer();
  Refresh();
}

// The target rows; answers how many rows of the panel they take.
int AirHqTransferRow(int x, int y, int h) {
  ReserveTransfer_c& state = State();
  // Must come before the rows are added, since they show the extra bases and the space pending at
  // each base.
  state.DistributeToAirBases(gMultipleAirBases);
  SelectFont(FONT_HEADER);
  AddText(x, y, u"Air HQ: ");
  const airDiv_c* div = gAirDivs.Find(state.targetAog);
  if (div && div->LevelRank() == 2) {
    // An AOG of level rank 2 dictates the air HQ: it is set at every layout, replaces an earlier
    // choice, and is shown as plain text instead of a list.
    state.targetHq = div->GetHq();
    AddText(x + 60, y, u"%s", FormatUnitName(state.targetHq));
  } else {
    AddFuncDropDown(FormatUnitName(state.targetHq), kAirHqDropDown, x + 60, y,
                    CandidateItems(true, [](AirDivId top) { State().targetHq = gAirDivs.divs.get(top).GetHq(); }));
  }
  AirDivListRow(x, y + h);
  AirBaseTransferRow(x, y + 2 * h, state.targetBase, false);
  // HQ, AOG and target base take rows 0 to 2, and extra bases follow. With one extra base rows
  // becomes 4, the tick box stands on row 5 and the button on row 7, and the answer is 8. With
  // nothing selected there is no button and the answer is 7.
  int rows = 3;
  for (UnitId base : state.extraBases) AirBaseTransferRow(x, y + rows++ * h, base, true);

  SelectFont(FONT_HEADER);
  AddImageButton(CheckImage(gGame.side, gMultipleAirBases), kMultipleBasesBox, ToggleMultipleAirBases, x,
                 y + (rows + 1) * h - 2);
  AddText(x + 30, y + (rows + 1) * h, u"Multiple air bases");
  const int selected = state.SelectedCount();
  if (selected == 0) return rows + 3;
  AddTextButton(kTransferButton, TransferSelected, x, y + (rows + 3) * h, u"TRANSFER (%d)", selected)
      .Tooltip(u"Click to transfer selected air groups");
  return rows + 4;
}

// The filters apply to unticked groups alone, so a selected group does not drop out of the list
// when a filter changes. A plane type that is not in the map counts as shown.
bool IsShownUnselected(const reserveEntry_s& entry) {
  const ReserveTransfer_c& state = State();
  if (IsAirGroupDepleted(entry.group) && !state.showDepleted) return false;
  const airGroup_s& group = gAirGroups[entry.group];
  if (state.aircraftFilter != 0 && state.aircraftFilter != group.airType) return false;
  if (const auto type = state.planeTypes.find(gAircraft[group.airType].type);
      type != state.planeTypes.end() && !type->second.selected) {
    return false;
  }
  return std::ranges::all_of(View().columns, [&](const auto& column) { return column->PassesFilter(entry.group); });
}

void AddEntryRow(const reserveEntry_s& entry, int x, int y, bool dimmed) {
  const AirGroupId group = entry.group;
  // Remembers where the row's elements begin, for KeepTogether at the end.
  const int first = CurrentElementList()->Count();
  AddScrollImageButton(
      ImageSlotById(CheckImage(gGame.side, entry.selected)), kRowBoxBase + group,
      [group] { State().ToggleEntry(group, gMultipleAirBases) ? Refresh() : void(); }, x, y + 8);
  for (const auto& column : View().columns) {
    column->DrawCell(group, y + 10);
    // Colours the element just added, so this has to follow each cell directly.
    if (dimmed) CurrentElement().Color(GC_INACTIVE);
  }
  // The box stands out above and below the texts beside it: at the list's edges the row is shown or left out as
  // one, so that no group is listed without the box that ticks it.
  CurrentElementList()->KeepTogether(first);
}

void ReserveSelectionList(int x, int y, int h) {
  ReserveTransfer_c& state = State();
  for (const auto& column : View().columns) column->DrawHeading(y);
  SelectFont(FONT_HEADER_SMALL);
  const airDiv_c* div = gAirDivs.Find(state.targetAog);
  // Without a target AOG no group is accepted, and the list stays empty.
  const auto takes = [div](const reserveEntry_s& entry) { return div && div->CanAcceptAirGroup(entry.group); };

  // Row 0 holds the headings, so a row above 1 later means that at least one selected group was
  // listed.
  int row = 1;
  // Starting from the target base means its groups need no base name above them. Each change of
  // base after that adds a row with the name.
  UnitId lastBase = state.targetBase;
  for (const reserveEntry_s& entry : state.entries) {
    if (!entry.selected || !takes(entry)) continue;
    if (entry.base != lastBase) {
      AddScrollText(x, y + row++ * h + 10, u"%s", FormatUnitNameIfKnown(entry.base));
      lastBase = entry.base;
    }
    AddEntryRow(entry, x, y + row++ * h, false);
  }
  if (row > 1) {
    AddScrollTextButton(
        kClearSelectionButton,
        [] {
          State().ClearSelection();
          Refresh();
        },
        x + 5, y + row * h + 14, u"Clear Selection");
    // Leaves room for the button before the unselected groups begin.
    row += 2;
  }
  for (const reserveEntry_s& entry : state.entries) {
    if (entry.selected || !takes(entry) || !IsShownUnselected(entry)) continue;
    // Groups that cannot be added to the selection now are still listed, but dimmed.
    AddEntryRow(entry, x, y + row++ * h, !state.CanSelect(entry.group, gMultipleAirBases, false));
  }
  // Starts below the headings, so that they stay in place while the rows scroll, and ends above
  // the filters.
  SetScrollArea(kScrollVertical, x, y + h + 8, kListRight, ScreenHeight() - 130);
}

void ToggleAllPlaneTypes() {
  auto& types = State().planeTypes;
  // A mixed state selects everything. Only when all types are already ticked does the click untick
  // them.
  const bool all = std::ranges::all_of(types, [](const auto& type) { return type.second.selected; });
  for (auto& [aircraftClass, type] : types) type.selected = !all;
  Refresh();
}

void AddFilterControls(int x, int y, int h) {
  int left = x;
  int top = y;
  bool second = false;
  // Filters are stacked in pairs: the first at y, the second below it by the first one's height
  // plus h, then 120 to the right for the next pair. A column that draws no filter takes no place.
  for (const auto& column : View().columns) {
    const Size size = column->DrawFilter(left, top, h);
    if (size.width == 0 && size.height == 0) continue;
    if (second) {
      left += 120;
      top = y;
    } else {
      top = y + size.height + h;
    }
    second = !second;
  }
}

void PlaneTypeFilterRow(int x, int y, int h) {
  ReserveTransfer_c& state = State();
  SelectFont(FONT_HEADER);
  AddText(x, y - h, u"Plane Type");
  SelectFont(FONT_HEADER_SMALL);
  const bool all = std::ranges::all_of(state.planeTypes, [](const auto& type) { return type.second.selected; });
  AddImageButton(CheckImage(gGame.side, all), kSelectAllBox, ToggleAllPlaneTypes, x, y - 2);
  AddText(x + 30, y, u"Select All");

  int place = 0;
  for (const auto& [aircraftClass, type] : state.planeTypes) {
    // Four types to a column. Place 5 gives 5 / 4 = 1 and 5 % 4 = 1, so it stands 100 to the right
    // and two rows below y.
    const int left = x + place / 4 * 100;
    const int top = y + (place % 4 + 1) * h;
    const int kind = aircraftClass;
    AddImageButton(
        CheckImage(gGame.side, type.selected), kPlaneTypeBoxBase + kind,
        [kind] {
          auto& types = State().planeTypes;
          // Looked up again at the click, as the types may have been rebuilt since the box was
          // added.
          if (const auto found = types.find(kind); found != types.end()) {
            found->second.selected = !found->second.selected;
          }
          Refresh();
        },
        left, top - 2);
    AddText(left + 30, top, u"%s (%d)", AirGroupTypeAbbrev(kind), type.count);
    ++place;
  }

  AddFilterControls(x + 300, y - h, h);

  SelectFont(FONT_HEADER);
  AddText(x + 540, y - h, u"Depleted");
  AddImageButton(
      CheckImage(gGame.side, state.showDepleted), kDepletedBox,
      [] {
        State().showDepleted = !State().showDepleted;
        Refresh();
      },
      x + 540, y - 2);
  SelectFont(FONT_HEADER_SMALL);
  AddText(x + 570, y, u"%d", state.depletedCount);
}

}  // namespace

// Resets the selection state, columns and target AOG together. The mode flag is lowered before the
// map is refreshed, so that the refresh already sees the mode ended.
void CloseReserveTransfer() {
  State().Reset();
  View().columns.clear();
  gReserveTransferAog = 0;
  CancelSelectionAndRedraw();
  if (gReserveAirTransferMode) {
    gReserveAirTransferMode = false;
    RefreshMap();
  }
}

void ShowReserveAirTransferPanel() {
  ReserveTransfer_c& state = State();
  if (state.dirty) AirGroupListRows();
  // Tested after the rebuild, because that is where the targets are chosen. Without both an AOG
  // and a base there is nowhere to send the groups, and the panel closes.
  if (state.targetAog == 0 || state.targetBase == 0) return CloseReserveTransfer();
  OrderEntries();

  AddExitButton(745, 145, CloseReserveTransfer, u"Exit Reserve Air Unit Selection.");
  SelectFont(FONT_MEDIUM);
  AddText(110, 150, u"Transfer Air Groups from Reserve Theater Box");
  SelectFont(FONT_HEADER);
  const int h = TextHeight() + 2;
  const int rows = AirHqTransferRow(110, 180, h);

  ReservePanelView& view = View();
  view.whole = {kLeft, kTop, kRight, ScreenHeight() - 30};
  // The frame ends 10 above the list. With 6 rows of 20 it ends at 7 * 20 + 170 = 310, and the
  // list starts at 320. Both move down as target rows are added.
  view.upper = {kLeft, kTop, kRight, (rows + 1) * h + 170};
  ReserveSelectionList(110, (rows + 1) * h + 180, h);
  PlaneTypeFilterRow(110, ScreenHeight() - 90, h);
}

void DrawReserveAirTransferPanel() {
  const ReservePanelView& view = View();
  // The rectangle is all zero until the first layout, and until then no frame is drawn.
  if (view.whole.right == 0) return;
  const Rect& whole = view.whole;
  // The whole panel comes first, so that the frames of the filter strip, the target rows and the
  // title bar lie on top of it.
  for (const Rect& frame : {whole, Rect{whole.left, whole.bottom - 70, whole.right, whole.bottom}, view.upper,
                            Rect{whole.left, whole.top, whole.right, whole.top + 20}}) {
    DrawPopupFrameOffset(frame, 0, FrameShade::Normal);
  }
}

}  // namespace qv

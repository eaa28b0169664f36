// The order of battle of the side in play: its forces as a tree, with the strength of every row, and the totals of
// each power on the map, in reserve and in all.

#include <array>
#include <set>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group.h"
#include "game/data/air_group.h"
#include "game/data/game_record.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/info/ob_tree.h"
#include "game/rules/command/leader_ranks.h"
#include "game/rules/hex/sides.h"
#include "game/rules/unit/unit_counts.h"
#include "game/rules/unit/unit_position.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/text/names.h"
#include "game/text/number_text.h"
#include "game/theatre/box_queries.h"
#include "ui/editor/editor_frame.h"
#include "ui/image_ids.h"
#include "ui/info/info_screens.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

// The tree, the assault HQ list and the switches pass their subject through the element id: a
// handler subtracts the base to get it back, so id 350 on a unit button means unit 250. The bases
// must stay far enough apart that a unit id plus 100 does not reach the category range.
constexpr int kTreeTop = 50;
constexpr int kIndent = 12;
constexpr int kExpandAllId = 30;
constexpr int kCollapseAllId = 31;
constexpr int kFirstUnitId = 100;
constexpr int kFirstCategoryId = 100'000;

// --- The assault HQs ---

int MostAssaultHqs(Side side, int year) {
  constexpr std::array<int, 5> kAxis = {6, 5, 4, 3, 2};  // 1941 or before, ..., 1945 or after
  // Years outside the table take its nearest end, so 1939 reads column 0 and 1946 column 4.
  const int column = std::clamp(year - 1941, 0, 4);
  // The Soviet side reads the same table from the other end: in 1941 it gets 2 against 6 for the
  // Axis, in 1943 both get 4, and in 1945 it gets 6 against 2.
  return side == kSideSoviet ? kAxis[4 - column] : kAxis[column];
}

// A slot counts when it holds a unit number of 1 or more. A side that is not a playing one has no
// entry to read, so it is answered with 0 before the slots are touched.
int CountAssaultHqs(Side side) {
  if (!IsPlayingSide(side)) return 0;
  int count = 0;
  for (const AssaultHqEntry& slot : gGame.assaultHqs) count += slot.Of(side) >= 1 ? 1 : 0;
  return count;
}

// Shared by the assault HQ list and by the HQ and ground rows of the tree. The old selection is
// reset first, because ShowUnitFromRow then sets up the new one.
void SelectObUnit(int id) {
  const UnitId unit = id - kFirstUnitId;
  ResetUnitSelectionState();
  // In the editor the click also takes the unit out of the side's assault HQ slots, where 0 marks
  // an empty one. As the tree rows use this handler too, a click there has the same effect.
  if (gEditorActive && IsPlayingSide(gGame.side)) {
    for (AssaultHqEntry& slot : gGame.assaultHqs) {
      if (slot.Of(gGame.side) == unit) slot.Of(gGame.side) = 0;
    }
  }
  ShowUnitFromRow(unit);
}

// Lists the side's assault HQs, and empties the slots of those that have left the map. Answers the lines taken.
int DrawAssaultHqs(Side side, int y, int lineHeight) {
  if (CountAssaultHqs(side) < 1) return 0;
  const Side listed = side == kSideSoviet ? kSideSoviet : kSideAxis;
  SelectFont(FONT_HEADER);
  AddText(20, y, u"%d ASSAULT HQs ( max %d )", CountAssaultHqs(side), MostAssaultHqs(listed, gGame.year));
  SelectFont(FONT_SMALL);
  int listedUnits = 0;
  for (AssaultHqEntry& slot : gGame.assaultHqs) {
    // A reference into the game record: the zeros written below change the record itself, not a
    // copy, although this runs while the screen is being built.
    std::int16_t& unit = slot.Of(side);
    if (unit < 1) {
      unit = 0;
      continue;
    }
    // Off the map a unit loses its slot in play, but the editor keeps it listed so that it can
    // still be picked there.
    const bool onMap = IsUnitOnMap(unit);
    if (!onMap && !gEditorActive) {
      unit = 0;
      continue;
    }
    // Counted before the button is placed, so the first unit stands one line below the heading and
    // skipped slots leave no gap.
    ++listedUnits;
    const std::u16string name =
        gEditorActive ? Format(u"%s (%d)", FormatUnitName(unit), int{unit}) : FormatUnitName(unit);
    AddTextButton(kFirstUnitId + unit, SelectObUnit, 40, y + lineHeight * listedUnits, name);
  }
  // The heading plus one line per unit listed. BuildObScreen places the switches and the tree by
  // this number: three HQs make 4 lines, which at a line height of 16 moves the switches from 50
  // to 114.
  return 1 + listedUnits;
}

// --- The tree's rows ---

struct RowCursor {
  // One cursor is passed by reference through the whole tree. A row moves `line` on by the lines
  // it takes, so the next one starts below it whatever its depth.
  int top = 0;
  int lineHeight = 0;
  int line = 0;

  int Y() const { return top + lineHeight * line; }
};

void ToggleObItem(int id) {
  ToggleObItemExpanded(id);
  RefreshScreen(kWindowOrderOfBattle);
}

// A count below 1 shows a dash where the figure would start, and no icon. The offset differs by
// icon, as the figure has to clear the picture, which is given a box of 32 by 16 pixels.
void AddCount(int x, int y, int offset, int icon, int count) {
  if (count < 1) {
    AddScrollText(x + offset, y, u"-");
    return;
  }
  AddScrollImageById(icon, x + 10, y, x + 42, y + 16);
  AddScrollText(x + offset, y, FormatNumberGrouped(count));
}

void DrawAirTotals(const ObItem& item, int x, int y) {
  constexpr int kIcons[] = {kFightersImage, kBombersImage, kUtilityAircraftImage};
  constexpr int kOffsets[] = {36, 42, 42};
  for (int i = 0; i < 3; ++i) AddCount(x + 100 * i, y, kOffsets[i], kIcons[i], item.air[i]);
}

// Ground and air figures share one row item. With both present, the air figures go one line lower
// and 40 pixels to the right; with air alone they take the first line, and with neither nothing is
// drawn.
void DrawTotals(const ObItem& item, int x, int y, int lineHeight) {
  constexpr int kIcons[] = {kMenImage, kGunsImage, kAfvImage};
  constexpr int kOffsets[] = {36, 42, 48};
  const bool hasGround = item.ground[0] + item.ground[1] + item.ground[2] >= 1;
  if (hasGround) {
    for (int i = 0; i < 3; ++i) AddCount(x + 100 * i, y, kOffsets[i], kIcons[i], item.ground[i]);
  }
  if (item.air[0] + item.air[1] + item.air[2] >= 1) {
    hasGround ? DrawAirTotals(item, x + 40, y + lineHeight) : DrawAirTotals(item, x, y);
  }
}

// The rule starts at the row's own indent but ends at 620 at any depth, so the right edges of
// nested rows line up.
void AddRowRule(int x, int y) {
  const Color color = gGame.side == kSideAxis ? GC_AXIS_ROW_LIGHT : GC_SOVIET_ROW_LIGHT;
  AddLineEx(x + 35, y, 620, y, color, 1, kPlaceScrolled);
}

void AddExpandButton(const ObItem& item, int x, int y) {
  const int image = item.FoldsOpen() ? kGroupOpenImage : kGroupClosedImage;
  AddScrollImageButton(-image, item.id, ToggleObItem, x, y);
}

// Declared ahead because DrawChildren and DrawRow call each other: one pair of calls goes one
// level down the tree.
void DrawRow(const ObItem& item, int x, RowCursor& cursor);

// A closed item returns without moving the cursor, so the row after it closes up.
void DrawChildren(const ObItem& item, int x, RowCursor& cursor) {
  if (!item.FoldsOpen()) return;
  for (const ObItem& child : item.children) DrawRow(child, x, cursor);
}

void DrawFoldingRow(const ObItem& item, int x, RowCursor& cursor, int nameFont, int buttonDrop) {
  const int y = cursor.Y();
  SelectFont(FONT_MEDIUM);
  AddRowRule(x, y);
  AddExpandButton(item, x + 15, y + buttonDrop);
  SelectFont(nameFont);
  AddScrollText(x + 40, y, item.name);
  SelectFont(FONT_HEADER);
  DrawTotals(item, x + 280, y, cursor.lineHeight);
  // Two lines, since DrawTotals may have put air figures on the second one.
  cursor.line += 2;
}

// An HQ takes two lines, or three at level 0, where the larger name font also pushes the button
// and the figures 5 pixels down. The first line holds the name and ground figures, the second the
// leader and any air figures beside a ground total.
void DrawHqRow(const ObItem& item, int x, RowCursor& cursor) {
  const bool top = item.level == 0;
  const int drop = top ? 5 : 0;
  const int y = cursor.Y();
  SelectFont(top ? FONT_MEDIUM : FONT_HEADER);
  AddRowRule(x, y);
  AddExpandButton(item, x + 15, y + drop - 1);
  AddScrollTextButton(kFirstUnitId + item.value, SelectObUnit, x + 40, y, item.name);
  SelectFont(FONT_HEADER);
  DrawTotals(item, x + 280, y + drop, cursor.lineHeight);
  // Moved on by one line here so that cursor.Y() below gives the leader's line.
  cursor.line += 1;
  SelectFont(FONT_HEADER_SMALL);
  // Without a leader the line stays blank but is still counted below, which keeps room for the air
  // figures.
  if (const LeaderId leader = gUnits.get(item.value).leader; leader > 0) {
    const leader_s& record = gLeaders.get(leader);
    AddScrollText(x + 45, cursor.Y() + drop, u"%s %s  (%s)", record.fname, record.name,
                  RankTitle(LeaderRankNameIndex(leader)));
  }
  cursor.line += top ? 2 : 1;
}

// The item's own row, without its children.
void AddItemRow(const ObItem& item, int x, RowCursor& cursor) {
  const int y = cursor.Y();
  switch (item.kind) {
    case ObItemKind::Section: return DrawFoldingRow(item, x, cursor, FONT_MEDIUM, 4);
    case ObItemKind::TheaterBox: return DrawFoldingRow(item, x, cursor, FONT_HEADER, 0);
    case ObItemKind::MapUnits: return;  // no row of its own
    case ObItemKind::Hq: return DrawHqRow(item, x, cursor);
    case ObItemKind::Ground:
      SelectFont(FONT_SMALL);
      AddScrollTextButton(kFirstUnitId + item.value, SelectObUnit, x + 40, y, item.name);
      DrawTotals(item, x + 280, y, cursor.lineHeight);
      cursor.line += 1;
      return;
    case ObItemKind::AirGroup:
    case ObItemKind::Aog:
      SelectFont(FONT_SMALL);
      AddScrollText(x + 40, y, item.name);
      // 320 is the 280 of the other rows' figures plus the 40 that DrawTotals adds to a second
      // line, so these columns stand under the air figures of the HQs.
      DrawAirTotals(item, x + 320, y);
      cursor.line += 1;
      return;
  }
}

// Draws an item and what is open below it, depth first. A filtered item returns before its
// children are reached, so its whole branch is left out and takes no lines.
void DrawRow(const ObItem& item, int x, RowCursor& cursor) {
  if (IsObItemFiltered(item)) return;
  // The children keep the x of this item, because it shows no row they could be indented under; an
  // empty line is left after them.
  if (item.kind == ObItemKind::MapUnits) {  // always open
    DrawChildren(item, x, cursor);
    cursor.line += 1;
    return;
  }
  // The icons stand taller than the figures beside them: at the list's edge the row is shown or left out as one, so
  // that no row keeps its figures without their icons.
  const int first = CurrentElementList()->Count();
  // The item's elements are tied together before its children are added. Done afterwards, the
  // group would take in the children as well, and a long branch would be shown or left out as one.
  AddItemRow(item, x, cursor);
  CurrentElementList()->KeepTogether(first);
  // Each level moves 12 pixels to the right. An air group ends its branch here, even if it has
  // children.
  if (item.kind != ObItemKind::AirGroup) DrawChildren(item, x + kIndent, cursor);
}

// --- The switches ---

void ToggleObCategory(int id) {
  // The id carries the category's position in the list, as given out by AddCategorySwitches, so
  // the order must not change between building the screen and the click.
  obCategory_s& category = ObTree().categories.at(id - kFirstCategoryId);
  category.shown = !category.shown;
  RefreshScreen(kWindowOrderOfBattle);
}

void ExpandAllObItems() {
  SetAllObItemsExpanded(true);
  RefreshScreen(kWindowOrderOfBattle);
}

void CollapseAllObItems() {
  SetAllObItemsExpanded(false);
  RefreshScreen(kWindowOrderOfBattle);
}

void AddCategorySwitches(int height) {
  SelectFont(FONT_SMALL);
  for (int i = 0; const obCategory_s& category : ObTree().categories) {
    // Two rows, filled column by column: categories 0 and 1 stand at x 50, the second 25 pixels
    // lower, and category 2 starts the next column at x 170.
    const int x = (i / 2) * 120 + 50;
    const int y = height - 50 + (i % 2) * 25;
    AddText(x, y, category.name);
    AddCheckBox(x - 30, y, category.shown, ToggleObCategory).WithId(kFirstCategoryId + i);
    ++i;
  }
}

// --- The force totals ---

struct ForceCount {
  std::array<int, 4> all{};    // men, guns, armour, aircraft
  std::array<int, 4> ready{};  // without the disabled elements and the aircraft not ready
};

// The last name is the number of rows, which sizes the arrays below. The order must match
// kForceRowNames and the columns of the totals.
enum ForceRow { kOnMap, kReserve, kTotal, kForceRows };

constexpr std::u16string_view kForceRowNames[kForceRows] = {u"On Map Forces", u"Reserve Forces", u"Total Forces"};

// The rows overlap, and the total is tested by itself rather than summed from the other two: a
// unit in a box that is not a reserve box, or on its way from a box, shows up in the total alone.
bool RowTakesUnit(ForceRow row, UnitId id) {
  switch (row) {
    case kOnMap: return IsUnitOnMap(id);
    case kReserve: return IsUnitInReserveBox(id);
    case kTotal: return IsUnitOnMap(id) || IsUnitInTheaterBox(id) || gUnits[id].transferFromBox != 0;
    default: return false;
  }
}

bool IsLeavingBox(AirGroupId id) { return gAirGroups[id].transferFromBox > 0; }

bool RowTakesAirGroup(ForceRow row, AirGroupId id) {
  switch (row) {
    case kOnMap: return IsAirGroupPresent(id);
    case kReserve: return IsAirGroupInReserveBox(id);
    case kTotal: return IsAirGroupPresent(id) || IsAirGroupInTheaterBox(id) || IsLeavingBox(id);
    default: return false;
  }
}

// The nations are kept in a std::set, so membership is quick to test and the chips are drawn in
// ascending order of nation number.
struct ForceGroup {
  std::u16string_view name;
  std::set<NationId> nations;
  std::array<ForceCount, kForceRows> rows;
};

std::array<ForceGroup, 3> MakeForceGroups() {
  std::array<ForceGroup, 3> groups{
      {{u"Germany", {kNationGermany}}, {u"Axis Allies", {}}, {u"Soviet Union", {kNationSovietUnion}}}};
  // The allies are whichever nations from 2 to 39 stand on the Axis side at this moment. A nation
  // that also has a group of its own is no trouble, as GroupOfNation takes the first group that
  // holds it.
  for (NationId nation = 2; nation <= 39; ++nation) {
    if (NationSide(nation) == kSideAxis) groups[1].nations.insert(nation);
  }
  return groups;
}

// The pointer leads into the caller's array and is good as long as that array lives. It is null
// for a nation in none of the groups, whose forces are then left out of the count.
ForceGroup* GroupOfNation(std::array<ForceGroup, 3>& groups, NationId nation) {
  for (ForceGroup& group : groups) {
    if (group.nations.contains(nation)) return &group;
  }
  return nullptr;
}

// Adds to the figures already in the groups, so it has to be given fresh ones; a second call on
// the same groups would double them.
void CountForces(std::array<ForceGroup, 3>& groups) {
  for (UnitId id : UnitIds()) {
    const unit_s& unit = gUnits[id];
    // A delayed unit is left out unless it is moving from a box, in which case the total row takes
    // it.
    if (unit.type <= 0 || unit.renameUnit > 0 || (unit.delay > 0 && unit.transferFromBox == 0)) continue;
    ForceGroup* group = GroupOfNation(groups, unit.nat);
    if (group == nullptr) continue;
    // Each unit by itself: an attached unit has its own turn in this loop, so adding it to its carrier as well would
    // count it twice.
    const std::array<int, 3> all = {CountUnitMen(id, false, true), CountUnitGuns(id, false, true),
                                    CountUnitAfv(id, false, true)};
    // The last argument makes the difference: true takes in the disabled elements, false leaves
    // them out.
    const std::array<int, 3> ready = {CountUnitMen(id, false, false), CountUnitGuns(id, false, false),
                                      CountUnitAfv(id, false, false)};
    // Each row is asked separately, so a unit on the map is added to the map row and to the total.
    for (int row = 0; row < kForceRows; ++row) {
      if (!RowTakesUnit(ForceRow(row), id)) continue;
      for (int arm = 0; arm < 3; ++arm) {
        group->rows[row].all[arm] += all[arm];
        group->rows[row].ready[arm] += ready[arm];
      }
    }
  }
  for (AirGroupId id : AirGroupIds()) {
    const airGroup_s& record = gAirGroups[id];
    // The range of types is asked for on the map only; a group in a box or leaving one is counted
    // whatever its type.
    const bool onMap = record.type >= 1 && record.type <= 3 && IsAirGroupPresent(id);
    if (!onMap && !IsAirGroupInTheaterBox(id) && !IsLeavingBox(id)) continue;
    ForceGroup* group = GroupOfNation(groups, record.nat);
    if (group == nullptr) continue;
    for (int row = 0; row < kForceRows; ++row) {
      if (!RowTakesAirGroup(ForceRow(row), id)) continue;
      // Place 3 holds the aircraft; the unit loop above fills places 0 to 2.
      group->rows[row].all[3] += AirGroupAircraftCount(id);
      group->rows[row].ready[3] += record.ready;
    }
  }
}

void DrawForceRow(ForceRow row, const ForceCount& count, int x, int y, int lineHeight) {
  SelectFont(FONT_HEADER);
  const ElementRef name = AddText(x, y, kForceRowNames[row]);
  AddLine(x, y + lineHeight - 4, name.Bounds().right, y + lineHeight - 4, GC_INACTIVE);
  SelectFont(FONT_SMALL);
  for (int arm = 0; arm < 4; ++arm) {
    // One line per arm below the name. DrawForceGroup sets its icons by the same sum, so a change
    // of spacing has to be made in both places.
    const int lineY = y + lineHeight * (arm + 1);
    // The map row shows the ready strength in brackets after the full one; the others show the
    // full strength alone.
    if (row == kOnMap) {
      AddText(x, lineY, u"%s (%s)", FormatNumberGrouped(count.all[arm]), FormatNumberGrouped(count.ready[arm]));
    } else {
      AddText(x, lineY, FormatNumberGrouped(count.all[arm]));
    }
  }
}

void DrawForceGroup(const ForceGroup& group, int x, int y, int lineHeight) {
  constexpr int kIcons[] = {kMenImage, kGunsImage, kAfvImage, kAircraftImage};
  SelectFont(FONT_MEDIUM);
  AddTextRight(x + 70, y + 20, std::u16string(group.name));
  for (int k = 0; k < 4; ++k) AddImageById(kIcons[k], x + 45, y + 30 + lineHeight * (k + 1));
  for (int row = 0; row < kForceRows; ++row) {
    DrawForceRow(ForceRow(row), group.rows[row], x + 100 + 170 * row, y + 30, lineHeight);
  }
  for (int i = 0; NationId nation : group.nations) {
    // At most six chips, each 5 pixels left of and below the one before, so that a long list of
    // allies does not run down into the next group.
    if (i == 6) break;
    AddImageById(NationChipImage(nation), x - 5 * i, y + 50 + 5 * i);
    ++i;
  }
}

void BuildForceTotals(int x, int y, int lineHeight) {
  std::array<ForceGroup, 3> groups = MakeForceGroups();
  CountForces(groups);
  // Measured from the y given, which is 50: the groups start at 50, 200 and 450.
  constexpr int kGroupTops[] = {0, 150, 400};
  for (int i = 0; i < 3; ++i) DrawForceGroup(groups[i], x, y + kGroupTops[i], lineHeight);
}

// --- Leaving ---

void LeaveObScreen() {
  CloseGameWindows();
  ReturnToMap(kWindowOrderOfBattle);
}

void ShowMetricsFromOb() { OpenMetricsScreen(kMetricsOrderOfBattle); }

}  // namespace

// The order matters: the assault HQs come first because the lines they take decide where the
// switches and the tree begin, and the tree is refreshed for the side before its sections are
// walked.
void BuildObScreen(int window) {
  BeginFullScreen(window);
  gReturnScreen = kWindowMap;
  const Side side = gGame.side;
  const int height = gCurrentPanel->height;
  const int lineHeight = SelectLineFont(FONT_SMALL, 4);

  AddScreenExitButton(LeaveObScreen, u"Exit OB Display.");
  SelectFont(FONT_MEDIUM);
  const ElementRef title = AddText(40, 15, u"Order Of Battle");
  AddMetricsButton(title.Bounds().right + 10, 15, ShowMetricsFromOb);

  const int lines = DrawAssaultHqs(side, kTreeTop, lineHeight);
  const int switchesY = lineHeight * lines + kTreeTop;
  SelectFont(FONT_SMALL);
  AddImageButton(kGroupOpenImage, kExpandAllId, ExpandAllObItems, 1, switchesY).Tooltip(u"Expand All");
  AddText(23, switchesY, u"/");
  AddImageButton(kGroupClosedImage, kCollapseAllId, CollapseAllObItems, 31, switchesY).Tooltip(u"Collapse All");

  RefreshObTree(side);
  // The tree starts one line below the switches: with 4 HQ lines of 16 pixels the switches stand
  // at 114 and the first row at 130.
  RowCursor cursor{(lines + 1) * lineHeight + kTreeTop, lineHeight};
  for (const ObItem& section : ObTree().sections) {
    // A section without children is passed over, so it leaves neither a heading nor a gap.
    if (!section.children.empty()) DrawRow(section, 1, cursor);
  }
  // Stops 70 pixels above the foot, which leaves the category switches, the upper of them at 50,
  // outside the scrolled part.
  SetScrollArea(kScrollVertical, 1, cursor.top - 1, 680, height - 70);

  AddCategorySwitches(height);
  BuildForceTotals(740, 50, lineHeight);
}

void DrawObFrames(int window) {
  const Rect area = GetWindowGeometry(window);
  // All four numbers count from the window's top left corner, right and bottom included, so the
  // calls below subtract from w and h themselves.
  const auto frame = [&](int left, int top, int right, int bottom, FrameShade shade, int style = kFrameTile0) {
    DrawPopupFrameStyled({area.left + left, area.top + top, area.left + right, area.top + bottom}, gGame.side, shade,
                         style);
  };
  const int w = area.right - area.left;
  const int h = area.bottom - area.top;
  frame(11, 11, w - 11, h - 11, FrameShade::Light);
  frame(11, 55, 700, h - 11, FrameShade::Dark);
  // Each frame runs down to the foot and the next is drawn over its lower part, which leaves a
  // band per starting height. At h = 900 they start at 55, 135, 235, 450 and 585.
  for (const int top : {55, 135, 235, h / 2, h / 2 + 135}) frame(700, top, w - 11, h - 11, FrameShade::Normal);
  frame(11, h - 49, w - 11, h - 11, FrameShade::Light);
  frame(700, 55, w - 11, h - 67, FrameShade::Normal, FramePicture(kFrameOrderOfBattle, gGame.side));
}

}  // namespace qv

/*
 * Turns the state of a theatre box into a page of positioned rows for one of three tabs.
 * BuildBoxPage selects the font, hands a PageWriter to the builder of the tab, and takes the
 * finished page from it. The builders read the global game tables and choose how much to show by
 * the map zoom; the writer alone decides where a row goes. Clicks are stored in the rows as
 * handlers and run later, so they capture ids or global state and nothing of the writer.
 */
#include "ui/info/theater_box_pages.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_group_queries.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/object_code.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/unit/air_defence.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/rules/unit/unit_kinds.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/theatre/box_queries.h"
#include "game/theatre/theater_box.h"
#include "game/turn/supply/element_kinds.h"
#include "ui/image_ids.h"
#include "ui/map/art/air_counter_art.h"
#include "ui/map/art/unit_art.h"
#include "ui/map/displays/open_display.h"
#include "ui/map/zoom.h"
#include "ui/state/detail_modes.h"

namespace qv {
namespace {

constexpr Color kLinkColor = 0xFF99CCFF;

// By box: the defence kinds whose parts are listed.
Array<Array<bool, kDefenseKinds>, kBoxSlots> gKindDetailShown{};

// Fills a page from top to bottom, and its lines of counters from left to right.
class PageWriter {
 public:
  explicit PageWriter(int width) : width_(width) {}

  // Leaves the writing position where it was, so several texts can share a line; the caller moves
  // down with NextLine. The returned row lives in a vector, and the reference may dangle once
  // another row is added.
  BoxRow& Text(int x, std::u16string text, Color color = kWhite) {
    BoxRow& row = Add(BoxRow::Kind::Text, Rect::FromSize(x, y_, TextWidth(text), TextHeight()));
    row.text = std::move(text);
    row.color = color;
    return row;
  }
  // A square as high as the text, at the left edge. It does not move down, so the Line written
  // after it stands beside it.
  BoxRow& Switch(int imageId) {
    BoxRow& row = Add(BoxRow::Kind::Image, Rect::FromSize(0, y_, TextHeight(), TextHeight()));
    row.image = ImageSlotById(imageId);
    return row;
  }
  // Answers the value.
  BoxRow& Line(std::u16string label, std::u16string value) {
    // Labels start one text height plus 4 in, which keeps the place of a switch free even on lines
    // without one. The values share a column: if the sample label measures 120 and the text is 14
    // high, labels start at 18 and values at 120 * 3 / 2 + 14 = 194.
    Text(TextHeight() + 4, std::move(label));
    BoxRow& row = Text(TextWidth(u"Gnd Elem. Received:") * 3 / 2 + TextHeight(), std::move(value));
    NextLine();
    return row;
  }
  // A line of counters stays open until something ends it, even when it is full; without this the
  // heading would be drawn over it.
  void Heading(std::u16string text) {
    if (x_ > 0) NextCounterLine();
    Text(0, std::move(text), kBoxHeadingColor);
    NextLine();
  }
  // Counters are twice as wide as high. With a size of 40, a gap of 4 and a width of 250 they
  // start at 0, 84 and 168; the next would end at 332 and so goes 44 lower. The test of x_ puts a
  // counter wider than the page on its line anyway, instead of leaving an empty line first.
  BoxRow& Counter() {
    if (x_ > 0 && x_ + 2 * size_ > width_) NextCounterLine();
    BoxRow& row = Add(BoxRow::Kind::Counter, Rect::FromSize(x_, y_, 2 * size_, size_));
    x_ += 2 * size_ + gap_;
    return row;
  }

  // Moves the page out, so it has to be the last call on the writer.
  BoxPage Finish() { return std::move(page_); }

 private:
  BoxRow& Add(BoxRow::Kind kind, const Rect& place) {
    // The height follows the lowest row, so the spacing after the last line is not counted.
    page_.height = std::max(page_.height, place.bottom);
    BoxRow& row = page_.rows.emplace_back();
    row.kind = kind;
    row.place = place;
    return row;
  }
  void NextLine() { y_ += TextHeight() + 2; }
  void NextCounterLine() {
    x_ = 0;
    y_ += size_ + gap_;
  }

  BoxPage page_;
  int width_;
  int size_ = HexPixels();
  int gap_ = HexPixels() / 10;
  int x_ = 0;
  int y_ = 0;
};

// --- Status ---

std::u16string Hundredths(int value) { return Format(u"%d.%d", value / 100, value % 100 / 10); }

// Lists the base category first, then the others that have a cap for this kind. Hundredths cuts to
// one decimal: 1234 is written as 12.3, and a share of 5 as 0.0, while a share below 1 becomes a
// dash. The figure in brackets is the raw value of the category.
void WriteDefenseParts(PageWriter& page, const thBox_s& box, int kind) {
  const thBoxDefenseKind_s& rules = box.defenseKinds[kind];
  const int base = static_cast<int>(box.defenseSums.base[kind]);
  page.Line(Format(u" %s (base):", DefenseCategoryName(rules.baseCategory)), Hundredths(base));
  for (const int category : IdRange(1, kDefenseCategories)) {
    if (category == rules.baseCategory || rules.cap[category] == 0) continue;
    const int share = box.CategoryContribution(kind, category, base);
    page.Line(Format(u"   %s (%d %%):", DefenseCategoryName(category), rules.cap[category]),
              Format(u"%s   ( %s )", share < 1 ? u"-" : Hundredths(share), Hundredths(box.SumItemRawValue(category))));
  }
}

void WriteDefenseKind(PageWriter& page, BoxId id, int kind) {
  const thBox_s& box = gTheaterBoxes[id];
  if (MapZoom() < kZoomFar) {
    page.Line(DefenseKindName(kind), Format(u"%d%%", box.SumDefense(kind)));
    return;
  }
  // A reference into the global array, so the click handler can keep it after this function and
  // the page are gone.
  bool& detailed = gKindDetailShown[id][kind];
  page.Switch(detailed ? kGroupOpenImage : kGroupClosedImage).click = [&detailed, id] {
    detailed = !detailed;
    gTheaterBoxes[id].ResetSettings();
  };
  page.Line(DefenseKindName(kind), Format(u"%s  (%d)  :  %d%%", Hundredths(box.DefenseTotal(kind)),
                                          box.defenseKinds[kind].requirement, box.SumDefense(kind)));
  if (detailed) WriteDefenseParts(page, box, kind);
}

// The divisor is a double, which keeps the fraction: sizes of 9, 9 and 3 make 21 / 9, shown as
// 2.33.
double CombatDivisions(BoxId box) {
  constexpr double kDivisionSize = 9;
  int size = 0;
  for (const UnitId unit : UnitsInBox(box)) size += IsCombatUnit(unit) ? UnitSizeValue(unit) : 0;
  return size / kDivisionSize;
}

void WriteLogistics(PageWriter& page, const thBox_s& box) {
  const auto total = [](const auto& counts) { return Format(u"%d", std::accumulate(counts.begin(), counts.end(), 0)); };
  page.Line(u"Freight:", Format(u"%d (%d)", box.freight, box.freightPerTurn));
  page.Line(u"Trucks (Used):", Format(u"%d (%d)", box.trucks, box.trucksUsed));
  page.Line(u"Gnd Elem. Received:", total(box.elementsReceived));
  page.Line(u"Aircraft Received:", total(box.aircraftReceived));
}

// Without an x the second question is skipped. The arrival hex and the pick mode change only when
// both numbers are given and the hex passes the check.
void AskReserveArrivalHex() {
  const std::optional<int> x = AskOptionalInteger(u"Enter x-coordinate for the map arrival hex:");
  const std::optional<int> y = x ? AskOptionalInteger(u"Enter y-coordinate for the map arrival hex:") : std::nullopt;
  if (!y || !CheckArrivalHex({*x, *y}, true)) return;
  SetReserveArrivalHex({*x, *y});
  gMapPickMode = false;
}

void WriteArrivalHex(PageWriter& page, Hex hex) {
  const CityId city = MapZoom() > kZoomFarthest ? HexCityId(hex) : 0;
  BoxRow& row = page.Line(u"Arrival Hex:", city > 0 ? Format(u"%d, %d (%s)", hex.x, hex.y, gCities[city].name)
                                                    : Format(u"%d, %d", hex.x, hex.y));
  // Line answers the value's row, so the value is coloured and clickable but its label is not.
  row.color = kLinkColor;
  row.click = AskReserveArrivalHex;
  row.hoverText = u"Set MAP arrival hex for the ground units.";
}

void BuildStatusTab(PageWriter& page, BoxId id) {
  thBox_s& box = gTheaterBoxes[id];
  // Comes before the defence figures are read for the rows below.
  box.RebuildDefenseItems();
  for (const int kind : IdRange(0, kDefenseKinds)) {
    if (box.defenseKinds[kind].baseCategory != kBoxValueNone) WriteDefenseKind(page, id, kind);
  }
  page.Line(u"Combat Divisions:", Format(u"%.2f", CombatDivisions(id)));
  if (MapZoom() > kZoomFarthest) WriteLogistics(page, box);
  if (id == ReserveBoxOf(box.player)) WriteArrivalHex(page, box.arrival);
}

// --- Ground and air ---

bool IsPresent(int delay) { return delay < 1 || gEditorActive; }

// `tied`: it may not leave yet. `needed`: the box's defence would fall short without it.
Color CounterColor(Side side, bool tied, bool needed) {
  // Being tied goes before being needed: a unit that is both gets the tied colour.
  if (tied) return side == kSideAxis ? 0xFFF39393 : 0xFFA93C1E;
  if (needed) return 0xFFFFA500;
  return side == kSideAxis ? 0xFF939393 : 0xFF534403;
}

std::u16string UnitFigure(UnitId unit) {
  enum Figure { kName, kLevelBar };
  if (gPreferences.unitValuesDisplay == kName) return Format(u"MR %d", gUnits[unit].morale);
  if (gPreferences.unitValuesDisplay == kLevelBar) return Format(u"OB %d", UnitToePercent(unit));
  if (ToeOf(unit).type == kToeTypeAntiAircraft) {
    return Format(u"FV %d:%d", UnitAirDefenceValue(unit, true) / 1000, UnitAirDefenceValue(unit, false) / 1000);
  }
  if (!IsCombatUnit(unit)) return u"-";
  // A combat value of 987 gives 98 tenths and "CV 9.8"; 1234 gives 123 tenths and "CV 12.0", as
  // the decimal is dropped above 100 tenths.
  const int tenths = UnitCombatValue(unit) / 10;
  return Format(u"CV %d.%d", tenths / 10, tenths > 100 ? 0 : tenths % 10);
}

void WriteUnitCounter(PageWriter& page, thBox_s& box, UnitId id) {
  const unit_s& unit = gUnits[id];
  BoxRow& row = page.Counter();
  row.objectCode = PackHexCode(id, kObjectUnit);
  row.click = ShowStackUnitDetail;
  row.color = CounterColor(box.player, unit.thBoxLock != 0 || unit.unitArrived != 0, !box.FindUnitDefense(id).empty());
  row.image = UnitTypeSymbolArt(id, MapCounterSize());
  row.sizeMarker = UnitSizeMarkerArt(id, MapCounterSize());
  // Further out the counter carries just its symbol and size marker.
  if (MapZoom() < kZoomMedium) return;
  row.text = ExpandUnitAbbreviations(HexPixels() / 3, {unit.name, " ", ToeOf(unit).suffix});
  row.figure = UnitFigure(id);
}

void BuildGroundTab(PageWriter& page, BoxId id) {
  constexpr int kHqGroup = 0;
  // Indexed by the TOE type, so the names must stay in the order of those numbers.
  static constexpr std::u16string_view kGroupNames[kToeTypeCount] = {
      u"HQ",          u"Armor",     u"Mechanized", u"Motorized",   u"Infantry", u"Airborne", u"Cavalry",
      u"Artillery",   u"Anti-Tank", u"HQ",         u"HQ",          u"HQ",       u"Anti-Air", u"Mtn Infantry",
      u"SP Gun",      u"Engineer",  u"Construct",  u"Mortar",      u"Rocket",   u"Security", u"Fortified",
      u"Machine Gun", u"Air Base",  u"Partisan",   u"Air Landing", u"None"};
  Array<std::vector<UnitId>, kToeTypeCount> groups;
  for (const UnitId unitId : UnitIds()) {
    const unit_s& unit = gUnits[unitId];
    if (unit.theaterBox != id || unit.type < 1 || unit.renameUnit > 0 || !IsPresent(unit.delay)) continue;
    const int type = ToeOf(unit).type;
    // Headquarters in this range are gathered under the first heading whatever their TOE type. A
    // unit with another hq value of 1 or more falls into no group and is not listed.
    if (unit.hq >= kHqHighCommand && unit.hq <= kHqCorps) groups[kHqGroup].push_back(unitId);
    if (unit.hq < 1 && type > kToeTypeNone && type < kToeTypeCount) groups[type].push_back(unitId);
  }
  for (const int group : IdRange(0, kToeTypeCount)) {
    if (!groups[group].empty()) page.Heading(Format(u"%s Units", kGroupNames[group]));
    for (const UnitId unit : groups[group]) WriteUnitCounter(page, gTheaterBoxes[id], unit);
  }
}

void WriteAirGroupCounter(PageWriter& page, thBox_s& box, AirGroupId id) {
  const airGroup_s& group = gAirGroups[id];
  BoxRow& row = page.Counter();
  row.objectCode = PackHexCode(id, kObjectAirGroup);
  row.click = ShowAirGroupDetail;
  row.color =
      CounterColor(box.player, group.thBoxLock != 0 || group.groupArrived != 0, !box.FindGroupDefense(id).empty());
  row.image = AirUnitRoleSymbol(id, MapCounterSize());
  row.sizeMarker = AirUnitCounterArt(id, MapCounterSize());
  if (MapZoom() >= kZoomMedium) row.text = Format(u"%s", group.name);
  // Ready aircraft against the whole group: 20 ready, 5 in reserve and 3 damaged read "20-28".
  if (MapZoom() >= kZoomNear) row.figure = Format(u"%d-%d", group.ready, group.ready + group.reserve + group.damaged);
}

void BuildAirTab(PageWriter& page, BoxId id) {
  constexpr int kUnlistedSizeClass = 4;
  // Done before the groups are gathered, so that its changes already show on this page. The editor
  // skips it, since building a page there should not admit anything.
  if (!gEditorActive) AdmitAirGroupsDueInReserve(id);
  Array<std::vector<AirGroupId>, kAircraftRoleCount> roles;
  for (const AirGroupId groupId : AirGroupIds()) {
    const airGroup_s& group = gAirGroups[groupId];
    const int role = gAircraft.get(group.airType).type;
    const bool listed = group.theaterBox == id && group.airType > 0 && group.type != kUnlistedSizeClass;
    // The role is used as an index into the lists, hence the check against their number.
    if (listed && IsPresent(group.delay) && role < kAircraftRoleCount) roles[role].push_back(groupId);
  }
  for (const int role : IdRange(0, kAircraftRoleCount)) {
    if (!roles[role].empty()) page.Heading(Format(u"%s", AircraftTypeName(role)));
    for (const AirGroupId group : roles[role]) WriteAirGroupCounter(page, gTheaterBoxes[id], group);
  }
}

}  // namespace

// The limits are tested from the farthest zoom to the nearest, so the first match decides.
int BoxFont() {
  if (MapZoom() < kZoomFar) return FONT_HEADER_SMALL;
  if (MapZoom() < kZoomMedium) return FONT_HEADER;
  return MapZoom() < kZoomNear ? FONT_MAIN_TAB : FONT_LARGE;
}

BoxPage BuildBoxPage(BoxId box, BoxTab tab, int width) {
  // Must precede the writing: rows are measured with the selected font, and their places would not
  // fit the texts if another were active.
  SelectFont(BoxFont());
  PageWriter page(width);
  switch (tab) {
    case BoxTab::Status: BuildStatusTab(page, box); break;
    case BoxTab::Ground: BuildGroundTab(page, box); break;
    case BoxTab::Air: BuildAirTab(page, box); break;
  }
  return page.Finish();
}

}  // namespace qv

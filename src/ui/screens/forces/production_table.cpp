/*
 * Builds the scrolling product table of the production window. BuildProductionTable creates one
 * ProductionRows, whose y_ runs down through the sections, so they appear in the order they are
 * called. A section picks ids with a listing test, sorts them and writes one row per id from the
 * survey's tallies, the pools and the built counts. The chosen area, pool view, filter and editor
 * flag are globals read on each build. A product is a ground element's id or an aircraft's id
 * negated, and clicks pass that number on. Pool edits write the stock and invalidate the window.
 */
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/pools.h"
#include "game/data/unit.h"
#include "game/orders/map_queries.h"
#include "game/orders/production_survey.h"
#include "game/state/run_flags.h"
#include "game/text/nation_codes.h"
#include "game/text/number_text.h"
#include "game/turn/economy/product.h"
#include "game/turn/supply/element_kinds.h"
#include "game/window_keys.h"
#include "ui/report/report_screen.h"
#include "ui/screens/forces/production_screen.h"
#include "ui/screens/forces/production_views.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

// Columns of the rows. AddColumnHeadings places its titles with numbers of its own, so a column
// moved here needs its title moved there too.
constexpr int kCodeX = 21;
constexpr int kHeadingX = 51;
constexpr int kMarkerX = 56;
constexpr int kNameX = 76;
constexpr int kCapacityX = 271;
constexpr int kDamagedX = 336;
constexpr int kPoolX = 406;
constexpr int kBuiltX = 476;
constexpr int kUnitsX = 546;
constexpr int kShortfallX = 576;
constexpr Color kShortfallColor = 0xFFFF8888;

// The special section walks ids 1479 to 1499. Only those up to 1496 can be listed because of their
// stock; the last three need factory capacity.
constexpr ElementId kFirstSpecial = 1479;
constexpr ElementId kLastCommodity = 1489;
constexpr ElementId kLastPooledSpecial = 1496;
constexpr ElementId kLastSpecial = 1499;
constexpr int kLastAreaWithStartingPools = kNationNorway;
constexpr int kUnlimitedBuild = 999;

// Armour first, then guns, then squads. The classes that are left out follow in their own order.
constexpr int kClassOrder[] = {12, 13, 14, 75, 15, 63, 64, 65, 69, 68, 17, 35, 36, 37, 47, 72,  77, 76, 78,
                               18, 66, 81, 39, 21, 90, 56, 59, 22, 29, 82, 84, 67, 60, 61, 79,  80, 70, 11,
                               92, 91, 73, 48, 83, 24, 85, 25, 23, 57, 5,  58, 62, 45, 46, 9,   32, 86, 10,
                               31, 44, 6,  43, 30, 33, 8,  34, 93, 2,  4,  1,  89, 40, 50, 51,  3,  52, 55,
                               53, 38, 42, 27, 26, 16, 41, 7,  88, 49, 74, 20, 28, 19, 54, 100, 99, 101};

std::u16string_view NationCode(NationId nation) {
  if (nation == kNationPoland) return u"PL";
  if (nation == kNationCanada) return u"CN";
  return nation == kNationAxisGeneric ? u"AG" : kNationCodes.get(nation);
}

std::u16string Number(std::int64_t value) { return Format(u"%d", value); }

// The limit grows with perUnit because it is compared with the undivided value. With perUnit 1,
// 100000 is written in full and 250999 becomes 250K, since the rest is cut off, not rounded.
std::u16string InThousandsIfLarge(std::int64_t value, int perUnit = 1) {
  if (value <= 100'000 * perUnit) return Number(value / perUnit);
  return Format(u"%sK", FormatNumberGrouped(value / perUnit / 1000));
}

// The ids that pass a test, ordered by a key and then by id.
template <class Passes, class Key>
std::vector<int> SortedIds(IdRange range, Passes passes, Key key) {
  std::vector<std::pair<decltype(key(0)), int>> keyed;
  for (int id : range) {
    if (passes(id)) keyed.emplace_back(key(id), id);
  }
  // Pairs compare by key first and id second, so equal keys end up side by side in id order. The
  // grouping by class further down depends on that.
  std::ranges::sort(keyed);
  std::vector<int> ids;
  for (const auto& entry : keyed) ids.push_back(entry.second);
  return ids;
}

bool IsProducingNation(NationId nation) {
  // The Axis test is a range over nation ids and relies on the producing nations being numbered
  // without a gap from Germany to Bulgaria.
  return gGame.side == kSideAxis ? nation >= kNationGermany && nation <= kNationBulgaria : nation == kNationSovietUnion;
}

// What the production filter asks of a product that has no factory of its own.
bool IsCurrentModel(int product) {
  const ProductInfo info = DescribeProduct(product);
  if (!DateIsBefore(info.lastYear, info.lastMonth, -1) || !info.IsIntroduced()) return false;
  // An upgrade of 0 or one that names the product itself counts as no upgrade. Otherwise the older
  // model stays current until its successor is introduced.
  return info.upgrade == 0 || info.upgrade == product || !DescribeProduct(info.upgrade).IsIntroduced();
}

bool IsBuiltOnDemand(ElementId element) {
  const int category = GroundElementCategory(element);
  return category != kCategorySpWeapon && category <= kCategoryInfantryWeapon;
}

// The limit is read by what the element is made from. A limit of 40 gives ch:40 if it is imported
// from a chassis and ar:40 if not. Without a chassis, 999 or more counts as no limit and falls
// through to the last line, as does a limit of 0.
std::u16string BuildLimitText(ElementId id) {
  const ground_s& element = gGroundElements[id];
  if (element.buildLimit > 0) {
    if (gGroundElements.get(element.importFrom).type == kClassChassis) return Format(u"ch:%d", element.buildLimit);
    if (element.buildLimit < kUnlimitedBuild) return Format(u"ar:%d", element.buildLimit);
  }
  return IsBuiltOnDemand(id) ? u"ar:need" : u"-";
}

void PromptStartingPool(int product, PoolId pool, std::u16string_view question) {
  // A cancelled prompt becomes -1 and leaves the stock alone, while 0 is a valid entry that
  // empties it.
  const int amount = AskOptionalInteger(question).value_or(-1);
  if (amount >= 0) ProductStock(product, pool) = amount;
  InvalidateWindow(kWindowProduction);
}

void SetStartingProductPool(int product, PoolId pool) {
  PromptStartingPool(product, pool, Format(u"Enter number of '%s' in starting pool", DescribeProduct(product).name));
}

// Aircraft go into the pool of the area on show. Areas past the last one with starting pools fall
// back to the model's own nation. The id is negated to make it a product number.
void SetStartingAircraftPool(AircraftId model) {
  SetStartingProductPool(-model, gProductionArea > kLastAreaWithStartingPools ? gAircraft[model].nat : gProductionArea);
}

// Unlike aircraft, an element that has a nation is set in that nation's pool whatever area is on
// show. Only one with a nation below 1 takes the area, and only if that area has starting pools.
void SetStartingElementPool(ElementId element) {
  const NationId nation = gGroundElements[element].nat;
  SetStartingProductPool(element,
                         nation < 1 && gProductionArea <= kLastAreaWithStartingPools ? gProductionArea : nation);
}

// The nation comes from the clicked row and not from gProductionArea, because the manpower section
// lists several nations at once.
void SetStartingManpowerPool(NationId nation) {
  PromptStartingPool(FindGroundElementKindOfType(kClassManpower), nation,
                     Format(u"Enter %s MANPOWER starting pool", gNationNames[nation]));
}

// Writes the sections of the table, one line under the other.
class ProductionRows {
 public:
  // Selecting the font also yields the line height, which is why pitch_ can be const. The survey
  // is held by reference and must outlive this object.
  explicit ProductionRows(const ProductionSurvey& survey) : survey_(survey), pitch_(SelectLineFont(FONT_SMALL)) {}

  void AddManpower();
  void AddSpecials();
  void AddAircraft();
  void AddGround();
  void AddCaptured();

 private:
  void NextLine() { y_ += pitch_; }
  ElementRef Cell(int x, std::u16string_view text) const { return AddScrollText(x, y_, text); }
  void Heading(std::u16string_view title);
  void SubHeading(std::string_view name);
  ElementRef NameCells(int product, int x) const;
  void MarkerCell(int product, bool inProduction) const;
  void CapacityCells(ElementRef name, int product, const ProductTally& tally) const;
  void LimitCells(std::u16string_view limit) const;
  void PoolCell(std::u16string_view text, ClickHandler edit) const;
  void UnitsCell(int product, int units) const;

  // Reads the pool of the area on show, narrowed to active or transit stock when gPoolView asks
  // for it.
  int PoolOf(ElementId element) const { return GetProductionPoolValue(area_, element, gPoolView); }
  bool ListsSpecial(ElementId id) const;
  bool ListsAircraft(AircraftId id) const;
  bool ListsGround(ElementId id) const;
  void AddManpowerRow(NationId nation, ElementId manpower, std::u16string_view capacity);
  void AddSpecialRow(ElementId id);
  void AddAircraftClass(std::span<const AircraftId> models);
  void AddAircraftRow(AircraftId id);
  void AddGroundRow(ElementId id);
  void AddCapturedRow(ElementId id);
  void AddByClass(std::span<const ElementId> elements, void (ProductionRows::*addRow)(ElementId));

  const ProductionSurvey& survey_;
  const int area_ = gProductionArea;
  const int pitch_;
  // Heading moves down a line before it writes, so the first title stands one pitch below this.
  int y_ = 50;
};

// Leaves a blank line above the title and one and a half pitches below it: with a pitch of 14, the
// rows start 21 under the title. The small font is selected again at the end because the rows
// count on it.
void ProductionRows::Heading(std::u16string_view title) {
  NextLine();
  SelectFont(FONT_SMALL_BOLD);
  Cell(kHeadingX, title);
  if (gPoolView != PoolView::Both) Cell(400, gPoolView == PoolView::ActiveOnly ? u"ACTIVE" : u"TRANSIT");
  SelectFont(FONT_SMALL);
  y_ += pitch_ * 3 / 2;
}

void ProductionRows::SubHeading(std::string_view name) {
  Cell(kMarkerX, Format(u"%s:", name)).Color(GC_INACTIVE);
  NextLine();
}

// Returns the name button so that a caller can hang a tooltip on it. The text is fitted to the
// space before the capacity column: a name at 76 gets 190 pixels. The click captures the product
// by value, since this object is gone by the time a click arrives.
ElementRef ProductionRows::NameCells(int product, int x) const {
  const ProductInfo info = DescribeProduct(product);
  Cell(kCodeX, NationCode(info.nation));
  return AddScrollTextButtonFitted(
      kAutoId, [product] { ListItemFactories(product); }, x, y_, kCapacityX - x - 5, u"%s", info.name);
}

// An item in production gets no mark. Otherwise #- means introduced but not being built, and **
// means not introduced yet.
void ProductionRows::MarkerCell(int product, bool inProduction) const {
  if (!inProduction) Cell(kMarkerX, DescribeProduct(product).IsIntroduced() ? u"#-" : u"**");
}

// This and LimitCells fill the same two columns, so a row calls one or the other: this one where
// factories are counted, LimitCells where only a build limit or a dash applies.
void ProductionRows::CapacityCells(ElementRef name, int product, const ProductTally& tally) const {
  name.Tooltip(u"List %s Factories.", DescribeProduct(product).name);
  Cell(kCapacityX, Number(tally.capacity));
  Cell(kDamagedX, Number(tally.damaged));
}

void ProductionRows::LimitCells(std::u16string_view limit) const {
  Cell(kCapacityX, limit);
  Cell(kDamagedX, u"-");
}

// The cell is clickable only in the editor and only if a handler is given; passing nullptr keeps
// it plain text.
void ProductionRows::PoolCell(std::u16string_view text, ClickHandler edit) const {
  const ElementRef cell = Cell(kPoolX, text);
  if (gEditorActive && edit) cell.OnClick(kAutoId, std::move(edit));
}

void ProductionRows::UnitsCell(int product, int units) const {
  const ElementRef cell = Cell(kUnitsX, Number(units));
  if (units == 0) return;
  // The sign of the product picks the list. Aircraft 25 arrives as -25, and subtracting it gives
  // kCrAircraftItemBase + 25; element 300 gives kCrElementItemBase + 300. A count of zero has
  // returned above, so there is never a click to an empty list.
  cell.OnClick(
          kAutoId,
          [product] { OpenCrListForItem(product > 0 ? product + kCrElementItemBase : kCrAircraftItemBase - product); })
      .Tooltip(product > 0 ? u"List units with %s (Commander Report)" : u"List air groups with %s (Commander Report)",
               DescribeProduct(product).name);
}

void ProductionRows::AddManpowerRow(NationId nation, ElementId manpower, std::u16string_view capacity) {
  Cell(kCodeX, NationCode(nation));
  Cell(kMarkerX, Format(u"%s", gNationNames[nation]));
  LimitCells(capacity);
  PoolCell(FormatNumberGrouped(GetProductionPoolValue(nation, manpower, gPoolView)),
           [nation] { SetStartingManpowerPool(nation); });
  Cell(kBuiltX, FormatNumberGrouped(PoolCount(nation, manpower)));
  Cell(kUnitsX, u"-");
  NextLine();
}

void ProductionRows::AddManpower() {
  Heading(u"____ MANPOWER ____");
  const ElementId manpower = FindGroundElementKindOfType(kClassManpower);
  // The upper bound is exclusive, hence the + 1. Outside the editor the Soviet side sees only its
  // own row; in the editor it sees every nation from Czech to New Zealand, apart from the
  // Commonwealth skipped below.
  const IdRange nations = gGame.side == kSideAxis ? IdRange(kNationGermany, kNationSlovakia + 1)
                          : gEditorActive         ? IdRange(kNationCzech, kNationNewZealand + 1)
                                                  : IdRange(kNationSovietUnion, kNationSovietUnion + 1);
  for (NationId nation : nations) {
    if (nation == kNationCommonwealth) continue;
    const int capacity = CityElementClassCount(nation, gGame.side);
    // A nation with no capacity, no built manpower and an empty pool is left out, except in the
    // editor, where the row is needed to enter a first amount.
    if (gEditorActive || capacity + PoolCount(nation, manpower) + gGroundPools[nation][manpower] > 0) {
      AddManpowerRow(nation, manpower, Number(capacity));
    }
  }
  // The generic Axis row has no city capacity to show and is written even when its pool is empty.
  if (gGame.side == kSideAxis) AddManpowerRow(kNationAxisGeneric, manpower, u"-");
}

// The cast keeps a character above 127 from reaching toupper as a negative number, which is
// undefined. It reads name[0], so ListsSpecial checks the length first, and SortedIds asks for the
// key only after that test has passed.
int Initial(ElementId id) { return std::toupper(static_cast<unsigned char>(gGroundElements[id].name[0])); }

bool ProductionRows::ListsSpecial(ElementId id) const {
  const ground_s& element = gGroundElements[id];
  if (element.name.length() < 2 || Initial(id) < ' ' || Initial(id) > '_') return false;
  if (element.type == kClassSupportSquad || (element.type >= kClassVWeapon && element.type <= kClassUBoatPen))
    return false;
  if (element.type == kClassManpower && (area_ == kNationCzech || area_ == kNationPoland)) return false;
  // Capacity alone is enough to list an item. Without it, something must be in the pool or built,
  // and the occupied row doesn't look at stock at all.
  if (survey_.elements[id].capacity > 0) return true;
  return area_ != kOtherAreasRow && id <= kLastPooledSpecial && PoolOf(id) + PoolCount(area_, id) > 0;
}

void ProductionRows::AddSpecialRow(ElementId id) {
  const ProductTally& tally = survey_.elements[id];
  const int type = gGroundElements[id].type;
  // Tests a run of class numbers, so a class added between these two would be taken for an
  // installation and lose its pool and built figures.
  const bool installation = type >= kClassRailyard && type <= kClassVWeaponLaunch;
  const bool pooledByNation = type == kClassManpower || type == kClassArmaments || type == kClassTruck;

  const ElementRef name = NameCells(id, kMarkerX);
  if (tally.capacity > 0) {
    CapacityCells(name, id, tally);
  } else {
    LimitCells(IsBuiltOnDemand(id) ? u"A" : u"-");
  }
  ClickHandler edit = nullptr;
  // Only the kinds pooled by nation can be edited, and only in an area that has starting pools.
  // For the others edit stays null and PoolCell ignores it.
  if (pooledByNation && area_ <= kLastAreaWithStartingPools) edit = [id] { SetStartingElementPool(id); };
  PoolCell(installation || type == kClassSyntheticFuel ? u"-" : InThousandsIfLarge(PoolOf(id)), edit);
  // Manpower, armaments and trucks are counted one by one; the rest are built in loads and shown
  // in tons.
  const int perUnit = pooledByNation || type == kClassDamagedTruck ? 1 : kLoadsPerTon;
  Cell(kBuiltX, installation ? u"-" : InThousandsIfLarge(PoolCount(area_, id), perUnit));
  UnitsCell(id, tally.units);
  NextLine();
}

void ProductionRows::AddSpecials() {
  Heading(u"____ SPECIAL ____");
  const auto listed = [this](ElementId id) { return ListsSpecial(id); };
  // The key is the first letter alone, so names that share it follow each other by id and not
  // alphabetically.
  for (ElementId id : SortedIds({kFirstSpecial, kLastSpecial + 1}, listed, Initial)) AddSpecialRow(id);
}

bool ProductionRows::ListsAircraft(AircraftId id) const {
  const aircraft_s& model = gAircraft[id];
  const ProductTally& tally = survey_.aircraft[id];
  if (!IsProducingNation(model.nat) || model.type >= kAircraftRoleCount) return false;
  // Capacity in the area lists a model at once, ahead of the tests on its nation and on the
  // filter. That is how an aircraft built in an area other than its own nation still shows up
  // there.
  if (tally.capacity > 0) return true;
  if (area_ != model.nat && area_ != kAllAreasRow) return false;
  // The filter asks for a current model that is also buildable, through a build limit or an
  // import. The model is negated because IsCurrentModel takes a product.
  if (gProductionFilter && !((model.buildLimit > 0 || model.importFrom > 0) && IsCurrentModel(-id))) return false;
  return gEditorActive || tally.units > 0 || AircraftPoolCountByRow(area_, id, gPoolView) > 0 ||
         AircraftBuiltCountByRow(area_, id) > 0;
}

// Reads the pool of the model's own nation whatever area is on show. Rows and class totals both
// use it, so the total matches the rows under it.
int HomePool(AircraftId id) { return AircraftPoolCountByRow(gAircraft[id].nat, id, gPoolView); }

void AddShortfall(int x, int y, int shortfall) {
  // A shortfall of 12 is written as [-12]. It is left out in the transit view and when nothing is
  // lacking.
  if (shortfall > 0 && gPoolView != PoolView::TransitOnly)
    AddScrollText(x, y, u"[-%d]", shortfall).Color(kShortfallColor);
}

void ProductionRows::AddAircraftRow(AircraftId id) {
  const aircraft_s& model = gAircraft[id];
  const ProductTally& tally = survey_.aircraft[id];
  const ElementRef name = NameCells(-id, kNameX);
  MarkerCell(-id, IsAircraftInProduction(id));
  // Only airframes show factory capacity and damage here; other models show their build limit,
  // such as af:30.
  if (model.type == kAircraftAirframe) {
    CapacityCells(name, -id, tally);
  } else {
    LimitCells(model.buildLimit > 0 ? Format(u"af:%d", model.buildLimit) : u"-");
  }
  PoolCell(Number(HomePool(id)), [id] { SetStartingAircraftPool(id); });
  Cell(kBuiltX, Number(AircraftBuiltCountByRow(area_, id)));
  UnitsCell(-id, tally.units);
  AddShortfall(kShortfallX, y_, tally.shortfall);
  NextLine();
}

void ProductionRows::AddAircraftClass(std::span<const AircraftId> models) {
  if (gShowProductionTypes) {
    int pool = 0;
    int shortfall = 0;
    for (AircraftId id : models) {
      pool += HomePool(id);
      shortfall += survey_.aircraft[id].shortfall;
    }
    // The totals share the line of the class name, so they have to be written before SubHeading,
    // which moves on to the next line. The list must not be empty, because front() is read;
    // AddAircraft passes only groups of one or more.
    Cell(kPoolX - 5, Number(pool)).Color(GC_INACTIVE);
    AddShortfall(kShortfallX - 5, y_, shortfall);
    SubHeading(gAircraftTypeNames[gAircraft[models.front()].type]);
  }
  for (AircraftId id : models) AddAircraftRow(id);
}

void ProductionRows::AddAircraft() {
  Heading(u"____  AIR   ____");
  const auto nationAndRole = [](AircraftId id) { return std::pair(gAircraft[id].nat, gAircraft[id].type); };
  const std::vector<AircraftId> models = SortedIds(
      AircraftIds(), [this](AircraftId id) { return ListsAircraft(id); }, nationAndRole);
  for (auto first = models.begin(); first != models.end();) {
    // Finds the end of the run with the same nation and role. Keys (1,2), (1,2), (1,5) give a
    // group of two and then a group of one. The search works only because the list was sorted by
    // this same key.
    const auto end = std::ranges::upper_bound(models, nationAndRole(*first), {}, nationAndRole);
    AddAircraftClass({first, end});
    first = end;
  }
}

bool ProductionRows::ListsGround(ElementId id) const {
  const NationId nation = gGroundElements[id].nat;
  const ProductTally& tally = survey_.elements[id];
  if (!IsProducingNation(nation) && !(gGame.side == kSideAxis && nation == kNationAxisGeneric)) return false;
  // Ids 1480 to 1489 and 1497 to 1499 are left to the special section.
  if ((id > kFirstSpecial && id <= kLastCommodity) || (id > kLastPooledSpecial && id <= kLastSpecial)) return false;
  if (tally.capacity > 0) return true;
  // Without capacity, an element is listed only under its own nation, under all areas or under the
  // Commonwealth, which takes elements of any nation that passed the test above.
  if (area_ != nation && area_ != kAllAreasRow && area_ != kNationCommonwealth) return false;
  if (gProductionFilter && !IsCurrentModel(id)) return false;
  return gEditorActive || tally.units > 0 || PoolOf(id) > 0 || PoolCount(area_, id) > 0;
}

void ProductionRows::AddGroundRow(ElementId id) {
  const ProductTally& tally = survey_.elements[id];
  const ElementRef name = NameCells(id, kNameX);
  MarkerCell(id, IsGroundElementInProduction(id));
  if (gGroundElements[id].type == kClassChassis && tally.capacity > 0) {
    CapacityCells(name, id, tally);
  } else {
    LimitCells(BuildLimitText(id));
  }
  PoolCell(Number(PoolOf(id)), [id] { SetStartingElementPool(id); });
  Cell(kBuiltX, Number(PoolCount(area_, id)));
  UnitsCell(id, tally.units);
  NextLine();
}

// Writes a class heading whenever nation or type changes from the row before. It looks back one
// element only, so the ids must come sorted with equal nations and types together, or headings
// would repeat. The member pointer lets the ground and captured sections share this loop.
void ProductionRows::AddByClass(std::span<const ElementId> elements, void (ProductionRows::*addRow)(ElementId)) {
  const ground_s* previous = nullptr;
  for (ElementId id : elements) {
    const ground_s& element = gGroundElements[id];
    const bool opensClass = previous == nullptr || previous->nat != element.nat || previous->type != element.type;
    if (gShowProductionTypes && opensClass) SubHeading(gGroundTypes.get(element.type).name);
    (this->*addRow)(id);
    previous = &element;
  }
}

void ProductionRows::AddGround() {
  Heading(u"____ GROUND ____");
  const auto order = [](ElementId id) {
    const ground_s& element = gGroundElements[id];
    // A class is ranked by its position in kClassOrder: 12 gives 0, 13 gives 1, 75 gives 3. find
    // returns the end for a class that isn't there, so all of those tie behind the listed ones and
    // the type as third key sorts them.
    return std::tuple(element.nat, std::ranges::find(kClassOrder, element.type) - kClassOrder, element.type);
  };
  AddByClass(SortedIds(
                 ElementIds(), [this](ElementId id) { return ListsGround(id); }, order),
             &ProductionRows::AddGroundRow);
}

void ProductionRows::AddCapturedRow(ElementId id) {
  NameCells(id, kHeadingX);
  Cell(kPoolX, Number(PoolOf(id)));
  Cell(kBuiltX, Number(gGroundBuilt[area_][id]));
  UnitsCell(id, survey_.elements[id].units);
  NextLine();
}

void ProductionRows::AddCaptured() {
  Heading(u"____ CAPTURED ____");
  Cell(400, u"POOL");
  Cell(451, u"CAPTURED");
  Cell(533, u"UNITS");
  NextLine();
  const auto captured = [this](ElementId id) {
    const NationId nation = gGroundElements[id].nat;
    // Keeps elements of another nation that the area holds in its pool, among its returns or in
    // its units. area_ indexes the pool arrays directly, so this section may run only for a real
    // nation.
    return nation >= kNationGermany && nation < kPoolCount && nation != area_ &&
           gGroundPools[area_][id] + gElementReturns[area_][id] + survey_.elements[id].units > 0;
  };
  const auto order = [](ElementId id) {
    // The negated category puts higher categories first within each nation.
    return std::tuple(gGroundElements[id].nat, -GroundElementCategory(id), gGroundElements[id].type);
  };
  AddByClass(SortedIds(ElementIds(), captured, order), &ProductionRows::AddCapturedRow);
}

void AddColumnHeadings() {
  SelectFont(FONT_HEADER);
  AddText(246, 15, u"CAPACITY");
  AddText(321, 15, u"DAMAGED");
  AddText(400, 15, gPoolView == PoolView::Both ? u"POOL" : gPoolView == PoolView::ActiveOnly ? u"POOL(A)" : u"POOL(T)");
  AddText(463, 15, u"BUILT");
  AddText(533, 15, u"UNITS");
}

}  // namespace

void BuildProductionTable(const ProductionSurvey& survey) {
  AddColumnHeadings();
  ProductionRows rows(survey);
  // Manpower is listed by nation, so it appears only under all areas.
  if (gProductionArea == kAllAreasRow) rows.AddManpower();
  rows.AddSpecials();
  rows.AddAircraft();
  rows.AddGround();
  // The occupied and all-areas rows are kept out because AddCaptured uses the area as an array
  // index.
  if (gProductionArea < kOtherAreasRow && !gProductionFilter) rows.AddCaptured();
  // The scrolling part starts at 60, below the column headings at 15, and ends left of the summary
  // column at 700.
  SetScrollArea(kScrollVertical, 20, 60, 640, gCurrentPanel->height - 20);
}

}  // namespace qv

/*
 * Fills the ground and air tabs of the loss display. For either tab the code goes through the
 * playing sides, turns the losses of a side into rows of the scrolling list and adds the same
 * figures to sums for that side. When the rows of a side are done, a totals block prints the sums
 * to the right of the list, so the sums must be complete by then. Last action and total come from
 * tables in the game record, while the current turn is looked up through the phase filter.
 */
#include "ui/map/tables/loss_tables.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/aircraft.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/names.h"
#include "game/rules/city/loss_totals.h"
#include "game/text/names.h"
#include "game/text/number_text.h"
#include "game/turn/supply/element_kinds.h"

namespace qv {
namespace {

struct Columns {
  int lastAction;
  int turn;
  int total;
};
constexpr Columns kListColumns{280, 380, 480};
constexpr Columns kTotalsColumns{800, 920, 1050};

// By category: armour first.
constexpr Array<int, kCategoryCount> kCategoryRanks{{9, 8, 3, 7, 1, 4, 6, 2, 5, 0}};

// Keeps the last action and the running total together, so that both get the same weight. With a
// weight of 10, losses of 3 and 40 add 30 and 400.
struct LossSum {
  int lastAction = 0;
  int total = 0;

  void Add(const LossSum& other, int weight = 1) {
    lastAction += other.lastAction * weight;
    total += other.total * weight;
  }
};

template <int kTypes>
LossSum LossesOf(const LossTables<kTypes>& tables, Side side, int type) {
  return {tables.lastAction[side][type], tables.total[side][type]};
}

// Colours a heading or figure while the filter picks a single slot. With kAllStatSlots the text
// keeps its colour.
void MarkIfFiltered(ElementRef text) {
  if (gLossesPhaseFilter != kAllStatSlots) text.Color(GC_FILTER_ON);
}

void ShowLossesColumnHeads() {
  constexpr int kY = 50;
  SelectFont(FONT_SMALL);
  for (const Columns& columns : {kListColumns, kTotalsColumns}) {
    AddText(columns.lastAction, kY, u"Last Action");
    MarkIfFiltered(AddText(columns.turn, kY, u"Current Turn"));
    AddText(columns.total, kY, u"Total");
  }
}

// The rows of the list, with a blank line where the Soviet ones begin.
class LossList {
 public:
  LossList(EngGui& list, int lineHeight) : list_(list), lineHeight_(lineHeight) {}

  void Add(Side side, NationId nation, const std::u16string& name, const LossSum& losses, int thisTurn) {
    constexpr int kNameX = 60;
    // The number of the side is part of the line number, and rows_ runs on from one side to the
    // next. A side numbered one higher thus starts two lines below the last row, which leaves the
    // blank line. This holds only if the rows of one side are added before those of the other.
    const int y = (5 + side + rows_++) * lineHeight_;
    const ScopedElementList target(list_);
    SelectFont(FONT_HEADER_SMALL);
    AddLossListRule(20, y - 1);
    AddScrollText(20, y, gNationAbbrevs[nation]);
    AddScrollTextFitted(kNameX, y, kListColumns.lastAction - kNameX, name);
    AddScrollText(kListColumns.lastAction, y, u"%d", losses.lastAction);
    MarkIfFiltered(AddScrollText(kListColumns.turn, y, u"%d", thisTurn));
    AddScrollText(kListColumns.total, y, u"%d", losses.total);
  }

 private:
  EngGui& list_;
  int lineHeight_;
  int rows_ = 0;
};

// A side's totals, line by line under its heading.
class TotalsBlock {
 public:
  // Leaves FONT_SMALL selected for the lines that follow. Build the block after the list rows,
  // which select a font of their own, and add its lines before anything else changes the font.
  TotalsBlock(Side side, int headingY, int lineHeight, ElementPlacement placement)
      : side_(side), y_(headingY + lineHeight), lineHeight_(lineHeight), placement_(placement) {
    SelectFont(FONT_MEDIUM);
    PlaceTextElement(placement_, kLossTotalsX, headingY - kHeadingLift,
                     side == kSideAxis ? u"Axis Losses" : u"Soviet Losses");
    SelectFont(FONT_SMALL);
  }

  // Without a last action that column stays blank, which differs from showing 0. Each call uses up
  // one line.
  void Add(std::u16string label, std::optional<int> lastAction, int thisTurn, int total) {
    PlaceTextElement(placement_, kLossTotalsX, y_, std::move(label));
    if (lastAction) AddFigure(kTotalsColumns.lastAction, *lastAction);
    MarkIfFiltered(AddFigure(kTotalsColumns.turn, thisTurn));
    AddFigure(kTotalsColumns.total, total);
    SkipLine();
  }

  // Answers the figure of the current turn.
  int AddCounter(std::u16string label, StatKind kind, int total) {
    // The counter is read for the block's own side and under the phase filter. The total is passed
    // in, since it comes from the game record.
    const int thisTurn = GetStatCounter(kind, side_, gLossesPhaseFilter);
    Add(std::move(label), std::nullopt, thisTurn, total);
    return thisTurn;
  }

  void SkipLine() { y_ += lineHeight_; }
  // The position of the next free line, not of the last one written.
  int Bottom() const { return y_; }

  static constexpr int kHeadingLift = 7;

 private:
  ElementRef AddFigure(int x, int figure) const {
    return PlaceTextElement(placement_, x, y_, FormatNumberGrouped(figure));
  }

  Side side_;
  int y_;
  int lineHeight_;
  ElementPlacement placement_;
};

struct GroundLossRow {
  NationId nation;
  ElementId element;
};

// Sorts by nation, then by the rank of the category, then by element type. Category 9 has rank 0
// and so comes before category 4 with rank 1 and category 7 with rank 2. Ties keep the order in
// which the ids were visited.
void SortGroundLossRows(std::vector<GroundLossRow>& rows) {
  std::ranges::stable_sort(rows, {}, [](const GroundLossRow& row) {
    return std::tuple(row.nation, kCategoryRanks.get(GroundElementCategory(row.element)),
                      gGroundElements[row.element].type);
  });
}

std::vector<GroundLossRow> GroundLossRows(Side side) {
  std::vector<GroundLossRow> rows;
  for (ElementId id : ElementIds()) {
    const ground_s& element = gGroundElements[id];
    if (element.type < 1 || id == kElementManpower) continue;
    // Damaged elements count half, rounded down. One damaged element and no loss gives 0 and no
    // row, while two damaged give 1 and a row, even though its total then reads 0.
    if (gGame.damagedElementLedger[side][id] / 2 + gGame.elementLosses.total[side][id] < 1) continue;
    // An element without a nation of its own is listed under the main nation of the side, so the
    // sort groups it there.
    rows.push_back({element.nat > kNationNone ? element.nat : MainNationOf(side), id});
  }
  SortGroundLossRows(rows);
  return rows;
}

struct GroundSums {
  LossSum men;
  LossSum guns;
  LossSum afv;

  // Men are counted for each element, by the number of men it has, whatever its category. A lost
  // artillery element therefore adds to men and to guns.
  void Add(ElementId element, const LossSum& losses) {
    const int category = GroundElementCategory(element);
    men.Add(losses, gGroundElements[element].men);
    if (category == kCategoryArtillery) guns.Add(losses);
    if (category == kCategorySpArtillery || category == kCategoryAfv) afv.Add(losses);
  }
};

void AddGroundTotals(Side side, const GroundSums& sums, int lineHeight) {
  const MenLosses& men = gGame.menLosses[side];
  const int adjustment = side == kSideAxis ? gGame.axisMenAdjustment : 0;
  const auto thisTurn = [side](LossTotalKind kind) { return GetLossTotal(kind, side, gLossesPhaseFilter); };
  // The heading is placed by the number of the side, ten lines further down for each step, so the
  // longer block of one side must still fit within those ten lines.
  TotalsBlock block(side, lineHeight * (10 * side - 6), lineHeight, kPlaceFixed);
  // The total of men comes from the men's own record, not from the rows. The last action is worked
  // out from the elements and capped by that record: 500 against a recorded 300 shows 300. The
  // Axis adjustment is added after the cap and again to the killed below, so that both lines
  // include it.
  block.Add(u"Men", std::min(sums.men.lastAction, men.Total()), thisTurn(LossTotalKind::Men), men.Total() + adjustment);
  block.Add(u"Guns", sums.guns.lastAction, thisTurn(LossTotalKind::Guns), sums.guns.total);
  block.Add(u"AFV", sums.afv.lastAction, thisTurn(LossTotalKind::Afv), sums.afv.total);
  block.SkipLine();
  block.AddCounter(u"Men Killed", StatKind::MenKilled, men.killed + adjustment);
  block.AddCounter(u"Men Captured", StatKind::MenCaptured, men.captured);
  block.AddCounter(u"Men Disabled", StatKind::MenDisabled, men.disabled);
}

struct AirSums {
  Array<LossSum, kAircraftRoleCount> byRole{};
  LossSum all;
};

void AddAirTotals(Side side, const AirSums& sums, TotalsBlock& block) {
  const AirCampaignLosses& campaign = gGame.airCampaignLosses[side];
  block.AddCounter(u"Pilots KIA", StatKind::PilotsKilled, campaign.pilotsKilled[0] + campaign.pilotsKilled[1]);
  for (int role = 0; role < kAircraftRoleCount; ++role) {
    const LossSum& sum = sums.byRole[role];
    // Roles without a loss get no line, so the height of the block varies and the next one has to
    // start from Bottom().
    if (sum.total < 1) continue;
    block.Add(GuiText(gAircraftTypeNames[role]), sum.lastAction, AircraftTypeLosses(role, side, gLossesPhaseFilter),
              sum.total);
  }
  // The current turn of the last line is the sum of these four causes. Its last action and total
  // come from the aircraft rows instead.
  int thisTurn = block.AddCounter(u"Air combat Losses", StatKind::AircraftLostInCombat, campaign.airCombat);
  thisTurn += block.AddCounter(u"Flak Losses", StatKind::AircraftLostToFlak, campaign.flak);
  thisTurn += block.AddCounter(u"Lost On The Ground", StatKind::AircraftLostOnGround, campaign.onGround);
  thisTurn += block.AddCounter(u"Operational Losses", StatKind::AircraftLostOperationally, campaign.operational);
  block.Add(u"TOTAL LOSSES", sums.all.lastAction, thisTurn, sums.all.total);
}

}  // namespace

void AddLossListRule(int left, int y) {
  const Color color = gGame.side == kSideAxis ? GC_AXIS_ROW_LIGHT : GC_SOVIET_ROW_LIGHT;
  AddLineEx(left, y, kLossListRight, y, color, 1, kPlaceScrolled);
}

void ShowGroundLossesTable(EngGui& list, int lineHeight) {
  ShowLossesColumnHeads();
  LossList rows(list, lineHeight);
  for (Side side : kPlayingSides) {
    GroundSums sums;
    for (const auto& [nation, element] : GroundLossRows(side)) {
      const LossSum losses = LossesOf(gGame.elementLosses, side, element);
      sums.Add(element, losses);
      rows.Add(side, nation, GuiText(gGroundElements[element].name), losses,
               GroundElementLosses(element, side, gLossesPhaseFilter));
    }
    AddGroundTotals(side, sums, lineHeight);
  }
}

void ShowAirLossesTable(EngGui& list, int lineHeight) {
  ShowLossesColumnHeads();
  LossList rows(list, lineHeight);
  // These totals scroll, since with many kinds of aircraft they outgrow a small window.
  int headingY = kLossListTop + TotalsBlock::kHeadingLift;
  for (Side side : kPlayingSides) {
    AirSums sums;
    for (AircraftId id : AircraftIds()) {
      const LossSum losses = LossesOf(gGame.aircraftLosses, side, id);
      if (losses.total < 1) continue;
      const aircraft_s& model = gAircraft[id];
      rows.Add(side, model.nat, FormatAircraftTypeName(id), losses, AircraftLosses(id, gLossesPhaseFilter));
      // A model whose type is no valid role is left out of the lines by role but still counts in
      // the overall sum.
      if (sums.byRole.contains(model.type)) sums.byRole[model.type].Add(losses);
      sums.all.Add(losses);
    }
    TotalsBlock block(side, headingY, lineHeight, kPlaceScrolled);
    AddAirTotals(side, sums, block);
    // Leaves one empty line before the next heading. The first heading starts at 80 + 7, and the
    // lift of 7 brings its title back to 80, level with the top of the list.
    headingY = block.Bottom() + lineHeight;
  }
}

}  // namespace qv

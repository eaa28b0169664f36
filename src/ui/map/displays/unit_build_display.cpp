/*
 * Builds the display in which a player picks a template, a number of units and the sources for
 * their elements, and then orders them. `gBuildSelection` holds the whole order and is shared with
 * the column of new units; its `sources` must have one entry per unit, so a change of template or
 * count goes through `OfferSources`. The display is laid out anew from that state: it first drops
 * a template that can't be built, then lists the choices, and adds column, price and strength only
 * when one is chosen.
 */
#include <algorithm>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/toe.h"
#include "game/orders/unit_building.h"
#include "game/orders/unit_relations.h"
#include "game/rules/hex/sides.h"
#include "game/rules/lifecycle/toe_lookup.h"
#include "game/rules/unit/toe_counts.h"
#include "game/text/number_text.h"
#include "game/turn/supply/element_kinds.h"
#include "ui/image_ids.h"
#include "ui/map/displays/display_parts.h"
#include "ui/map/displays/displays.h"
#include "ui/screens/game/new_units_list.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/text_box.h"

namespace qv {
namespace {

constexpr Color kRefusedColor = 0xffffbbbb;
constexpr Color kChosenColor = 0xffbbffbb;
constexpr int kLeft = 50;
constexpr int kCostX = 270;
constexpr int kUnitsX = 320;
constexpr int kLimitX = 370;
constexpr int kControlsY = 158;
constexpr int kHeadsY = 210;

// Kept apart from the panel's own elements: `AddColumn` fills it while the display is built and
// `DrawUnitBuildColumn` paints it separately.
EngGui& Column() {
  static EngGui column;
  return column;
}

// Replaces all sources with fresh proposals, so choices made by hand are lost. The resize
// guarantees one entry per unit even if fewer came back, and -1 means that no slot is being
// edited.
void OfferSources() {
  gBuildSelection.sources = FillBuildSlots(gBuildSelection.toe, gBuildSelection.count);
  gBuildSelection.sources.resize(gBuildSelection.count);
  gBuildSelection.editedUnit = gBuildSelection.editedSlot = -1;
}

void SelectBuildType(ToeId toe) {
  gBuildSelection.toe = toe;
  OfferSources();
  RefreshMap();
}

void PromptBuildCount() {
  const int answer = PromptInteger(u"Enter number of units to be built");
  // An answer of 0 or less keeps the old count and a larger one is cut to the maximum; the sources
  // are proposed again either way.
  if (answer > 0) gBuildSelection.count = std::min(answer, kMostUnitsBuiltAtOnce);
  OfferSources();
  RefreshMap();
}

void BuildSelectedUnits() {
  BuildUnits(gBuildSelection.toe, gBuildSelection.sources);
  // The order stays selected for another batch, with sources proposed afresh after this one has
  // been built.
  OfferSources();
  RefreshMapAndBar();
}

std::u16string TemplateName(ToeId toe) { return Format(u"%s %s", gObList[toe].name, gObList[toe].suffix); }

void AddTemplateRow(ToeId toe, int y) {
  constexpr int kNameWidth = kCostX - kLeft - 5;
  if (toe == gBuildSelection.toe) {
    SelectFont(FONT_HEADER);
    AddScrollTextFitted(kLeft, y, kNameWidth, TemplateName(toe)).Color(kChosenColor);
    SelectFont(FONT_SMALL);
  } else {
    AddScrollTextButtonFitted(
        kAutoId, [toe] { SelectBuildType(toe); }, kLeft, y, kNameWidth, TemplateName(toe));
  }
  // Cost and limit are read from the template that `GetObUpgradeTarget` returns, while the count
  // of units is asked for the listed template itself.
  const ToeId governing = GetObUpgradeTarget(toe);
  const int limit = CurrentToeUpgrade(governing);
  // A limit of 0 means there is none and shows as "-".
  AddScrollCells(y, {{kCostX, Figure(OBDatedValue(governing))},
                     {kUnitsX, Figure(CountUnitsTowardBuildLimit(toe))},
                     {kLimitX, limit > 0 ? Figure(limit) : u"-"}});
}

void AddTemplateList() {
  SelectFont(FONT_HEADER);
  for (const DisplayCell& head :
       {DisplayCell{kLeft, u"type"}, {kCostX, u"cost"}, {kUnitsX, u"unit"}, {kLimitX, u"limit"}}) {
    AddText(head.x, kHeadsY, head.text).Color(GC_INACTIVE);
  }
  const int line = SelectLineFont(FONT_SMALL);
  const int top = 215 + line;
  int y = top;
  int lastType = kToeTypeNone;
  for (ToeId toe : ListBuildTemplates(gGame.side)) {
    // An empty row separates runs of the same type; the first row has no predecessor and gets
    // none.
    if (lastType != kToeTypeNone && gObList[toe].type != lastType) y += line;
    lastType = gObList[toe].type;
    AddTemplateRow(toe, y);
    y += line;
  }
  SetScrollArea(kScrollVertical, kLeft, top, 415, ScreenHeight() - 90);
}

void AddColumn() {
  DrawTextBoxInRect(Column(), gCurrentPanel->window, gCurrentPanel->Bounds());
  const ScopedElementList target(Column(), BuilderOrigin());
  BuildNewUnitsList();
}

void AddStrength(ToeId id) {
  constexpr int kY = 175;
  const oblist_s& toe = gObList[id];
  int guns = 0;
  int afvs = 0;
  for (int slot = 0; slot < kElementSlots; ++slot) {
    // Skips empty slots and elements without men, whatever their category.
    if (toe.sqd[slot] < 1 || gGroundElements[toe.sqd[slot]].men < 1) continue;
    const int category = GroundElementCategory(toe.sqd[slot]);
    if (category == kCategoryArtillery) guns += toe.sqdNum[slot];
    if (category == kCategorySpArtillery || category == kCategoryAfv) afvs += toe.sqdNum[slot];
  }
  AddImageById(kMenImage, 210, kY);
  AddImageById(kGunsImage, 310, kY);
  AddImageById(kAfvImage, 410, kY);
  SelectFont(FONT_HEADER);
  AddCells(kY, {{236, FormatNumberGrouped(SumCurrentOBElementValue(id))},
                {342, FormatNumberGrouped(guns)},
                {442, FormatNumberGrouped(afvs)}});
}

void AddBuildControls(const BuildSelection& order) {
  const int cost = UnitBuildCost(order.toe, order.sources);
  const int limit = CurrentToeUpgrade(GetObUpgradeTarget(order.toe));
  const bool tooDear = gGame.adminPoints[gGame.side] < cost;
  // Reaching the limit is allowed, passing it is not: with a limit of 10 and 8 units counted, an
  // order of 2 goes through and one of 3 is refused.
  const bool tooMany = limit > 0 && order.count + CountUnitsTowardBuildLimit(order.toe) > limit;

  SelectFont(FONT_MEDIUM);
  const ElementRef count =
      AddTextButton(kAutoId, PromptBuildCount, TextWidth(u"BUILD") + 80, kControlsY, u"%d x", order.count);
  if (tooMany) count.Color(kRefusedColor);
  AddText(200, 150, TemplateName(order.toe));
  const ElementRef price = AddTextRight(740, kControlsY, Format(u"%d AP", cost));
  if (tooDear) price.Color(kRefusedColor);

  if (!tooDear && !tooMany) {
    AddTextButton(kAutoId, BuildSelectedUnits, kLeft, kControlsY, u"BUILD");
    return;
  }
  AddText(kLeft, kControlsY, u"BUILD").Color(kRefusedColor);
  SelectFont(FONT_NARROW);
  // At least one of the two refusals holds here, so ruling one out leaves the other, and the last
  // text covers both.
  const char16_t* reason = !tooMany ? u"low AP" : !tooDear ? u"too many units" : u"low AP : too many units";
  AddText(kLeft, 180, reason).Color(kRefusedColor);
}

void AddChoicePrompts() {
  SelectFont(FONT_HEADER);
  AddText(470, kHeadsY, u"<<= SELECT UNIT TYPE").Color(GC_INACTIVE);
  SelectFont(FONT_MEDIUM);
  AddText(200, kControlsY, u"v v v  SELECT UNIT TYPE  v v v v").Color(GC_INACTIVE);
}

}  // namespace

void BuildUnitBuildDisplay() {
  BuildSelection& order = gBuildSelection;
  AddDisplayExit(755, u"Exit Unit Build Selection Display.");
  const NationId nation = gObList.get(order.toe).nat;
  // The order outlives the display, so its template may belong to the other side by now or no
  // longer be available. Setting it to 0 brings up the prompts to choose.
  if ((nation > 0 && NationSide(nation) != gGame.side) || !IsBuildTemplateAvailable(order.toe)) order.toe = 0;
  AddTemplateList();
  if (order.toe == 0) return AddChoicePrompts();
  // The price and the column read `sources` next, so its length is matched to the count first.
  order.sources.resize(order.count);
  AddColumn();
  AddBuildControls(order);
  AddStrength(order.toe);
}

void DrawUnitBuildColumn() {
  // Without a template `AddColumn` doesn't run and the column could still hold what an earlier
  // order put there.
  if (gBuildSelection.toe > 0) Column().Draw();
}

}  // namespace qv

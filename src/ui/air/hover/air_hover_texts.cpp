// What the hex information panel says of the air counter under the pointer.

#include "ui/air/air_hover_texts.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/gfx/fonts.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/tooltips.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/air_base.h"
#include "game/air/air_group.h"
#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/aog/selection.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/text/names.h"
#include "ui/air/air_counters.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/air/transfer_plan_view.h"
#include "ui/image_ids.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

constexpr std::u16string_view kSeparator = u" ~ _____________________________";
// Names and colours are indexed by status code, the kind names and icons by status kind, so each
// pair of tables must keep the same order. Code 2, for example, reads "Very Low" in 0xFFFF8300.
constexpr std::array<std::u16string_view, 4> kCodeNames{u"Normal", u"Low", u"Very Low", u"Depleted"};
constexpr std::array<std::u16string_view, 5> kKindNames{u"Fuel", u"Ammo", u"Supply", u"Air Support", u"Capacity"};
constexpr std::array<Color, 4> kCodeColours{0xAAFFFFFF, 0xFFFFFF00, 0xFFFF8300, 0xFFFF0000};
constexpr std::array<int, 5> kKindIcons{kFuelImage, kAmmoImage, kSuppliesImage, kSupportImage, kAirBasesImage};

int TotalAircraft(AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  // The four states are added up: 4 flying, 10 ready, 2 in reserve and 3 damaged give 19.
  return group.flying + group.ready + group.reserve + group.damaged;
}

// "name  total x model".
std::u16string GroupLine(AirGroupId id) {
  return Format(u"%s  %d x %s", FormatAirGroupName(id), TotalAircraft(id),
                FormatAircraftTypeName(gAirGroups.get(id).airType));
}

void AppendStatusBlock(std::u16string& text, UnitId base) {
  const std::array<int, kBaseStatusKinds> codes = AirBaseStatusCodes(base);
  const int lineHeight = TextHeight(FONT_HEADER_SMALL) + 1;
  // The icons are placed by pixel offset, two lines down to pass the base name and the separator.
  // This block must therefore directly follow the name. With a line height of 15, the first icon
  // is at 30 and the second at 45.
  int y = 2 * lineHeight;
  bool first = true;
  for (int kind = 0; kind < kBaseStatusKinds; ++kind) {
    const int code = codes[kind];
    // A normal kind prints nothing and does not advance y, so the rows close up. If all kinds are
    // normal, even the separator is left out.
    if (code == 0) continue;
    if (first) text += kSeparator;
    first = false;
    text += u" ~ ";
    // The colour is written with %d and so passes through a signed int: opaque red, 0xFFFF0000,
    // appears as -65536.
    text += Format(u"<pic=%d,%d,%d,%d,100>           %s - %s    %d%% ", kKindIcons[kind],
                   kind == kBaseAirSupport ? 6 : 0, y, static_cast<int>(kCodeColours[code]), kKindNames[kind],
                   kCodeNames[code], AirBaseStatusPercent(base, kind));
    y += lineHeight;
  }
}

// A base that holds as many groups as it may has no room left, whatever its aircraft.
int FreeCapacity(UnitId base, bool byToe) {
  const int free = gAirDivs.GetAirBase(base).FreeCapacity(true, byToe);
  // kFull is a marker and not an amount, so it must not reach the text. Other negative results
  // pass through as a shortage.
  return free == airBase_c::kFull ? 0 : free;
}

void AppendCapacityBlock(std::u16string& text, UnitId base) {
  text += kSeparator;
  text += Format(u"~ Capacity: %d", AirBaseCapacity(base));
  const int free = FreeCapacity(base, false);
  // A negative amount turns into a positive shortage: -12 reads "Missing: 12".
  text += free < 0 ? Format(u"~ Missing: %d", -free) : Format(u"~ Available: %d", free);
  text += Format(u" (max %d )", FreeCapacity(base, true));
}

void AppendOpenBaseGroups(std::u16string& text, UnitId base) {
  // The list covers the groups of the current AOG alone. Without one, nothing is added, not even
  // the separator.
  const airDiv_c* current = gAirDivs.Find(CurrentAirDiv());
  if (!current) return;
  text += kSeparator;
  for (AirGroupId id : current->ListGroupsAtBase(base)) {
    const airGroup_s& group = gAirGroups.get(id);
    text += u"~";
    // A group based at 5 and bound for 9 gets "<" when listed at 5 and ">" when listed at 9. One
    // without a transfer gets no mark.
    if (group.transferTo > 0 && group.transferTo != base) text += u"< ";
    if (group.transferTo == base && group.base != base) text += u"> ";
    text += GroupLine(id);
  }
}

// The groups of its own and of its direct sub-AOGs.
template <class Count>
int OverOneLevel(const airDiv_c& div, Count count) {
  int total = count(div);
  // An AOG with 3 of its own and sub-AOGs with 2 and 4 gives 9; anything further down is not
  // counted. The child ids index the table directly, without the null check that Find allows.
  for (AirDivId child : div.children) total += count(gAirDivs.divs[child]);
  return total;
}

void AppendAssignments(std::u16string& text, AirDivId div) {
  const std::vector<AirDivShare> shares = AirDivParticipationList(div);
  if (shares.empty()) return;
  text += kSeparator;
  text += u"~ assigned air directives: ~ ";
  for (const AirDivShare& share : shares) {
    // A directive number beyond the task list falls back to type 0 instead of reading past the
    // end.
    const int type = share.directive < gAirTask.size() ? gAirTask[share.directive].type : 0;
    text += Format(u"%s:  %+d %%", AirDirectiveTypeName(type), share.effective);
    // The effective share is shown in either case, with its sign, as in "+25 %". The suffix marks
    // shares whose stated value is 0.
    if (share.stated == 0) text += u" (Auto)";
    text += u"~ ";
  }
}

}  // namespace

void AirBaseHoverText(UnitId base) {
  std::u16string text = FormatUnitName(base);
  AppendStatusBlock(text, base);
  AppendCapacityBlock(text, base);
  // Groups are listed for the open base only; any other base ends with its capacity.
  if (OpenAirBase() == base) AppendOpenBaseGroups(text, base);
  gHoverText = std::move(text);
}

void AirGroupHoverText(AirGroupId id) {
  const airGroup_s& group = gAirGroups.get(id);
  std::u16string text = GroupLine(id);
  text += kSeparator;
  if (group.transferTo > 0) {
    text += Format(u"~ Transfers from  %s to %s", FormatUnitNameIfKnown(group.base),
                   FormatUnitNameIfKnown(group.transferTo));
  }
  if (IsAirGroupDepleted(id)) text += u"~ Air group is depleted  ";
  text += IsAirGroupMarked(OpenAirBase(), id) ? u"~ Air group is selected (Click to unselect)  "
                                              : u"~ Click to select air group  ";
  gHoverText = std::move(text);
}

void AirDivHoverText(AirDivId id) {
  const airDiv_c* div = gAirDivs.Find(id);
  // An unknown id empties the panel's text, so that the text of an earlier counter does not stay.
  if (!div) return gHoverText.clear();
  std::u16string text = div->name;
  const int transferring = div->CountTransferring();
  if (transferring > 0) text += u" >";
  text += kSeparator;
  // The numbers of groups and bases add the direct sub-AOGs, while the transfers, capacities and
  // command points are asked of this AOG alone.
  text +=
      Format(u"~ air groups: %d", OverOneLevel(*div, [](const airDiv_c& aog) { return aog.CountAirGroups(false); }));
  if (transferring > 0) text += Format(u"~ air groups in transfer: %d", transferring);
  text += Format(u"~ air group capacity: %d", div->WeightedAircraft(false));
  text += u"~ ";
  text += Format(u"~ command points: %d out of %d", div->CommandPointsUsed(), div->CommandPointLimit());
  text += u"~ ";
  text += Format(u"~ air bases: %d", OverOneLevel(*div, [](const airDiv_c& aog) { return aog.CountBases(false); }));
  text += Format(u"~ air base free capacity: %d", div->FreeCapacitySum(false, false));
  text += u"~ ";
  const int attached = static_cast<int>(div->children.size());
  // Singular and plural are separate lines, and with no sub-AOG neither is added.
  if (attached == 1) text += Format(u"~ AOG attached: %d", attached);
  if (attached >= 2) text += Format(u"~ AOGs attached: %d", attached);
  AppendAssignments(text, id);
  gHoverText = std::move(text);
}

void RangeCircleHoverText(const rangeCircle_c& circle) {
  std::u16string text = FormatUnitName(circle.base);
  text += kSeparator;
  for (AirGroupId group : circle.groups) text += u" ~ " + FormatAirGroupName(group);
  text += u"~ Click to select air groups";
  gHoverText = std::move(text);
}

bool AirCounterHoverText() {
  mapCounter_c* counter = gAirCounterLayer.CounterUnderPointer();
  // With a screen 1920 wide and a strip of 300, the strip begins past x 1620. It counts only while
  // an AOG is current.
  const bool inSideStrip = CurrentAirDiv() > 0 && gInput.pointer.x > ScreenWidth() - gSidePanelWidth;
  // False leaves gHoverText untouched. In move mode or over the strip the answer is true even
  // without a counter, and the text is then left empty.
  if (!MoveModeActive() && !inSideStrip && !counter) return false;
  gHoverText.clear();
  if (counter) counter->BuildHoverInfo();
  return true;
}

}  // namespace qv

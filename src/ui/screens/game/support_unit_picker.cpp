/*
 * Lists the support units that can be given to the target in `gSelectedUnit` and attaches the one
 * the player clicks. The target is either a unit or a city location in the same variable, and each
 * kind has its own list and columns; for any other value only the cancel button appears. Each
 * row's button leads back to the assigning code, which reads the selection at the click and then
 * refreshes the map.
 */
#include "ui/screens/game/support_unit_picker.h"

#include <string>

#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/element.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/toe.h"
#include "game/data/toe_names.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/orders/hq_assignment.h"
#include "game/orders/stack_values.h"
#include "game/orders/support_candidates.h"
#include "game/rules/unit/name_abbreviation.h"
#include "game/rules/unit/unit_counts.h"
#include "game/state/selection.h"
#include "game/turn/supply/element_kinds.h"
#include "ui/map/input/selection.h"
#include "ui/screens/navigation.h"
#include "ui/state/detail_modes.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kHeadingY = 175;
constexpr int kNameWidth = 38;
constexpr int kRailroadUnit = 4;  // oblist_s::mtzType
constexpr Color kGroupColor = 0xaaffffff;

std::u16string NameAndSuffix(UnitId unit) { return Format(u"%s %s", gUnits.get(unit).name, ToeOf(unit).suffix); }

void CancelPicker() {
  CancelSelectionStep();
  RefreshMap();
}

// The picker stays until a combat unit has all the support that it can take.
void Assign(UnitId support) {
  const int target = gSelectedUnit;
  // The city test must come before `gUnits[target]`, because a city location is no unit id. The
  // count is taken after the attachment: with a capacity of 3, the third unit closes the picker
  // and the second leaves it open. A failed attachment leaves it open too.
  if (AttachSupportUnit(support, target) && !IsCityLocation(target) && gUnits[target].hq == kHqNone &&
      CountSupportUnitsOfHq(target, true) >= SupportUnitCapacity(target)) {
    gPickSupportUnitMode = false;
  }
  RefreshMapAndBar();
}

void AddCandidate(UnitId id, int y, std::u16string_view mark = {}) {
  // The name is cut at 38 characters and the mark follows outside that limit, so a long name can't
  // push "-RR" out.
  const std::u16string name = ExpandUnitAbbreviations(kNameWidth, {gUnits[id].name, " ", ToeOf(id).suffix});
  AddScrollText(115, y, u"%d", UnitToePercent(id));
  AddScrollTextButton(
      kAutoId, [id] { Assign(id); }, 150, y, u"%.38s%s", name, mark);
}

void AddUnitCandidates(UnitId target, int y, int pitch) {
  AddText(110, 145, u"Pick Support Unit for '%s %s'", gUnits[target].name, ToeOf(target).suffix);
  AddHeadingRow(kHeadingY, {{110, u"TOE"}, {150, u"SUPPORT UNIT"}, {450, u"HHQ"}});
  int group = -1;
  for (UnitId id : SupportCandidatesFor(target)) {
    // A heading appears whenever the type differs from the row before, so the candidates must come
    // grouped: types 5, 5, 7, 5 would head type 5 twice.
    if (ToeOf(id).type != group) {
      group = ToeOf(id).type;
      AddScrollText(130, y, ToeTypeName(group)).Color(kGroupColor);
      y += pitch;
    }
    AddCandidate(id, y);
    AddScrollTextFitted(450, y, 235, NameAndSuffix(gUnits[id].hhq));
    y += pitch;
  }
}

// Answers the y below the group.
int AddCityGroup(CityId city, int toeType, std::u16string_view title, int y, int pitch) {
  // The rule and the title share one y, so the title stands on the line.
  AddScrollText(115, y, u"_______________________________").Color(kGroupColor);
  AddScrollText(115, y, title).Color(kGroupColor);
  y += pitch + 4;
  for (const auto [id, range] : SupportCandidatesForCity(city, toeType)) {
    const unit_s& unit = gUnits[id];
    AddCandidate(id, y, ToeOf(unit).mtzType == kRailroadUnit ? u"-RR" : u"");
    AddScrollText(420, y, u"%d", range);
    if (unit.atCity > 0) AddScrollTextFitted(450, y, 95, gCities.get(unit.atCity).name);
    if (UnitIds().contains(unit.hhq)) AddScrollTextFitted(550, y, 135, NameAndSuffix(unit.hhq));
    y += pitch;
  }
  // One empty line follows the group, even an empty one. With a pitch of 12 and three candidates
  // the result is y + 16 + 36 + 12, or y + 64.
  return y + pitch;
}

void AddCityCandidates(CityId city, int y, int pitch) {
  AddText(110, 145, u"Assign AA/CONST Unit to '%s'", gCities.get(city).name);
  AddHeadingRow(kHeadingY, {{110, u"TOE"}, {150, u"AA UNIT"}, {420, u"RG"}, {450, u"CITY"}, {550, u"HHQ"}});
  y = AddCityGroup(city, kToeTypeAntiAircraft, u"ANTI-AIRCRAFT UNITS", y, pitch);
  AddCityGroup(city, kToeTypeConstruction, u"CONSTRUCTION UNITS", y, pitch);
}

}  // namespace

void BuildSupportUnitPicker() {
  AddExitButton(685, 145, CancelPicker, u"Cancel Support Unit Selection.");
  const int pitch = SelectLineFont(FONT_SMALL);
  const int top = 185 + 2 * pitch;
  if (IsCityLocation(gSelectedUnit)) {
    AddCityCandidates(CityOfLocation(gSelectedUnit), top, pitch);
  } else if (gSelectedUnit > 0) {
    AddUnitCandidates(gSelectedUnit, top, pitch);
  }
  SetScrollArea(kScrollVertical, 100, top - 10, 700, ScreenHeight() - 20);
}

}  // namespace qv

/*
 * Lays out the performance page of the selected air group from top to bottom. The helpers write at
 * the cursor y_ and most of them move it down, so the order of calls in Build is the order on the
 * page. The figures, the loadout in use and the buttons that apply it more widely stay fixed;
 * after that placement_ switches to scrolled, and the model's loadouts follow with buttons to
 * select them. A PerformancePage lasts for a single build.
 */
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/membership.h"
#include "game/air/directive.h"
#include "game/air/performance.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/dates.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/rules/date_windows.h"
#include "game/state/selection.h"
#include "game/text/air_text.h"
#include "ui/map/displays/loadout_commands.h"
#include "ui/screens/forces/multi_purpose_pages.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kLeft = 20;
constexpr int kDataX = 45;
constexpr int kWeaponsListed = 5;
// curWS holds this for no loadout, 0 for automatic choice, and otherwise the index in the model's
// ws plus one, so ws[3] is stored as 4.
constexpr int kNoLoadout = -1;
constexpr int kAutoLoadout = 0;

class PerformancePage {
 public:
  void Build() {
    AddText(kLeft, 12, u"AIRCRAFT PERFORMANCE DATA").Color(0xCCCCCCCC);
    // Has to precede the helpers: with pitch_ still 0 their lines would all land on the same
    // height.
    pitch_ = SelectLineFont(FONT_SMALL);
    AddFigures();
    // A fixed start, so the loadout does not shift when the radius line is left out. Seven figures
    // from y 40 fit above it up to a pitch of 19.
    y_ = 175;
    AddSelectedLoadout();
    AddApplyButtons();
    AddLine(kLeft, y_ + 4, gCurrentPanel->width - kLeft, y_ + 4, 0x88AAAAAA);
    y_ += 10;
    // Taken before the lists move y_, as it becomes the top of the scroll area.
    const int listTop = y_;
    placement_ = kPlaceScrolled;
    AddLoadoutLists();
    SetScrollArea(kScrollVertical, 12, listTop, gCurrentPanel->width - 12, gCurrentPanel->height - 12);
  }

 private:
  void Line(int x, int font, std::u16string_view text) {
    SelectFont(font);
    PlaceTextElement(placement_, x, y_, std::u16string(text));
    y_ += pitch_;
  }

  // A base of 300 and an effective value of 285 read "300 (-15)" and "285". The label comes last
  // because Line moves y_ to the next row.
  void AddFigure(std::u16string_view label, int base, int effective) {
    AddTextRight(260, y_, Format(u"%d (%d)", base, effective - base));
    AddTextRight(330, y_, Format(u"%d", effective));
    Line(60, FONT_SMALL, label);
  }

  void AddFigures() {
    AddFigure(u"Max speed (mph)", model_.maxSpeed, AirGroupMaxSpeed(id_));
    AddFigure(u"Climb rate (ft/min)", model_.climb, AirGroupClimbRate(id_));
    AddFigure(u"Max alt (ft)", model_.maxAlt, AirGroupMaxAltitude(id_));
    // The radius is a third of the range in whole miles: 900 gives 300. A model without a range
    // gets no such line.
    if (model_.range > 0) AddFigure(u"Radius (miles)", model_.range / 3, AirGroupRange(id_) / 3);
    AddFigure(u"Maneuver", model_.mvr, AirGroupManeuver(id_));
    AddFigure(u"Sortie ammo (lbs)", model_.sortieAmmo, AirGroupSortieAmmo(id_));
    AddFigure(u"Sortie fuel (lbs)", model_.sortieFuel, AirGroupSortieFuel(id_));
  }

  // Fills two columns, left then right.
  void AddDataPanelLine(std::u16string_view label, std::u16string value) {
    const int x = kDataX + 200 * column_;
    SelectFont(FONT_HEADER_SMALL);
    PlaceTextElement(placement_, x, y_ + 1, std::u16string(label));
    SelectFont(FONT_HEADER);
    AddTextRight(x + 170, y_, std::move(value)).Placement(placement_);
    column_ = 1 - column_;
    // The row advances only once its right half is filled.
    if (column_ == 0) y_ += pitch_;
  }

  void AddLoadout(const weaponSet_s& loadout) {
    for (int slot = 0; slot < kWeaponsListed; ++slot) {
      // Skips an empty slot without ending the loop, since a later one may be filled.
      if (loadout.wpn[slot] < 1) continue;
      Line(kDataX, FONT_SMALL,
           Format(u"%dx  %s  %s", loadout.wpnNum[slot], gDevices.get(loadout.wpn[slot]).name,
                  WeaponFacingName(loadout.wpnFace[slot])));
    }
    if (loadout.year > 0) AddDataPanelLine(u"avail date:", Format(u"%d/%d", loadout.month, loadout.year));
    if (loadout.lastYear > 0) AddDataPanelLine(u"last date:", Format(u"%d/%d", loadout.lastMonth, loadout.lastYear));
    const std::pair<std::u16string_view, int> modifiers[] = {{u"sortie ammo mod:", loadout.sortieAmmoMod},
                                                             {u"sortie fuel mod:", loadout.sortieFuelMod},
                                                             {u"climb mod:", loadout.climbMod},
                                                             {u"endurance mod:", loadout.endMod},
                                                             {u"maneuver mod:", loadout.mvrMod},
                                                             {u"max speed mod:", loadout.spdMod}};
    for (const auto& [label, value] : modifiers) {
      if (value != 0) AddDataPanelLine(label, Format(u"%d", value));
    }
    // Closes a row whose right half stayed empty, then adds half a line. With pitch 14, three
    // entries add 14 + 7 and four add just 7. Resetting column_ starts the next loadout on the
    // left.
    y_ += column_ * pitch_ + pitch_ / 2;
    column_ = 0;
  }

  void AddSelectedLoadout() {
    // With no loadout there are no weapons to list, so only the heading is written.
    if (group_.curWS < kAutoLoadout) return Line(kLeft, FONT_HEADER, u"SELECTED LOADOUT - NONE");
    if (group_.curWS == kAutoLoadout) {
      // In automatic mode the heading also names the goal of the loadout that ChooseLoadout picks.
      Line(kLeft, FONT_HEADER, Format(u"SELECTED LOADOUT - AUTO <%s>", LoadoutGoalName(ChooseLoadout(id_))));
    } else {
      Line(kLeft, FONT_HEADER, u"SELECTED LOADOUT");
    }
    AddLoadout(model_.ws.get(LoadoutInUse(id_)));
  }

  void AddApplyButton(std::u16string_view scope, ClickHandler apply) {
    AddTextButtonFitted(kAutoId, std::move(apply), kLeft, y_, gCurrentPanel->width - 2 * kLeft,
                        u"APPLY TO ALL '%s' in %s", model_.name, scope);
    y_ += pitch_;
  }

  // A scope gets a button only if the group has it: a base, a directive or an HQ. The one for the
  // whole air force is always there.
  void AddApplyButtons() {
    SelectFont(FONT_SMALL);
    if (group_.base > 0) AddApplyButton(Format(u"'%s' Air Base", gUnits.get(group_.base).name), SetLoadoutForAirBase);
    if (group_.airTask > 0) {
      AddApplyButton(Format(u"'%s' Air Directive", AirDirectiveTypeName(gAirTask.get(group_.airTask).type)),
                     SetLoadoutForDirective);
    }
    if (const UnitId hq = GetAirGroupHq(id_); hq > 0) AddApplyButton(Format(u"'%s'", gUnits[hq].name), SetLoadoutForHq);
    AddApplyButton(gGame.side == kSideAxis ? u"AXIS AIR FORCE" : u"SOVIET AIR FORCE", SetLoadoutForAirForce);
  }

  void AddChooser(int choice) const {
    // The current setting gets no button, which also marks it in the list. The button leaves y_
    // alone, so the text written next lands on the same row.
    if (choice == group_.curWS) return;
    SelectFont(FONT_SMALL);
    AddScrollTextButton(
        kAutoId, [choice] { SelectLoadout(choice); }, kLeft, y_, u">>");
  }

  // These loadouts get no chooser, so they can be read but not selected. An empty list leaves out
  // its heading too.
  void AddUnavailable(std::u16string_view heading, const std::vector<int>& indexes) {
    if (!indexes.empty()) Line(kLeft, FONT_HEADER, heading);
    for (int index : indexes) AddLoadout(model_.ws[index]);
  }

  void AddLoadoutLists() {
    Line(kLeft, FONT_HEADER, u"AVAILABLE LOADOUTS");
    AddChooser(kNoLoadout);
    Line(kDataX, FONT_SMALL, u"NONE");
    AddChooser(kAutoLoadout);
    Line(kDataX, FONT_SMALL, u"AUTO");
    y_ += pitch_ / 2;
    std::vector<int> coming;
    std::vector<int> expired;
    for (int index = 0; index < kWeaponSets; ++index) {
      const weaponSet_s& loadout = model_.ws[index];
      // A loadout counts as present only if its first weapon slot is filled.
      if (loadout.wpn[0] < 1) continue;
      // Usable loadouts are written at once, the others set aside by index. Those whose first
      // month is still ahead go to coming, the rest to expired.
      if (IsLoadoutInDateWindow(loadout)) {
        AddChooser(index + 1);
        AddLoadout(loadout);
      } else {
        (DateIsBefore(loadout.year, loadout.month, 1) ? coming : expired).push_back(index);
      }
    }
    AddUnavailable(u"NOT YET AVAILABLE LOADOUTS", coming);
    AddUnavailable(u"EXPIRED LOADOUTS", expired);
  }

  // Members are initialised in the order they are declared, and group_ and model_ each depend on
  // the one before, so these three must stay in this order.
  const AirGroupId id_ = gSelectedAirGroup;
  const airGroup_s& group_ = gAirGroups[id_];
  const aircraft_s& model_ = gAircraft.get(group_.airType);
  int placement_ = kPlaceFixed;
  int pitch_ = 0;
  int y_ = 40;
  int column_ = 0;
};

}  // namespace

void BuildAircraftPerformancePage() { PerformancePage().Build(); }

}  // namespace qv

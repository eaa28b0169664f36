// What a directive's counter says under the pointer, its menu, and what a click on it does.

#include <array>
#include <string>

#include "engine/gfx/input_state.h"
#include "engine/gui/tooltips.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/selection.h"
#include "game/air/directive_groups.h"
#include "game/air/doctrine.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "ui/air/air_task_views.h"
#include "ui/air/directive_editor.h"
#include "ui/air/directive_results.h"
#include "ui/map/commands/popup_list.h"
#include "ui/map/commands/popup_menu.h"
#include "ui/screens/navigation.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// The position in this list is the value stored in flyWeather, so reordering the texts would
// change what existing directives mean.
constexpr std::array<const char16_t*, 5> kFlyWeather{u"All", u"> Poor", u"> Fair", u"> Good", u"Excellent"};
constexpr std::array<const char16_t*, 3> kIntensityLevels{u"Low", u"Medium", u"High"};
constexpr char16_t kSeparator[] = u"_________________________~";

// Empty text from AssignedForcesText means that the view counts neither AOGs nor air groups, which
// is shown as automatic assignment.
void AppendAssignment(std::u16string& text, const AirTaskMapView& view) {
  const std::u16string forces = AssignedForcesText(view.aogs, view.groups);
  text += forces.empty() ? u"Auto Assignment" : u"Assigined            " + forces;
  text += u"~";
}

void AppendResults(std::u16string& text, const airTask_s& task) {
  text += u"~";
  text += kSeparator;
  const DirectiveResults results = TurnResults(task.index);
  text += Format(u"Battles              %d~", results.battles);
  text += Format(u"Sorties              %d~", results.sorties);
  text += Format(u"Losses               %d~", results.losses);
  text += Format(u"Enemy Air Losses     %d~", results.enemyLosses);
}

// Each action finds the directive again by its index, and redraws the map.
template <class Apply>
PopupMenu::Action OnDirective(DirectiveId id, Apply apply, bool closesPopup = false) {
  // The action keeps the index and not a reference, because it runs later, when the table may have
  // changed. An index below 1 or past the end makes it do nothing, without even a redraw.
  return [id, apply, closesPopup] {
    if (id < 1 || id >= gAirTask.size()) return;
    apply(gAirTask[id]);
    // Cleared before the refresh, so that the redraw already finds the popup closed.
    if (closesPopup) gMapPopupOpen = false;
    RefreshMap();
  };
}

void AddFlyWeatherRows(PopupMenu& menu, DirectiveId id, const airTask_s& task) {
  PopupMenu sub = menu.AddSubmenu(Format(u"Fly weather : %s", FlyWeatherText(task, -1)));
  for (int value = 0; value < static_cast<int>(kFlyWeather.size()); ++value) {
    // The current value is left out, as the submenu's title already shows it.
    if (value == task.flyWeather) continue;
    sub.AddItem(kFlyWeather[value],
                OnDirective(id, [value](airTask_s& d) { d.flyWeather = static_cast<std::uint8_t>(value); }));
  }
}

void AddRadiusRows(PopupMenu& menu, DirectiveId id, const airTask_s& task) {
  PopupMenu sub = menu.AddSubmenu(Format(u"Area radius : %d", static_cast<int>(task.radius)));
  // Both ends are offered, so a directive can be set to radius 0, a single hex, or to the maximum
  // itself.
  for (int radius = 0; radius <= kMaxDirectiveRadius; ++radius) {
    if (radius == task.radius) continue;
    sub.AddItemF(OnDirective(
                     id,
                     [radius](airTask_s& d) {
                       // The radius is stored before the groups are assigned again, so that the
                       // assignment works with the new area. The popup closes afterwards.
                       d.radius = static_cast<std::uint16_t>(radius);
                       AutoAssignDirectiveGroups(d.index);
                     },
                     true),
                 u"%d", radius);
  }
}

// The level is not kept in the directive but in the doctrine of its HQ, by directive type.
// Choosing one here therefore also changes other directives of that type whose HQ leads to the
// same doctrine.
void AddIntensityRows(PopupMenu& menu, DirectiveId id, const airTask_s& task) {
  PopupMenu sub = menu.AddSubmenu(Format(u"Intensity : %s", IntensityText(task)));
  for (int level = 0; level < static_cast<int>(kIntensityLevels.size()); ++level) {
    sub.AddItem(kIntensityLevels[level], OnDirective(id, [level](airTask_s& d) {
                  // IntensityText prefers a custom intensity to the doctrine's level, so the
                  // custom one must be cleared or the chosen level would not show. It is cleared
                  // even if the HQ has no doctrine in range.
                  d.customIntensity = 0;
                  if (const int doctrine = GetAirDocIndex(d.airHq); doctrine > 0 && doctrine < gAirDocs.size())
                    gAirDocs[doctrine].intensity[d.type] = static_cast<std::int16_t>(level);
                }));
  }
}

// A click on the map while the air directive summary lists its directives there marks one for it.
void MarkForSummary(DirectiveId id) {
  // Works as a toggle whichever directive is clicked: with one already marked, a click on another
  // clears the mark and does not move it.
  if (gSummaryMarkedDirective > 0) {
    gSummaryMarkedDirective = 0;
    gSelectedAirDirective = 0;
  } else {
    gSummaryMarkedDirective = id;
    gSelectedAirDirective = id;
  }
  gGame.mapMode = MapMode::ShowBattles;
}

// Takes the directive into the editor, and keeps a blank one of its HQ and type ready beside it.
void EditDirective(const airTask_s& task) {
  gEditedAirDirectiveType = task.type;
  gSelectedAirDirective = task.index;
  gEditedAirDirectiveHq = task.airHq;
  // Resets the whole edit state to its defaults except the changed flag, which carries over so
  // that earlier edits still count.
  gAirDirectiveEdit = {.changed = gAirDirectiveEdit.changed};
  if (gShowAirOperationalGroups) {
    if (const AirDivId div = gUnits.get(task.airHq).airDivIndex; div > 0) SelectAirDiv(div);
  }
  // Both values are copied out before AddAirDirective runs, so nothing is read through the task
  // reference once the table has been added to.
  const UnitId hq = task.airHq;
  const AirDirectiveType type = task.type;
  InitAirDirectiveForHq(AddAirDirective(), hq, type);
}

}  // namespace

// AOGs take precedence over air groups, and the plural starts at 2: 2 AOGs and 5 groups give "2
// AOGs", no AOGs and 1 group give "1 Air Group", and none of either gives empty text.
std::u16string AssignedForcesText(int aogs, int groups) {
  const auto counted = [](int count, const char16_t* what) {
    return Format(u"%d%s%s", count, what, count >= 2 ? u"s" : u"");
  };
  if (aogs > 0) return counted(aogs, u" AOG");
  if (groups > 0) return counted(groups, u" Air Group");
  return {};
}

std::u16string FlyWeatherText(const airTask_s& directive, int index) {
  // A negative index asks for the directive's own setting. The clamp keeps a stored value outside
  // the list readable: 7 would show as "Excellent".
  if (index < 0) index = directive.flyWeather;
  return kFlyWeather[std::clamp(index, 0, static_cast<int>(kFlyWeather.size()) - 1)];
}

// A custom intensity comes first, then the level that the HQ's doctrine holds for this directive
// type. Without a doctrine the text is empty; index 0 counts as none.
std::u16string IntensityText(const airTask_s& directive) {
  if (directive.customIntensity != 0) return Format(u"Custom (%d)", static_cast<int>(directive.customIntensity));
  const int doctrine = GetAirDocIndex(directive.airHq);
  if (doctrine <= 0 || doctrine >= gAirDocs.size()) return {};
  const int level = gAirDocs[doctrine].intensity[directive.type];
  return kIntensityLevels[std::clamp(level, 0, static_cast<int>(kIntensityLevels.size()) - 1)];
}

// Builds the text in a local string and puts it into gHoverText at the end, replacing what was
// there. The figures come from the view as it was last built, while the settings are read from the
// directive at the time of the call.
void AirTaskMapView::BuildHoverInfo() const {
  const airTask_s& task = gAirTask.get(directive);
  std::u16string text;
  if (task.inactive) text += u"[ INACTIVE ]  ";
  text += AirDirectiveTypeName(task.type) + u" Air Directive~";
  text += kSeparator;
  AppendAssignment(text, *this);
  text += Format(u"Mission Aircraft      %d", missionAircraft);
  if (task.type != kDirectiveSuperiority) text += Format(u"~Escort Aircraft      %d", escortAircraft);
  text += u"~ ~";
  text += u"Fly weather       " + FlyWeatherText(task, -1) + u"~";
  // Ground support gets no lines for radius, time of day, intensity or results. Of the others,
  // naval patrol goes without the time of day and superiority without the intensity.
  if (task.type != kDirectiveGroundSupport) {
    text += Format(u"Area radius       %d~", static_cast<int>(task.radius));
    if (task.type != kDirectiveNavalPatrol) text += u"Day / Night      " + task.TimeOfDayName() + u"~";
    if (task.type != kDirectiveSuperiority) text += u"Intensity      " + IntensityText(task);
  }
  if (gGame.showDirectiveResults && task.type != kDirectiveGroundSupport) AppendResults(text, task);
  gHoverText = std::move(text);
}

// Returns true if the click was used. A pending left click is handled before a right one, and
// counts as used even when none of its branches applies, for example when an HQ is being edited
// but no directive is selected.
bool AirTaskMapView::OnClick() const {
  const airTask_s& task = gAirTask.get(directive);
  if (gInput.leftClickPending) {
    // While results are shown a click only marks a directive for the summary, so this test has to
    // come before those that open or leave the editor.
    if (gGame.showDirectiveResults) {
      MarkForSummary(directive);
    } else if (gSelectedAirDirective <= 0 && gEditedAirDirectiveHq <= 0) {
      EditDirective(task);
    } else if (gSelectedAirDirective > 0) {
      gEditedAirDirectiveType = 0;
      // The HQ comes from the edit state, or from the selected directive if the edit state has
      // none. The clicked directive plays no part here.
      const UnitId hq = gEditedAirDirectiveHq > 0 ? gEditedAirDirectiveHq : gAirTask.get(gSelectedAirDirective).airHq;
      DeleteAirHqDirectives(hq);
    }
    return true;
  }
  if (gInput.rightClickPending) {
    gMapPopup.OpenAtCursor(PopupKind::AirDirective, directive);
    return true;
  }
  return false;
}

void AirTaskCounter::BuildHoverInfo() {
  // A counter without a view leaves the hover text as it was, and in OnClick it lets the click
  // pass.
  if (view) view->BuildHoverInfo();
}

bool AirTaskCounter::OnClick() { return view && view->OnClick(); }

// Returns the number of lines that the menu has after the rows are added. The rows get the
// directive's index, so they stay usable after this view has been rebuilt.
int AirTaskMapView::BuildPopupMenu(PopupMenu& menu) const {
  const DirectiveId id = directive;
  const airTask_s& task = gAirTask.get(id);
  menu.AddItem(AirDirectiveTypeName(task.type) + u" : " + FormatUnitName(task.airHq));
  menu.AddRow();
  menu.AddItem(task.inactive ? u"Activate" : u"Deactivate",
               OnDirective(id, [](airTask_s& d) { d.inactive = d.inactive ? 0 : 1; }));
  // In the results display the directive can only be switched on or off; its other settings are
  // not offered.
  if (gGame.showDirectiveResults) return menu.lines();
  AddFlyWeatherRows(menu, id, task);
  if (task.type != kDirectiveGroundSupport) AddRadiusRows(menu, id, task);
  if (task.type != kDirectiveGroundSupport && task.type != kDirectiveNavalPatrol) {
    menu.AddItem(Format(u"Day / Night : %s", task.TimeOfDayName()), OnDirective(
                                                                        id,
                                                                        [](airTask_s& d) {
                                                                          // Toggled before the groups are assigned again, so
                                                                          // that the assignment sees the new time of day.
                                                                          d.ToggleNight();
                                                                          AutoAssignDirectiveGroups(d.index);
                                                                        },
                                                                        true));
  }
  if (task.type != kDirectiveGroundSupport && task.type != kDirectiveSuperiority) AddIntensityRows(menu, id, task);
  return menu.lines();
}

}  // namespace qv

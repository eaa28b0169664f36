// The settings box of the air directive screen: which of the HQ's directives is shown, its target and staging base,
// the settings that the air phase flies it by, and the button that confirms it.

#include <algorithm>
#include <array>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/directive.h"
#include "game/air/directive_groups.h"
#include "game/air/missions.h"
#include "game/data/city.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "ui/air/air_task_views.h"
#include "ui/air/directive_editor.h"
#include "ui/dialogs/message_box.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/screens/navigation.h"
#include "ui/state/map_view.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/text_box.h"

namespace qv {
namespace {

// Builds and draws the settings box for one directive and stores what the player changes.
// BuildAirDirectiveSettings sizes the box, then stacks the blocks of controls in rows of fixed
// height and returns the bottom edge for the caller to continue from. The controls show values
// read at build time, while their handlers look up gSelectedAirDirective at the click and refresh
// the map afterwards. The element list and its rectangle persist between builds, so the frame can
// be laid again and the box hidden or drawn separately.
constexpr int kRow = 18;
constexpr int kStrikeOrders = 5;
constexpr int kFlyWeatherSettings = 5;
constexpr std::array<const char16_t*, kAirDaysPerTurn> kDayLabels{u"1", u"2", u"3", u"4", u"5", u"6", u"7"};

EngGui gSettingsList;
// Set by the last build, and read by AirDirectiveSettingsFrame, which takes no arguments of its
// own.
Rect gSettingsBox;

bool IsDirective(DirectiveId id) { return id > 0 && id < gAirTask.size(); }

// Each control finds the directive again by its index, since a deletion renumbers the later ones.
template <class Apply>
ClickHandler OnSelected(Apply apply) {
  return [apply] {
    // The selection can have gone since the control was built; the click then does nothing.
    if (!IsDirective(gSelectedAirDirective)) return;
    apply(gAirTask[gSelectedAirDirective]);
    RefreshMap();
  };
}

std::u16string TargetText(const airTask_s& directive) {
  // Ground support aims at an HQ rather than a hex, so its target coordinates are not consulted.
  if (directive.type == kDirectiveGroundSupport) {
    return directive.SupportedHq() > 0 ? FormatUnitName(directive.SupportedHq()) : std::u16string(u"none");
  }
  // An x of 0 or less marks a target not yet set.
  if (directive.target.x <= 0) return u"none";
  if (const CityId city = HexCityId(directive.target); city > 0) {
    return Format(u"%s (%d,%d)", gCities[city].name, directive.target.x, directive.target.y);
  }
  return Format(u"%d,%d", directive.target.x, directive.target.y);
}

std::u16string StagingText(const airTask_s& directive) {
  // A dash rather than none, because this type offers no staging base to pick.
  if (directive.type == kDirectiveGroundSupport) return u"-";
  return directive.stagingBase > 0 ? FormatUnitName(directive.stagingBase) : std::u16string(u"none");
}

// Zero is stored for an amount left to the automatic choice, hence the word in place of the
// number.
std::u16string AircraftText(int aircraft) { return aircraft > 0 ? Format(u"%d", aircraft) : std::u16string(u"Auto"); }

// A labelled number that a click asks for again; a cancel keeps it.
void AddNumberSetting(int x, int y, std::u16string_view label, int value, std::u16string_view question, int maximum,
                      std::int16_t airTask_s::*field) {
  SelectFont(FONT_HEADER_SMALL);
  AddText(x, y, u"%s", label);
  SelectFont(FONT_HEADER);
  // The handler runs long after this call returns, and a string_view does not own its text, so the
  // question is copied into a string that the lambda keeps.
  const std::u16string ask(question);
  AddTextButton(
      kAutoId,
      [ask, maximum, field] {
        if (!IsDirective(gSelectedAirDirective)) return;
        const std::optional<int> answer = AskOptionalInteger(ask);
        // Leaves before the refresh, which a handler made with OnSelected would run even after a
        // cancel.
        if (!answer) return;
        // Clamped before the cast, so the value fits 16 bits: with a maximum of 9999, an answer of
        // 40000 becomes 9999 and -5 becomes 0.
        gAirTask[gSelectedAirDirective].*field = static_cast<std::int16_t>(std::clamp(*answer, 0, maximum));
        RefreshMap();
      },
      x + 60, y, u"%s", AircraftText(value));
}

void AddDirectiveChoice(const airTask_s& shown, int x, int y) {
  SelectFont(FONT_HEADER_SMALL);
  AddText(x, y, u"Directive");
  int left = x + 70;
  // Counts only directives of the same HQ and type, so the label is not the index: directives 3, 8
  // and 9 appear as 1, 2 and 3.
  int number = 0;
  for (DirectiveId id = 1; id < gAirTask.size(); ++id) {
    const airTask_s& other = gAirTask[id];
    if (other.airHq != shown.airHq || other.type != shown.type) continue;
    // The larger font marks the directive shown.
    SelectFont(id == shown.index ? FONT_HEADER : FONT_HEADER_SMALL);
    AddTextButton(
        kAutoId,
        [id] {
          gSelectedAirDirective = id;
          RefreshMap();
        },
        left, y, u"%d%s", ++number, other.confirmed ? u"" : u"*")
        .Tooltip(other.confirmed ? u"Confirmed directive" : u"Draft: deleted when the selection is closed");
    left += 28;
  }
  SelectFont(FONT_HEADER_SMALL);
  AddTextButton(
      kAutoId, [] { OpenNewAirDirective(); }, left + 10, y, u"NEW")
      .Tooltip(u"A further directive of this type");
}

void AddTargetRows(const airTask_s& directive, int x, int y) {
  SelectFont(FONT_HEADER_SMALL);
  AddText(x, y, u"Target");
  AddText(x, y + kRow, u"Staging base");
  SelectFont(FONT_HEADER);
  AddText(x + 90, y, u"%.30s", TargetText(directive));
  AddText(x + 90, y + kRow, u"%.30s", StagingText(directive));
  const int right = x + 420;
  SelectFont(FONT_HEADER_SMALL);
  // Only one pick can be active on the map, so each of these two buttons switches the other's flag
  // off.
  AddTextRight(right, y, gAirDirectiveEdit.pickingSupportedHq ? u"[ PICK ON MAP ]" : u"SET TARGET", [] {
    gAirDirectiveEdit.pickingSupportedHq = true;
    gAirDirectiveEdit.pickingStagingBase = false;
    RefreshMap();
  });
  // The staging row keeps its dash, but has no button for ground support.
  if (directive.type == kDirectiveGroundSupport) return;
  AddTextRight(right, y + kRow, gAirDirectiveEdit.pickingStagingBase ? u"[ PICK ON MAP ]" : u"SET STAGING BASE", [] {
    gAirDirectiveEdit.pickingStagingBase = true;
    gAirDirectiveEdit.pickingSupportedHq = false;
    RefreshMap();
  });
}

// No day ticked means every day, so the switches show that, and the last day ticked stays.
void AddSchedule(const airTask_s& directive, int x, int y) {
  // One bit for each day, the lowest for day 1; seven days give 127.
  constexpr int kEveryDay = (1 << kAirDaysPerTurn) - 1;
  const int days = directive.schedule != 0 ? directive.schedule : kEveryDay;
  SelectFont(FONT_HEADER_SMALL);
  AddText(x, y, u"Days");
  for (int day = 0; day < kAirDaysPerTurn; ++day) {
    const int bit = 1 << day;
    AddLabelledCheckBox(x + 50 + day * 40, y, kDayLabels[day], (days & bit) != 0, OnSelected([days, bit](airTask_s& d) {
                          // Works on the expanded mask, not the stored one. From a schedule of 0,
                          // clearing day 3 stores 127 ^ 4 = 123. With day 3 alone the result would
                          // be 0, which means every day, so the click is refused.
                          if ((days ^ bit) != 0) d.schedule = static_cast<std::uint8_t>(days ^ bit);
                        }));
  }
}

void AddAltitudeButton(const airTask_s& directive, int x, int y) {
  AddTextButton(
      kAutoId,
      [] {
        if (!IsDirective(gSelectedAirDirective)) return;
        const std::optional<int> feet = AskOptionalInteger(u"Enter altitude in feet (1000-40000)");
        if (!feet) return;
        // An answer outside the range is pulled to its nearer end: 500 becomes 1000.
        gAirTask[gSelectedAirDirective].altitude = std::clamp(*feet, 1000, 40000);
        RefreshMap();
      },
      x, y, u"Altitude : %d ft", directive.altitude);
}

void AddFlyWeatherButton(const airTask_s& directive, int x, int y) {
  AddTextButton(kAutoId, OnSelected([](airTask_s& d) {
                  // Runs from 0 to 4 and then starts again at 0.
                  d.flyWeather = static_cast<std::uint8_t>((d.flyWeather + 1) % kFlyWeatherSettings);
                }),
                x, y, u"Fly weather : %s", FlyWeatherText(directive, -1));
}

// Ground support flies when the supported HQ's units fight, whatever the day or hour, but the weather over the
// battle and the aircraft it asks for hold it as they hold the others.
void AddSupportSettings(const airTask_s& directive, int x, int y) {
  SelectFont(FONT_HEADER_SMALL);
  AddText(x, y, u"Flies in the battles of the supported HQ and the units under it");
  AddFlyWeatherButton(directive, x, y + kRow);
  AddAltitudeButton(directive, x + 270, y + kRow);
}

void AddFlightSettings(const airTask_s& directive, int x, int y) {
  // The field holds the opposite of the label: the box is ticked while inactive is 0.
  AddLabelledCheckBox(x, y, u"Active", directive.inactive == 0,
                      OnSelected([](airTask_s& d) { d.inactive = d.inactive ? 0 : 1; }));
  AddLabelledCheckBox(x + 90, y, u"Show Flights", directive.showFlights != 0,
                      OnSelected([](airTask_s& d) { d.showFlights = d.showFlights ? 0 : 1; }));
  // This flag belongs to the editing state rather than to the directive, so the handler needs no
  // valid selection.
  AddLabelledCheckBox(x + 220, y, u"Show Targets", gAirDirectiveEdit.showingTargets, [] {
    gAirDirectiveEdit.showingTargets = !gAirDirectiveEdit.showingTargets;
    RefreshMap();
  });
  y += kRow;
  // Ground support ends here with two more rows, three in all. BuildAirDirectiveSettings counts on
  // that number, and on four rows for the other types.
  if (directive.type == kDirectiveGroundSupport) return AddSupportSettings(directive, x, y);
  SelectFont(FONT_HEADER_SMALL);
  // Missions that are flown by daylight have no time to choose, and the place of the button stays
  // empty.
  if (!IsDaylightMission(directive.type)) {
    AddTextButton(kAutoId, OnSelected([](airTask_s& d) {
                    d.ToggleNight();
                    // Run after the toggle, so that groups are chosen for the new time of day.
                    AutoAssignDirectiveGroups(d.index);
                  }),
                  x, y, u"Time : %s", directive.TimeOfDayName());
  }
  // Stored from 0 but shown from 1, so the stored values 0 to 4 read 1 to 5.
  AddTextButton(kAutoId, OnSelected([](airTask_s& d) { d.strikeOrder = (d.strikeOrder + 1) % kStrikeOrders; }), x + 130,
                y, u"Strike order : %d", directive.strikeOrder + 1)
      .Tooltip(u"Directives of a lower order fly first each day");
  AddAltitudeButton(directive, x + 270, y);
  y += kRow;
  AddTextButton(kAutoId, OnSelected([](airTask_s& d) {
                  // The modulus is one more than the maximum, so the largest radius can be reached
                  // and the next click returns to 0.
                  d.radius = static_cast<std::uint16_t>((d.radius + 1) % (kMaxDirectiveRadius + 1));
                  d.Refresh();
                  // The new radius must be stored and the directive refreshed before groups are
                  // assigned for it.
                  AutoAssignDirectiveGroups(d.index);
                }),
                x, y, u"Area radius : %d", static_cast<int>(directive.radius));
  AddFlyWeatherButton(directive, x + 130, y);
  const std::u16string intensity = directive.type == kDirectiveSuperiority ? u"" : IntensityText(directive);
  // Superiority, and any directive with an empty intensity text, leaves this place blank instead
  // of showing a bare label.
  if (!intensity.empty()) AddText(x + 270, y, u"Intensity : %s", intensity);
  y += kRow;
  AddSchedule(directive, x, y);
}

void AddAircraftSettings(const airTask_s& directive, int x, int y) {
  constexpr int kMost = 9999;
  AddNumberSetting(x, y, u"Strike", directive.requestedStrike, u"Enter strike aircraft (0 automatic)", kMost,
                   &airTask_s::requestedStrike);
  AddNumberSetting(x, y + kRow, u"Min strike", directive.minimumStrike, u"Enter minimum strike aircraft", kMost,
                   &airTask_s::minimumStrike);
  // Types that take no escorts leave out the whole right-hand side, including the partial escorts
  // switch.
  if (!DirectiveTakesEscorts(directive.type)) return;
  AddNumberSetting(x + 110, y, u"Escorts", directive.requestedEscorts, u"Enter escort aircraft (0 automatic)", kMost,
                   &airTask_s::requestedEscorts);
  AddNumberSetting(x + 110, y + kRow, u"Min escort", directive.minimumEscorts, u"Enter minimum escort aircraft", kMost,
                   &airTask_s::minimumEscorts);
  // With partial escorts the strike goes however few escorts come, whatever their minimum.
  AddLabelledCheckBox(x + 230, y + kRow, u"Partial escorts", directive.partialEscorts != 0,
                      OnSelected([](airTask_s& d) { d.partialEscorts = d.partialEscorts ? 0 : 1; }));
}

void AddConfirmRow(const airTask_s& directive, int x, int y) {
  SelectFont(FONT_HEADER);
  if (directive.confirmed) {
    AddText(x, y, u"CONFIRMED");
  } else {
    AddTextButton(
        kAutoId, [] { ConfirmAirDirective(gSelectedAirDirective); }, x, y, u"CONFIRM DIRECTIVE")
        .Tooltip(u"Keep the directive, to be flown in the air phase");
  }
  SelectFont(FONT_HEADER_SMALL);
  AddTextRight(x + 420, y, u"DELETE DIRECTIVE", [] {
    // A missing selection ends the click before the question is asked, and a refusal leaves the
    // directive as it is.
    if (!IsDirective(gSelectedAirDirective) || !ShowMessage(u"Delete this air directive?")) return;
    DeleteSelectedAirDirective();
  });
}

}  // namespace

// Ground support is named besides NeedsEscort, so it takes escorts whatever that test says of it.
// The reach summary uses the same rule as the escort fields here.
bool DirectiveTakesEscorts(int type) { return NeedsEscort(type) || type == kDirectiveGroundSupport; }

void AirDirectiveSettingsFrame() {
  gSettingsList.Reserve(2);
  DrawTextBoxInRect(gSettingsList, gCurrentPanel ? gCurrentPanel->window : 0, gSettingsBox);
}

int BuildAirDirectiveSettings(const airTask_s& directive, int x, int y) {
  // Ground support has neither days nor hours, nor an area.
  const int flightRows = directive.type == kDirectiveGroundSupport ? 3 : 4;
  constexpr int aircraftRows = 2;
  // The 4 stands for the directive choice, the two target rows and the confirm row. Ground support
  // has 3 + 2 + 4 = 9 rows and a height of 174; the others have 10 rows and 192.
  const int height = kRow * (flightRows + aircraftRows + 4) + 12;
  gSettingsBox = {x - 5, y, x + kAirDirectiveScreenWidth, y + height};
  AirDirectiveSettingsFrame();
  // Undoes an earlier hide; nothing else in this code shows the box again.
  gSettingsList.visible = true;
  const ScopedElementList box(gSettingsList, {0, 0});
  int row = y + 4;
  AddDirectiveChoice(directive, x, row);
  // The sums inside these calls move row on for good. Each step is the height of the block above:
  // one row for the choice, two for the target, then the flight rows.
  AddTargetRows(directive, x, row += kRow);
  AddFlightSettings(directive, x, row += 2 * kRow);
  AddAircraftSettings(directive, x, row += flightRows * kRow);
  AddConfirmRow(directive, x, row + aircraftRows * kRow);
  return y + height;
}

void HideAirDirectiveSettings() { gSettingsList.visible = false; }

void DrawAirDirectiveSettings() {
  // Checked at each draw, so a box left from an earlier build vanishes once its directive or the
  // edited type is gone, and stays hidden until the next build.
  if (gEditedAirDirectiveType < 1 || !IsDirective(gSelectedAirDirective)) HideAirDirectiveSettings();
  if (gSettingsList.visible) gSettingsList.Draw();
}

}  // namespace qv

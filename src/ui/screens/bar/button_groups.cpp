/*
 * Builds the tabs of the top bar and, beneath them, the buttons of the chosen group. gTopBarGroup
 * holds the choice: a tab's click stores it and refreshes the bar, and AddButtonGroups then looks
 * up the group's function in kGroups. Each such function fills one ButtonRow from left to right,
 * so the order of the calls is the order on screen. Toggles pass their current flag to appear lit,
 * and choosers rely on a setting's value being its place in the list.
 */
#include "engine/gfx/fonts.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/state/run_flags.h"
#include "ui/map/commands/display_commands.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/map/map_window.h"
#include "ui/map/zoom.h"
#include "ui/screens/bar/button_row.h"
#include "ui/screens/bar/top_bar_parts.h"
#include "ui/screens/navigation.h"
#include "ui/state/map_view.h"
#include "ui/state/top_bar.h"

// The upper row of the top bar.

namespace qv {
namespace {

using enum ToolbarIcon;

// Short names for the functions that give a key's picture. They only supply the hint drawn on a
// button; nothing here binds the key itself.
constexpr auto Key = KeyGlyphImage;
constexpr auto Ctrl = CtrlKeyGlyphImage;
constexpr auto Shift = ShiftKeyGlyphImage;

// A chooser for a setting whose values are listed in order. It shows the picture of the value, unless that is `None`.
template <class Setting>
void AddSettingChooser(ButtonRow& row, BarButton button, const std::vector<BarChoice>& choices, Setting value,
                       void (*set)(Setting)) {
  // The choices must be listed in the order of the setting's values, because the value is used as
  // an index here and the picked index is cast back below. A value past the end of the list leaves
  // the button its own icon.
  const int current = static_cast<int>(value);
  if (current < std::ssize(choices) && choices[current].icon != None) button.icon = choices[current].icon;
  // Captures only the function pointer, so the handler does not depend on the row or the list,
  // which are gone by the time of a click.
  row.AddChooser(button, choices, current, [set](int chosen) { set(static_cast<Setting>(chosen)); });
}

void AddGroundLayerButtons(ButtonRow& row) {
  row.Add({Units, u"Toggle units on map {t}", Key('T'), ToggleNoUnits, gShowNoUnits});
  // A glyph of 0 means that no key hint is drawn on the button.
  row.Add({ZoomIn, u"Zoom map in {+}", 0, [] { ZoomMapIn(1); }});
  row.Add({ZoomOut, u"Zoom map out {-}", 0, [] { ZoomMapOut(1); }});
  row.Add({EnemyHexes, u"Toggle enemy hexes on/off {e}", Key('E'), ToggleEnemyHexes, gShowEnemyHexes});
  row.Add({FortLevels, u"Toggle fort levels on/off {f}", Key('F'), ToggleFortLevels, gShowFortLevels});
  row.Add({RailDamage, u"Toggle rail damage info on/off {r}", Key('R'), ToggleRailDamage, gShowRailDamage});
  row.Add({CombatDelays, u"Toggle combat delays on/off {ctrl-d}", Ctrl('D'), ToggleCombatDelays, gShowCombatDelays});
  // The button has no command of its own, as the drop-down does the work. With the mode at None it
  // shows the CommandEfficiency icon unlit.
  AddSettingChooser(
      row,
      {CommandEfficiency, u"Show Command Efficiency/Command Quality {ctrl-l}", Ctrl('L'), nullptr,
       gHqDisplayMode != HqDisplayMode::None},
      {{u"None", None}, {u"Show Command Efficiency", CommandEfficiency}, {u"Show Command Quality", CommandQuality}},
      gHqDisplayMode, SetCommandDisplayMode);
  row.Add({UnitModes, u"Toggle unit modes/Isolated on/off {shift-r}", Shift('R'), ToggleUnitModes, gShowUnitModes});
  row.Add({SupplyPriority, u"Toggle Show Supply Priority on/off {ctrl-p}", Ctrl('P'), ToggleSupplyPriorityDisplay,
           gShowSupplyPriority});
  row.Add({LogisticsInfo, u"Toggle logistics info on/off {n}", Key('N'), ToggleLogisticsInfo, gShowLogisticsInfo});
  row.Add({FactoryLocations, u"Toggle factory location on/off {shift-l}", Shift('L'), ToggleFactoryLocations,
           gShowFactoryLocations});
  row.Add({CaptureDates, u"Toggle city capture dates on/off", 0, ToggleCaptureDates, gShowCaptureDates});
  row.Add({Roads, u"Toggle Roads on/off {ctrl-r}", Ctrl('R'), ToggleMapLayerFlag, gShowRoads});
  if (gEditorActive) {
    // Keeps the weather chooser's place empty, so that the buttons after it do not move. It is the
    // 15th place, at 7 + 14 * 48 = 679, and victory locations stay at 727 either way.
    row.Skip();
  } else {
    // No lit state is passed, so this button stays plain; its icon alone tells the setting.
    // Switching weather off has a picture of its own, NoWeather, instead of falling back to the
    // default icon.
    AddSettingChooser(
        row, {AllWeather, u"Toggle weather graphic types {shift-w}", Shift('W')},
        {{u"Air-Ground", AllWeather}, {u"Ground", GroundWeather}, {u"Air", AirWeather}, {u"None", NoWeather}},
        gWeatherDisplay, SetWeatherDisplay);
  }
  row.Add({VictoryLocations, u"Toggle victory locations on/off {shift-v}", Shift('V'), ToggleVictoryLocations,
           gShowVictoryLocations});
  // Lit from gAirInfoLayer, the same variable that the air recon chooser sets, so this button and
  // that chooser are never lit together.
  row.Add({Interdiction, u"Show interdiction levels {shift-u}", Shift('U'), ToggleInterdictionLevels,
           gAirInfoLayer == AirInfoLayer::Interdiction});
}

void AddAirLayerButtons(ButtonRow& row) {
  // gAirInfoLayer can also hold Interdiction, so a test for anything but none would light the
  // recon button wrongly.
  const bool showsRecon = gAirInfoLayer == AirInfoLayer::ReconByHex || gAirInfoLayer == AirInfoLayer::ReconByCity;
  AddSettingChooser(row, {CombatRecon, u"Show air recon levels {shift-t}", Shift('T'), nullptr, showsRecon},
                    {{u"None", None}, {u"Combat Recon", CombatRecon}, {u"Strategic Recon", StrategicRecon}},
                    gAirInfoLayer, SetAirInfoLayer);
  AddSettingChooser(row,
                    {AllTargets, u"Show air directive targets {shift-y}", Shift('Y'), nullptr,
                     gAdTargetDisplay != AdTargetDisplay::None},
                    {{u"None", None}, {u"All Targets", AllTargets}, {u"Ground Targets Only", GroundTargets}},
                    gAdTargetDisplay, SetAdTargetDisplay);
  AddSettingChooser(row, {AllFlak, u"Show Map Flak {shift-o}", Shift('O'), nullptr, gFlakDisplay != FlakDisplay::Off},
                    {{u"off", None}, {u"city flak only", CityFlak}, {u"all flak", AllFlak}}, gFlakDisplay,
                    SetFlakDisplay);
  row.Add({AirOperationalGroups, u"Show Air Operational Groups {a}", Key('A'), ToggleAirOperationalGroups,
           gShowAirOperationalGroups});
}

void AddMapInfoButtons() {
  ButtonRow row(ButtonRow::kUpperY, kLegendGreenColor);
  AddGroundLayerButtons(row);
  // The same row is passed on, so the air buttons continue after a gap of one place: 17 ground
  // places end at 823, and the first air button stands at 871.
  row.StartSection(kLegendBlueColor);
  AddAirLayerButtons(row);
}

void AddInfoScreenButtons() {
  ButtonRow row(ButtonRow::kUpperY, kLegendOrangeColor);
  row.Add({OrderOfBattle, u"Show Order of Battle screen {o}", Key('O'), ShowOrderOfBattleScreen});
  row.Add({Losses, u"Show Losses screen {l}", Key('L'), ShowLossesScreen});
  row.Add({Production, u"Show Production screen {p}", Key('P'), ShowProductionScreen});
  row.Add({Metrics, u"Show Metrics Screen {shift-m}", Shift('M'), ShowMetricsScreen});
  row.Add({Weather, u"Show Weather screen {w}.", Key('W'), ShowWeatherScreen});
  // Only a gap; the stripe keeps its colour, unlike with StartSection.
  row.Skip();
  row.Add({Reinforcements, u"Show Reinforcement/Withdrawal schedule {i}", Key('I'), ShowReinforcementScreen});
  row.Add({CommandersReport, u"Show Commander's Report screen {c}", Key('C'), ShowCommandersReport});
  row.Add({LogisticsReport, u"Show Logistics Phase Report {shift-e}", Shift('E'), ShowLogisticsPhaseReport});
  row.StartSection(kLegendBlueColor);
  AddAirScreenButtons(row);
  row.StartSection(kLegendOrangeColor);
  row.Add({TheaterBoxes, u"Go to Theater Box screen {ctrl-b}", Ctrl('B'), ShowTheaterBoxScreen});
  row.Add({Victory, u"Show Victory screen {v}", Key('V'), ShowVictoryScreen});
  row.Add({Encyclopedia, u"Show Qrvnpedia {ctrl-w}", Ctrl('W'), ToggleInfoPages, gShowInfoPages});
  row.Add({Events, u"Show Events {ctrl-e}", Ctrl('E'), ShowGameEvents});
  row.Add({ToolbarIcon::TurnSummary, u"Show Turn Summary {ctrl-s}", Ctrl('S'), ToggleTurnSummary, gTurnSummaryShown});
}

void AddAdminButtons() {
  ButtonRow row(ButtonRow::kUpperY, kLegendOrangeColor);
  row.Add({Quit, u"Quit and exit to main menu {shift-q}", Shift('Q'), ConfirmExitScenario});
  row.Add({ToolbarIcon::Preferences, u"Show Preferences screen {shift-p}", Shift('P'), ShowPreferences});
  row.Add({ToolbarIcon::GameOptions, u"Show Game Options screen {shift-g}", Shift('G'), ShowGameOptions});
  row.Add({HotKeys, u"Show Hotkey list {shift-h}", Shift('H'), ShowHotkeyList});
  // Only the tooltip depends on whether the game is online; the command is the same.
  row.Add(
      {Save,
       gGame.onlineGame ? u"Save game to server and exit to main menu {shift-s}" : u"Show Save Game screen {shift-s}",
       Shift('S'), SaveToServerAndExit});
}

// Plain function pointers let the table below be constexpr, but they cannot carry captured values.
struct Group {
  TopBarGroup id;
  std::u16string_view label;
  std::u16string_view tooltip;
  void (*addButtons)();
  void (*show)();  // the tab's click
};

void SelectTopBarGroup(TopBarGroup group) {
  // Stored before the refresh, so that the bar is rebuilt for the new group.
  gTopBarGroup = group;
  RefreshMapAndBar();
}

// One function for each group, because Group::show takes no argument that could name the group.
void ShowMapInfoButtons() { SelectTopBarGroup(TopBarGroup::MapInfo); }
void ShowInfoScreenButtons() { SelectTopBarGroup(TopBarGroup::InfoScreens); }
void ShowAdminButtons() { SelectTopBarGroup(TopBarGroup::Admin); }

// Must stay in the order of TopBarGroup: AddButtonGroups uses the group's value as an index into
// this table, while AddHeader places the tab by its id. An entry out of order would put one
// group's buttons under another's tab.
constexpr Group kGroups[] = {
    {TopBarGroup::MapInfo, u"MAP INFO", u"Show map status buttons.", AddMapInfoButtons, ShowMapInfoButtons},
    {TopBarGroup::InfoScreens, u"INFO SCREENS", u"Show info screen buttons.", AddInfoScreenButtons,
     ShowInfoScreenButtons},
    {TopBarGroup::Admin, u"ADMIN", u"Show admin buttons.", AddAdminButtons, ShowAdminButtons},
};

void AddHeader(const Group& group) {
  constexpr int kWidth = 164;
  const int place = static_cast<int>(group.id);
  const bool chosen = group.id == gTopBarGroup;
  AddImageButton(TopBarHeaderImage(gGame.side, place, chosen), kAutoId, group.show, kWidth * place, 0)
      .Tooltip(group.tooltip);
  // Selected before the label is measured, as its width depends on the font.
  SelectFont(FONT_MAIN_TAB);
  // Centres the label in its tab: one 100 pixels wide on the tab at place 1 starts at 164 + 64 / 2
  // = 196.
  AddText(kWidth * place + (kWidth - TextWidth(group.label)) / 2, 11, group.label).Color(chosen ? kWhite : 0xFFBBBBBB);
}

}  // namespace

// Takes the caller's row, so the two buttons get its current place and stripe. It stands outside
// the unnamed namespace and can be used by other rows as well.
void AddAirScreenButtons(ButtonRow& row) {
  row.Add({ToolbarIcon::AirDoctrine, u"Show Air Doctrine screen {d}", Key('D'), ShowAirDoctrineScreen});
  row.Add({DirectiveSummary, u"Show Air Directive Summary {shift-d}", Shift('D'), ShowAirDirectiveSummary});
}

void AddButtonGroups() {
  for (const Group& group : kGroups) AddHeader(group);
  // Only the chosen group's buttons are added; the tabs above are added for every group.
  kGroups[static_cast<int>(gTopBarGroup)].addButtons();
}

}  // namespace qv

// The submenus that switch the map's layers and open the information screens.
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "ui/info/info_screens.h"
#include "ui/map/commands/display_commands.h"
#include "ui/map/commands/map_menus.h"
#include "ui/map/commands/popup_menu.h"
#include "ui/map/commands/screen_commands.h"
#include "ui/screens/navigation.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// Bits of the weather display's value. A set bit hides its kind of weather, so 0 shows both and 3
// shows neither.
constexpr int kAirWeatherHidden = 1;
constexpr int kGroundWeatherHidden = 2;

// One of several displays that exclude each other; choosing it again switches it off.
template <class Display>
void AddChoice(PopupMenu& menu, const char16_t* text, Display shown, Display choice, void (*set)(Display)) {
  // The state is captured when the menu is built. With recon by hex shown, its row is ticked and
  // sets None, while the row for recon by city sets that layer directly, without passing through
  // None.
  menu.AddChecked(text, shown == choice, [=] { set(shown == choice ? Display::None : choice); });
}

// Values up to None are read as the two hiding bits; for anything above it the preference supplies
// them. The action flips one bit and leaves the other: from 0 the ground row gives 2, the air row
// then gives 3, and the ground row after that gives 1, with the ground weather back.
void AddWeatherSwitch(PopupMenu& menu, const char16_t* text, int hiddenBit) {
  const int shown =
      gWeatherDisplay <= WeatherDisplay::None ? static_cast<int>(gWeatherDisplay) : gPreferences.weatherDisplay;
  menu.AddChecked(text, (shown & hiddenBit) == 0,
                  [=] { SetWeatherDisplay(static_cast<WeatherDisplay>(shown ^ hiddenBit)); });
}

// The first three rows share one layer value and the two target rows share another, so at most one
// row of each set is ticked. Choosing a row replaces the other choice of its set.
void AddAirRows(PopupMenu& menu) {
  AddChoice(menu, u"Air Recon Hex  {shift-t}", gAirInfoLayer, AirInfoLayer::ReconByHex, SetAirInfoLayer);
  AddChoice(menu, u"Air Recon City  {shift-t}", gAirInfoLayer, AirInfoLayer::ReconByCity, SetAirInfoLayer);
  AddChoice(menu, u"Air Interdiction  {shift-u}", gAirInfoLayer, AirInfoLayer::Interdiction, SetAirInfoLayer);
  menu.AddRow();
  AddChoice(menu, u"All AD Targets  {shift-y}", gAdTargetDisplay, AdTargetDisplay::All, SetAdTargetDisplay);
  AddChoice(menu, u"Active AD Targets  {shift-y}", gAdTargetDisplay, AdTargetDisplay::Active, SetAdTargetDisplay);
  menu.AddChecked(u"Air Operational Groups {a}", gShowAirOperationalGroups, ToggleAirOperationalGroups);
  menu.AddRow();

  using enum FlakDisplay;
  // Two rows stand for three states. The first switches between off and flak in the hex, and
  // unticking it from the widest state turns everything off. The second appears only while flak is
  // shown and switches between the hex and the units.
  const bool flak = gFlakDisplay != Off;
  const bool inUnits = gFlakDisplay > InHex;
  menu.AddChecked(u"Flak in Hex  {shift-o}", flak, [flak] { SetFlakDisplay(flak ? Off : InHex); });
  if (!flak) return;
  menu.AddChecked(u"Flak in Units  {shift-o}", inUnits, [inUnits] { SetFlakDisplay(inUnits ? InHex : InUnits); });
}

}  // namespace

// The toggles are passed as they are, with their own guards, so a row whose command is blocked by
// a busy map can be chosen but does nothing. Ticks reflect the flags at the time the menu is
// built.
void BuildMapInfoMenu(PopupMenu menu) {
  menu.AddItem(u"Reset All", [] {
    // The reset only marks a redraw as pending, so the refresh is called here.
    ResetMapInfoLayers();
    RefreshMapAndBar();
  });
  menu.AddRow();
  menu.AddChecked(u"No Units  {t}", gShowNoUnits, ToggleNoUnits);
  menu.AddChecked(u"Enemy Hexes  {e}", gShowEnemyHexes, ToggleEnemyHexes);
  menu.AddChecked(u"Fort Levels  {f}", gShowFortLevels, ToggleFortLevels);
  menu.AddChecked(u"Rail Damage  {r}", gShowRailDamage, ToggleRailDamage);
  menu.AddChecked(u"Unit Modes/Isolated  {shift-r}", gShowUnitModes, ToggleUnitModes);
  menu.AddChecked(u"Logistics Info  {n}", gShowLogisticsInfo, ToggleLogisticsInfo);
  menu.AddChecked(u"Factory Location  {shift-l}", gShowFactoryLocations, ToggleFactoryLocations);
  menu.AddChecked(u"Victory Location  {shift-v}", gShowVictoryLocations, ToggleVictoryLocations);
  menu.AddRow();
  AddAirRows(menu);
  menu.AddRow();
  AddWeatherSwitch(menu, u"Weather Ground  {shift-w}", kGroundWeatherHidden);
  AddWeatherSwitch(menu, u"Weather Air  {shift-w}", kAirWeatherHidden);
  menu.AddChecked(u"Road System  {ctrl-r}", gShowRoads, ToggleMapLayerFlag);
  menu.AddChecked(u"Map Regions", gShowMapRegions, ToggleMapRegions);
  menu.AddRow();
  menu.AddChecked(u"Theater Boxes  {ctrl-t}", gTheaterBoxView, ToggleTheaterBoxes);
  menu.AddRow();
  menu.AddChecked(u"Factory Navigation", gFactoryPanelShown, ToggleFactoryNavigation);
}

void BuildInfoScreensMenu(PopupMenu menu) {
  // The popup's flag is cleared before the screen opens. The menu is captured by reference because
  // it is used just while the rows are added, whereas the function to call is copied into the row
  // that outlives this call.
  const auto add = [&menu](const char16_t* text, void (*show)()) {
    menu.AddItem(text, [show] {
      gMapPopupOpen = false;
      show();
    });
  };
  add(u"Game Events", ShowGameEvents);
  add(u"Order of Battle", ShowOrderOfBattleScreen);
  add(u"Losses", ShowLossesScreen);
  add(u"Production", ShowProductionScreen);
  add(u"Victory", ShowVictoryScreen);
  add(u"Weather", ShowWeatherScreen);
  add(u"Air Doctrines", ShowAirDoctrineScreen);
  add(u"Air Directive Summary", ShowAirDirectiveSummary);
  add(u"Reinforcement/Withdrawal", ShowReinforcementScreen);
  add(u"Commander's Report", ShowCommandersReport);
  add(u"Event Log", ShowLogisticsPhaseReport);
  add(u"Metrics", ShowMetricsScreen);
  menu.AddRow();
  // The page number needs a wrapper, and a lambda without captures converts to the plain function
  // pointer that the helper takes.
  add(u"QrvnPedia", [] { OpenInfoPage(0); });
}

}  // namespace qv

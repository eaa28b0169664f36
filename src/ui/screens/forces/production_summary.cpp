/*
 * Fills the right-hand column of the production window and its title line. BuildProductionSummary
 * runs the steps in order: title and flag, area buttons, then totals for cities, units and ships,
 * all at fixed coordinates. A click on an area button only writes gProductionArea and invalidates
 * the window; the figures are worked out afresh on the next build. City, pool and ship figures are
 * gathered here for gGame.side and ignore the chosen area, while the supplies, ammo, fuel and
 * vehicles in units arrive ready in the survey.
 */
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/data/terrain.h"
#include "game/data/unit.h"
#include "game/metrics/metrics.h"
#include "game/orders/production_survey.h"
#include "game/rules/city/element_pools.h"
#include "game/rules/city/factory_slots.h"
#include "game/rules/naval/ships.h"
#include "game/text/number_text.h"
#include "game/turn/economy/production.h"
#include "game/turn/economy/resource_stocks.h"
#include "ui/image_ids.h"
#include "ui/screens/forces/production_screen.h"
#include "ui/screens/forces/production_views.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kPitch = 20;
constexpr int kLabelX = 700;
constexpr int kValueX = 870;

void SelectProductionArea(int area) {
  gProductionArea = area;
  InvalidateWindow(kWindowProduction);
}

ElementRef AddAreaButton(int area, int y, std::u16string_view caption) {
  return AddTextButton(
      kAutoId, [area] { SelectProductionArea(area); }, 750, y, caption);
}

// Scaling 100 by the nation's level gives a figure that reads directly as a percentage. The
// manpower share is a tenth of it in whole numbers, so 85 is shown as 85% and 8%.
void AddNationButton(NationId nation, int y, std::u16string_view name) {
  AddAreaButton(nation, y, name).Tooltip(u"Show Production for %s.", name);
  const int percent = ScaleBySideLevel(100, nation);
  if (nation == kNationCzech || nation == kNationPoland) {
    AddText(850, y, u"(%d%% / manpower %d%%)", percent, percent / 10);
  } else {
    AddText(850, y, u"(%d%%)", percent);
  }
}

void AddAreaButtons() {
  // The order matters: the row number is added to kNationGermany to get the nation id, so a name
  // moved here would select another nation's production. The eight rows end at y 201, and Poland,
  // whose id is named outright, follows at 221.
  constexpr std::u16string_view kAxisAreas[] = {u"Germany", u"Finland",  u"Italy",    u"Rumania",
                                                u"Hungary", u"Slovakia", u"Bulgaria", u"Czech"};
  const bool axis = gGame.side == kSideAxis;
  if (axis) {
    for (int row = 0; std::u16string_view name : kAxisAreas) {
      AddNationButton(kNationGermany + row, 61 + kPitch * row, name);
      ++row;
    }
    AddNationButton(kNationPoland, 221, u"Poland");
  } else {
    AddNationButton(kNationSovietUnion, 61, u"Soviet Union");
  }
  AddAreaButton(kOtherAreasRow, axis ? 241 : 101, u"Occupied")
      .Tooltip(axis ? u"Show Production for occuped areas" : u"Show Production for occupied areas");
  AddAreaButton(kAllAreasRow, axis ? 281 : 121, u"All Areas").Tooltip(u"Show Production for all areas");
}

// The rows beyond the nations have no entry of their own in gNationNames, so both are answered
// before the name table is indexed.
std::u16string AreaCaption(int area) {
  if (area == kNationCommonwealth) return u"Other";
  if (area == kOtherAreasRow) return u"Occupied";
  return area == kAllAreasRow ? u"All" : Format(u"%s", gNationNames[area]);
}

void AddTitles() {
  SelectFont(FONT_MEDIUM);
  AddText(40, 12, u"PRODUCTION");
  AddMetricsButton(180, 15, [] { OpenMetricsScreen(kMetricsProduction); });
  // The flag starts 10 pixels after the caption, whose measured width depends on the font selected
  // above. A caption 60 wide puts it at 820 to 860.
  const int x = 760 + AddText(750, 12, AreaCaption(gProductionArea)).Width();
  // Area numbers from kOtherAreasRow up stand for no single nation, so they get the chip of the
  // side instead.
  const int flag = gProductionArea < kOtherAreasRow ? NationChipImage(gProductionArea) : SideChipImage(gGame.side);
  AddImageById(flag, x, 12, x + 40, 32);
}

void AddTotal(int y, std::u16string_view label, int total) {
  AddText(kLabelX, y, label);
  AddText(kValueX, y, FormatNumberGrouped(total));
}

// Shows what is held, then what is needed in brackets. The division comes after all summing, so a
// fraction is dropped once per line and not once per city.
void AddStock(int y, std::u16string_view label, HeldAndNeeded stock, int divisor) {
  AddText(kLabelX, y, label);
  AddText(kValueX, y, u"%s (%s)", FormatNumberGrouped(static_cast<int>(stock.held / divisor)),
          FormatNumberGrouped(static_cast<int>(stock.needed / divisor)));
}

void AddCityTotals() {
  // Each total starts from the side's pool with a need of zero, so the bracketed figure comes from
  // the cities alone.
  const auto pool = [](ResourceKind kind) { return HeldAndNeeded{SideResourcePool(kind, gGame.side), 0}; };
  HeldAndNeeded fuel = pool(ResourceKind::Fuel);
  HeldAndNeeded oil = pool(ResourceKind::Oil);
  HeldAndNeeded supply = pool(ResourceKind::Supply);
  HeldAndNeeded resources = pool(ResourceKind::Resource);
  int manpower = 0;
  for (CityId id : CityIds()) {
    const city_s& city = gCities[id];
    if (city.player != gGame.side) continue;
    fuel.Add(city.fuelStore, city.fuelReq);
    oil.Add(city.oilStore, city.oilReq);
    supply.Add(city.supplyStore, city.supplyReq);
    resources.Add(city.resourceStore, city.resourceReq);
    // Manpower may sit in more than one slot of a city, so the loop doesn't stop at the first
    // match.
    for (int slot = 0; slot < kFactorySlots; ++slot) {
      if (FactorySlotClass(city, slot) == kClassManpower) manpower += city.fNum[slot];
    }
  }
  AddTotal(341, u"Manpower Cities/Towns:", manpower);
  AddStock(361, u"Fuel Stores + Pool:", fuel, kLoadsPerTon);
  AddStock(381, u"Oil Stores + Pool:", oil, kLoadsPerTon);
  AddStock(401, u"Supply Stores + Pool:", supply, kLoadsPerTon);
  AddStock(421, u"Resource Stores + Pool:", resources, kLoadsPerTon);
}

void AddUnitTotals(const ProductionSurvey& survey) {
  AddStock(461, u"Supplies in Units:", survey.supplies, kPoundsPerTon);
  AddStock(481, u"Ammo in Units:", survey.ammo, kPoundsPerTon);
  AddStock(501, u"Fuel in Units:", survey.fuel, kPoundsPerTon);
  // Vehicles are already a count, hence the divisor of 1.
  AddStock(521, u"Vehicles in Units:", survey.vehicles, 1);
  AddTotal(541, u"Vehicles in Depots:", CountDepotTrucks(gGame.side));
  AddTotal(561, u"Vehicles in Pool:", AdjustType108Pool(gGame.side, 0));
  AddTotal(581, u"Vehicles in Repair:", AdjustType96Pool(gGame.side, 0));
}

void AddSovietShips(int y, std::u16string_view label, ShipKind kind) {
  constexpr struct {
    std::u16string_view name;
    int zone;
  } kSeas[] = {{u"Baltic Sea:", kSeaZoneBaltic},
               {u"Black Sea:", kSeaZoneBlackSea},
               {u"Azov:", kSeaZoneAzov},
               {u"Caspian:", kSeaZoneCaspian},
               {u"Ladoga:", kSeaZoneLadoga}};
  AddText(kLabelX, y, label);
  int x = kLabelX + 85;
  for (const auto& [name, zone] : kSeas) {
    // Each label pushes the next one along: with a label 60 wide at 785, its count stands at 850
    // and the next sea starts at 885. The 35 pixels are the room kept for the count.
    x += AddText(x, y, name).Width() + 5;
    AddText(x, y, u"%d", ShipsInPool(kind, kSideSoviet, zone));
    x += 35;
  }
}

void AddShipping() {
  using enum ShipKind;
  // The Soviet side needs a whole line per ship kind for its five seas; the Axis side has two seas
  // and fits them into two columns.
  if (gGame.side == kSideSoviet) {
    AddSovietShips(631, u"Troop Ships:", Transport);
    AddSovietShips(661, u"Cargo Ships:", Cargo);
    return;
  }
  AddText(kLabelX, 611, u"Baltic Troop Ships       %d", ShipsInPool(Transport, kSideAxis, kSeaZoneBaltic));
  AddText(kValueX, 611, u"Black Sea Troop Ships    %d", ShipsInPool(Transport, kSideAxis, kSeaZoneBlackSea));
  AddText(kLabelX, 631, u"Baltic Cargo Ships       %d", ShipsInPool(Cargo, kSideAxis, kSeaZoneBaltic));
  AddText(kValueX, 631, u"Black Sea Cargo Ships    %d", ShipsInPool(Cargo, kSideAxis, kSeaZoneBlackSea));
}

}  // namespace

void BuildProductionSummary(const ProductionSurvey& survey) {
  AddTitles();
  // AddTitles leaves the medium font selected. The steps below choose no font themselves, so this
  // has to come after the titles and before everything else.
  SelectFont(FONT_SMALL);
  AddAreaButtons();
  AddCityTotals();
  AddUnitTotals(survey);
  AddShipping();
}

}  // namespace qv

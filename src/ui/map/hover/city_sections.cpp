// What a hex's description says of its city.
#include <algorithm>

#include "game/air/directive.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/dates.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/supply_records.h"
#include "game/data/unit.h"
#include "game/orders/force_totals.h"
#include "game/rules/unit/air_defence.h"
#include "game/state/map_layers.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/text/names.h"
#include "game/theatre/city_owners.h"
#include "game/turn/freight/depot_network.h"
#include "ui/map/hover/hex_sections.h"
#include "ui/map/place_names.h"
#include "ui/state/map_view.h"

namespace qv {
namespace {

// Freight is kept in loads and shown in tons. The division drops the remainder, so anything under
// one ton reads as 0, and figures converted one by one may add up to less than their converted
// sum.
constexpr int Tons(int loads) { return loads / kLoadsPerTon; }

void AddDefencesAndPort(CityId id, LiveTextSection& out) {
  const city_s& city = gCities.get(id);
  if (const int guns = CountCityAntiAirElements(id); guns > 0) out.Add(u"  (AA:%d)", guns);
  // A port in the first factory slot takes precedence over the city's temporary port value. Either
  // way the result indexes gPortKindNames, and 0 stands for no port and writes nothing.
  const int port = gGroundElements.get(city.factory[0]).type == kClassPort ? kBuiltPortKind : city.temporaryPort;
  if (port > 0) out.Add(u" - %s (%d)", gPortKindNames[port], port);
}

// A city without an ownership record writes nothing, not even the heading.
void AddCaptureDates(CityId city, LiveTextSection& out) {
  const cityOwner_s* owners = FindCityOwners(city);
  if (owners == nullptr) return;
  out.Add(u" ~   Capture dates: ");
  for (const cityOwnerEntry_s& change : owners->entries) {
    out.Add(u" ~     %s %d %d => %s", gMonthNames[change.month], change.day, change.year,
            gCityOwnerNames[change.owner]);
  }
}

// A temporary depot is tested first, so a city that has both kinds is titled by the temporary one.
// The truck figure adds those already used to those still there. The developer figure after the
// freight is what was lost.
void AddDepotStocks(const city_s& city, LiveTextSection& out) {
  constexpr int kUnlimitedFreight = 1'000'000;
  if (city.temporaryDepot != 0) {
    out.Add(u"Temporary Depot - trucks: ");
  } else {
    out.Add(u"Depot: %s (%d)  trucks: ", gDepotTitles[city.depot], city.depot);
  }
  out.Add(u"%d  freight: %d", city.trucks + city.trucksUsed, Tons(city.freight));
  if (gDeveloperMode) out.Add(u" (%d)", Tons(city.freightLost));
  if (city.depot == kDepotNationalSource) {
    // A freightTurn of 0 means no limit. It is shown as the fixed figure, which is already in tons
    // and so does not pass through Tons().
    out.Add(u"~ Depot freight level: %d", city.freightTurn == 0 ? kUnlimitedFreight : Tons(city.freightTurn));
  }
}

// The loads are 64 bits wide so that multiplying by 100 cannot overflow an int. For example, 50
// loads of 200 give 25, while 5000 of 100 would give 5000 and are held at 999. A capacity of zero
// or less also gives 999, which avoids dividing by it.
int PercentOfCapacity(std::int64_t loads, int capacity) {
  constexpr std::int64_t kMostShown = 999;
  return static_cast<int>(capacity > 0 ? std::min(loads * 100 / capacity, kMostShown) : kMostShown);
}

// Sets the city's supply ledger beside its present stock. Percentages are taken against the
// capacity before damage; the capacity after damage appears only in brackets on its own line.
// Under "Stored", the first figure is what the city holds now and the bracketed one is the
// ledger's.
void AddFreightAccount(CityId id, LiveTextSection& out) {
  const supplyCity_s& account = gCitySupply.get(id);
  const auto& ledger = account.ledger;
  const int stored = gCities.get(id).freight;
  const int capacity = LocationTransportCapacity(id, /*afterDamage=*/false);
  out.Add(u" ~ Logistics Freight");
  out.Add(u" ~      Received: %d - %d%%", Tons(ledger[kLedgerReceived]),
          PercentOfCapacity(ledger[kLedgerReceived], capacity));
  out.Add(u" ~      Stored: %d (%d) - %d%%", Tons(stored), Tons(ledger[kLedgerFreight]),
          PercentOfCapacity(stored, capacity));
  out.Add(u" ~      Sent Out: %d", Tons(ledger[kLedgerUsed]) + Tons(ledger[kLedgerToUnits]));
  out.Add(u" ~      Lost    : %d", Tons(ledger[kLedgerLost]));
  out.Add(u" ~      Capacity: %d (%d)", Tons(capacity), Tons(LocationTransportCapacity(id, /*afterDamage=*/true)));
  out.Add(u" ~      Unit Truck Use: %d ~ ", account.unitTrucksLent);
  for (int link = 0; link < kDepotSlots; ++link) {
    const int tons = Tons(account.linkAmount[link]);
    // An unused link has an id below 1. Links that carried less than a full ton are left out too,
    // since they would read as 0.
    if (account.linkId[link] < 1 || tons < 1) continue;
    out.Add(u" ~       %s: %d%s", gCities.get(account.linkId[link]).name, tons,
            account.linkBySea[link] == 1 ? u" (s)" : u" (r)");
  }
}

// Decides in two steps. The factory location switch shows production everywhere; otherwise the
// side's own cities follow the factory panel and other cities the air recon layer by city. Failing
// that, production is shown while a city bombing raid is planned or the bombing mode is on, and
// then only in a hex that the side to move does not control. That last test looks at the hex's
// controller, not at the city's owner.
bool IsProductionShown(const DescribedHex& at) {
  const bool ownCity = gCities.get(at.city).player == gGame.side;
  const bool strategicRecon = gAirInfoLayer == AirInfoLayer::ReconByCity && gAirReconByCity;
  if (gShowFactoryLocations || (ownCity ? gFactoryPanelShown : strategicRecon)) return true;
  const bool planningRaid = gGame.mapMode == MapMode::AirPlanning && gSelectedAirDirective > 0 &&
                            gAirTask.get(gSelectedAirDirective).type == kDirectiveBombCity;
  return gHexControl.get(at.hex).controller != gGame.side && (planningRaid || gGame.mapMode == MapMode::BombCity);
}

// Of a ground element or an aircraft model. Stars mark one that is not being built yet.
template <class Product>
void AddProductName(const Product& product, LiveTextSection& out) {
  out.Add(u" ~ %s%s", DateIsBefore(product.year, product.month, 1) ? u"**" : u"", product.name);
}

}  // namespace

// Scans the counted units for those placed in this city. A unit with a delay of 1 or more has not
// arrived and is left out, as is the air base, which AirBaseSection describes.
std::vector<UnitId> UnitsAttachedToCity(CityId city) {
  std::vector<UnitId> attached;
  const UnitId airBase = gCities.get(city).abUnit;
  for (UnitId id : CountedUnitIds()) {
    if (gUnits[id].atCity == city && id != airBase && gUnits[id].delay < 1) attached.push_back(id);
  }
  return attached;
}

void CitySection(const DescribedHex& at, LiveTextSection& out) {
  if (at.city < 1) return;
  const city_s& city = gCities.get(at.city);
  // A negative population marks an airfield, which is titled "AF" and shows no number. The name
  // appears even when fog hides the city; the defences and port do not.
  if (city.pop < 0) {
    out.Add(u"AF %s ", city.name);
  } else {
    out.Add(u"%s (%d)", city.name, city.pop);
  }
  if (!at.cityHidden) AddDefencesAndPort(at.city, out);
  if (gDeveloperMode) out.Add(u"    (%d)", at.city);
  if (gShowCaptureDates) AddCaptureDates(at.city, out);
}

void VictoryCitySection(const DescribedHex& at, LiveTextSection& out) {
  if (at.city < 1) return;
  for (Side side : kPlayingSides) {
    for (int slot = 0; slot < kObjectiveSlots; ++slot) {
      if (gGame.objectiveCity[side][slot] != at.city) continue;
      out.AddLine(side == kSideAxis ? u"Axis Victory Points   %d / %d" : u"Soviet Victory Points   %d / %d",
                  gGame.objectiveVpPerTurn[side][slot], gGame.objectiveEndBonus[side][slot]);
      // A city counts once per side, at its first matching slot. Only the inner loop ends here, so
      // a city that is an objective of both sides gets a line for each.
      break;
    }
  }
}

// A city without a depot may still hold freight, which is then shown alone. The rail line depends
// only on the rail value, while the full freight account needs both a depot and the logistics
// switch.
void DepotSection(const DescribedHex& at, LiveTextSection& out) {
  if (at.city < 1 || at.cityHidden) return;
  const city_s& city = gCities.get(at.city);
  const bool hasDepot = city.depot != kDepotNone || city.temporaryDepot != 0;
  if (hasDepot) {
    AddDepotStocks(city, out);
  } else if (city.freight > 0) {
    out.Add(u"Freight: %d", Tons(city.freight));
  }
  if (city.railValue > 0) {
    // Rail capacity is reckoned in loads per point of rail value, ten times higher at a national
    // source. A rail value of 5 gives 5000 loads there and 500 elsewhere, converted to tons only
    // after the multiplication.
    const int loadsPerYard = city.depot == kDepotNationalSource ? 1000 : 100;
    out.AddLine(u"Rail: %d  : %d", Tons(city.railPoints), Tons(city.railValue * loadsPerYard));
  }
  if (hasDepot && gShowLogisticsInfo) AddFreightAccount(at.city, out);
}

void ProductionSection(const DescribedHex& at, LiveTextSection& out) {
  if (at.city < 1 || !IsProductionShown(at)) return;
  const city_s& city = gCities.get(at.city);
  out.Add(u"PRODUCTION");
  if (city.player != gGame.side) {
    out.Add(u" ~ ");
    // For a city of another side, the age of the last photo is given only when it is above 0.
    if (city.timeAfterPhoto > 0) out.Add(u"Turns since last photo   %d", city.timeAfterPhoto);
  }
  for (int slot = 0; slot < kFactorySlots; ++slot) {
    // The sign of a factory entry tells what is made: a positive one is a ground element id, a
    // negative one an aircraft model id with its sign turned. So 12 is element 12 and -12 is
    // aircraft 12. Zero is an empty slot.
    const int product = city.factory[slot];
    if (product == 0 || city.fNum[slot] == 0) continue;
    if (product > 0) {
      AddProductName(gGroundElements.get(product), out);
    } else {
      AddProductName(gAircraft.get(-product), out);
    }
    out.Add(u"    %d", city.fNum[slot]);
    // The damage comes through a lookup of the value as seen, so it need not be the true figure.
    // Zero is not written.
    if (const int damage = GetLocationValueAsSeen(at.city, slot); damage > 0) out.Add(u"( dam %d%% )", damage);
  }
}

void AttachedToCitySection(const DescribedHex& at, LiveTextSection& out) {
  if (gShowNoUnits || at.city < 1 || at.cityHidden) return;
  const std::vector<UnitId> attached = UnitsAttachedToCity(at.city);
  if (!attached.empty()) out.Add(u"Attached to city:");
  for (UnitId unit : attached) out.Add(u"~  - %s", FormatUnitName(unit));
}

}  // namespace qv

// Hostile values in the records of a real scenario, one field at a time: each case fills one field of every fourth
// record with one byte repeated (0xFF, 0x7F, 0x80 or 0x41: -1, the largest and smallest values and one just beyond
// most tables), reads the container, sets up the game as a save or a scenario start and, with --turns, plays that
// many turns with the soak player. Further cases put long runs of such bytes at random places in each block, which
// reaches the counted blocks, and the cases of hostile_links.h put values in range but wrong together into the
// records. Every case runs in a child process, so that a stop or a sanitizer report is shown and the next case goes on.
//
//   quorvane-hostile-fields [--turns N] [--jobs N] [--runs N] [--serial] [--save FILE] [FILTER...]
//
// FILTERs keep the cases whose name holds one of them, such as "unit_s.hhq" or "runs 55/". --serial runs them in this
// process, for a debugger. --save writes the first case as a saved game that the game itself can load. The scenario is
// that of the save-edits target. It exits 1 when a case failed.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/game_folder.h"
#include "fuzz/hostile_links.h"
#include "fuzz/scenario_container.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/amphibious_orders.h"
#include "game/data/city.h"
#include "game/data/clear.h"
#include "game/data/destroyed_units.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/hex_art.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/map_text.h"
#include "game/data/nation.h"
#include "game/data/pilot.h"
#include "game/data/scripts.h"
#include "game/data/ship_class.h"
#include "game/data/supply_records.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/weather.h"
#include "game/save/block_list.h"
#include "game/save/container.h"
#include "game/save/random_streams.h"
#include "game/save/setup/setup_after_load.h"
#include "game/turn/turn_machine.h"
#include "soak/test_player.h"

namespace qv::fuzz {
namespace {

// Where a field lies in its block: in record i at first + i * stride, `repeat` times `repeatStride` apart.
struct Field {
  // Number of the block in the container, matched against ScenarioBlock::number by BlockData. A
  // number that the scenario's container does not have leaves the field's cases without any change
  // to the bytes.
  int block;
  // Text of the form "unit_s.hhq", or "unit_s.sqd[].num" for an item field. It opens the case
  // name, so FILTER words are matched against it.
  const char* name;
  // Offset of the field within record 0, counted from the start of the block's data. It takes in
  // whatever the table stores before its records, so FillField can use it without knowing the
  // table.
  std::size_t first;
  // Distance in bytes from one record to the next, taken from sizeof(Record) and so including
  // padding. FillField also divides the block's size by it to tell a table from a single record,
  // so it must not be zero.
  std::size_t stride;
  // Bytes filled at each place. For a member that is an array this is the whole array, so a single
  // case overwrites all its items together.
  std::size_t size;
  // How many items to fill in each chosen record. A plain field keeps 1, which makes the item loop
  // in FillField run once, at the field's own offset.
  int repeat = 1;
  // Distance in bytes between those items. With the default of 0 and one repeat it adds nothing;
  // an item field sets it to sizeof(Item), so item 3 of a 12-byte item lies 36 bytes after item 0.
  std::size_t repeatStride = 0;
};

// The location table stores its count before the records.
template <class Table>
constexpr std::size_t RecordsStart(const Table&) {
  // The general answer, for tables whose records begin at the first byte of the block. The
  // argument serves to choose the overload by its type; its contents are not read.
  return 0;
}
// Being no template, this overload wins over the one above when the argument is a locAll_s. The
// offsets of the city_s fields therefore skip what precedes the cities array. Another table with
// something before its records would need an overload of its own here, or its fields would be
// written at shifted places.
constexpr std::size_t RecordsStart(const locAll_s&) { return offsetof(locAll_s, cities); }

// Builds a Field from the structure's layout in memory, so it relies on the block holding the
// records with the same layout. The name comes from the macro's arguments: Record unit_s and
// member hhq give "unit_s.hhq". The compiler checks that the member exists in Record, but not that
// block, table and Record belong together, so a new row has to name three that match.
#define QV_FIELD(block, table, Record, member)                                                                         \
  Field {                                                                                                              \
    block, #Record "." #member, RecordsStart(table) + offsetof(Record, member), sizeof(Record), sizeof(Record::member) \
  }
// A field of each item of an array of records inside a record.
#define QV_ITEM_FIELD(block, table, Record, array, Item, member)                                                     \
  Field {                                                                                                            \
    block, #Record "." #array "[]." #member, RecordsStart(table) + offsetof(Record, array) + offsetof(Item, member), \
        sizeof(Record), sizeof(Item::member), decltype(Record::array)::size(), sizeof(Item)                          \
  }

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
// The fields that FillField can reach, in the order in which their cases run. Many of the records
// are given to offsetof although GCC may not count them as standard layout, which is why its
// warning is off around this function. A member that is missing here gets no case of its own,
// though the random runs can still hit its bytes. The item fields at the end name their array a
// second time: the plain row for unit_s.sqd fills whole slots, while a row such as
// unit_s.sqd[].num spoils one member in each slot and leaves its neighbours as they were. Their
// array type needs a static size().
const std::vector<Field>& Fields() {
  // Built on the first call and kept until the process ends. The edits made in MakeCases hold
  // references to these elements, so the vector must stay const and must not become a local that
  // is rebuilt for each call.
  static const std::vector<Field> fields = {
      // hexData_s
      QV_FIELD(kBlockHexes, gHexes, hexData_s, terrain),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, city),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, firstUnit),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, nation),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, seaZone),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, coastSeaZone),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, region),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, ice),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, mud),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, snow),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, markerInterdiction),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, groundConditionCache),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, rail),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, minorRiver),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, majorRiver),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, impassableRiver),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, railDamage),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, railUsable),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, edited),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, climate),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, weather),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, recon),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, interdiction),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, unusable),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, battleDelay),
      QV_FIELD(kBlockHexes, gHexes, hexData_s, roadSystem),
      // device_s
      QV_FIELD(kBlockDevices, gDevices, device_s, name),
      QV_FIELD(kBlockDevices, gDevices, device_s, effCeiling),
      QV_FIELD(kBlockDevices, gDevices, device_s, infoLink),
      QV_FIELD(kBlockDevices, gDevices, device_s, ceiling),
      QV_FIELD(kBlockDevices, gDevices, device_s, type),
      QV_FIELD(kBlockDevices, gDevices, device_s, sym),
      QV_FIELD(kBlockDevices, gDevices, device_s, loadCost),
      QV_FIELD(kBlockDevices, gDevices, device_s, range),
      QV_FIELD(kBlockDevices, gDevices, device_s, effect),
      QV_FIELD(kBlockDevices, gDevices, device_s, pen),
      QV_FIELD(kBlockDevices, gDevices, device_s, acc),
      QV_FIELD(kBlockDevices, gDevices, device_s, antiArmor),
      QV_FIELD(kBlockDevices, gDevices, device_s, antiSoft),
      QV_FIELD(kBlockDevices, gDevices, device_s, warhead),
      QV_FIELD(kBlockDevices, gDevices, device_s, antiAir),
      QV_FIELD(kBlockDevices, gDevices, device_s, rg),
      QV_FIELD(kBlockDevices, gDevices, device_s, rof),
      QV_FIELD(kBlockDevices, gDevices, device_s, heat),
      QV_FIELD(kBlockDevices, gDevices, device_s, hvap),
      QV_FIELD(kBlockDevices, gDevices, device_s, blast),
      QV_FIELD(kBlockDevices, gDevices, device_s, dudRate),
      QV_FIELD(kBlockDevices, gDevices, device_s, counterDev),
      QV_FIELD(kBlockDevices, gDevices, device_s, counterDT),
      QV_FIELD(kBlockDevices, gDevices, device_s, counterVal),
      QV_FIELD(kBlockDevices, gDevices, device_s, counterTVal),
      // aircraft_s
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, name),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, ws),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, maxAlt),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, airProfile),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, infoLink),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, nat),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, sym),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, maxSpeed),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, maxSpeedAlt),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, zeroAltSpeed),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, maxAltSpeed),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, cruSpeed),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, climb),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, maxLoad),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, endurance),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, range),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, year),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, wpn),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, wpnNum),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, wpnFace),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, wpnAcc),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, upgrade),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, crew),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, sortieAmmo),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, sortieFuel),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, buildCost),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, pool),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, maxImport),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, importFrom),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, lastYear),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, lastMonth),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, relib),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, photo),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, mvr),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, armor),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, durab),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, month),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, type),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, blank),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, buildLimit),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, expRate),
      QV_FIELD(kBlockAircraft, gAircraft, aircraft_s, engineNum),
      // ground_s
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, name),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, buildLimit),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, infoLink),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, id),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, type),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, sym),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, nat),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, maxLoad),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, loadCost),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, year),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, last),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, range),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, speed),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, dur),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, size),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, relib),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, wpn),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, wpnNum),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, wpnAmmo),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, wpnRof),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, wpnAcc),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, wpnFace),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, armor),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, sideArmor),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, topArmor),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, men),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, upgrade),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, fuelUse),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, supplyUse),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, buildCost),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, pool),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, maxImport),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, importFrom),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, lastMonth),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, photo),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, scrapAfterYear),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, expRate),
      QV_FIELD(kBlockGroundElements, gGroundElements, ground_s, month),
      // oblist_s
      QV_FIELD(kBlockToe, gObList, oblist_s, name),
      QV_FIELD(kBlockToe, gObList, oblist_s, suffix),
      QV_FIELD(kBlockToe, gObList, oblist_s, sqd),
      QV_FIELD(kBlockToe, gObList, oblist_s, sqdNum),
      QV_FIELD(kBlockToe, gObList, oblist_s, firstYear),
      QV_FIELD(kBlockToe, gObList, oblist_s, lastYear),
      QV_FIELD(kBlockToe, gObList, oblist_s, type),
      QV_FIELD(kBlockToe, gObList, oblist_s, nat),
      QV_FIELD(kBlockToe, gObList, oblist_s, icon),
      QV_FIELD(kBlockToe, gObList, oblist_s, upgrade),
      QV_FIELD(kBlockToe, gObList, oblist_s, chainId),
      QV_FIELD(kBlockToe, gObList, oblist_s, chainLink),
      QV_FIELD(kBlockToe, gObList, oblist_s, chainLimit),
      QV_FIELD(kBlockToe, gObList, oblist_s, chainYear),
      QV_FIELD(kBlockToe, gObList, oblist_s, buildFrom),
      QV_FIELD(kBlockToe, gObList, oblist_s, chainMonth),
      QV_FIELD(kBlockToe, gObList, oblist_s, chainCost),
      QV_FIELD(kBlockToe, gObList, oblist_s, firstMonth),
      QV_FIELD(kBlockToe, gObList, oblist_s, lastMonth),
      QV_FIELD(kBlockToe, gObList, oblist_s, obClass),
      QV_FIELD(kBlockToe, gObList, oblist_s, mtzType),
      QV_FIELD(kBlockToe, gObList, oblist_s, formSize),
      QV_FIELD(kBlockToe, gObList, oblist_s, symbol),
      QV_FIELD(kBlockToe, gObList, oblist_s, divideMultiRole),
      QV_FIELD(kBlockToe, gObList, oblist_s, buildable),
      // leader_s
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, promo),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, name),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, fname),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, won),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, lost),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, aWon),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, aLost),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, infoLink),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, photo),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, unit),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, availYear),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, availMonth),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, lastYear),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, lastMonth),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, delay),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, pol),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, rank),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, armor),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, morale),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, naval),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, air),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, land),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, admin),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, initiative),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, nat),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, special),
      QV_FIELD(kBlockLeaders, gLeaders, leader_s, maxCmd),
      // groundType_s
      QV_FIELD(kBlockGroundTypes, gGroundTypes, groundType_s, substitutes),
      QV_FIELD(kBlockGroundTypes, gGroundTypes, groundType_s, combatValue),
      QV_FIELD(kBlockGroundTypes, gGroundTypes, groundType_s, classGroup),
      QV_FIELD(kBlockGroundTypes, gGroundTypes, groundType_s, supportNeed),
      QV_FIELD(kBlockGroundTypes, gGroundTypes, groundType_s, ammoType),
      QV_FIELD(kBlockGroundTypes, gGroundTypes, groundType_s, productionType),
      QV_FIELD(kBlockGroundTypes, gGroundTypes, groundType_s, targetType),
      QV_FIELD(kBlockGroundTypes, gGroundTypes, groundType_s, name),
      // nation_s
      QV_FIELD(kBlockNations, gNations, nation_s, name),
      QV_FIELD(kBlockNations, gNations, nation_s, color),
      QV_FIELD(kBlockNations, gNations, nation_s, prodMultiplier),
      QV_FIELD(kBlockNations, gNations, nation_s, prodModifier),
      QV_FIELD(kBlockNations, gNations, nation_s, groundMorale),
      QV_FIELD(kBlockNations, gNations, nation_s, airMorale),
      QV_FIELD(kBlockNations, gNations, nation_s, navalMorale),
      QV_FIELD(kBlockNations, gNations, nation_s, roadSystem),
      QV_FIELD(kBlockNations, gNations, nation_s, groundMoraleMod),
      QV_FIELD(kBlockNations, gNations, nation_s, airMoraleMod),
      QV_FIELD(kBlockNations, gNations, nation_s, navalMoraleMod),
      // city_s
      QV_FIELD(kBlockCities, gCities, city_s, name),
      QV_FIELD(kBlockCities, gCities, city_s, player),
      QV_FIELD(kBlockCities, gCities, city_s, type),
      QV_FIELD(kBlockCities, gCities, city_s, sym),
      QV_FIELD(kBlockCities, gCities, city_s, ix),
      QV_FIELD(kBlockCities, gCities, city_s, x),
      QV_FIELD(kBlockCities, gCities, city_s, y),
      QV_FIELD(kBlockCities, gCities, city_s, prim),
      QV_FIELD(kBlockCities, gCities, city_s, nat),
      QV_FIELD(kBlockCities, gCities, city_s, delay),
      QV_FIELD(kBlockCities, gCities, city_s, size),
      QV_FIELD(kBlockCities, gCities, city_s, capacity),
      QV_FIELD(kBlockCities, gCities, city_s, cityDamage),
      QV_FIELD(kBlockCities, gCities, city_s, comDamage),
      QV_FIELD(kBlockCities, gCities, city_s, factoryValue),
      QV_FIELD(kBlockCities, gCities, city_s, capVis),
      QV_FIELD(kBlockCities, gCities, city_s, damageVis),
      QV_FIELD(kBlockCities, gCities, city_s, airVis),
      QV_FIELD(kBlockCities, gCities, city_s, bbVis),
      QV_FIELD(kBlockCities, gCities, city_s, haaVis),
      QV_FIELD(kBlockCities, gCities, city_s, laaVis),
      QV_FIELD(kBlockCities, gCities, city_s, fires),
      QV_FIELD(kBlockCities, gCities, city_s, smoke),
      QV_FIELD(kBlockCities, gCities, city_s, markers),
      QV_FIELD(kBlockCities, gCities, city_s, units),
      QV_FIELD(kBlockCities, gCities, city_s, targeted),
      QV_FIELD(kBlockCities, gCities, city_s, oilStore),
      QV_FIELD(kBlockCities, gCities, city_s, fuelStore),
      QV_FIELD(kBlockCities, gCities, city_s, railValue),
      QV_FIELD(kBlockCities, gCities, city_s, portValue),
      QV_FIELD(kBlockCities, gCities, city_s, railDamageVis),
      QV_FIELD(kBlockCities, gCities, city_s, timeAfterPhoto),
      QV_FIELD(kBlockCities, gCities, city_s, suffix),
      QV_FIELD(kBlockCities, gCities, city_s, fired),
      QV_FIELD(kBlockCities, gCities, city_s, radarDev),
      QV_FIELD(kBlockCities, gCities, city_s, radarJam),
      QV_FIELD(kBlockCities, gCities, city_s, aa),
      QV_FIELD(kBlockCities, gCities, city_s, balloon),
      QV_FIELD(kBlockCities, gCities, city_s, aircraft),
      QV_FIELD(kBlockCities, gCities, city_s, supplyStore),
      QV_FIELD(kBlockCities, gCities, city_s, abUnit),
      QV_FIELD(kBlockCities, gCities, city_s, abSize),
      QV_FIELD(kBlockCities, gCities, city_s, abDamage),
      QV_FIELD(kBlockCities, gCities, city_s, supplyDumpNum),
      QV_FIELD(kBlockCities, gCities, city_s, supplyReqProd),
      QV_FIELD(kBlockCities, gCities, city_s, commitCount),
      QV_FIELD(kBlockCities, gCities, city_s, commitCountThisTurn),
      QV_FIELD(kBlockCities, gCities, city_s, notOnMapArt),
      QV_FIELD(kBlockCities, gCities, city_s, temporaryPort),
      QV_FIELD(kBlockCities, gCities, city_s, inAirRange),
      QV_FIELD(kBlockCities, gCities, city_s, lossRate),
      QV_FIELD(kBlockCities, gCities, city_s, recruits),
      QV_FIELD(kBlockCities, gCities, city_s, depotDetect),
      QV_FIELD(kBlockCities, gCities, city_s, maxDetect),
      QV_FIELD(kBlockCities, gCities, city_s, pop),
      QV_FIELD(kBlockCities, gCities, city_s, oil),
      QV_FIELD(kBlockCities, gCities, city_s, resourceStore),
      QV_FIELD(kBlockCities, gCities, city_s, resource),
      QV_FIELD(kBlockCities, gCities, city_s, factory),
      QV_FIELD(kBlockCities, gCities, city_s, fNum),
      QV_FIELD(kBlockCities, gCities, city_s, damage),
      QV_FIELD(kBlockCities, gCities, city_s, linkedToMain),
      QV_FIELD(kBlockCities, gCities, city_s, supplyReq),
      QV_FIELD(kBlockCities, gCities, city_s, resourceReq),
      QV_FIELD(kBlockCities, gCities, city_s, fuelReq),
      QV_FIELD(kBlockCities, gCities, city_s, oilReq),
      QV_FIELD(kBlockCities, gCities, city_s, freight),
      QV_FIELD(kBlockCities, gCities, city_s, trucks),
      QV_FIELD(kBlockCities, gCities, city_s, trucksUsed),
      QV_FIELD(kBlockCities, gCities, city_s, railPoints),
      QV_FIELD(kBlockCities, gCities, city_s, depot),
      QV_FIELD(kBlockCities, gCities, city_s, freightSource),
      QV_FIELD(kBlockCities, gCities, city_s, portPoints),
      QV_FIELD(kBlockCities, gCities, city_s, tempPortHq),
      QV_FIELD(kBlockCities, gCities, city_s, repair),
      QV_FIELD(kBlockCities, gCities, city_s, freightLost),
      QV_FIELD(kBlockCities, gCities, city_s, priority),
      QV_FIELD(kBlockCities, gCities, city_s, abBuildPct),
      QV_FIELD(kBlockCities, gCities, city_s, temporaryDepot),
      QV_FIELD(kBlockCities, gCities, city_s, facDamageVis),
      QV_FIELD(kBlockCities, gCities, city_s, freightTurn),
      // unit_s
      QV_FIELD(kBlockUnits, gUnits, unit_s, name),
      QV_FIELD(kBlockUnits, gUnits, unit_s, sqd),
      QV_FIELD(kBlockUnits, gUnits, unit_s, x),
      QV_FIELD(kBlockUnits, gUnits, unit_s, y),
      QV_FIELD(kBlockUnits, gUnits, unit_s, men),
      QV_FIELD(kBlockUnits, gUnits, unit_s, sup),
      QV_FIELD(kBlockUnits, gUnits, unit_s, sNeed),
      QV_FIELD(kBlockUnits, gUnits, unit_s, aNeed),
      QV_FIELD(kBlockUnits, gUnits, unit_s, ammo),
      QV_FIELD(kBlockUnits, gUnits, unit_s, hqSupport),
      QV_FIELD(kBlockUnits, gUnits, unit_s, hqSupply),
      QV_FIELD(kBlockUnits, gUnits, unit_s, vNeed),
      QV_FIELD(kBlockUnits, gUnits, unit_s, truck),
      QV_FIELD(kBlockUnits, gUnits, unit_s, won),
      QV_FIELD(kBlockUnits, gUnits, unit_s, lost),
      QV_FIELD(kBlockUnits, gUnits, unit_s, sym),
      QV_FIELD(kBlockUnits, gUnits, unit_s, fuel),
      QV_FIELD(kBlockUnits, gUnits, unit_s, fNeed),
      QV_FIELD(kBlockUnits, gUnits, unit_s, ax),
      QV_FIELD(kBlockUnits, gUnits, unit_s, ay),
      QV_FIELD(kBlockUnits, gUnits, unit_s, corps),
      QV_FIELD(kBlockUnits, gUnits, unit_s, divWon),
      QV_FIELD(kBlockUnits, gUnits, unit_s, divLost),
      QV_FIELD(kBlockUnits, gUnits, unit_s, combatValue0),
      QV_FIELD(kBlockUnits, gUnits, unit_s, combatValue1),
      QV_FIELD(kBlockUnits, gUnits, unit_s, reconValue0),
      QV_FIELD(kBlockUnits, gUnits, unit_s, reconValue1),
      QV_FIELD(kBlockUnits, gUnits, unit_s, airSupplyTons),
      QV_FIELD(kBlockUnits, gUnits, unit_s, supplyDumpCity),
      QV_FIELD(kBlockUnits, gUnits, unit_s, interdict),
      QV_FIELD(kBlockUnits, gUnits, unit_s, trucksUsed),
      QV_FIELD(kBlockUnits, gUnits, unit_s, hqChain),
      QV_FIELD(kBlockUnits, gUnits, unit_s, hqColor),
      QV_FIELD(kBlockUnits, gUnits, unit_s, infoLink),
      QV_FIELD(kBlockUnits, gUnits, unit_s, attachedToFort),
      QV_FIELD(kBlockUnits, gUnits, unit_s, airDocIndex),
      QV_FIELD(kBlockUnits, gUnits, unit_s, unitTagID),
      QV_FIELD(kBlockUnits, gUnits, unit_s, airDivIndex),
      QV_FIELD(kBlockUnits, gUnits, unit_s, renameUnit),
      QV_FIELD(kBlockUnits, gUnits, unit_s, tx),
      QV_FIELD(kBlockUnits, gUnits, unit_s, ty),
      QV_FIELD(kBlockUnits, gUnits, unit_s, renameValid),
      QV_FIELD(kBlockUnits, gUnits, unit_s, hq),
      QV_FIELD(kBlockUnits, gUnits, unit_s, hhq),
      QV_FIELD(kBlockUnits, gUnits, unit_s, fat),
      QV_FIELD(kBlockUnits, gUnits, unit_s, player),
      QV_FIELD(kBlockUnits, gUnits, unit_s, nat),
      QV_FIELD(kBlockUnits, gUnits, unit_s, type),
      QV_FIELD(kBlockUnits, gUnits, unit_s, combatSupport),
      QV_FIELD(kBlockUnits, gUnits, unit_s, leader),
      QV_FIELD(kBlockUnits, gUnits, unit_s, moved),
      QV_FIELD(kBlockUnits, gUnits, unit_s, morale),
      QV_FIELD(kBlockUnits, gUnits, unit_s, move),
      QV_FIELD(kBlockUnits, gUnits, unit_s, cur),
      QV_FIELD(kBlockUnits, gUnits, unit_s, motorized),
      QV_FIELD(kBlockUnits, gUnits, unit_s, subTo),
      QV_FIELD(kBlockUnits, gUnits, unit_s, hqFuel),
      QV_FIELD(kBlockUnits, gUnits, unit_s, next),
      QV_FIELD(kBlockUnits, gUnits, unit_s, front),
      QV_FIELD(kBlockUnits, gUnits, unit_s, delay),
      QV_FIELD(kBlockUnits, gUnits, unit_s, support),
      QV_FIELD(kBlockUnits, gUnits, unit_s, sptNeed),
      QV_FIELD(kBlockUnits, gUnits, unit_s, divn),
      QV_FIELD(kBlockUnits, gUnits, unit_s, withdrawTurn),
      QV_FIELD(kBlockUnits, gUnits, unit_s, atCity),
      QV_FIELD(kBlockUnits, gUnits, unit_s, atx),
      QV_FIELD(kBlockUnits, gUnits, unit_s, aty),
      QV_FIELD(kBlockUnits, gUnits, unit_s, awx),
      QV_FIELD(kBlockUnits, gUnits, unit_s, awy),
      QV_FIELD(kBlockUnits, gUnits, unit_s, ptx),
      QV_FIELD(kBlockUnits, gUnits, unit_s, pty),
      QV_FIELD(kBlockUnits, gUnits, unit_s, airDefence),
      QV_FIELD(kBlockUnits, gUnits, unit_s, airBaseValues),
      QV_FIELD(kBlockUnits, gUnits, unit_s, comPrep),
      QV_FIELD(kBlockUnits, gUnits, unit_s, theaterBox),
      QV_FIELD(kBlockUnits, gUnits, unit_s, withTurn),
      QV_FIELD(kBlockUnits, gUnits, unit_s, withDest),
      QV_FIELD(kBlockUnits, gUnits, unit_s, seaTransport),
      QV_FIELD(kBlockUnits, gUnits, unit_s, curStrat),
      QV_FIELD(kBlockUnits, gUnits, unit_s, loaded),
      QV_FIELD(kBlockUnits, gUnits, unit_s, role),
      QV_FIELD(kBlockUnits, gUnits, unit_s, frozen),
      QV_FIELD(kBlockUnits, gUnits, unit_s, withdraw),
      QV_FIELD(kBlockUnits, gUnits, unit_s, inSupply),
      QV_FIELD(kBlockUnits, gUnits, unit_s, guards),
      QV_FIELD(kBlockUnits, gUnits, unit_s, dam),
      QV_FIELD(kBlockUnits, gUnits, unit_s, detect),
      QV_FIELD(kBlockUnits, gUnits, unit_s, maxDetect),
      QV_FIELD(kBlockUnits, gUnits, unit_s, routed),
      QV_FIELD(kBlockUnits, gUnits, unit_s, maxTOE),
      QV_FIELD(kBlockUnits, gUnits, unit_s, corpsGds),
      QV_FIELD(kBlockUnits, gUnits, unit_s, divGds),
      QV_FIELD(kBlockUnits, gUnits, unit_s, airSupplyRg),
      QV_FIELD(kBlockUnits, gUnits, unit_s, amphibPrep),
      QV_FIELD(kBlockUnits, gUnits, unit_s, amphibOrders),
      QV_FIELD(kBlockUnits, gUnits, unit_s, stackTop),
      QV_FIELD(kBlockUnits, gUnits, unit_s, priority),
      QV_FIELD(kBlockUnits, gUnits, unit_s, airTaskDetail),
      QV_FIELD(kBlockUnits, gUnits, unit_s, paraPrep),
      QV_FIELD(kBlockUnits, gUnits, unit_s, unitArrived),
      QV_FIELD(kBlockUnits, gUnits, unit_s, airBaseStatus),
      QV_FIELD(kBlockUnits, gUnits, unit_s, renameCondition),
      QV_FIELD(kBlockUnits, gUnits, unit_s, transferFromBox),
      QV_FIELD(kBlockUnits, gUnits, unit_s, transferToBox),
      QV_FIELD(kBlockUnits, gUnits, unit_s, airTransferDelay),
      QV_FIELD(kBlockUnits, gUnits, unit_s, hidden),
      QV_FIELD(kBlockUnits, gUnits, unit_s, fighting),
      QV_FIELD(kBlockUnits, gUnits, unit_s, wasStatic),
      QV_FIELD(kBlockUnits, gUnits, unit_s, buildUp),
      QV_FIELD(kBlockUnits, gUnits, unit_s, reserve),
      QV_FIELD(kBlockUnits, gUnits, unit_s, airHq),
      QV_FIELD(kBlockUnits, gUnits, unit_s, garrison),
      QV_FIELD(kBlockUnits, gUnits, unit_s, hqChange),
      QV_FIELD(kBlockUnits, gUnits, unit_s, autoAvSupport),
      QV_FIELD(kBlockUnits, gUnits, unit_s, jump),
      QV_FIELD(kBlockUnits, gUnits, unit_s, thBoxLock),
      QV_FIELD(kBlockUnits, gUnits, unit_s, noUnitRebuild),
      // airGroup_s
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, name),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, player),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, type),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, airType),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, leader),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, prim),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, subNum),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, base),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, startBase),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, mission),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, secMission),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, target),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, passenger),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, transferTo),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, airTask),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, subTo),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, subId),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, maxRg),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, trainedAs),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, morale),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, exp),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, tactic),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, moved),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, patX),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, patY),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, landing),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, flying),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, takeoff),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, assigned),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, ready),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, fueling),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, maint),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, reserve),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, moving),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, damaged),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, total),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, altTarget),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, depart0),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, depart1),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, nat),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, delay),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, replaceDelay),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, detachment),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, detachedFrom),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, navDev),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, radarDev),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, kills),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, changed),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, pilotNum),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, nowReady),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, nowDamaged),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, nowReserve),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, nightFly),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, guards),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, withdraw),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, aKills),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, upgradeAllow),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, upgradeDone),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, traveled),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, fatigue),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, replaceMode),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, navalTrain),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, navalOnly),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, airHQ),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, traveledDay),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, curWS),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, hqChange),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, missionPct),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, trainPct),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, noFlyMission),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, noFlyEscort),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, restPct),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, transientState),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, turnMileage),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, groupArrived),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, toTravel),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, airSym),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, infoLink),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, theaterBox),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, withTurn),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, withDest),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, renameGroup),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, renameValid),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, thBoxLock),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, airDivIndex),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, transferFromBox),
      QV_FIELD(kBlockAirGroups, gAirGroups, airGroup_s, transferToBox),
      // plane_s
      QV_FIELD(kBlockPlanes, gPlanes, plane_s, fuel),
      QV_FIELD(kBlockPlanes, gPlanes, plane_s, flightTime),
      QV_FIELD(kBlockPlanes, gPlanes, plane_s, pilot),
      QV_FIELD(kBlockPlanes, gPlanes, plane_s, altitude),
      QV_FIELD(kBlockPlanes, gPlanes, plane_s, aircraft),
      QV_FIELD(kBlockPlanes, gPlanes, plane_s, pilotLink),
      QV_FIELD(kBlockPlanes, gPlanes, plane_s, group),
      QV_FIELD(kBlockPlanes, gPlanes, plane_s, state),
      QV_FIELD(kBlockPlanes, gPlanes, plane_s, damage),
      QV_FIELD(kBlockPlanes, gPlanes, plane_s, performanceLoss),
      // pilot_s
      QV_FIELD(kBlockPilots, gPilots, pilot_s, name),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, plane),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, group),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, expAccum),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, fatAccum),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, kills),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, missions),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, player),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, rank),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, exp),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, fatigue),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, status),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, wound),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, delay),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, leader),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, nat),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, aKills),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, pltType),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, nightT),
      QV_FIELD(kBlockPilots, gPilots, pilot_s, historical),
      // game_s
      QV_FIELD(kBlockGameRecord, gGame, game_s, options),
      QV_FIELD(kBlockGameRecord, gGame, game_s, side),
      QV_FIELD(kBlockGameRecord, gGame, game_s, gameState),
      QV_FIELD(kBlockGameRecord, gGame, game_s, selectedStack),
      QV_FIELD(kBlockGameRecord, gGame, game_s, battleAttackers),
      QV_FIELD(kBlockGameRecord, gGame, game_s, battleDefenders),
      QV_FIELD(kBlockGameRecord, gGame, game_s, transportStack),
      QV_FIELD(kBlockGameRecord, gGame, game_s, attackSide),
      QV_FIELD(kBlockGameRecord, gGame, game_s, defendSide),
      QV_FIELD(kBlockGameRecord, gGame, game_s, attackKind),
      QV_FIELD(kBlockGameRecord, gGame, game_s, mapMode),
      QV_FIELD(kBlockGameRecord, gGame, game_s, movePath),
      QV_FIELD(kBlockGameRecord, gGame, game_s, movePathCount),
      QV_FIELD(kBlockGameRecord, gGame, game_s, aircraftLosses),
      QV_FIELD(kBlockGameRecord, gGame, game_s, elementLosses),
      QV_FIELD(kBlockGameRecord, gGame, game_s, turn),
      QV_FIELD(kBlockGameRecord, gGame, game_s, day),
      QV_FIELD(kBlockGameRecord, gGame, game_s, month),
      QV_FIELD(kBlockGameRecord, gGame, game_s, year),
      QV_FIELD(kBlockGameRecord, gGame, game_s, seaTransportCapacity),
      QV_FIELD(kBlockGameRecord, gGame, game_s, truckPoolValue),
      QV_FIELD(kBlockGameRecord, gGame, game_s, airParameters),
      QV_FIELD(kBlockGameRecord, gGame, game_s, pbemGame),
      QV_FIELD(kBlockGameRecord, gGame, game_s, computerTurnActive),
      QV_FIELD(kBlockGameRecord, gGame, game_s, computerMoving),
      QV_FIELD(kBlockGameRecord, gGame, game_s, unitStatus),
      QV_FIELD(kBlockGameRecord, gGame, game_s, displayOverride),
      QV_FIELD(kBlockGameRecord, gGame, game_s, damagedElementLedger),
      QV_FIELD(kBlockGameRecord, gGame, game_s, menLosses),
      QV_FIELD(kBlockGameRecord, gGame, game_s, mapLimits),
      QV_FIELD(kBlockGameRecord, gGame, game_s, lastTurn),
      QV_FIELD(kBlockGameRecord, gGame, game_s, objectiveCity),
      QV_FIELD(kBlockGameRecord, gGame, game_s, objectiveVpPerTurn),
      QV_FIELD(kBlockGameRecord, gGame, game_s, objectiveEndBonus),
      QV_FIELD(kBlockGameRecord, gGame, game_s, objectiveVpEarned),
      QV_FIELD(kBlockGameRecord, gGame, game_s, nationSurrendered),
      QV_FIELD(kBlockGameRecord, gGame, game_s, zoneWeather),
      QV_FIELD(kBlockGameRecord, gGame, game_s, logisticsRunning),
      QV_FIELD(kBlockGameRecord, gGame, game_s, victoryConditionType),
      QV_FIELD(kBlockGameRecord, gGame, game_s, historicalFrontValues),
      QV_FIELD(kBlockGameRecord, gGame, game_s, populationEvacuated),
      QV_FIELD(kBlockGameRecord, gGame, game_s, populationLost),
      QV_FIELD(kBlockGameRecord, gGame, game_s, endVideoPlayed),
      QV_FIELD(kBlockGameRecord, gGame, game_s, recordedScriptState),
      QV_FIELD(kBlockGameRecord, gGame, game_s, transportShipsAway),
      QV_FIELD(kBlockGameRecord, gGame, game_s, cargoShipsAway),
      QV_FIELD(kBlockGameRecord, gGame, game_s, startPreparation),
      QV_FIELD(kBlockGameRecord, gGame, game_s, frontCondition),
      QV_FIELD(kBlockGameRecord, gGame, game_s, frontLine),
      QV_FIELD(kBlockGameRecord, gGame, game_s, frontStrain),
      QV_FIELD(kBlockGameRecord, gGame, game_s, damagedTransportShips),
      QV_FIELD(kBlockGameRecord, gGame, game_s, damagedCargoShips),
      QV_FIELD(kBlockGameRecord, gGame, game_s, expansion),
      QV_FIELD(kBlockGameRecord, gGame, game_s, garrisonsLifted),
      QV_FIELD(kBlockGameRecord, gGame, game_s, assaultHqs),
      QV_FIELD(kBlockGameRecord, gGame, game_s, scenarioName),
      QV_FIELD(kBlockGameRecord, gGame, game_s, scenarioAiId),
      QV_FIELD(kBlockGameRecord, gGame, game_s, startingSide),
      QV_FIELD(kBlockGameRecord, gGame, game_s, ownDatabase),
      QV_FIELD(kBlockGameRecord, gGame, game_s, keepOutlyingCities),
      QV_FIELD(kBlockGameRecord, gGame, game_s, noUnitRebuild),
      QV_FIELD(kBlockGameRecord, gGame, game_s, rebuildDelay),
      QV_FIELD(kBlockGameRecord, gGame, game_s, arriveInOwnNation),
      QV_FIELD(kBlockGameRecord, gGame, game_s, axisExemptFromWithdrawals),
      QV_FIELD(kBlockGameRecord, gGame, game_s, partisanAttacks),
      QV_FIELD(kBlockGameRecord, gGame, game_s, earlyEndSide),
      QV_FIELD(kBlockGameRecord, gGame, game_s, productionUsage),
      QV_FIELD(kBlockGameRecord, gGame, game_s, scalingApplied),
      QV_FIELD(kBlockGameRecord, gGame, game_s, attackTurns),
      QV_FIELD(kBlockGameRecord, gGame, game_s, attackArea),
      QV_FIELD(kBlockGameRecord, gGame, game_s, processFrom),
      QV_FIELD(kBlockGameRecord, gGame, game_s, axisBaseColumn),
      QV_FIELD(kBlockGameRecord, gGame, game_s, passwords),
      QV_FIELD(kBlockGameRecord, gGame, game_s, passwordsSet),
      QV_FIELD(kBlockGameRecord, gGame, game_s, gameResult),
      QV_FIELD(kBlockGameRecord, gGame, game_s, gameEndDate),
      QV_FIELD(kBlockGameRecord, gGame, game_s, onlineGame),
      QV_FIELD(kBlockGameRecord, gGame, game_s, gameOver),
      QV_FIELD(kBlockGameRecord, gGame, game_s, continuousPlay),
      QV_FIELD(kBlockGameRecord, gGame, game_s, airPhaseDone),
      QV_FIELD(kBlockGameRecord, gGame, game_s, quietMove),
      QV_FIELD(kBlockGameRecord, gGame, game_s, newLocationsThisTurn),
      QV_FIELD(kBlockGameRecord, gGame, game_s, movingUnit),
      QV_FIELD(kBlockGameRecord, gGame, game_s, lossCause),
      QV_FIELD(kBlockGameRecord, gGame, game_s, adminPoints),
      QV_FIELD(kBlockGameRecord, gGame, game_s, adminRate),
      QV_FIELD(kBlockGameRecord, gGame, game_s, depotAssistRuns),
      QV_FIELD(kBlockGameRecord, gGame, game_s, airfieldsEstablished),
      QV_FIELD(kBlockGameRecord, gGame, game_s, depotsEstablished),
      QV_FIELD(kBlockGameRecord, gGame, game_s, mulberryCount),
      QV_FIELD(kBlockGameRecord, gGame, game_s, airAssistSide),
      QV_FIELD(kBlockGameRecord, gGame, game_s, startOfTurnWindowSeen),
      QV_FIELD(kBlockGameRecord, gGame, game_s, groundSupport),
      QV_FIELD(kBlockGameRecord, gGame, game_s, rearSource),
      QV_FIELD(kBlockGameRecord, gGame, game_s, lossVpDivisor),
      QV_FIELD(kBlockGameRecord, gGame, game_s, vpWeight),
      QV_FIELD(kBlockGameRecord, gGame, game_s, victoryLevelThresholds),
      QV_FIELD(kBlockGameRecord, gGame, game_s, startingBombingValue),
      QV_FIELD(kBlockGameRecord, gGame, game_s, bombingCategoryWeights),
      QV_FIELD(kBlockGameRecord, gGame, game_s, strategicSwitches),
      QV_FIELD(kBlockGameRecord, gGame, game_s, bombingDefence),
      QV_FIELD(kBlockGameRecord, gGame, game_s, lossesByCause),
      QV_FIELD(kBlockGameRecord, gGame, game_s, otherNationsMenLosses),
      QV_FIELD(kBlockGameRecord, gGame, game_s, axisMenAdjustment),
      QV_FIELD(kBlockGameRecord, gGame, game_s, sovietMenCapturedSinceRecruit),
      QV_FIELD(kBlockGameRecord, gGame, game_s, hiwisRecruited),
      QV_FIELD(kBlockGameRecord, gGame, game_s, hiwiStartingPool),
      QV_FIELD(kBlockGameRecord, gGame, game_s, replacementMenLost),
      QV_FIELD(kBlockGameRecord, gGame, game_s, otherNationsReplacementMenLost),
      QV_FIELD(kBlockGameRecord, gGame, game_s, airCampaignLosses),
      QV_FIELD(kBlockGameRecord, gGame, game_s, planesWrittenOff),
      QV_FIELD(kBlockGameRecord, gGame, game_s, pilotPool),
      QV_FIELD(kBlockGameRecord, gGame, game_s, newPilotsOfTurn),
      QV_FIELD(kBlockGameRecord, gGame, game_s, airParameterFlags),
      QV_FIELD(kBlockGameRecord, gGame, game_s, airLight),
      QV_FIELD(kBlockGameRecord, gGame, game_s, airNight),
      QV_FIELD(kBlockGameRecord, gGame, game_s, collectingAirMissions),
      QV_FIELD(kBlockGameRecord, gGame, game_s, trucksUsed),
      QV_FIELD(kBlockGameRecord, gGame, game_s, trucksLostInFreight),
      QV_FIELD(kBlockGameRecord, gGame, game_s, trucksLostInMovement),
      QV_FIELD(kBlockGameRecord, gGame, game_s, trucksLostInCombat),
      QV_FIELD(kBlockGameRecord, gGame, game_s, trucksCaptured),
      QV_FIELD(kBlockGameRecord, gGame, game_s, truckReserve),
      QV_FIELD(kBlockGameRecord, gGame, game_s, freightUsageTotals),
      QV_FIELD(kBlockGameRecord, gGame, game_s, factorySupplyDrawn),
      QV_FIELD(kBlockGameRecord, gGame, game_s, factoryFuelDrawn),
      QV_FIELD(kBlockGameRecord, gGame, game_s, factorySupplyFactor),
      QV_FIELD(kBlockGameRecord, gGame, game_s, fortTonsUsed),
      QV_FIELD(kBlockGameRecord, gGame, game_s, reportedProduction),
      QV_FIELD(kBlockGameRecord, gGame, game_s, turnSummary),
      QV_FIELD(kBlockGameRecord, gGame, game_s, transportCapacities),
      QV_FIELD(kBlockGameRecord, gGame, game_s, frontHq),
      QV_FIELD(kBlockGameRecord, gGame, game_s, frontContactHex),
      QV_FIELD(kBlockGameRecord, gGame, game_s, frontContactPoint),
      QV_FIELD(kBlockGameRecord, gGame, game_s, frontStopHex),
      QV_FIELD(kBlockGameRecord, gGame, game_s, aiObjectives),
      QV_FIELD(kBlockGameRecord, gGame, game_s, landingOps),
      QV_FIELD(kBlockGameRecord, gGame, game_s, aiLineX),
      QV_FIELD(kBlockGameRecord, gGame, game_s, aiLineY),
      QV_FIELD(kBlockGameRecord, gGame, game_s, aiFrontPointCounters),
      QV_FIELD(kBlockGameRecord, gGame, game_s, aiProgressStep),
      QV_FIELD(kBlockGameRecord, gGame, game_s, highlightedAirGroup),
      QV_FIELD(kBlockGameRecord, gGame, game_s, airGroupHighlighted),
      QV_FIELD(kBlockGameRecord, gGame, game_s, aiPlans),
      QV_FIELD(kBlockGameRecord, gGame, game_s, showDirectiveResults),
      QV_FIELD(kBlockGameRecord, gGame, game_s, battleSiteFilter),
      QV_FIELD(kBlockGameRecord, gGame, game_s, destroyedUnitsExpanded),
      QV_FIELD(kBlockGameRecord, gGame, game_s, factoryMove),
      QV_FIELD(kBlockGameRecord, gGame, game_s, logisticsSelection),
      QV_FIELD(kBlockGameRecord, gGame, game_s, mapZoom),
      QV_FIELD(kBlockGameRecord, gGame, game_s, hideMapLimitsFrame),
      QV_FIELD(kBlockGameRecord, gGame, game_s, theaterBoxScreenOpen),
      QV_FIELD(kBlockGameRecord, gGame, game_s, finalCheckDone),
      // hexControl_s
      QV_FIELD(kBlockHexControl, gHexControl, hexControl_s, owner),
      QV_FIELD(kBlockHexControl, gHexControl, hexControl_s, zocBits),
      QV_FIELD(kBlockHexControl, gHexControl, hexControl_s, controller),
      QV_FIELD(kBlockHexControl, gHexControl, hexControl_s, fortPoints),
      QV_FIELD(kBlockHexControl, gHexControl, hexControl_s, airValues),
      // dunit_s
      QV_FIELD(kBlockDestroyedUnits, gDunits, dunit_s, name),
      QV_FIELD(kBlockDestroyedUnits, gDunits, dunit_s, x),
      QV_FIELD(kBlockDestroyedUnits, gDunits, dunit_s, y),
      QV_FIELD(kBlockDestroyedUnits, gDunits, dunit_s, unit),
      QV_FIELD(kBlockDestroyedUnits, gDunits, dunit_s, type),
      QV_FIELD(kBlockDestroyedUnits, gDunits, dunit_s, nat),
      QV_FIELD(kBlockDestroyedUnits, gDunits, dunit_s, player),
      QV_FIELD(kBlockDestroyedUnits, gDunits, dunit_s, turn),
      QV_FIELD(kBlockDestroyedUnits, gDunits, dunit_s, theaterBox),
      QV_FIELD(kBlockDestroyedUnits, gDunits, dunit_s, reason),
      QV_FIELD(kBlockDestroyedUnits, gDunits, dunit_s, sizeClass),
      // supply_s
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, turnConsumption),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, depotCity),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, depotMp),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, depotRange),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, traceAtShipment),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, depotFreightReceived),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, depotFreightLost),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, depotVehiclesReceived),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, vehiclesFromPool),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, suppliesReceived),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, ammoReceived),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, fuelReceived),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, suppliesConsumed),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, replacementFreight),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, replacementsReceived),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, adminFailures),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, noFreightAt),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, noTrucksAt),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, noFuelAt),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, noSupplyAt),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, noManpowerAt),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, supportInUnit),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, supportRequired),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, adminPenalty),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, vehicleAttrition),
      QV_FIELD(kBlockUnitSupply, gUnitSupply, supply_s, vehiclesUsed),
      // amphibOrder_s
      QV_FIELD(kBlockAmphibiousOrders, gAmphibTargets, amphibOrder_s, taskForce),
      QV_FIELD(kBlockAmphibiousOrders, gAmphibTargets, amphibOrder_s, landingUnits),
      QV_FIELD(kBlockAmphibiousOrders, gAmphibTargets, amphibOrder_s, x),
      QV_FIELD(kBlockAmphibiousOrders, gAmphibTargets, amphibOrder_s, y),
      QV_FIELD(kBlockAmphibiousOrders, gAmphibTargets, amphibOrder_s, sourceX),
      QV_FIELD(kBlockAmphibiousOrders, gAmphibTargets, amphibOrder_s, sourceY),
      QV_FIELD(kBlockAmphibiousOrders, gAmphibTargets, amphibOrder_s, pathAttrition),
      // airType_s
      QV_FIELD(kBlockAirProfiles, gAirTypes, airType_s, name),
      QV_FIELD(kBlockAirProfiles, gAirTypes, airType_s, groupNames),
      QV_FIELD(kBlockAirProfiles, gAirTypes, airType_s, toeSize),
      QV_FIELD(kBlockAirProfiles, gAirTypes, airType_s, toeYear),
      QV_FIELD(kBlockAirProfiles, gAirTypes, airType_s, toeMonth),
      // weather_s
      QV_FIELD(kBlockWeather, gWeather, weather_s, fronts),
      QV_FIELD(kBlockWeather, gWeather, weather_s, savedFronts),
      QV_FIELD(kBlockWeather, gWeather, weather_s, riverCost),
      QV_FIELD(kBlockWeather, gWeather, weather_s, weatherMoveCost),
      QV_FIELD(kBlockWeather, gWeather, weather_s, weatherEffect),
      QV_FIELD(kBlockWeather, gWeather, weather_s, terrainCost),
      QV_FIELD(kBlockWeather, gWeather, weather_s, lastWeather),
      QV_FIELD(kBlockWeather, gWeather, weather_s, climateWeather),
      QV_FIELD(kBlockWeather, gWeather, weather_s, winterType),
      QV_FIELD(kBlockWeather, gWeather, weather_s, savedFrontsValid),
      // hexArt_s
      QV_FIELD(kBlockHexArt, gHexArt, hexArt_s, coastArtIdx),
      QV_FIELD(kBlockHexArt, gHexArt, hexArt_s, borderArtIdx),
      QV_FIELD(kBlockHexArt, gHexArt, hexArt_s, railArtIdx),
      QV_FIELD(kBlockHexArt, gHexArt, hexArt_s, riverArtIdx),
      QV_FIELD(kBlockHexArt, gHexArt, hexArt_s, townArtIdx),
      QV_FIELD(kBlockHexArt, gHexArt, hexArt_s, baseCurArtIdx),
      QV_FIELD(kBlockHexArt, gHexArt, hexArt_s, terrCurArtIdx),
      QV_FIELD(kBlockHexArt, gHexArt, hexArt_s, customArtIdx),
      QV_FIELD(kBlockHexArt, gHexArt, hexArt_s, dblRailArtIdx),
      QV_FIELD(kBlockHexArt, gHexArt, hexArt_s, roadArtIdx),
      // mapTextProfile_s
      QV_FIELD(kBlockMapTextProfiles, gMapTextProfiles, mapTextProfile_s, id),
      QV_FIELD(kBlockMapTextProfiles, gMapTextProfiles, mapTextProfile_s, name),
      QV_FIELD(kBlockMapTextProfiles, gMapTextProfiles, mapTextProfile_s, font),
      QV_FIELD(kBlockMapTextProfiles, gMapTextProfiles, mapTextProfile_s, color),
      QV_FIELD(kBlockMapTextProfiles, gMapTextProfiles, mapTextProfile_s, outlineColor),
      // supplyCity_s
      QV_FIELD(kBlockCitySupply, gCitySupply, supplyCity_s, ledger),
      QV_FIELD(kBlockCitySupply, gCitySupply, supplyCity_s, linkId),
      QV_FIELD(kBlockCitySupply, gCitySupply, supplyCity_s, linkAmount),
      QV_FIELD(kBlockCitySupply, gCitySupply, supplyCity_s, unitTrucksLent),
      QV_FIELD(kBlockCitySupply, gCitySupply, supplyCity_s, linkBySea),
      QV_FIELD(kBlockCitySupply, gCitySupply, supplyCity_s, network),
      // shipClass_s
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, name),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, id),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, type),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, nat),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, year),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, month),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, maxSpeed),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, cruSpeed),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, mvr),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, durab),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, endurance),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, fuel),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, capacity),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, deckArmor),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, beltArmor),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, towerArmor),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, upgrade),
      QV_FIELD(kBlockShipClasses, gShipClasses, shipClass_s, wpn),
      // pilotName_s
      QV_FIELD(kBlockPilotNames, gPilotNames, pilotName_s, name),
      QV_FIELD(kBlockPilotNames, gPilotNames, pilotName_s, nat),
      QV_FIELD(kBlockPilotNames, gPilotNames, pilotName_s, used),
      // scriptRow_s
      QV_FIELD(kBlockAiScripts, gAiScripts, scriptRow_s, side),
      QV_FIELD(kBlockAiScripts, gAiScripts, scriptRow_s, turn),
      QV_FIELD(kBlockAiScripts, gAiScripts, scriptRow_s, fromX),
      QV_FIELD(kBlockAiScripts, gAiScripts, scriptRow_s, fromY),
      QV_FIELD(kBlockAiScripts, gAiScripts, scriptRow_s, toX),
      QV_FIELD(kBlockAiScripts, gAiScripts, scriptRow_s, toY),
      QV_FIELD(kBlockAiScripts, gAiScripts, scriptRow_s, unit),
      QV_FIELD(kBlockAiScripts, gAiScripts, scriptRow_s, type),
      // recordedOrder_s
      QV_FIELD(kBlockRecordedScript, gRecordedScript, recordedOrder_s, kind),
      QV_FIELD(kBlockRecordedScript, gRecordedScript, recordedOrder_s, x),
      QV_FIELD(kBlockRecordedScript, gRecordedScript, recordedOrder_s, y),
      QV_FIELD(kBlockRecordedScript, gRecordedScript, recordedOrder_s, units),
      // the items of arrays of records
      QV_ITEM_FIELD(kBlockUnits, gUnits, unit_s, sqd, elementSlot_s, num),
      QV_ITEM_FIELD(kBlockUnits, gUnits, unit_s, sqd, elementSlot_s, dis),
      QV_ITEM_FIELD(kBlockUnits, gUnits, unit_s, sqd, elementSlot_s, dam),
      QV_ITEM_FIELD(kBlockUnits, gUnits, unit_s, sqd, elementSlot_s, fat),
      QV_ITEM_FIELD(kBlockUnits, gUnits, unit_s, sqd, elementSlot_s, fired),
      QV_ITEM_FIELD(kBlockUnits, gUnits, unit_s, sqd, elementSlot_s, exp),
      QV_ITEM_FIELD(kBlockUnits, gUnits, unit_s, sqd, elementSlot_s, expAccum),
  };
  // Returned by reference, since a copy would die in the caller while the cases still point to its
  // elements.
  return fields;
}
#pragma GCC diagnostic pop

// A field is filled with one of these throughout, so its value does not depend on byte order. In a
// signed two-byte field they read as -1, 32639 (0x7F7F), -32640 (0x8080) and 16705 (0x4141). The
// position counts too: MakeCases loads the bytes at even positions as a save and those at odd
// positions as a scenario start, so reordering them changes which set-up each value meets.
constexpr std::uint8_t kHostileBytes[] = {0xFF, 0x7F, 0x80, 0x41};

// What the command line asks for. main fills it once and the rest takes it as const; the pointer
// and the views in it refer to argv, which lasts as long as the process.
struct Options {
  // Game turns to play after the set-up, for both sides. With 0 a case ends once the set-up has
  // returned.
  int turns = 0;
  // Upper limit of child processes at one time. It has to be at least 1: RunAll waits for a child
  // while the number running is not below this limit, and with 0 it would wait before the first
  // one exists. It has no effect with --serial or --save.
  int jobs = 3;
  int runs = 8;  // random cases per block
  // Cases run one after another in this process, without fork, log files or the time limit, so a
  // debugger stays with the code that stops.
  bool serial = false;
  // Name for the saved game, or null when cases are to be run. When it is set, RunAll writes a
  // single file and runs nothing.
  const char* save = nullptr;
  std::vector<std::string_view> filters;  // none: all cases
};

// One test: a name, the kind of set-up and a way to spoil the scenario. There are two ways. edit
// works on the raw bytes of the container, while change works on the records in the game's globals
// after a normal read. CaseContainer calls edit in either case, so it must hold something callable
// even when change does the work.
struct Case {
  // Shown in the output and searched by the filters. It also tells how to repeat a case, since a
  // field case is fixed by its field and byte and a random one by its block and run number.
  std::string name;
  // Passed on to SetupAfterLoad: true sets the game up as a new scenario, false as a saved game.
  // SaveCase does not look at it, because it stops before the set-up.
  bool startsScenario;
  // Changes the container's bytes; the child process's copy only.
  std::function<void(ScenarioContainer&)> edit;
  // Or changes the records read from it, before they are written into the container again.
  void (*change)() = nullptr;
};

// Finds a block by its number with a linear search; the first match counts. The result is a view,
// so writing through it changes the container itself, and it is good for as long as the container
// keeps its buffer.
std::span<std::uint8_t> BlockData(ScenarioContainer& container, int number) {
  for (const ScenarioBlock& block : container.blocks) {
    // The view can be written to although the block is reached through a const reference, because
    // the const covers the view and not the bytes it points to.
    if (block.number == number) return block.data;
  }
  // An empty view stands for a block that is not there. Both users take it without a special case:
  // FillField's loop does not start, and PutRuns picks runs of length 0.
  return {};
}

// Spoils one field in every fourth record and leaves the records between them alone, so damaged
// records meet ordinary ones. Take 10 records of 100 bytes and a two-byte field at offset 20:
// record goes through 20, 420 and 820, and the bytes written are at 120, 520 and 920, in records
// 1, 5 and 9.
void FillField(ScenarioContainer& container, const Field& field, std::uint8_t byte) {
  const std::span<std::uint8_t> data = BlockData(container, field.block);
  // The condition tests the place in records 0, 4, 8 and so on, while the write in a table goes
  // one record further on. It thus ends the loop but does not prove that the write fits; the test
  // before memset does that. Adding the field's size before comparing avoids a subtraction that
  // would wrap for a block smaller than the field.
  for (std::size_t record = field.first; record + field.size <= data.size(); record += 4 * field.stride) {
    // Record 0 of the one-record blocks, then records 1, 5, 9... of the tables.
    const std::size_t at = data.size() / field.stride > 1 ? record + field.stride : record;
    // Runs once for a plain field. For unit_s.sqd[].num it visits that member in each slot of the
    // unit's sqd array, so all slots of the record become hostile together.
    for (int item = 0; item < field.repeat; ++item) {
      // item is an int and repeatStride a size_t, so the product is computed unsigned. That is
      // fine as item starts at 0 and counts up.
      const std::size_t offset = at + item * field.repeatStride;
      // Needed where the shift by one record passes the end. With 9 records of 100 bytes and a
      // field at offset 20, the third round gives 920 in a block of 900 bytes and is skipped, so
      // records 1 and 5 alone are changed.
      if (offset + field.size <= data.size()) std::memset(data.data() + offset, byte, field.size);
    }
  }
}

// Overwrites 1 to 40 stretches of 1 to 64 bytes, with no regard to where fields begin or end. Runs
// may overlap, and a later one then replaces part of an earlier one. An empty block is left as it
// is: the length becomes 0, the offset is taken modulo 1, and nothing is written.
void PutRuns(std::span<std::uint8_t> data, std::uint32_t seed) {
  // The C++ standard fixes the numbers that mt19937 yields for a seed. As they are reduced with %
  // here and not by a library distribution, whose method may differ, the same seed and block size
  // spoil the same bytes with any standard library. Adding, dropping or reordering a draw below
  // changes what every random case does.
  std::mt19937 random(seed);
  const int runs = 1 + static_cast<int>(random() % 40);
  for (int run = 0; run < runs; ++run) {
    // Limited to the block, so that the subtraction in the next line cannot wrap. A block of 10
    // bytes for which 64 is drawn gets a run of 10.
    const std::size_t length = std::min<std::size_t>(data.size(), 1 + random() % 64);
    // The + 1 lets a run end on the last byte and keeps the divisor above zero when the run fills
    // the block. For 100 bytes and a length of 64 the offset is 0 to 36, and 36 + 64 is just 100.
    const std::size_t offset = random() % (data.size() - length + 1);
    // Drawn even when the run turns out to be noise and does not use it, so the number of draws
    // before the contents is the same for both kinds of run.
    const std::uint8_t byte = kHostileBytes[random() % std::size(kHostileBytes)];
    // About one run in four gets random bytes in place of one repeated value. Such a run takes a
    // further draw for each byte, which moves all later runs of the case along in the random
    // sequence.
    const bool noise = random() % 4 == 0;
    for (std::size_t i = 0; i < length; ++i) {
      data[offset + i] = noise ? static_cast<std::uint8_t>(random()) : byte;
    }
  }
}

// Lists the field cases first, then the linked ones, then the random runs, and drops what the
// filters do not want. The order matters for --save, which takes the first case left. Nothing is
// applied to the container here; the cases just carry the functions that will do it, which keeps
// the list cheap to copy into the children.
std::vector<Case> MakeCases(const Options& options) {
  std::vector<Case> cases;
  for (const Field& field : Fields()) {
    // Goes by index and not by value because the index also decides the kind of set-up below.
    for (int pattern = 0; pattern < std::ssize(kHostileBytes); ++pattern) {
      const std::uint8_t byte = kHostileBytes[pattern];
      char name[160];
      // Two hex digits, as in "unit_s.hhq = 7F", so a filter can ask for one value of one field. A
      // name longer than the buffer would be cut short, not written past its end.
      std::snprintf(name, sizeof name, "%s = %02X", field.name, byte);
      // Odd patterns start a scenario, so a field is tried with FF and 80 as a save and with 7F
      // and 41 as a scenario start, not with each value in both ways. The field is captured by
      // reference, which holds because Fields() keeps its vector for good; the byte is a local of
      // this loop and has to be captured by value.
      cases.push_back({name, pattern % 2 == 1, [&field, byte](ScenarioContainer& c) { FillField(c, field, byte); }});
    }
  }
  // These cases set several values that fit their ranges one by one but contradict each other.
  // They work on records, not on byte offsets, so they come with a change function.
  for (const LinkCase& link : LinkCases()) {
    // Unlike the field cases, a linked case runs with both kinds of set-up. The ending of the name
    // keeps the two apart, so the filter ", save" picks the ones loaded as a save.
    for (const bool startsScenario : {false, true}) {
      // The edit does nothing but must be there: CaseContainer calls it without asking, and
      // calling an empty std::function throws.
      cases.push_back({std::string(link.name) + (startsScenario ? ", scenario" : ", save"), startsScenario,
                       [](ScenarioContainer&) {}, link.change});
    }
  }
  // Goes by the blocks found in the loaded container and not by those named in Fields(), so blocks
  // without any listed field get random cases too.
  for (const ScenarioBlock& block : LoadScenarioContainer().blocks) {
    // With the default of 8, block 55 gives "runs 55/0" to "runs 55/7". A value of 0 or less
    // leaves the random cases out.
    for (int run = 0; run < options.runs; ++run) {
      char name[64];
      // The slash after the block number lets a filter name a block exactly: "runs 5/" does not
      // match "runs 55/0", while "runs 5" does.
      std::snprintf(name, sizeof name, "runs %d/%d", block.number, run);
      // A copy of the number, so that the edit does not hold on to the block of this loop.
      const int number = block.number;
      // Made from block and run alone, so a case keeps its bytes whatever filters or --jobs are
      // given. Run 3 of block 55 has the seed 55003, and raising --runs adds cases without
      // changing the earlier ones.
      const std::uint32_t seed = static_cast<std::uint32_t>(number * 1000 + run);
      // Here the run number picks the set-up: even runs load as a save, odd ones start a scenario.
      // The block is looked up again when the edit runs, so the bytes changed are those of the
      // container handed in.
      cases.push_back(
          {name, run % 2 == 1, [number, seed](ScenarioContainer& c) { PutRuns(BlockData(c, number), seed); }});
    }
  }
  // Keeps a case when at least one filter occurs in its name; without filters all stay. The match
  // is a plain search, sensitive to case and not tied to the start of the name, so "unit_s.name"
  // also keeps the cases of "dunit_s.name". The remaining cases keep their order.
  std::erase_if(cases, [&](const Case& c) {
    return !options.filters.empty() && std::ranges::none_of(options.filters, [&](std::string_view filter) {
      return c.name.find(filter) != std::string::npos;
    });
  });
  return cases;
}

// The container with the records as the case changed them.
std::vector<std::uint8_t> ChangedRecords(const ScenarioContainer& container, void (*change)()) {
  // The read below fills the game's globals, so they are cleared first; otherwise something left
  // by an earlier case in this process could end up in the container that is written out.
  ClearGameData();
  // An empty vector tells that the unchanged container could not be read. The callers do not test
  // for it and hand it to their own ReadGameContainer call, whose answer then decides the case.
  if (!ReadGameContainer(container.bytes)) return {};
  // Takes no argument because it works on the globals that were just filled. It must not be null;
  // CaseContainer comes here only for cases that have one.
  change();
  // Going back through the container's own writer gives a file that is well formed around the
  // wrong values, so the case tests what the game does with the records and not how the reader
  // takes a broken container.
  return WriteGameContainer();
}

// The scenario's container as the case has it.
std::vector<std::uint8_t> CaseContainer(const Case& c) {
  // A reference to the loaded container, so the edit below changes it for the whole process. A
  // forked child has its own memory and ends after one case; the serial loop in RunAll has to put
  // the bytes back itself.
  ScenarioContainer& container = LoadScenarioContainer();
  // Writes through the blocks' data, and the next line reads the result from bytes. This works
  // because the blocks are views of that buffer, so an edit must change bytes in place and must
  // not resize or replace the vector.
  c.edit(container);
  // Yields a vector of its own in both branches; without a change function it is a copy of the
  // edited bytes. The caller may therefore clear the game's data or restore the container
  // afterwards.
  return c.change ? ChangedRecords(container, c.change) : container.bytes;
}

// What the child does. Answers whether the container was read.
bool RunCase(const Case& c, const Options& options) {
  // Comes before the seed is fixed and the data cleared, because for a linked case it reads a
  // whole game into the globals and would undo both.
  const std::vector<std::uint8_t> bytes = CaseContainer(c);
  // Gives each case the same start for the game's random numbers, so a failure in the set-up or in
  // the turns comes back when that case is run alone with a filter.
  FixRandomSeed(1);
  // Removes the records that CaseContainer may have read for a linked case and, with --serial,
  // those of the case before.
  ClearGameData();
  const std::optional<SaveFileInfo> info = ReadGameContainer(bytes);
  // A refused container is a proper outcome, as the reader may turn hostile bytes away. The child
  // reports it with its own exit code, and it is counted apart from the failures.
  if (!info) return false;
  // Runs the step that follows a load, where the hostile values first meet the game's rules. The
  // bytes came from memory, so a made-up name takes the place of the file's; marker and version
  // are those just read from the container.
  SetupAfterLoad({.startsScenario = c.startsScenario,
                  .name = u"hostile.sav",
                  .productMarker = info->productMarker,
                  .version = info->version});
  // Made after the set-up, so that it starts with the game as loaded and not with cleared records.
  soak::TestPlayer player(1);
  // A turn is played once by each of the two sides, so --turns 3 gives up to six rounds. gameOver
  // is tested before each round and ends the play early; it lies in gGame, which the hostile bytes
  // can also set, and then no round is played at all.
  for (int side = 0; side < 2 * options.turns && !gGame.gameOver; ++side) {
    player.PlayTurn();
    // Ends the turn of the side that just played, so the next round belongs to the other one.
    EndTurnAtOnce();
  }
  // True says that the container was read and that set-up and play came back. Wrong results are
  // not looked for: a failure shows itself by ending the process.
  return true;
}

// A child that has not been waited for yet. RunAll adds an entry after fork and reap removes it
// when the child has ended.
struct Running {
  pid_t pid;
  // Points into the vector of cases in RunAll, which is const and outlives all children, so the
  // address stays good.
  const Case* what;
  // Path of the file that takes the child's output. The parent works it out before the fork, so
  // both processes know it without passing anything between them.
  std::string log;
};

// Reads the whole file and returns its last lines, indented for the failure report. A file that is
// missing or empty gives an empty text, which is what happens when the child ended before it wrote
// anything.
std::string LastLines(const std::string& path, int count) {
  std::ifstream stream(path);
  std::vector<std::string> lines;
  // getline drops the line ends, and a last line without one is still taken, as may happen when a
  // child stops in the middle of its output.
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  std::string text;
  // Compares before subtracting, because the size is unsigned and 2 - 4 would wrap to a huge
  // index. With 10 lines and a count of 4 it starts at index 6; with 2 lines it starts at 0 and
  // returns both.
  for (std::size_t i = lines.size() > static_cast<std::size_t>(count) ? lines.size() - count : 0; i < lines.size();
       ++i) {
    text += "    " + lines[i] + "\n";
  }
  return text;
}

// As read, before the set-up, which the game runs when it loads the file.
int SaveCase(const Case& c, const char* path) {
  // The container is spoilt just as for a run, so loading the saved file in the game repeats the
  // case. The loaded bytes are not restored afterwards, since the program ends after this one
  // case.
  const std::vector<std::uint8_t> bytes = CaseContainer(c);
  ClearGameData();
  // A case whose container is refused cannot be saved this way, because the file is written from
  // the records and not from the bytes. It ends with a failure code and prints nothing.
  if (!ReadGameContainer(bytes)) return EXIT_FAILURE;
  // Set before saving, so that the game's saving code works with the scenario's own game folder.
  SetGameFolder(ScenarioGameFolder());
  // Takes the game's normal way of saving, so the file is one that the game itself would have
  // written for these records.
  const bool saved = SaveGameFile(path);
  std::printf("%s: %s %s\n", c.name.c_str(), saved ? "saved as" : "could not be saved as", path);
  return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Chooses between three ways of working: --save writes one case and returns, --serial runs the
// cases here, and otherwise each case gets a child process, with up to options.jobs at a time. In
// the last way the parent runs no case itself; it starts children, collects their exit status and
// reports.
int RunAll(const Options& options) {
  // Loads the scenario before any fork, so the children inherit it in memory and do not have to
  // load it again.
  LoadScenarioContainer();
  const std::vector<Case> cases = MakeCases(options);
  // Comes before the test for --serial and so wins when both are given. With filters that leave no
  // case there is nothing to save, and the program fails; without filters the first case is
  // "hexData_s.terrain = FF".
  if (options.save) return cases.empty() ? EXIT_FAILURE : SaveCase(cases.front(), options.save);
  if (options.serial) {
    ScenarioContainer& container = LoadScenarioContainer();
    // Taken before the first case, since CaseContainer edits the loaded bytes in place. The parent
    // in the other branch needs no such copy, as its children edit their own memory.
    const std::vector<std::uint8_t> unchanged = container.bytes;
    for (const Case& c : cases) {
      // A case that stops the process ends the whole run here, and the later ones are not tried.
      // The name is printed after the case, so it is the one following the last line shown that
      // stopped.
      std::printf("%s: %s\n", c.name.c_str(), RunCase(c, options) ? "read" : "refused");
      // Copies into the existing buffer, which keeps the address that the blocks' views point to.
      // The length fits because the edits overwrite bytes and do not change the size.
      std::ranges::copy(unchanged, container.bytes.begin());
    }
    // Reached when all cases came back. Refused ones do not change the exit code.
    return EXIT_SUCCESS;
  }
  const char* temp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset; taken as it is, it would put the logs into the root folder,
  // as a slash is added behind it.
  const std::string logFolder = temp != nullptr && *temp != 0 ? temp : "/tmp";
  std::vector<Running> running;
  // Decides the exit code. Refused cases are counted beside it for the summary and do not make the
  // run fail.
  int failed = 0;
  int refused = 0;
  // Waits for one child to end, judges it, prints a report if it failed and frees its place. It is
  // called both to make room for the next case and, at the end, until no child is left.
  const auto reap = [&] {
    int status = 0;
    // Returns with whichever child ends first, so the failures appear in the order in which
    // children finish and not in that of the cases. While all of them are busy the parent sleeps
    // here.
    const pid_t pid = wait(&status);
    const auto done = std::ranges::find(running, pid, &Running::pid);
    // Without an entry there is no case to report and nothing to erase; going on would use the end
    // iterator.
    if (done == running.end()) return;
    // 0 and 3 are the codes that the child sends on purpose, for read and refused. Any other code,
    // such as 2 for a log that could not be opened, and any end by a signal make the case a
    // failure. The exit status means something only after WIFEXITED, hence the order.
    const bool clean = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 3);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) ++refused;
    if (!clean) {
      ++failed;
      // Prints for example "exit 2" or "signal 11", then the end of the child's output. wait is
      // called without asking for stopped children, so one that did not exit was ended by a signal
      // and WTERMSIG applies.
      std::printf("FAILED %s (%s %d)\n%s", done->what->name.c_str(), WIFEXITED(status) ? "exit" : "signal",
                  WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status), LastLines(done->log, 4).c_str());
      // Shows the failure at once in a long run, and leaves the buffer empty before the next fork.
      // A child inherits unwritten text and would put it into its own log with its fflush.
      std::fflush(stdout);
    }
    // Done for failed cases as well, once their last lines are printed. To see more of the output,
    // run the case again with --serial and a filter.
    std::remove(done->log.c_str());
    // Must come last, since erasing makes done invalid and the lines above still use it.
    running.erase(done);
  };
  // Before a case starts, children are collected until fewer than options.jobs are running. With
  // three jobs the fourth case thus waits for the first child to end, whichever that is.
  for (const Case& c : cases) {
    while (std::ssize(running) >= options.jobs) reap();
    // The process number is the parent's, as this runs before the fork, and keeps two runs of the
    // program apart. The index of the case within the vector keeps the children of one run apart,
    // so no two of them share a log.
    const std::string log =
        logFolder + "/quorvane-hostile-" + std::to_string(getpid()) + "-" + std::to_string(&c - cases.data()) + ".txt";
    // The child starts with a copy of the loaded container and of the cases. What it spoils, and
    // what the game does to its globals, ends with it and does not reach the next case.
    const pid_t pid = fork();
    if (pid == 0) {
      // Opened in the child, so the parent holds no descriptors for the logs. O_TRUNC empties a
      // file of that name left by an earlier process, and the mode lets none but the user read it.
      const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      // Sends both streams into the log, so that a sanitizer's report on stderr is kept with the
      // game's own messages. If that cannot be done the child leaves with 2, which reap counts as
      // a failure, as the case was not run.
      if (output < 0 || dup2(output, STDOUT_FILENO) < 0 || dup2(output, STDERR_FILENO) < 0) _exit(2);
      // After 120 seconds SIGALRM ends the child, and the parent reports it as a signal. The limit
      // covers the set-up and all turns together, so a large --turns may need more time than this.
      alarm(120);  // a hang is a failure too
      const bool read = RunCase(c, options);
      // _exit does not write out the buffers of stdio, so without this line the output still
      // waiting in them would be missing from the log.
      std::fflush(nullptr);
      // Leaves without running exit handlers and destructors of static objects, which belong to
      // the parent's end of life and not to that of its copies. The codes must agree with those
      // that reap accepts.
      _exit(read ? 0 : 3);
    }
    // Reached by the parent alone, as the child has left in the block above. reap finds the entry
    // by its pid.
    running.push_back({pid, &c, log});
  }
  while (!running.empty()) reap();
  // The rest is what remains after both counts: of 100 cases with 2 failed and 5 refused, 93 were
  // read. Children still running are waited for before this, so the counts are complete.
  std::printf("%zu cases: %d failed, %d refused, the rest read and set up cleanly\n", cases.size(), failed, refused);
  // Only failures count, so a run whose filters match nothing, or in which containers were
  // refused, still succeeds.
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace qv::fuzz

// Reads options and filters in any order; an option that is given twice keeps its last value.
// Nothing is loaded until all words have been read.
int main(int argc, char** argv) {
  qv::fuzz::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    // Takes the word after the option and moves i on, so that the loop does not see it again as a
    // filter. In "--turns 3 unit_s" the 3 is used up here and unit_s becomes a filter. At the end
    // of the line it gives 0, and atoi also gives 0 for a word that is no number, which is used up
    // all the same.
    const auto number = [&] { return i + 1 < argc ? std::atoi(argv[++i]) : 0; };
    if (word == "--turns") {
      options.turns = number();
    } else if (word == "--jobs") {
      // Keeps at least one job, so that "--jobs 0" or a missing number means one child at a time
      // and not a wait for children that do not exist.
      options.jobs = std::max(1, number());
    } else if (word == "--runs") {
      options.runs = number();
    } else if (word == "--save" && i + 1 < argc) {
      // The condition above asks for a following word, so the pointer is never taken from beyond
      // the arguments. It stays valid because argv lasts until the process ends.
      options.save = argv[++i];
    } else if (word == "--serial") {
      options.serial = true;
    } else {
      // Each word that no branch above takes becomes a filter. Several filters widen the choice: a
      // case needs to match one of them, not all.
      options.filters.push_back(word);
    }
  }
  return qv::fuzz::RunAll(options);
}

/*
 * Defines the fixed list that ties each database file to its flag, title, block numbers, file name
 * and category. The rows follow the order of the flag bits, so row i carries 2 << i: Cities, row
 * 14, has 0x8000.
 */
#include "game/data/data_files.h"

namespace qv {
namespace {

using enum DataFileCategory;

// Gives each list of block numbers a static array of its own, which the span in a row can point to
// for the whole run. kBlocks<7, 35> is an array of two ints.
template <int... Ids>
constexpr int kBlocks[sizeof...(Ids)] = {Ids...};

}  // namespace

// Set up at compile time, so the list is ready before any dynamic initializer runs. Status,
// isSigned and modified keep their defaults.
constinit Table<DataFileEntry_c, kDataFileCount> gDataFiles = {{
    {{kDataDevices, u"Devices", kBlocks<2>, u"q_device.dat", Database}},
    {{kDataAircraft, u"Aircraft", kBlocks<3>, u"q_ac.dat", Database}},
    {{kDataGroundElements, u"Ground Elements", kBlocks<4>, u"q_ground.dat", Database}},
    {{kDataToe, u"TOE(OB)", kBlocks<5>, u"q_ob.dat", Database}},
    {{kDataLeaders, u"Leaders", kBlocks<6>, u"q_leader.dat", Database}},
    {{kDataTypes, u"Ground/Aircraft Types", kBlocks<7, 35>, u"q_gtype.dat", Database}},
    {{kDataNations, u"Nations", kBlocks<8>, u"q_nat.dat", Database}},
    {{kDataPilotNames, u"Pilot Names", kBlocks<48>, u"q_pname.dat", Database}},
    {{kDataMapRegions, u"Map Regions", kBlocks<50>, u"q_mapregion.dat", Database}},
    {{kDataFactories, u"Factories", kBlocks<52>, u"q_factory.dat", Database}},
    {{kDataCityOwners, u"City Owner", kBlocks<54>, u"q_cityOwner.dat", Database}},
    {{kDataHexArt, u"Hex Art", kBlocks<40, 56>, u"q_hexart.dat", Database}},
    {{kDataMapText, u"Map Text", kBlocks<43, 44>, u"q_maptext.dat", Database}},
    {{kDataHexes, u"Hexes", kBlocks<1>, u"q_hex.dat", Map}},
    {{kDataCities, u"Cities", kBlocks<9>, u"q_city.dat", Map}},
    {{kDataWeather, u"Weather", kBlocks<38>, u"q_weather.dat", Map}},
    {{kDataHexControl, u"Hex Control", kBlocks<22>, u"q_control.dat", Situation}},
    {{kDataUnits, u"Units", kBlocks<10>, u"q_unit.dat", Situation}},
    {{kDataAirGroups, u"Groups", kBlocks<11>, u"q_air.dat", Situation}},
    {{kDataGameEvents, u"Game Events", kBlocks<53>, u"q_gameEvent.dat", Situation}},
}};

}  // namespace qv

/*
 * Builds small, known games for tests straight into the global tables that the rules read.
 * ResetTestGame empties those tables and writes a blank scenario, and it runs in the constructor
 * of the GameTest fixture. The builders then take a free slot or append a record, fill it with
 * round figures and return its id, and later builders store that id as a link. So the order of
 * calls matters: a device comes before the element that carries it, a template before its units, a
 * city before its air base and a model before its air groups.
 */
#include "support/game_fixture.h"

#include <algorithm>
#include <string>

#include "engine/hex_grid.h"
#include "game/ai/core/turn_state.h"
#include "game/ai/forces/hq_support.h"
#include "game/ai/front/front_records.h"
#include "game/air/flight.h"
#include "game/air/pilots.h"
#include "game/air/planes.h"
#include "game/data/clear.h"
#include "game/data/data_files.h"
#include "game/data/hex_art.h"
#include "game/data/map_text.h"
#include "game/data/names.h"
#include "game/data/pilot.h"
#include "game/data/scripts.h"
#include "game/data/ship_class.h"
#include "game/data/supply_records.h"
#include "game/data/weather.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_lines.h"
#include "game/rules/lifecycle/unit_creation.h"
#include "game/rules/supply/supply_trace.h"
#include "game/rules/unit/hex_stacks.h"
#include "game/save/random_streams.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/state/selection.h"
#include "game/turn/victory/victory_conditions.h"

namespace qv {
namespace {

constexpr std::uint32_t kSeed = 1941;
// Serves as experience too, for squads, air groups and pilots.
constexpr int kMorale = 70;
constexpr int kStockPounds = 100'000;

// What ClearGameData leaves for the next load to overwrite.
void ClearKeptTables() {
  gAirTypes.clear();
  gAirOrders.clear();
  gHexArt.clear();
  gTileLayerAlpha.clear();
  gMapTextProfiles.clear();
  gCitySupply.clear();
  gShipClasses.clear();
  gPilotNames.clear();
  gRailUsage.clear();
  gRecordedScript.clear();
  // The count is held apart from the script itself, so clearing the one does not reset the other.
  gRecordedScriptCount = 0;
  for (GroundPoolTable* table : {&gGroundBuiltTurn, &gElementReturns}) table->clear();
  for (AircraftPoolTable* table : {&gAircraftBuiltTurn, &gAircraftReturns}) table->clear();
  gReplacementCounts = {};
  gSupplyTrace.clear();
  gTraceSource.clear();
}

void ResetSession() {
  // A static local is set once, on the first call, so it keeps the preferences as they were before
  // the first fixture ran. Later calls copy them back and undo whatever a test changed.
  static const Preferences kFirstPreferences = gPreferences;
  gPreferences = kFirstPreferences;
  gDeveloperMode = gPreLogisticsSave = gCombatMessageDump = gNoRandomLoad = false;
  gGameInProgress = gPlayByEmail = gJustLoaded = gEditorActive = gMessagesSuppressed = gAirAssistRunning = false;
  for (DataFile_s& file : gDataFiles) {
    file.status = DataFileStatus::Ok;
    file.isSigned = file.modified = false;
  }
  gMapActionBusy = 0;
  gFillSettings = {};
  // The one flag here that starts out true.
  gAirBaseAircraftBased = true;
  gSelectedHex = {};
  gMultiHexSelection = false;
  gSelectedUnit = gSelectedCity = gSelectedAirGroup = gSelectedLeader = 0;
}

void StartEmptyScenario() {
  gGame.side = kSideAxis;
  gGame.turn = 50;
  gGame.lastTurn = 250;
  gGame.year = 1942;
  gGame.month = 6;
  gGame.day = 1;
  gGame.expansion = Expansion::ThisGame;
  gGame.mapLimits = {1, 0, kMapColumns, kMapRows};
  for (Side side : kPlayingSides) {
    PlayerOptions& options = gGame.options[side];
    options.logisticsLevel = options.moraleLevel = options.fortBuildLevel = kNormalLevel;
    options.transportLevel = options.adminLevel = kNormalLevel;
    gGame.adminPoints[side] = 100;
  }
}

// The search begins at slot 1, because id 0 stands for "none" throughout the records. With slots 1
// and 2 taken it returns 3. A table with no free slot gives its own size, which is not a valid
// index, so callers rely on there being room.
template <class Records, class IsFree>
int FirstFreeSlot(const Records& table, IsFree isFree) {
  return static_cast<int>(std::find_if(table.begin() + 1, table.end(), isFree) - table.begin());
}

// An empty name is what marks a slot as free. A builder that is given an empty name would
// therefore leave its slot to be handed out again by the next call.
template <class Records>
int FirstUnnamedSlot(const Records& table) {
  return FirstFreeSlot(table, [](const auto& record) { return record.name.empty(); });
}

// Goes column by column. A box whose north-west corner lies beyond the other corner in x or y
// visits nothing.
template <class Visit>
void ForEachHex(Hex northWest, Hex southEast, Visit visit) {
  for (int x = northWest.x; x <= southEast.x; ++x) {
    for (int y = northWest.y; y <= southEast.y; ++y) visit(Hex{x, y});
  }
}

// Tests use only the main nations and the Axis allies.
Side SideOf(NationId nation) { return nation == kNationSovietUnion ? kSideSoviet : kSideAxis; }

// Tries the directions from 0 upwards and stops at the first whose neighbour is nearer to the
// target, so the lowest number wins a tie. The two hexes must differ: from the target itself no
// neighbour is nearer, and the loop would not end.
int DirectionTowards(Hex from, Hex to) {
  int direction = 0;
  while (HexGridDistance(HexNeighbor(from, direction), to) >= HexGridDistance(from, to)) ++direction;
  return direction;
}

// A class other than motorized gets the foot column. The three cost tables order their indexes
// differently: terrain, road, class; then class, condition, road; then zone of control, class,
// crossing.
void SetMoveCosts(int moveClass) {
  struct Cost {
    int code;
    int motorized;
    int foot;
  };
  constexpr Cost kTerrains[] = {{kTerrainWoods, 2, 1},         {kTerrainRough, 4, 2},      {kTerrainSwamp, 6, 2},
                                {kTerrainForest, 8, 4},        {kTerrainMountain, 40, 10}, {kTerrainWater, 255, 255},
                                {kTerrainImpassable, 255, 255}};
  constexpr Cost kConditions[] = {{kGroundLightMud, 2, 1},
                                  {kGroundHeavyMud, 4, 2},
                                  {kGroundLightSnow, 2, 1},
                                  {kGroundSnow, 2, 1},
                                  {kGroundHeavySnow, 2, 1}};
  constexpr Cost kRivers[] = {{kCrossingMinorRiver, 2, 1}, {kCrossingMajorRiver, 4, 2}};
  const auto of = [=](Cost cost) { return moveClass == kMoveClassMotorized ? cost.motorized : cost.foot; };

  for (int road : {kRoadPoor, kRoadAverage, kRoadGood}) {
    // Every terrain gets cost 1 first, and the listed ones are overwritten next. In the reverse
    // order the special costs would be lost.
    for (auto& terrain : gWeather.terrainCost) terrain[road][moveClass] = 1;
    for (Cost cost : kTerrains) gWeather.terrainCost[cost.code][road][moveClass] = of(cost);
    for (Cost cost : kConditions) gWeather.weatherMoveCost[moveClass][cost.code][road] = of(cost);
  }
  for (int inZoc : {0, 1}) {
    // Index 1 means in a zone of control and doubles the cost: a major river costs a motorized
    // unit 4 * (1 + 0) = 4 outside one and 4 * (1 + 1) = 8 inside.
    for (Cost cost : kRivers) gWeather.riverCost[inZoc][moveClass][cost.code].fill(of(cost) * (1 + inZoc));
    // An impassable crossing holds -1 in place of a cost, the same in and out of a zone of
    // control.
    gWeather.riverCost[inZoc][moveClass][kCrossingImpassable].fill(-1);
  }
}

// All three must match, so the two sides' HQ templates, or a corps and an army HQ, stay apart. 0
// means that there is none yet, and AddToe never gives that id to a template.
ToeId FindToe(std::string_view name, NationId nation, int type) {
  for (ToeId id : ToeIds()) {
    if (gObList[id].name == name && gObList[id].nat == nation && gObList[id].type == type) return id;
  }
  return 0;
}

}  // namespace

void ResetTestGame() {
  // The clearing calls come before StartEmptyScenario, so that they cannot wipe what it writes.
  ClearGameData();
  gVictoryConditions = {};
  ClearKeptTables();
  ResetSession();
  StartEmptyScenario();
  // The computer opponent's state as the turn sequence leaves it between turns.
  ResetAITurnState();
  gAIPosture = 0;
  ClearFrontPicture();
  gHqSupportTally.clear();
  // Seeding anew for each test keeps its random draws independent of the tests that ran before it.
  FixRandomSeed(kSeed);
  ClearHexPairLines();
}

// The tables in ClearKeptTables are not emptied here; the next ResetTestGame does that.
GameTest::~GameTest() {
  ClearGameData();
  gVictoryConditions = {};
  ResetSession();
}

void GameTest::SetDate(int year, int month, int day) {
  gGame.year = year;
  gGame.month = month;
  gGame.day = day;
}

// Overwrites terrain, nation, sea zone and control, so a later box wins where two overlap. Rivers,
// rails and cities already on the hexes stay. The change is announced once, after the last hex is
// written.
void GameTest::AddLand(Hex northWest, Hex southEast, Side side, int terrain) {
  ForEachHex(northWest, southEast, [&](Hex hex) {
    gHexes[hex].terrain = terrain;
    gHexes[hex].nation = MainNationOf(side);
    gHexes[hex].seaZone = kSeaZoneNone;
    gHexControl[hex].owner = gHexControl[hex].controller = side;
  });
  NoteTerrainChanged();
}

// A hex holds a single trace value with no side attached, so a second call over the same hexes
// replaces the first.
void GameTest::TraceNetwork(Hex northWest, Hex southEast, int value) {
  ForEachHex(northWest, southEast, [&](Hex hex) { gSupplyTrace[hex] = value; });
}

void GameTest::AddSea(Hex northWest, Hex southEast, int seaZone) {
  ForEachHex(northWest, southEast, [&](Hex hex) {
    gHexes[hex].terrain = kTerrainWater;
    gHexes[hex].nation = kNationNone;
    gHexes[hex].seaZone = seaZone;
    // Resets the whole control record, not just owner and controller as AddLand sets them.
    gHexControl[hex] = {};
  });
  NoteTerrainChanged();
}

void GameTest::AddCostTables() {
  SetMoveCosts(kMoveClassMotorized);
  SetMoveCosts(kMoveClassFoot);
}

void GameTest::AddNations() {
  for (NationId id : NationIds()) {
    nation_s& nation = gNations[id];
    nation.name = gNationNames[id];
    for (auto& year : nation.prodMultiplier) year.fill(100);
    for (MoraleTable* table : {&nation.groundMorale, &nation.airMorale, &nation.navalMorale}) {
      for (auto& year : *table) year.fill(kMorale);
    }
  }
}

// Each direction is one bit of the mask, so direction 2 sets the value 4. The bits are or-ed in,
// which keeps the rivers already on the hex's other sides.
void GameTest::AddRiver(Hex hex, int direction, bool major) {
  const auto mask = major ? &hexData_s::majorRiver : &hexData_s::minorRiver;
  gHexes[hex].*mask |= 1 << direction;
  gHexes[HexNeighbor(hex, direction)].*mask |= 1 << OppositeDirection(direction);
}

// Steps one hex at a time and marks each link at both of its ends: a distance of 3 makes 3 links
// and sets 6 bits. Equal ends lay no rail, and the loop test also keeps DirectionTowards from
// being asked about a hex and itself.
void GameTest::AddRail(Hex from, Hex to, Side side) {
  while (from != to) {
    const int direction = DirectionTowards(from, to);
    gHexes[from].rail[side] |= 1 << direction;
    from = HexNeighbor(from, direction);
    gHexes[from].rail[side] |= 1 << OppositeDirection(direction);
  }
}

CityId GameTest::AddCity(std::string_view name, Hex hex, Side side) {
  const CityId id = FirstUnnamedSlot(gCities.cities);
  city_s& city = gCities[id];
  city.name = name;
  city.x = hex.x;
  city.y = hex.y;
  city.player = side;
  city.nat = MainNationOf(side);
  // The count is one past the highest id, as slot 0 is included: city 3 makes it 4. Taking the
  // maximum keeps it from shrinking when a gap lower down is filled.
  gCities.count = std::max(gCities.count, id + 1);
  // The link runs both ways, from the city to its hex by x and y and from the hex to the city by
  // id.
  gHexes[hex].city = id;
  return id;
}

// Only the city record is filled in. Supply reaching the hexes around it has to be set separately,
// with TraceNetwork.
CityId GameTest::AddDepot(std::string_view name, Hex hex, Side side, int kind) {
  const CityId id = AddCity(name, hex, side);
  city_s& city = gCities[id];
  city.depot = kind;
  city.priority = 3;
  city.linkedToMain = 1;
  city.freight = 10'000;
  city.trucks = 1'000;
  city.railValue = 100;
  city.railPoints = 100'000;
  return id;
}

// Product 0 marks a free slot, so the product given must not be 0, and the city needs a slot that
// is still free.
int GameTest::AddFactorySlot(CityId id, int product, int size) {
  city_s& city = gCities[id];
  const int slot = static_cast<int>(std::ranges::find(city.factory, 0) - city.factory.begin());
  city.factory[slot] = product;
  city.fNum[slot] = size;
  return slot;
}

DeviceId GameTest::AddDevice(std::string_view name, int type) {
  const DeviceId id = FirstUnnamedSlot(gDevices);
  device_s& device = gDevices[id];
  device.name = name;
  device.type = type;
  device.rg = 1'000;
  device.rof = 10;
  device.acc = device.effect = device.pen = device.antiArmor = device.antiSoft = device.blast = 50;
  return id;
}

// The weapon must already exist, as its range is read here; 0 leaves the element unarmed.
ElementId GameTest::AddElement(std::string_view name, int elementClass, NationId nation, DeviceId weapon) {
  const ElementId id = FirstUnnamedSlot(gGroundElements);
  ground_s& element = gGroundElements[id];
  element.name = name;
  element.id = id;
  element.type = elementClass;
  element.nat = nation;
  element.year = kFirstWarYear;
  element.month = 1;
  element.last = kLastWarYear;
  element.lastMonth = 12;
  element.men = element.loadCost = element.buildCost = element.speed = element.supplyUse = 10;
  element.size = 1;
  if (elementClass == kMediumTankClass) element.armor = element.sideArmor = element.topArmor = 50;
  if (weapon > 0) {
    element.wpn[0] = weapon;
    element.wpnNum[0] = 1;
    // This is a copy. Changing the device's range afterwards does not change the element's.
    element.range = gDevices[weapon].rg;
  }

  groundType_s& type = gGroundTypes[elementClass];
  // Only the first element of a class sets up the class record, which takes that element's name.
  // Later elements of the class leave it alone, along with anything a test has changed in it.
  if (type.name.empty()) {
    const bool support = elementClass == kClassSupportSquad || elementClass == kClassAirSupport;
    type.name = name;
    type.combatValue = support ? 0 : 3;
    // Classes not named here count as infantry, the rifle squad among them.
    type.classGroup = support                            ? kCategorySupport
                      : elementClass == kFieldGunClass   ? kCategoryArtillery
                      : elementClass == kMediumTankClass ? kCategoryAfv
                                                         : kCategoryInfantry;
  }
  return id;
}

ElementId GameTest::ResourceElement(int elementClass) {
  if (elementClass == kClassPort) return kElementPort;
  if (elementClass == kClassRailyard) return kElementRailyard;
  if (elementClass == kClassManpower) return kElementManpower;
  // The remaining classes follow manpower in order: kClassTransportShip gives kElementManpower +
  // 1, the class after it kElementManpower + 2.
  return kElementManpower + 1 + elementClass - kClassTransportShip;
}

void GameTest::AddResourceElements() {
  // The end of the range is exclusive, so the + 1 takes in the port.
  for (int elementClass : IdRange(kClassTransportShip, kClassPort + 1)) {
    // These two get ordinary elements from AddElement when AddHq or AddAirBase needs them.
    if (elementClass == kClassSupportSquad || elementClass == kClassAirSupport) continue;
    const ElementId id = ResourceElement(elementClass);
    // The ids are fixed rather than searched for. The names given here make AddElement pass over
    // these slots later.
    ground_s& element = gGroundElements[id];
    element.name = "Resource " + std::to_string(elementClass);
    element.id = id;
    element.type = elementClass;
    element.loadCost = 1;
  }
  DropGameCaches();
}

ToeId GameTest::AddToe(std::string_view suffix, NationId nation, std::initializer_list<ToeLine> lines, int type,
                       int obClass) {
  // Templates are appended, not put in free slots. The blank record at 0 makes the first real
  // template id 1, so that 0 can mean "none".
  if (gObList.empty()) gObList.emplace_back();
  oblist_s& toe = gObList.emplace_back();
  toe.name = suffix;
  toe.suffix = suffix;
  toe.nat = nation;
  toe.type = type;
  toe.obClass = obClass;
  toe.firstYear = kFirstWarYear;
  toe.firstMonth = 1;
  toe.lastYear = kLastWarYear;
  toe.lastMonth = 12;
  int line = 0;
  for (const auto [element, count] : lines) {
    toe.sqd[line] = element;
    toe.sqdNum[line++] = count;
  }
  return gObList.size() - 1;
}

AircraftId GameTest::AddAircraft(std::string_view name, int role, NationId nation) {
  // All models share this one profile. Each call writes it afresh, so a test that alters the sizes
  // must do so after its last AddAircraft.
  constexpr int kProfile = 1;
  gAirTypes[kProfile].name = "Standard";
  gAirTypes[kProfile].toeSize[0] = {0, 40, 12, 4};

  const AircraftId id = FirstUnnamedSlot(gAircraft);
  aircraft_s& model = gAircraft[id];
  model.name = name;
  model.type = role;
  model.nat = nation;
  model.airProfile = kProfile;
  model.year = kFirstWarYear;
  model.lastYear = kLastWarYear;
  model.month = model.engineNum = model.crew = 1;
  model.lastMonth = 12;
  model.maxSpeed = model.range = 300;
  model.cruSpeed = model.endurance = 200;
  model.maxAlt = 30'000;
  model.mvr = model.durab = 30;
  model.buildCost = model.sortieAmmo = model.sortieFuel = 100;
  return id;
}

UnitId GameTest::AddUnit(std::string_view name, ToeId toeId, Hex hex, UnitId hq) {
  // A unit's slot is free when its type is 0 or less, whatever its name. The template id becomes
  // the type, so it must be above 0 for the slot to count as taken.
  const UnitId id = FirstFreeSlot(gUnits, [](const unit_s& slot) { return slot.type <= 0; });
  const oblist_s& toe = gObList[toeId];
  // Clearing comes first, as it would wipe the fields and the HQ link set below.
  ClearUnit(id);
  SetUnitHq(id, hq);
  unit_s& unit = gUnits[id];
  unit.name = name;
  unit.type = toeId;
  unit.nat = toe.nat;
  unit.player = SideOf(toe.nat);
  unit.x = hex.x;
  unit.y = hex.y;
  unit.morale = kMorale;
  unit.move = unit.cur = 16;
  unit.curStrat = kFullStrategicMove;
  unit.maxTOE = 100;
  unit.priority = 2;
  unit.inSupply = 1;
  // Holding equals need for each stock, so the unit starts at 100 percent of its supply,
  // ammunition and fuel.
  unit.sup = unit.sNeed = unit.ammo = unit.aNeed = unit.fuel = unit.fNeed = kStockPounds;
  unit.truck = unit.vNeed = 100;
  for (int line : IdRange(0, kElementSlots)) {
    // Line numbers match the template's; lines that are empty there stay as ClearUnit left them.
    if (toe.sqd[line] > 0) unit.sqd[line] = {.u = toe.sqd[line], .num = toe.sqdNum[line], .exp = kMorale};
  }
  // The stacks depend on where units are, so they are rebuilt only once x and y are set.
  RebuildHexStacks();
  return id;
}

// The first division of a side creates the template with its rifle and squad, and later ones reuse
// it.
UnitId GameTest::AddDivision(Side side, Hex hex, UnitId hq) {
  const NationId nation = MainNationOf(side);
  const std::string_view suffix = side == kSideAxis ? "Infantry Division" : "Rifle Division";
  ToeId toe = FindToe(suffix, nation, kToeTypeInfantry);
  if (toe == 0) {
    toe = AddToe(suffix, nation, {{AddElement("Rifle Squad", kRifleSquadClass, nation, AddDevice("Rifle")), 300}});
    gObList[toe].formSize = kFormSizeDivision;
  }
  const auto earlier = std::ranges::count(gUnits, toe, &unit_s::type);
  // Numbers go up by 100 for each earlier unit of the template: 104th, 204th, 304th. They all end
  // in 4, so "th" always fits. Each side counts its own template, so both can have a 104th.
  return AddUnit(std::to_string(104 + 100 * earlier) + "th", toe, hex, hq);
}

UnitId GameTest::AddHq(std::string_view name, Side side, Hex hex, int level, UnitId higherHq) {
  const NationId nation = MainNationOf(side);
  // A level that is neither corps nor army gets the army group type.
  const int type = level == kHqCorps ? kToeTypeCorpsHq : level == kHqArmy ? kToeTypeArmyHq : kToeTypeArmyGroupHq;
  ToeId toe = FindToe("HQ", nation, type);
  if (toe == 0) {
    toe = AddToe("HQ", nation, {{AddElement("Support", kClassSupportSquad, nation), 100}}, type, kToeClassHq);
    // AddToe made the suffix equal to the name. Only the suffix is cleared, because FindToe needs
    // the name "HQ" to find this template again.
    gObList[toe].suffix.clear();
  }
  const UnitId id = AddUnit(name, toe, hex, higherHq);
  gUnits[id].hq = level;
  gUnits[id].motorized = kMotorizedPermanent;
  // Replaces the 16 points that AddUnit has just given.
  gUnits[id].move = gUnits[id].cur = 50;
  return id;
}

UnitId GameTest::AddAirBase(CityId cityId, UnitId hq) {
  city_s& city = gCities[cityId];
  const NationId nation = MainNationOf(city.player);
  ToeId toe = FindToe("Air Base", nation, kToeTypeAirBase);
  if (toe == 0) {
    toe = AddToe("Air Base", nation, {{AddElement("Air Support", kClassAirSupport, nation), 100}}, kToeTypeAirBase,
                 kToeClassHq);
  }
  // The base is created off the map, and its place comes from the city link below.
  const UnitId id = AddUnit(city.name, toe, {}, hq);
  gUnits[id].hq = kHqAirBase;
  gUnits[id].atCity = cityId;
  city.abUnit = id;
  city.abSize = 2;
  // AddUnit rebuilt the stacks before the base and the city were linked, so it is done again.
  RebuildHexStacks();
  return id;
}

LeaderId GameTest::AddLeader(std::string_view name, NationId nation, UnitId hq, int rating) {
  const LeaderId id = FirstUnnamedSlot(gLeaders);
  leader_s& leader = gLeaders[id];
  leader.name = name;
  leader.nat = nation;
  leader.rank = 2;
  leader.availYear = kFirstWarYear;
  leader.availMonth = 1;
  leader.pol = leader.armor = leader.morale = leader.naval = leader.air = leader.land = rating;
  leader.admin = leader.initiative = rating;
  leader.unit = hq;
  // Command is recorded on both sides, in the leader and in the HQ.
  if (hq > 0) gUnits[hq].leader = id;
  return id;
}

// Nation, side and fuel come from the model, so it must exist first. The base is a unit id, as
// AddAirBase returns, not a city id.
AirGroupId GameTest::AddAirGroup(std::string_view name, AircraftId model, UnitId base, int planes) {
  const AirGroupId id = FirstUnnamedSlot(gAirGroups);
  airGroup_s& group = gAirGroups[id];
  group.name = name;
  group.type = kAirSizeGroup;
  group.airType = model;
  group.nat = gAircraft[model].nat;
  group.player = SideOf(group.nat);
  group.base = base;
  group.morale = group.exp = kMorale;
  group.pilotNum = group.ready = group.total = planes;
  for (int i = 0; i < planes; ++i) {
    // Setting the state to ready below is what takes the slot, so the next pass finds another one.
    plane_s& plane = gPlanes[FirstFreeSlot(gPlanes, [](const plane_s& slot) { return slot.state == kPlaneFree; })];
    // Replaces the whole record, so aircraft and group are set after it. Pilot -1 means that
    // nobody is assigned: the pilots made below belong to the group, not to a plane.
    plane = {.fuel = gAircraft[model].endurance, .pilot = -1, .state = kPlaneReady};
    plane.aircraft = model;
    plane.group = id;

    pilot_s& pilot = gPilots[FirstUnnamedSlot(gPilots)];
    // They all share a name; what matters is that it is not empty, which takes the slot.
    pilot.name = "Pilot";
    pilot.group = id;
    pilot.player = group.player;
    pilot.nat = group.nat;
    pilot.exp = kMorale;
    pilot.status = kPilotReady;
  }
  // Both totals are brought up to date once, after all the slots are filled.
  UpdatePlaneCount();
  UpdatePilotCount();
  return id;
}

}  // namespace qv

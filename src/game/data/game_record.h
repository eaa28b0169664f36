#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/hex.h"
#include "game/data/game_codes.h"
#include "game/data/game_options.h"
#include "game/data/hex_unit_list.h"
#include "game/data/ids.h"
#include "game/data/sides.h"
#include "game/data/table.h"

namespace qv {

inline constexpr int kMaxMovePath = 300;
inline constexpr int kObjectiveSlots = 10;
inline constexpr int kAssaultHqSlots = 8;
inline constexpr int kFrontSlots = 30;
inline constexpr int kScoredLossKinds = 4;

template <class T>
using BySide = Array<T, kSideSlots>;
template <class T>
using ByPool = Array<T, 40>;
template <class T>
using ByFront = BySide<Array<T, kFrontSlots>>;
using ByObjective = BySide<Array<std::int16_t, kObjectiveSlots>>;

// The playable rectangle of a scenario.
struct MapLimits {
  std::uint16_t west;  // inclusive
  std::uint16_t north;
  std::uint16_t east;  // exclusive
  std::uint16_t south;

  bool Contains(int x, int y) const { return x >= west && x < east && y >= north && y < south; }
};

// Losses by side and element or aircraft type, over three spans of time.
template <int kTypes>
struct LossTables {
  BySide<Array<std::int32_t, kTypes>> lastAction;
  BySide<Array<std::int32_t, kTypes>> turn;
  BySide<Array<std::int32_t, kTypes>> total;
};

struct MenLosses {
  std::int32_t killed;
  std::int32_t captured;
  std::int32_t disabled;

  std::int32_t& operator[](Casualty fate) {
    return fate == Casualty::Captured ? captured : fate == Casualty::Disabled ? disabled : killed;
  }
  int Total() const { return killed + captured + disabled; }
};

struct AirCampaignLosses {
  Array<std::int32_t, 2> pilotsKilled;  // shown summed
  std::int32_t airCombat;
  std::int32_t flak;
  std::int32_t onGround;
  std::int32_t operational;
};

struct TurnAndTotal {
  std::int32_t turn;
  std::int32_t total;
};

// One assault HQ of each playing side; 0 is an empty slot.
struct AssaultHqEntry {
  std::int16_t axis;
  std::int16_t soviet;
  std::byte unused[4];

  // For a playing side.
  std::int16_t& Of(Side side) { return side == kSideAxis ? axis : soviet; }
  UnitId Of(Side side) const { return side == kSideAxis ? axis : soviet; }
};

struct AttackArea {
  std::int16_t topX;
  std::int16_t topY;
  std::int16_t bottomX;
  std::int16_t bottomY;
};

// Where the editor's turn processing starts.
struct ProcessFrom {
  std::int16_t year;
  std::uint8_t month;
  std::uint8_t day;
  std::uint8_t side;
  std::byte unused;
};

struct GameEndDate {
  std::uint8_t turn;
  std::uint8_t day;
  std::uint8_t month;
  std::byte unused;
  std::int16_t year;
};

// A salted hash of a play-by-e-mail password; empty, or the text "no password", for none.
using Password = Array<char16_t, 16>;

// How often the air defence has met a strategic bombing event.
struct BombingDefenceCounts {
  std::int32_t daySuccesses;
  std::int32_t nightSuccesses;
  std::int32_t dayFailures;
  std::int32_t nightFailures;
};

// What the latest logistics phase leaves for the turn summary.
struct TurnSummary {
  std::int32_t supplyReceived;
  std::int32_t supplyNeeded;
  std::int32_t replacementFreight;
  std::int32_t replacementMen;
  // Combat units.
  std::int32_t onMap;
  std::int32_t isolated;
  std::int32_t criticalSupply;
  std::int32_t lowSupply;
  std::int32_t depleted;
  std::int32_t unready;
  std::int32_t understrength;
};

// Reset by the editor's rail and port initialisation.
struct TransportCapacity {
  std::int32_t current;
  std::int32_t maximum;
  std::byte unused[8];
};

// A seaborne landing that the computer opponent prepares over several turns.
struct LandingOperation {
  std::int16_t port;
  std::int16_t taskForce;
  Array<std::int16_t, 2> landingUnits;
};

// The factories of a location that are being moved or changed.
struct FactoryMoveDraft {
  Array<std::int32_t, 20> slots;
  std::int32_t source;
  std::int32_t count;  // or 8192 when a slot's product is being changed
};

// The main game record: the turn, the options, the scenario's settings and the running totals. It is stored byte for
// byte, so the unused stretches keep the fields where files have them.
struct game_s {
  GameOptions options;
  std::byte unused1[68];

  // The turn machine and the order being given.
  std::int16_t side;  // the side to move
  GameState gameState;
  std::byte unused2[4];
  hexUnitList_s selectedStack;  // the selection, which is also the order: who, from where, to where
  std::byte unused3[2068];
  hexUnitList_s battleAttackers;
  hexUnitList_s battleDefenders;  // its x and y are the battle hex
  hexUnitList_s transportStack;   // the air groups chosen for a transport, drop or transfer
  std::int16_t attackSide;
  std::int16_t defendSide;  // 0 while no attack is pending
  AttackKind attackKind;
  MapMode mapMode;
  Array<Hex, kMaxMovePath + 2> movePath;  // entry 1 is the destination, `movePathCount` the first step
  std::int32_t movePathCount;
  std::byte unused4[336];

  // Losses by side and type. Side 0 is the East Front box.
  LossTables<1024> aircraftLosses;
  LossTables<4096> elementLosses;
  std::byte unused5[2];

  std::int16_t turn;  // from 1
  std::byte unused6[2];
  std::int16_t day;
  std::int16_t month;  // 1 to 12
  std::int16_t year;
  std::int32_t seaTransportCapacity;  // what is left for shipping resources
  std::int32_t truckPoolValue;        // the truck pool after its latest change
  std::byte unused7[144];
  BySide<Array<std::int32_t, 15>> airParameters;
  std::byte unused8[36];
  bool pbemGame;
  std::byte unused9[4];
  bool computerTurnActive;  // the program is playing: the computer's turn, or a logistics phase
  bool computerMoving;      // the computer opponent is moving a unit along a path
  std::byte unused10[3374];
  Array<UnitStatus, 16384> unitStatus;  // by unit
  std::uint8_t displayOverride;         // 1 shows the hex of an action, 2 also messages, while the computer plays
  std::byte unused11[2746];
  BySide<Array<std::int32_t, 4096>> damagedElementLedger;  // by element type

  BySide<MenLosses> menLosses;
  std::byte unused12[2];
  MapLimits mapLimits;
  std::uint8_t lastTurn;  // the game ends when this turn begins
  std::byte unused13[1];

  // The victory locations of a short scenario.
  ByObjective objectiveCity;  // 0 or less: an empty slot
  ByObjective objectiveVpPerTurn;
  ByObjective objectiveEndBonus;
  ByObjective objectiveVpEarned;
  std::byte unused14[410];

  Array<bool, kNationSlots> nationSurrendered;
  std::byte unused15[856];
  Array<std::uint8_t, 4> zoneWeather;  // the ground condition of the four weather zones
  std::byte unused16[1205];
  bool logisticsRunning;  // from the change of sides until the new side's logistics phase is done
  std::byte unused17[6];
  VictoryConditionType victoryConditionType;
  std::byte unused18[19];
  Array<std::int16_t, 3> historicalFrontValues;
  std::byte unused19[80];
  BySide<std::int16_t> populationEvacuated;  // counted for the receiving side
  BySide<std::int16_t> populationLost;
  std::byte unused20[278];
  BySide<bool> endVideoPlayed;
  std::byte unused21[20];
  ScriptState recordedScriptState;
  std::byte unused22[51];
  ByPool<std::int32_t> transportShipsAway;  // in use this turn, and on their way back
  ByPool<std::int32_t> cargoShipsAway;
  std::uint8_t startPreparation;  // of amphibious and airborne units on turn 1, 0 to 90
  std::byte unused23[33];

  std::uint8_t frontCondition;  // of the East Front, 0 to 3
  std::byte unused24[1];
  std::int16_t frontLine;    // a map column
  std::int16_t frontStrain;  // at most 200
  std::byte unused25[180];
  BySide<std::int32_t> damagedTransportShips;
  BySide<std::int32_t> damagedCargoShips;
  std::byte unused26[478];
  Expansion expansion;
  std::byte unused27[5];
  bool garrisonsLifted;  // for the rest of the game
  std::byte unused28[1271];
  Array<AssaultHqEntry, kAssaultHqSlots> assaultHqs;

  // The scenario and its settings.
  char scenarioName[40];
  std::int16_t scenarioAiId;  // 0, or 100 + the number of a scenario that the computer opponent knows
  std::int16_t startingSide;
  bool ownDatabase;           // the scenario carries its own data, so the data files are not laid over it
  bool keepOutlyingCities;    // cities outside the western map area survive the scenario start
  bool noUnitRebuild;         // eliminated units never return
  std::uint8_t rebuildDelay;  // turns
  bool arriveInOwnNation;     // an Axis unit arrives only in a city of its own nation
  bool axisExemptFromWithdrawals;
  bool partisanAttacks;
  std::uint8_t earlyEndSide;               // the side that ends a short scenario by taking all its objectives
  Array<std::uint8_t, 4> productionUsage;  // percent: 1 Axis, 2 Soviet, 3 the Axis allies
  std::int32_t scalingApplied;             // not 0 once production has been scaled by `productionUsage`
  BySide<std::int16_t> attackTurns;
  BySide<AttackArea> attackArea;
  ProcessFrom processFrom;
  std::int16_t axisBaseColumn;  // where Axis depots are sought for forces off the map

  // Two players and the end of the game.
  BySide<Password> passwords;
  std::int16_t passwordsSet;
  std::int16_t gameResult;
  GameEndDate gameEndDate;
  bool onlineGame;  // played through the multiplayer server
  bool gameOver;

  // The running turn.
  bool continuousPlay;  // a computer-run side goes straight from its logistics into its turn
  bool airPhaseDone;
  bool quietMove;  // no animation and no sound
  std::uint8_t newLocationsThisTurn;
  std::int32_t movingUnit;  // the unit whose step is being carried out
  LossCause lossCause;
  BySide<std::int32_t> adminPoints;
  BySide<std::int16_t> adminRate;     // points per turn
  std::int16_t depotAssistRuns;       // this turn
  std::int16_t airfieldsEstablished;  // numbers their names
  std::int16_t depotsEstablished;
  std::uint8_t mulberryCount;
  std::uint8_t airAssistSide;
  BySide<bool> startOfTurnWindowSeen;
  BySide<bool> groundSupport;  // the side's air groups fly in its battles
  BySide<Hex> rearSource;      // where the supply trace starts; none when x is 0 or less

  // Scoring.
  BySide<Array<std::int16_t, kScoredLossKinds>> lossVpDivisor;  // losses per point: men, guns, armour, aircraft
  BySide<std::int16_t> vpWeight;                                // percent
  Array<std::int16_t, 7> victoryLevelThresholds;
  std::int16_t startingBombingValue;
  Array<std::uint8_t, 32> bombingCategoryWeights;  // percent, by factory category
  Array<bool, 16> strategicSwitches;
  BombingDefenceCounts bombingDefence;

  // Losses and manpower.
  BySide<Array<std::int32_t, kLossCauseCount>> lossesByCause;  // men
  MenLosses otherNationsMenLosses;                             // of nations that `menLosses` does not count
  std::int32_t axisMenAdjustment;                              // added to the Axis men killed on the losses screen
  std::int32_t sovietMenCapturedSinceRecruit;
  std::int32_t hiwisRecruited;
  std::int32_t hiwiStartingPool;
  BySide<std::int32_t> replacementMenLost;
  std::int32_t otherNationsReplacementMenLost;

  // The air war.
  BySide<AirCampaignLosses> airCampaignLosses;
  BySide<std::int32_t> planesWrittenOff;
  ByPool<std::int16_t> pilotPool;  // trained pilots
  ByPool<std::int16_t> newPilotsOfTurn;
  BySide<Array<bool, 2>> airParameterFlags;
  std::int16_t airLight;  // 100 by day
  bool airNight;
  bool collectingAirMissions;

  // Trucks and freight.
  BySide<std::int32_t> trucksUsed;  // this turn
  BySide<std::int32_t> trucksLostInFreight;
  BySide<TurnAndTotal> trucksLostInMovement;
  BySide<TurnAndTotal> trucksLostInCombat;
  BySide<std::int32_t> trucksCaptured;
  BySide<std::int32_t> truckReserve;
  Array<std::int32_t, 6> freightUsageTotals;  // this turn, by usage type
  BySide<TurnAndTotal> factorySupplyDrawn;
  BySide<TurnAndTotal> factoryFuelDrawn;
  BySide<std::uint8_t> factorySupplyFactor;
  BySide<std::int32_t> fortTonsUsed;  // this turn
  std::int32_t reportedProduction;    // of element category 1, for the army freight report
  TurnSummary turnSummary;
  Array<Array<TransportCapacity, 15>, 2> transportCapacities;

  // The computer opponent.
  ByFront<std::int32_t> frontHq;  // the HQ that commands each front
  ByFront<Hex> frontContactHex;   // where the front touches the enemy
  ByFront<std::int32_t> frontContactPoint;
  ByFront<Hex> frontStopHex;                                   // where its last advance stopped
  ByFront<Array<std::int16_t, kObjectiveSlots>> aiObjectives;  // rows of city ids
  Array<LandingOperation, 10> landingOps;
  Array<std::int16_t, 2> aiLineX;  // the two ends of the line that it forms; unset when the first x is 0 or less
  Array<std::int16_t, 2> aiLineY;
  Array<std::int32_t, 2> aiFrontPointCounters;
  std::int32_t aiProgressStep;  // 0 to 99
  std::int32_t highlightedAirGroup;
  bool airGroupHighlighted;
  Array<std::uint8_t, 2> aiPlans;  // drawn at the scenario start; the first is the Axis plan for 1942
  bool showDirectiveResults;       // air directives on the map list their battles and losses

  // What the screens keep with the game.
  BySide<Array<bool, 32>> battleSiteFilter;  // by battle result: its sites are shown
  Array<bool, 256> destroyedUnitsExpanded;   // by turn
  FactoryMoveDraft factoryMove;
  std::int32_t logisticsSelection;
  std::int32_t mapZoom;
  bool hideMapLimitsFrame;
  bool theaterBoxScreenOpen;

  bool finalCheckDone;  // the test for a Soviet sudden loss, made once in 1945, has run

  std::byte spare[55645];  // new fields take their bytes from here; a new bool also goes into MendRawFields

  PlayerOptions& SharedOptions() { return options[kSharedOptions]; }
  const PlayerOptions& SharedOptions() const { return options[kSharedOptions]; }
  bool IsComputerRun(Side player) const { return options[player].computerRun != 0; }
  bool HasFogOfWar(Side player) const { return options[player].fogOfWar != 0; }
  // The players transfer units between theatre boxes themselves, and the boxes check their defence needs.
  bool HasTheaterBoxControl() const { return SharedOptions().enhancedTheaterBoxControl != 0; }
  bool IsCampaign() const { return victoryConditionType == VictoryConditionType::Campaign; }

  // Bit 0: the scenario is modified; the other bits are the flags of unsigned data files. It is the record's first
  // word, which the shared options have no use for.
  std::int32_t& ModifiedDataMask() { return SharedOptions().logisticsLevel; }
  int ModifiedDataMask() const { return SharedOptions().logisticsLevel; }

  // Empties the selection, the two battle lists and the transport list.
  void ClearUnitLists();
};

static_assert(sizeof(game_s) == 417'172);
static_assert(offsetof(game_s, side) == 868);
static_assert(offsetof(game_s, gameState) == 870);
static_assert(offsetof(game_s, selectedStack) == 876);
static_assert(offsetof(game_s, attackKind) == 11'220);
static_assert(offsetof(game_s, mapMode) == 11'222);
static_assert(offsetof(game_s, elementLosses) == 63'132);
static_assert(offsetof(game_s, turn) == 259'742);
static_assert(offsetof(game_s, day) == 259'746);
static_assert(offsetof(game_s, month) == 259'748);
static_assert(offsetof(game_s, year) == 259'750);
static_assert(offsetof(game_s, seaTransportCapacity) == 259'752);
static_assert(offsetof(game_s, truckPoolValue) == 259'756);
static_assert(offsetof(game_s, airParameters) == 259'904);
static_assert(offsetof(game_s, pbemGame) == 260'180);
static_assert(offsetof(game_s, computerTurnActive) == 260'185);
static_assert(offsetof(game_s, computerMoving) == 260'186);
static_assert(offsetof(game_s, unitStatus) == 263'561);
static_assert(offsetof(game_s, displayOverride) == 279'945);
static_assert(offsetof(game_s, damagedElementLedger) == 282'692);
static_assert(offsetof(game_s, menLosses) == 348'228);
static_assert(offsetof(game_s, mapLimits) == 348'278);
static_assert(offsetof(game_s, lastTurn) == 348'286);
static_assert(offsetof(game_s, objectiveCity) == 348'288);
static_assert(offsetof(game_s, objectiveVpPerTurn) == 348'368);
static_assert(offsetof(game_s, objectiveEndBonus) == 348'448);
static_assert(offsetof(game_s, nationSurrendered) == 349'018);
static_assert(offsetof(game_s, zoneWeather) == 349'944);
static_assert(offsetof(game_s, logisticsRunning) == 351'153);
static_assert(offsetof(game_s, victoryConditionType) == 351'160);
static_assert(offsetof(game_s, historicalFrontValues) == 351'180);
static_assert(offsetof(game_s, populationEvacuated) == 351'266);
static_assert(offsetof(game_s, populationLost) == 351'274);
static_assert(offsetof(game_s, endVideoPlayed) == 351'560);
static_assert(offsetof(game_s, recordedScriptState) == 351'584);
static_assert(offsetof(game_s, transportShipsAway) == 351'636);
static_assert(offsetof(game_s, cargoShipsAway) == 351'796);
static_assert(offsetof(game_s, startPreparation) == 351'956);
static_assert(offsetof(game_s, frontCondition) == 351'990);
static_assert(offsetof(game_s, frontLine) == 351'992);
static_assert(offsetof(game_s, frontStrain) == 351'994);
static_assert(offsetof(game_s, damagedTransportShips) == 352'176);
static_assert(offsetof(game_s, damagedCargoShips) == 352'192);
static_assert(offsetof(game_s, expansion) == 352'686);
static_assert(offsetof(game_s, garrisonsLifted) == 352'692);
static_assert(offsetof(game_s, assaultHqs) == 353'964);

extern game_s gGame;

}  // namespace qv

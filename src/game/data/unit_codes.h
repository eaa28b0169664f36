#pragma once

namespace qv {

// unit_s::hq. Levels 1 to 4 are the headquarters proper.
constexpr int kHqNone = 0;
constexpr int kHqHighCommand = 1;
constexpr int kHqArmyGroup = 2;
constexpr int kHqArmy = 3;
constexpr int kHqCorps = 4;
constexpr int kHqAirBase = 5;
constexpr int kHqConstruction = 6;
constexpr int kHqNavalTaskForce = 7;

constexpr bool IsHqLevel(int hq) { return hq >= kHqHighCommand && hq <= kHqCorps; }

// unit_s::delay, where it is not simply the turns until the unit arrives.
constexpr int kDelayDisabled = 250;         // switched off in the editor, or a withdrawn naval task force
constexpr int kDelayFirstEliminated = 800;  // this and above: no longer in play
constexpr int kDelayNoHq = 998;             // found off the map without an HQ after a load
constexpr int kDelayFirstReusable = 1001;
constexpr int kDelayLastReusable = 1298;  // a new unit may take over a slot between these two
constexpr int kDelayEliminated = 1300;
constexpr int kDelayEastFront = 2000;  // held in the East Front box

// unit_s::loaded
constexpr int kLoadedNone = 0;
constexpr int kLoadedRail = 1;
constexpr int kLoadedSea = 2;

// unit_s::motorized
constexpr int kMotorizedNone = 0;
constexpr int kMotorizedPermanent = 1;
constexpr int kMotorizedOneTurn = 2;
constexpr int kMotorizedMultiTurn = 3;

// unit_s::guards
constexpr int kEliteNone = 0;
constexpr int kEliteGuards = 1;
constexpr int kEliteElite = 2;
constexpr int kEliteSsElite = 3;
constexpr int kEliteSs = 4;
constexpr int kEliteLuftwaffe = 5;
constexpr int kEliteLuftwaffeElite = 6;
constexpr int kEliteAllied = 7;

// unit_s::role
constexpr int kRoleNone = 0;
constexpr int kRoleSecurity = 1;
constexpr int kRoleDefense = 2;
constexpr int kRoleAttack = 3;

// unit_s::renameCondition
constexpr int kRenameOnTurn = 0;
constexpr int kRenameOnToeUpgrade = 1;
constexpr int kRenameWhenDestroyed = 2;
constexpr int kRenameWhenDepleted = 3;

// Bits of unit_s::airTransferDelay.
constexpr int kResupplyLowFuel = 0x01;
constexpr int kResupplyLowAmmo = 0x02;
constexpr int kResupplyLowSupply = 0x04;
constexpr int kResupplyLowAirSupport = 0x08;
constexpr int kResupplyOutOfRange = 0x10;

constexpr int kMaxSupplyPriority = 4;
constexpr int kFullStrategicMove = 200;
constexpr int kPoundsPerTon = 2000;
constexpr int kPoundsPerLoad = 500;  // freight moves in loads
constexpr int kLoadsPerTon = 4;

}  // namespace qv

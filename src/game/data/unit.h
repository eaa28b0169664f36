#pragma once

#include <cstdint>

#include "engine/hex.h"
#include "game/data/box_ids.h"
#include "game/data/fixed_text.h"
#include "game/data/ids.h"
#include "game/data/sides.h"
#include "game/data/table.h"
#include "game/data/unit_codes.h"

namespace qv {

constexpr int kUnitSlots = 16'384;
constexpr int kElementSlots = 32;  // of a unit, and lines of a template

// A field that names a unit may name a city instead, as its id plus this.
constexpr int kCityLocationBase = 16'384;

constexpr bool IsCityLocation(int location) { return location >= kCityLocationBase; }
constexpr int LocationOfCity(CityId city) { return kCityLocationBase + city; }
constexpr CityId CityOfLocation(int location) { return location - kCityLocationBase; }

// A unit's higher HQ. It reads as an int, but only SetUnitHq, ClearUnit and CopyUnit change it, because they also
// keep the index behind UnitsUnder. For the same reason a whole unit_s can be copied but not assigned.
class HqLink {
 public:
  HqLink() = default;
  HqLink(const HqLink&) = default;
  HqLink& operator=(const HqLink&) = delete;

  constexpr operator int() const { return location_; }

 private:
  friend void SetUnitHq(UnitId unit, int hq);

  int16_t location_;
};

// All the ground elements of one kind in a unit.
struct elementSlot_s {
  int16_t u;    // element id; 0 an empty slot
  int16_t num;  // ready
  int16_t dis;  // disrupted
  int16_t dam;  // damaged
  uint8_t fat;  // fatigue
  uint8_t fired;
  uint8_t exp;
  uint8_t expAccum;
};
static_assert(sizeof(elementSlot_s) == 12);

// A formation, an HQ, an air base or a naval task force. A slot is in use while `type` is above 0.
struct unit_s {
  FixedText<40> name;  // shown with its template's suffix behind it
  Array<elementSlot_s, kElementSlots> sqd;
  int32_t x;  // 0 or less: not on the map by itself
  int32_t y;
  int32_t men;
  int32_t sup;  // supplies held, in pounds like the other stocks and needs
  int32_t sNeed;
  int32_t aNeed;
  int32_t ammo;
  int32_t hqSupport;  // support squads lent by HQs this turn
  int32_t hqSupply;
  int32_t vNeed;  // vehicles needed
  int32_t truck;  // vehicles held
  int32_t won;
  int32_t lost;
  int32_t sym;  // counter image
  int32_t fuel;
  int32_t fNeed;
  int32_t ax;  // arrival hex; 0 none
  int32_t ay;
  int32_t corps;             // ordinal number of the corps it is grouped into, plus 1,000 for cavalry
  Array<int32_t, 3> divWon;  // of a corps: what its divisions brought with them
  Array<int32_t, 3> divLost;
  int32_t combatValue0;  // cached attack value
  int32_t combatValue1;  // cached defence value
  int32_t reconValue0;   // the enemy's estimates of the two
  int32_t reconValue1;
  int32_t airSupplyTons;
  int32_t supplyDumpCity;  // the depot it last drew from; -1 none within reach
  int32_t interdict;
  int32_t trucksUsed;
  int32_t hqChain;         // top HQ of the command chain last marked
  uint32_t hqColor;        // ARGB
  int32_t infoLink;        // encyclopedia entry; 0 not looked up, -1 none
  int32_t attachedToFort;  // the fort or transport that carries it
  int32_t airDocIndex;     // of an air HQ: its doctrine in gAirDocs
  int32_t unitTagID;
  int32_t airDivIndex;  // of an air HQ: the air operational group it commands
  int32_t renameUnit;   // above 0: this record is no unit, but a pending rename of that one
  int32_t tx;           // target of its move
  int32_t ty;
  int16_t renameValid;  // last turn of the pending rename
  int16_t hq;           // its kind, kHq...
  HqLink hhq;           // higher HQ: a unit or a city location
  int16_t fat;
  int16_t player;  // side
  int16_t nat;
  int16_t type;           // template in gObList
  int16_t combatSupport;  // support level of an HQ; negative locked
  int16_t leader;
  int16_t moved;  // move points spent this turn
  int16_t morale;
  int16_t move;  // this turn's allowance
  int16_t cur;   // move points left
  int16_t motorized;
  int16_t subTo;  // the unit it was broken down from
  int16_t hqFuel;
  int16_t next;  // next unit in the same hex
  int16_t front;
  int16_t delay;    // turns until it arrives, or kDelay...
  int16_t support;  // support squads held
  int16_t sptNeed;
  Array<int16_t, 3> divn;  // of a corps: its divisions' ordinal numbers
  int16_t withdrawTurn;
  int16_t atCity;
  int16_t atx;  // amphibious target
  int16_t aty;
  int16_t awx;  // the sea hex from which it lands
  int16_t awy;
  int16_t ptx;  // paradrop target
  int16_t pty;
  Array<int16_t, 2> airDefence;
  Array<int16_t, 3> airBaseValues;
  int16_t comPrep;  // combat preparation, percent
  int16_t theaterBox;
  Array<int16_t, kTransferSlots> withTurn;  // transfer schedule: turns,
  Array<int16_t, kTransferSlots> withDest;  // and boxes or kDestination...
  int16_t seaTransport;                     // written by the sea path search
  uint8_t curStrat;                         // strategic move points
  uint8_t loaded;
  uint8_t role;
  uint8_t frozen;
  uint8_t withdraw;
  uint8_t inSupply;  // 0 isolated, else its supply path's value / 1,000 + 1
  uint8_t guards;    // kElite...
  uint8_t dam;       // stored damage
  uint8_t detect;
  uint8_t maxDetect;
  uint8_t routed;
  uint8_t maxTOE;            // percent of its template up to which it takes replacements
  uint8_t corpsGds;          // `corps` is a Guards number
  Array<uint8_t, 3> divGds;  // likewise for `divn`
  uint8_t airSupplyRg;
  uint8_t amphibPrep;
  uint8_t amphibOrders;
  uint8_t stackTop;
  int8_t priority;  // supply priority, 0 to 4
  uint8_t airTaskDetail;
  uint8_t paraPrep;
  uint8_t unitArrived;
  uint8_t airBaseStatus;
  uint8_t renameCondition;
  uint8_t transferFromBox;   // during a transfer the box it left plus 1, else 0
  uint8_t transferToBox;     // likewise the box it is bound for
  uint8_t airTransferDelay;  // of an air base: why groups moving to it are held back, kResupply... bits
  int8_t hidden;
  int8_t fighting;
  int8_t wasStatic;
  int8_t buildUp;
  int8_t reserve;
  int8_t airHq;
  int8_t garrison;
  int8_t hqChange;
  int8_t autoAvSupport;
  int8_t jump;  // a paradrop is ordered
  int8_t thBoxLock;
  int8_t noUnitRebuild;
  uint8_t reserved737[7];

  // Its own position. A unit that is carried or attached takes that of its holder: see GetUnitX.
  Hex hex() const { return {x, y}; }
};
static_assert(sizeof(unit_s) == 744);

extern Table<unit_s, kUnitSlots> gUnits;
// One more than the highest id of a unit that has arrived. Units still to come may lie beyond it.
extern int gUnitCount;

// Every slot that can hold a unit, used or not.
constexpr IdRange UnitIds() { return {1, kUnitSlots}; }
// The slots below gUnitCount.
inline IdRange CountedUnitIds() { return {1, gUnitCount}; }

// Puts the unit under an HQ, a city location or (0) nobody. Nothing else changes.
void SetUnitHq(UnitId unit, int hq);
// Zeroes the unit's record.
void ClearUnit(UnitId unit);
// Overwrites the record of `to`.
void CopyUnit(UnitId to, UnitId from);
void CopyUnit(UnitId to, const unit_s& from);
// Needed after gUnits was written as raw bytes. DropGameCaches includes it.
void RebuildHqIndex();

// The lowest id above `after` whose higher HQ is `hq`; 0 when there is none.
UnitId NextUnitUnder(int hq, UnitId after);

// The slots whose higher HQ is `hq`, by rising id, whatever their state. It visits just what a scan of all slots
// would, even when the loop's body reassigns or clears units.
class UnitsUnder {
 public:
  struct Iterator {
    int hq;
    UnitId id;

    UnitId operator*() const { return id; }
    Iterator& operator++() {
      id = NextUnitUnder(hq, id);
      return *this;
    }
    friend bool operator==(Iterator, Iterator) = default;
  };

  explicit UnitsUnder(int hq) : hq_(hq) {}

  Iterator begin() const { return {hq_, NextUnitUnder(hq_, 0)}; }
  Iterator end() const { return {hq_, 0}; }
  bool empty() const { return begin() == end(); }

 private:
  int hq_;
};

}  // namespace qv

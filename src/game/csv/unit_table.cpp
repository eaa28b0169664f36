/*
 * Exports and imports the units, the widest of these tables. kUnitColumns visits the single fields
 * first, then the withdrawal schedule and then the squad slots, and serves both the writer and the
 * reader. Nearly all columns are bound straight to a field of the record; the higher HQ passes
 * through an adapter instead, which needs the row number as the unit's id.
 */
#include "game/csv/csv_file.h"
#include "game/csv/csv_tables.h"
#include "game/data/unit.h"

namespace qv {
namespace {

// The higher HQ goes through SetUnitHq, which keeps the index of the units under each HQ.
struct UnitHqColumn {
  UnitId unit;
  // Const even during an import, so the adapter cannot write hhq directly and leave the index of
  // SetUnitHq behind.
  const unit_s& record;

  int Get() const { return record.hhq; }
  // Const because it changes nothing in the adapter itself, which is handed over as a temporary.
  void Set(int hq) const { SetUnitHq(unit, hq); }
};

// Unit is deduced with its constness, so the same body takes a record that is only read and one
// that is filled.
template <class Unit>
void SingleColumns(auto& c, Unit& u, int row) {
  c("name", u.name), c("type", u.type), c("nat", u.nat), c("player", u.player), c("x", u.x), c("y", u.y);
  c("leader", u.leader), c("morale", u.morale), c("delay", u.delay), c("hq", u.hq);
  // The row doubles as the unit's id, so row n must be the unit in slot n of gUnits; any other
  // numbering would move the wrong unit under the HQ. The columns named before this one have been
  // visited by now and those after it have not, so moving it changes which fields SetUnitHq finds
  // already set.
  c("hhq", UnitHqColumn{row, u});
  c("combatSupport", u.combatSupport), c("men", u.men), c("sup", u.sup), c("sNeed", u.sNeed), c("moved", u.moved);
  c("move", u.move), c("cur", u.cur), c("motorized", u.motorized), c("subTo", u.subTo), c("hqFuel", u.hqFuel);
  c("next", u.next), c("front", u.front), c("aNeed", u.aNeed), c("ammo", u.ammo), c("curStrat", u.curStrat);
  c("loaded", u.loaded), c("role", u.role), c("frozen", u.frozen), c("withdraw", u.withdraw);
  c("inSupply", u.inSupply), c("won", u.won), c("lost", u.lost), c("guards", u.guards);
  c("hqSupport", u.hqSupport), c("hqSupply", u.hqSupply), c("vNeed", u.vNeed), c("truck", u.truck);
  c("tx", u.tx), c("ty", u.ty), c("fat", u.fat), c("sym", u.sym), c("dam", u.dam), c("detect", u.detect);
  c("maxDetect", u.maxDetect), c("hidden", u.hidden), c("fuel", u.fuel), c("fNeed", u.fNeed);
  c("support", u.support), c("sptNeed", u.sptNeed), c("routed", u.routed), c("fighting", u.fighting);
  c("ax", u.ax), c("ay", u.ay), c("maxTOE", u.maxTOE), c("wasStatic", u.wasStatic), c("buildUp", u.buildUp);
  c("reserve", u.reserve), c("corps", u.corps), c("corpsGds", u.corpsGds);
  // These arrays are spelled out element by element, with no space before the digit in the name.
  // Unlike the loops in kUnitColumns, they do not follow a change of array size.
  c("divn0", u.divn[0]), c("divn1", u.divn[1]), c("divn2", u.divn[2]);
  c("divGds0", u.divGds[0]), c("divGds1", u.divGds[1]), c("divGds2", u.divGds[2]);
  c("divWon0", u.divWon[0]), c("divWon1", u.divWon[1]), c("divWon2", u.divWon[2]);
  c("divLost0", u.divLost[0]), c("divLost1", u.divLost[1]), c("divLost2", u.divLost[2]);
  c("combatValue0", u.combatValue0), c("combatValue1", u.combatValue1);
  c("reconValue0", u.reconValue0), c("reconValue1", u.reconValue1);
  c("airHq", u.airHq), c("airSupplyTons", u.airSupplyTons), c("airSupplyRg", u.airSupplyRg);
  c("withdrawTurn", u.withdrawTurn), c("supplyDumpCity", u.supplyDumpCity), c("atCity", u.atCity);
  c("amphibPrep", u.amphibPrep), c("amphibOrders", u.amphibOrders), c("interdict", u.interdict);
  c("trucksUsed", u.trucksUsed), c("hqChain", u.hqChain), c("atx", u.atx), c("aty", u.aty);
  c("garrison", u.garrison), c("hqChange", u.hqChange), c("stackTop", u.stackTop), c("awx", u.awx);
  c("awy", u.awy), c("autoAvSupport", u.autoAvSupport), c("priority", u.priority);
  c("airTaskDetail", u.airTaskDetail), c("ptx", u.ptx), c("pty", u.pty), c("paraPrep", u.paraPrep);
  c("jump", u.jump), c("unitArrived", u.unitArrived), c("hqColor", u.hqColor), c("renameUnit", u.renameUnit);
  c("renameValid", u.renameValid), c("renameCondition", u.renameCondition), c("comPrep", u.comPrep);
  c("infoLink", u.infoLink), c("theaterBox", u.theaterBox), c("thBoxLock", u.thBoxLock);
  c("attachedToFort", u.attachedToFort), c("unitTagID", u.unitTagID), c("noUnitRebuild", u.noUnitRebuild);
}

constexpr auto kUnitColumns = [](auto& c, auto& u, int row) {
  SingleColumns(c, u, row);
  // Turn and destination alternate here: "withTurn 0", "withDest 0", "withTurn 1". Only withTurn
  // sets the limit, so withDest must be at least as long.
  for (int k = 0; k < u.withTurn.size(); ++k) {
    c({"withTurn %d", k}, u.withTurn[k]);
    c({"withDest %d", k}, u.withDest[k]);
  }
  // Each squad slot takes eight columns in a row, so "sqd.num2" is column 2 * 8 + 1 = 17 of this
  // block, counted from 0.
  for (int k = 0; k < u.sqd.size(); ++k) {
    auto& slot = u.sqd[k];
    c({"sqd.u%d", k}, slot.u), c({"sqd.num%d", k}, slot.num), c({"sqd.dis%d", k}, slot.dis);
    c({"sqd.dam%d", k}, slot.dam), c({"sqd.fat%d", k}, slot.fat), c({"sqd.fired%d", k}, slot.fired);
    c({"sqd.exp%d", k}, slot.exp), c({"sqd.expAccum%d", k}, slot.expAccum);
  }
};

}  // namespace

bool WriteUnitCsv(std::string_view fileName) { return WriteCsvSlots(fileName, gUnits, kUnitColumns); }

// Fills the records of gUnits in place, apart from hhq, which SetUnitHq handles.
bool ReadUnitCsv(std::string_view fileName) { return ReadCsvSlots(fileName, gUnits, kUnitColumns); }

}  // namespace qv

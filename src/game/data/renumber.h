#pragma once

// Records refer to each other by index, so the editor inserts and deletes them through these two functions, which
// make every reference follow its record.

namespace qv {

enum class RecordKind {
  kDevice = 2,
  kAircraft = 3,
  kGroundElement = 4,
  kUnit = 5,
  kObList = 6,
  kAirGroup = 8,
  kLeader = 10,
  kShipClass = 11,
  kShip = 12,  // has no table
};

// Opens a blank slot at `id`, moving that record and the later ones up. False, with nothing changed, for an id below
// 1 or beyond the table, or when a record in use would be pushed off its end.
bool InsertRecordRenumber(RecordKind kind, int id);

// Removes the record at `id`, moving the later ones down. References to it become 0. False when there is no such slot.
bool DeleteRecordRenumber(RecordKind kind, int id);

}  // namespace qv

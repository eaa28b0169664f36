#pragma once

// Records refer to each other by index, so the editor inserts and deletes them through these two functions, which
// make every reference follow its record.

namespace qv {

enum class RecordKind {
  Device = 2,
  Aircraft = 3,
  GroundElement = 4,
  Unit = 5,
  ObList = 6,
  AirGroup = 8,
  Leader = 10,
  ShipClass = 11,
  Ship = 12,  // has no table
};

// Opens a blank slot at `id`, moving that record and the later ones up. False, with nothing changed, for an id below
// 1 or beyond the table, or when a record in use would be pushed off its end.
bool InsertRecordRenumber(RecordKind kind, int id);

// Opens `count` blank slots at `id` in one pass, leaving the game as `count` single inserts there would. Returns how
// many of those would succeed: fewer once the table is full, and 0, with nothing changed, where the first would fail.
int InsertRecordsRenumber(RecordKind kind, int id, int count);

// Removes the record at `id`, moving the later ones down. References to it become 0. False when there is no such slot.
bool DeleteRecordRenumber(RecordKind kind, int id);

}  // namespace qv

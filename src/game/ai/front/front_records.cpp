/*
 * Owns the shared front picture that the planning passes fill and read, together with its reset
 * and two lookups that turn bad or empty entries into "none".
 */
#include "game/ai/front/front_records.h"

#include "game/ai/grids.h"
#include "game/data/unit.h"

namespace qv {

Table<FrontRecord, kFrontSlots> gFrontRecords;
Table<FrontPoint, kMaxFrontPoints> gFrontPoints;
int gFrontPointCount = 1;
int gFrontPointCountCopy = 1;
int gFrontContactCount = 0;
FrontContactCounts gFrontContact;
int gFrontStrengthTotal = 0;
FrontOrder gFrontOrder;
int gAICurrentFront = 0;

void ClearFrontPicture() {
  gFrontRecords.fill({});
  gFrontPoints.fill({});
  gFrontPointCount = 1;
  gFrontPointCountCopy = 1;
  gFrontContactCount = 0;
  gFrontContact = {};
  gFrontStrengthTotal = 0;
  gFrontOrder = {};
  gAICurrentFront = 0;
  gAITargetGrid.clear();
}

FrontRecord* FrontOfUnit(UnitId unit) {
  const int front = gUnits.get(unit).front;
  // ClearFrontPicture leaves the units' own front numbers alone, so a number can outlive its
  // record; the HQ test catches that.
  if (front < 1 || !gFrontRecords.contains(front) || gFrontRecords[front].hq == 0) return nullptr;
  return &gFrontRecords[front];
}

int FrontPointAt(Hex hex) { return gAITargetGrid.contains(hex) ? gAITargetGrid[hex] : 0; }

}  // namespace qv

#include <cstring>
#include <limits>

#include "game/data/unit.h"

namespace qv {
namespace {

// The units under each HQ form a list sorted by id. Units without an HQ are too many to be worth listing.
constexpr int kLocationLimit = std::numeric_limits<int16_t>::max() + 1;
Array<uint16_t, kLocationLimit> gFirstUnder;
Array<uint16_t, kUnitSlots> gNextSibling;

bool IsListed(int hq) { return hq > 0 && hq < kLocationLimit; }

// The link that leads to the first unit of the list with this id or a higher one.
uint16_t& LinkTo(int hq, UnitId unit) {
  uint16_t* link = &gFirstUnder[hq];
  while (*link != 0 && *link < unit) link = &gNextSibling[*link];
  return *link;
}

void Unlist(UnitId unit, int hq) {
  if (!IsListed(hq)) return;
  uint16_t& link = LinkTo(hq, unit);
  if (link == unit) link = gNextSibling[unit];
}

void List(UnitId unit, int hq) {
  if (!IsListed(hq)) return;
  uint16_t& link = LinkTo(hq, unit);
  if (link == unit) return;
  gNextSibling[unit] = link;
  link = static_cast<uint16_t>(unit);
}

UnitId ScanForUnitUnder(int hq, UnitId after) {
  for (UnitId id : IdRange(after + 1, kUnitSlots)) {
    if (gUnits[id].hhq == hq) return id;
  }
  return 0;
}

}  // namespace

void SetUnitHq(UnitId unit, int hq) {
  HqLink& link = gUnits[unit].hhq;
  const bool indexed = UnitIds().contains(unit);
  if (indexed) Unlist(unit, link);
  link.location_ = static_cast<int16_t>(hq);
  if (indexed) List(unit, link);
}

void ClearUnit(UnitId unit) { CopyUnit(unit, unit_s{}); }

void CopyUnit(UnitId to, UnitId from) { CopyUnit(to, gUnits[from]); }

void CopyUnit(UnitId to, const unit_s& from) {
  SetUnitHq(to, from.hhq);
  std::memmove(static_cast<void*>(&gUnits[to]), &from, sizeof from);
}

void RebuildHqIndex() {
  gFirstUnder.clear();
  // From the top down, each unit goes in at the head of its list.
  for (UnitId id = kUnitSlots - 1; id > 0; --id) List(id, gUnits[id].hhq);
}

UnitId NextUnitUnder(int hq, UnitId after) {
  if (!IsListed(hq)) return ScanForUnitUnder(hq, after);
  const bool stillUnder = UnitIds().contains(after) && gUnits[after].hhq == hq;
  return stillUnder ? gNextSibling[after] : LinkTo(hq, after + 1);
}

}  // namespace qv

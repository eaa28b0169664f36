/*
 * Writes and reads the save record of one factory. Both directions pass the same field lists
 * through the Visit functions, which keeps their order identical.
 */
#include "game/factory/factory.h"
#include "game/save/byte_stream.h"

namespace qv {
namespace {

constexpr std::int32_t kFirstFormat = 1;
constexpr std::int32_t kWithCounters = 2;
constexpr int kSpareBytes = 4;
constexpr int kSmallestChangeSize = 58;

// The runs of fields that are stored as they lie in memory, for the writer and the reader alike.

void VisitSlot(auto& factory, auto visit) {
  // The order and types of these fields are the file layout, so altering them makes existing saves
  // unreadable unless a new format number tells them apart.
  visit(factory.kind, factory.product, factory.city, factory.slot, factory.size, factory.damage, factory.delay,
        factory.visibleDamage, factory.reserved1, factory.reserved2);
}

void VisitChange(auto& change, auto visit) {
  visit(change.year, change.month, change.day, change.newSize, change.addDamage, change.newDelay, change.newProduct,
        change.targetCity, change.sizeWhenOrdered, change.kind, change.done, change.reserved);
}

void VisitCounters(auto& factory, auto visit) {
  visit(factory.produced, factory.used, factory.supplyReceived, factory.fuelReceived, factory.spareCounter);
}

}  // namespace

void factory_s::WriteSaveBytes(ByteWriter& out) const {
  const FieldWriter write{out};
  // New records carry the format number first, because the reader decides by it what follows.
  write(kWithCounters, id);
  out.WriteText(name);
  VisitSlot(*this, write);
  out.Write<std::int32_t>(static_cast<std::int32_t>(changes.size()));
  for (const factoryChange_s& change : changes) {
    out.WriteText(change.text);
    VisitChange(change, write);
  }
  VisitCounters(*this, write);
  out.WriteZeros(kSpareBytes);
}

void factory_s::ReadSaveBytes(ByteReader& in) {
  const FieldReader read{in};
  // Cleared before anything is read, so that a format 1 record, which has no counters, does not
  // leave old values standing.
  VisitCounters(*this, [](auto&... counters) { ((counters = 0), ...); });
  const auto format = in.Read<std::int32_t>();
  // A number below 1 ends the read with all fields but the counters unchanged.
  if (format < kFirstFormat) return;

  read(id);
  name = in.ReadText();
  VisitSlot(*this, read);
  changes.resize(in.ReadCount(kSmallestChangeSize));
  for (factoryChange_s& change : changes) {
    change.text = in.ReadText();
    VisitChange(change, read);
  }
  if (format >= kWithCounters) VisitCounters(*this, read);
}

}  // namespace qv

// The saved form of the battle list.
#include "game/combat/record/battle_save.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "game/combat/record/battle_record.h"
#include "game/data/aircraft.h"
#include "game/data/city.h"
#include "game/data/ground_element.h"
#include "game/data/hex_map.h"
#include "game/data/leader.h"
#include "game/data/unit.h"
#include "game/save/byte_stream.h"

namespace qv {
namespace {

using std::int16_t;
using std::int32_t;
using std::uint8_t;

// Version 0 marks the old form, with its own report in place of sections. Every higher number is
// read in the current form.
constexpr int kListVersion = 1;
// Rows directly in a section have depth 1. Rows at depth 8 may exist but may not have children,
// since the saved data itself decides how deep ReadRows recurses.
constexpr int kMaxRowDepth = 8;
// Headquarters and named defenders are checked against this limit and not kUnitSlots, because
// their ids may reach into the range that starts at kCityLocationBase.
constexpr int kLocationLimit = kCityLocationBase + kCitySlots;

// The figures are stored as stretches of their image, in this order.
struct Stretch {
  // Byte offsets within BattleFigures; `end` is the first byte after the stretch.
  std::size_t begin;
  std::size_t end;
  // Bytes that an old list holds after this stretch and that have no place in the figures. They
  // are skipped even when the stretch itself is absent there.
  int skippedAfterInOldLists = 0;
  bool inOldLists = true;
};
// The order and the field layout are the save format, so changing either breaks existing saves.
// The stretches come to 391 bytes; the version text (16), written separately, and the unsaved
// unused16 (12) and unused419 (1) make up the full 420.
constexpr Stretch kStretches[] = {
    {offsetof(BattleFigures, attackerValue), offsetof(BattleFigures, fireRange), 16},
    {offsetof(BattleFigures, fireRange), offsetof(BattleFigures, namedDefenders)},
    {offsetof(BattleFigures, x), offsetof(BattleFigures, unused362)},
    {offsetof(BattleFigures, group), offsetof(BattleFigures, attackerValue)},
    {offsetof(BattleFigures, unused362), offsetof(BattleFigures, attackKind)},
    {offsetof(BattleFigures, namedDefenders), offsetof(BattleFigures, x), 6, false},
    {offsetof(BattleFigures, attackKind), offsetof(BattleFigures, unused419)},
};

// -1 stands for "none" here and there.
bool IsIdBelow(int id, int limit) { return id >= -1 && id < limit; }

// The two classes below give each kind of row and section one description, in `Transfer`, for both directions.

class FieldWriter {
 public:
  explicit FieldWriter(ByteWriter& out) : out_(out) {}

  // Stored fixes the width in the save whatever the field's own type is, so the reader and the
  // writer agree even where the two differ.
  template <class Stored, class Field>
  void Number(const Field& field) {
    out_.Write<Stored>(static_cast<Stored>(field));
  }
  // The limits matter only for reading. They are accepted here so that Transfer can make the same
  // call on either class.
  template <class Stored, class Field>
  void Id(const Field& field, int /*limit*/, int /*least*/ = 0) {
    Number<Stored>(field);
  }
  void Text(const std::u16string& text) {
    Number<int32_t>(text.size());
    out_.WriteChars(text);
  }

 private:
  ByteWriter& out_;
};

class FieldReader {
 public:
  explicit FieldReader(ByteReader& in) : in_(in) {}

  template <class Stored, class Field>
  void Number(Field& field) {
    field = static_cast<Field>(in_.Read<Stored>());
  }
  template <class Stored, class Field>
  void Id(Field& field, int limit, int least = 0) {
    Number<Stored>(field);
    // The bad value stays in the field, but the failed stream makes ReadAllBattles discard
    // everything it has read.
    if (field < least || field >= limit) in_.Fail();
  }
  void Text(std::u16string& text) { text = in_.ReadChars(in_.ReadCount(sizeof(char16_t))); }

 private:
  ByteReader& in_;
};

// The order of the calls in each branch is the order in the save. Detail is const when writing and
// not when reading, hence the remove_const before the types are compared.
template <class Fields, class Detail>
void Transfer(Fields& fields, Detail& it) {
  using Kind = std::remove_const_t<Detail>;
  if constexpr (std::is_same_v<Kind, BattleItemGroundUnit>) {
    fields.Text(it.name);
    fields.template Id<int32_t>(it.unit, kUnitSlots);
    fields.template Number<int32_t>(it.combatValue);
    fields.template Number<uint8_t>(it.present);
    fields.template Number<uint8_t>(it.inReserve);
  } else if constexpr (std::is_base_of_v<BattleItemHQ, Kind>) {
    fields.template Id<int32_t>(it.hq, kUnitSlots);
    fields.Text(it.name);
    fields.template Id<int16_t>(it.leader, kLeaderSlots, -1);
    fields.template Id<int16_t>(it.nation, kNationSlots);
    if constexpr (std::is_same_v<Kind, BattleItemGroundHQ>) {
      fields.template Number<uint8_t>(it.commandPercent);
      fields.template Number<uint8_t>(it.designated);
    }
  } else if constexpr (std::is_same_v<Kind, BattleItemAirUnit> || std::is_same_v<Kind, BattleItemAircraftOnGround>) {
    fields.template Id<int32_t>(it.model, kAircraftSlots);
    fields.template Number<int32_t>(it.count);
    if constexpr (std::is_same_v<Kind, BattleItemAircraftOnGround>) fields.template Number<int32_t>(it.destroyed);
  } else if constexpr (std::is_same_v<Kind, BattleItemFlak>) {
    fields.template Id<int32_t>(it.element, kGroundElementSlots);
    fields.template Number<int32_t>(it.count);
  } else if constexpr (std::is_same_v<Kind, BattleItemFactory>) {
    fields.template Id<uint8_t>(it.slot, kFactorySlots);
    // Negative products are bounded by the number of aircraft slots, the others by that of ground
    // elements. With 100 aircraft slots, -99 would be the lowest value accepted.
    fields.template Id<int32_t>(it.product, kGroundElementSlots, 1 - kAircraftSlots);
    fields.template Number<int16_t>(it.size);
    fields.template Number<int16_t>(it.damageBefore);
    fields.template Number<int16_t>(it.damageAdded);
  } else if constexpr (std::is_same_v<Kind, CityBombSection>) {
    fields.template Id<int32_t>(it.city, kCitySlots);
  } else if constexpr (std::is_same_v<Kind, SurrenderedUnitSection>) {
    fields.Text(it.name);
    fields.template Id<int16_t>(it.nation, kNationSlots);
  } else {
    // A new kind that has fields but no branch above stops the build here instead of being saved
    // without them.
    static_assert(std::is_empty_v<Kind>);
  }
}

template <class Variant>
void WriteKind(ByteWriter& out, const Variant& detail) {
  // The kind is the position in the variant plus one, and 0 stands for an empty entry. Reordering
  // the alternatives would therefore change the meaning of existing saves; new ones belong at the
  // end.
  out.Write<uint8_t>(static_cast<uint8_t>(detail.index() + 1));
}

template <class Variant>
void WriteDetail(ByteWriter& out, const Variant& detail) {
  FieldWriter fields(out);
  std::visit([&](const auto& it) { Transfer(fields, it); }, detail);
}

void WriteRows(ByteWriter& out, const std::vector<BattleItem>& rows) {
  out.Write<int32_t>(static_cast<int32_t>(rows.size()));
  for (const BattleItem& row : rows) {
    WriteKind(out, row.detail);
    // The children come before the row's own fields, and ReadRows relies on that order.
    WriteRows(out, row.children);
    WriteDetail(out, row.detail);
  }
}

void WriteRecord(ByteWriter& out, const battleRecord_s& record) {
  out.WriteBytes(record.versionText.data(), record.versionText.size());
  out.Write<int32_t>(static_cast<int32_t>(record.sections.size()));
  for (const BattleSection& section : record.sections) {
    WriteKind(out, section.detail);
    out.Write<uint8_t>(static_cast<uint8_t>(section.side));
    WriteRows(out, section.items);
    WriteDetail(out, section.detail);
  }
  // Only the BattleFigures base may be written as raw bytes. The sections hold vectors and
  // strings, whose memory image means nothing in a save.
  const auto* image = reinterpret_cast<const std::byte*>(static_cast<const BattleFigures*>(&record));
  for (const Stretch& stretch : kStretches) out.WriteBytes(image + stretch.begin, stretch.end - stretch.begin);
}

// Reads the fields of the alternative that a saved kind, from 1, stands for.
template <std::size_t Index = 0, class Variant>
void ReadDetail(ByteReader& in, std::size_t kind, Variant& detail) {
  // Walks the alternatives at compile time until one matches the kind read at run time. Kind 3
  // passes indexes 0 and 1 and constructs alternative 2; a kind beyond the last one fails the
  // stream.
  if constexpr (Index == std::variant_size_v<Variant>) {
    in.Fail();
  } else if (kind == Index + 1) {
    FieldReader fields(in);
    Transfer(fields, detail.template emplace<Index>());
  } else {
    ReadDetail<Index + 1>(in, kind, detail);
  }
}

void ReadRows(ByteReader& in, std::vector<BattleItem>& rows, int depth) {
  // A row takes at least one byte, its kind, because an empty row consists of nothing else.
  const int count = in.ReadCount(sizeof(uint8_t));
  if (count > 0 && depth > kMaxRowDepth) in.Fail();
  for (int i = 0; i < count && in.Ok(); ++i) {
    const auto kind = in.Read<uint8_t>();
    if (kind == 0) continue;
    BattleItem& row = rows.emplace_back();
    ReadRows(in, row.children, depth + 1);
    ReadDetail(in, kind, row.detail);
  }
}

void ReadSections(ByteReader& in, std::vector<BattleSection>& sections) {
  const int count = in.ReadCount(2 * sizeof(uint8_t));
  for (int i = 0; i < count && in.Ok(); ++i) {
    const auto kind = in.Read<uint8_t>();
    const Side side = in.Read<uint8_t>();
    // An empty section still has its side byte, so the skip must come after both reads.
    if (kind == 0) continue;
    if (side >= kSideSlots) in.Fail();
    BattleSection& section = sections.emplace_back();
    section.side = side;
    ReadRows(in, section.items, 1);
    ReadDetail(in, kind, section.detail);
  }
}

// An old list has a report of its own in place of the sections: tables and texts, each after its length.
void SkipOldReport(ByteReader& in) {
  constexpr int kEntrySizes[] = {6, 6, 6, 6, 2, 2, 2, 1, 1, 1};
  // The size is 64-bit so that the product cannot overflow: 6 bytes times 500,000,000 entries is
  // already too much for 32 bits. A negative length skips nothing.
  const auto skipEntries = [&](std::int64_t size) { in.Skip(size * std::max(0, in.Read<int32_t>())); };
  const auto skipTexts = [&](int count) {
    for (int i = 0; i < count && in.Ok(); ++i) skipEntries(sizeof(char16_t));
  };
  skipTexts(in.Read<int32_t>());
  skipTexts(in.Read<int32_t>());
  for (int size : kEntrySizes) skipEntries(size);
  skipTexts(2);
}

void ReadFigures(ByteReader& in, BattleFigures& figures, bool oldList) {
  auto* image = reinterpret_cast<std::byte*>(&figures);
  for (const Stretch& stretch : kStretches) {
    // Figures that an old list lacks keep the zeros of a new record.
    if (!oldList || stretch.inOldLists) in.ReadBytes(image + stretch.begin, stretch.end - stretch.begin);
    if (oldList) in.Skip(stretch.skippedAfterInOldLists);
  }
}

// A free record is dropped after the load, whatever it holds.
bool AreIdsInRange(const battleRecord_s& record) {
  if (record.IsFree()) return true;
  const auto isUnit = [](int id) { return IsIdBelow(id, kLocationLimit); };
  // Takes the surrender offset off, so that 11 is checked as side 1.
  const Side attacker = record.attackerSide - (record.attackerSide >= kSurrenderSideOffset ? kSurrenderSideOffset : 0);
  // The result may be -1 for a battle in progress. The group is held only to the largest possible
  // list, so code that follows it must still check it against the actual length.
  return gHexes.contains(record.x, record.y) && attacker >= 0 && attacker < kSideSlots &&
         IsIdBelow(record.result, kBattleResultCount) && IsIdBelow(record.group, kMaxBattles) &&
         IsIdBelow(record.bombedCity, kCitySlots) && isUnit(record.hq.axis.unit) && isUnit(record.hq.soviet.unit) &&
         std::ranges::all_of(record.namedDefenders, isUnit, &NamedDefender::id);
}

void ReadRecord(ByteReader& in, battleRecord_s& record, bool oldList) {
  in.ReadBytes(record.versionText.data(), record.versionText.size());
  if (oldList) {
    SkipOldReport(in);
  } else {
    ReadSections(in, record.sections);
  }
  ReadFigures(in, record, oldList);
  if (!AreIdsInRange(record)) in.Fail();
}

}  // namespace

int BattleListSize() {
  // A full trial write gives the size, so it cannot drift from the format.
  ByteWriter out;
  WriteAllBattles(out);
  return static_cast<int>(out.Size());
}

void WriteAllBattles(ByteWriter& out) {
  out.Write<int32_t>(kListVersion);
  out.Write<int32_t>(static_cast<int32_t>(gBattles.size()));
  // Free records are written too, because groups refer to records by their position.
  for (const battleRecord_s& record : gBattles) WriteRecord(out, record);
}

bool ReadAllBattles(ByteReader& in) {
  const int version = in.Read<int32_t>();
  const int count = in.Read<int32_t>();
  if (count < 0 || count > kMaxBattles) in.Fail();
  // The count is checked before it sizes the vector, so a damaged one allocates nothing.
  std::vector<battleRecord_s> records(in.Ok() ? count : 0);
  if (version >= 0) {
    for (battleRecord_s& record : records) ReadRecord(in, record, version == 0);
  }
  // The records go into a local list first, so a failure leaves the present battles untouched.
  if (!in.Ok()) return false;
  gBattles = std::move(records);
  gBattleCount = count;
  return true;
}

}  // namespace qv

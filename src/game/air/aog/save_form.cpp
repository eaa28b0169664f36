/*
 * Writes one AOG record to a byte stream and reads it back. The writer knows the newest layout
 * alone, while the reader also takes older ones and leaves the fields they lack at their defaults.
 * Values carry no tags, so both methods must go through the fields in the same order and with the
 * same widths. Ids of units, cities and air groups are checked as they are read, and a bad one
 * becomes 0.
 */
#include <algorithm>
#include <bitset>

#include "game/air/aog/air_div.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/unit.h"
#include "game/save/byte_stream.h"

namespace qv {

namespace {

// The formats of a record, by what each added.
constexpr int kFirstFormat = 1;
// Deserialize compares formats with >=, so a new one needs the next higher number, and its fields
// belong after those of the older formats.
constexpr int kFormatWithRenames = 2;
constexpr int kFormatWithAssetPriority = 3;
constexpr int kFormatWithFollowHq = 4;
constexpr int kFormatWithStance = 5;
constexpr int kFormatWithArrived = 6;
// Serialize stamps this number on each record, so it has to name the newest format.
constexpr int kCurrentFormat = kFormatWithArrived;

constexpr std::size_t kFillerBytes = 4;

using Schedule = decltype(airDiv_c::withTurn);

template <class Items>
void WriteCount(ByteWriter& out, const Items& items) {
  out.Write<std::int32_t>(static_cast<std::int32_t>(items.size()));
}

template <class Ids>
void WriteIds(ByteWriter& out, const Ids& ids) {
  WriteCount(out, ids);
  for (const int id : ids) out.Write<std::int32_t>(id);
}

void WriteName(ByteWriter& out, std::u16string_view name) {
  WriteCount(out, name);
  out.WriteChars(name);
}

std::u16string ReadName(ByteReader& in) { return in.ReadChars(in.Read<std::int32_t>()); }

// An id that lies outside its table reads as none.
template <class Stored>
Stored ReadId(ByteReader& in, IdRange valid) {
  // The full stored width is consumed before the check, so a rejected id still leaves the reader
  // at the next field.
  const auto id = in.Read<Stored>();
  return valid.contains(id) ? id : 0;
}

// Keeps the saved order but drops zeros and repeats: 5, 9, 5, 0 comes back as 5, 9.
std::vector<AirGroupId> ReadGroups(ByteReader& in) {
  std::vector<AirGroupId> groups;
  std::bitset<kAirGroupSlots> listed;
  for (int left = in.ReadCount(sizeof(std::int32_t)); left > 0; --left) {
    const AirGroupId group = ReadId<std::int32_t>(in, AirGroupIds());
    if (group > 0 && !listed[group]) groups.push_back(group);
    listed[group] = true;
  }
  return groups;
}

std::set<int> ReadProfiles(ByteReader& in) {
  std::set<int> profiles;
  for (int left = in.ReadCount(sizeof(std::int32_t)); left > 0; --left) profiles.insert(in.Read<std::int32_t>());
  return profiles;
}

std::vector<airDivRename_s> ReadRenames(ByteReader& in) {
  // The smallest rename has an empty name, which takes four bytes for the length and four for the
  // turn.
  std::vector<airDivRename_s> renames(in.ReadCount(2 * sizeof(std::int32_t)));
  for (airDivRename_s& rename : renames) {
    rename.name = ReadName(in);
    rename.turn = in.Read<std::int32_t>();
  }
  return renames;
}

}  // namespace

void airDiv_c::Serialize(ByteWriter& out) const {
  out.Write<std::int32_t>(kCurrentFormat);
  out.Write<std::int32_t>(parent);
  out.Write<std::int32_t>(hq);
  WriteName(out, name);
  out.Write<std::int16_t>(player);
  out.Write<std::int16_t>(nat);
  out.Write<std::int16_t>(level);
  out.Write<std::int32_t>(delay);
  // Both schedules go out in one piece, so changing the type of withTurn changes the save layout.
  out.Write<Schedule>(withTurn);
  out.Write<Schedule>(withDest);
  out.Write<std::int16_t>(flagImage);
  out.Write<std::int16_t>(hqLink);
  out.Write<std::uint8_t>(guards);
  WriteIds(out, groups);
  WriteIds(out, allowedProfiles);
  WriteCount(out, renames);
  for (const airDivRename_s& rename : renames) {
    WriteName(out, rename.name);
    out.Write<std::int32_t>(rename.turn);
  }
  out.Write<std::uint8_t>(assetPriority);
  out.Write<std::int32_t>(followHq);
  out.Write<std::int32_t>(navalPort);
  out.Write<std::uint8_t>(stance);
  out.Write<std::int16_t>(reserved);
  out.Write<std::uint8_t>(arrived);
  out.WriteZeros(kFillerBytes);
}

void airDiv_c::Deserialize(ByteReader& in) {
  *this = {};
  const auto format = in.Read<std::int32_t>();
  // Without a valid format the record stays at the defaults just assigned.
  if (format < kFirstFormat) return;
  parent = in.Read<std::int32_t>();
  hq = ReadId<std::int32_t>(in, UnitIds());
  name = ReadName(in);
  player = in.Read<std::int16_t>();
  nat = in.Read<std::int16_t>();
  level = in.Read<std::int16_t>();
  delay = in.Read<std::int32_t>();
  withTurn = in.Read<Schedule>();
  withDest = in.Read<Schedule>();
  flagImage = in.Read<std::int16_t>();
  hqLink = ReadId<std::int16_t>(in, UnitIds());
  guards = in.Read<std::uint8_t>() != 0;
  groups = ReadGroups(in);
  // Later formats only append: a record of format 3 ends its known fields with assetPriority, and
  // followHq, navalPort, stance, reserved and arrived keep their defaults.
  if (format >= kFormatWithRenames) {
    allowedProfiles = ReadProfiles(in);
    renames = ReadRenames(in);
  }
  if (format >= kFormatWithAssetPriority) assetPriority = in.Read<std::uint8_t>();
  if (format >= kFormatWithFollowHq) followHq = ReadId<std::int32_t>(in, UnitIds());
  if (format >= kFormatWithStance) {
    navalPort = ReadId<std::int32_t>(in, CityIds());
    // A stance beyond the last known one is lowered to kStanceAdvance.
    stance = std::min(in.Read<AirDivStance>(), kStanceAdvance);
    reserved = in.Read<std::int16_t>();
  }
  if (format >= kFormatWithArrived) arrived = in.Read<std::uint8_t>() != 0;
}

}  // namespace qv

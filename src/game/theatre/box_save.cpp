/*
 * Writes a theatre box as a versioned byte record and rebuilds a box from a record of any format.
 * Writing uses the current format alone, while reading lets each format number unlock the fields
 * that it added and leaves the rest at their defaults or derives them. The Visit functions hand
 * the same fields in the same order to a writer or a reader, so those runs can't differ between
 * the two directions. Once the fields are in, the ids are checked, and only then are defence
 * settings worked out for records that have none.
 */
#include <algorithm>

#include "game/data/box_ids.h"
#include "game/data/hex_map.h"
#include "game/data/map_region.h"
#include "game/data/sides.h"
#include "game/save/byte_stream.h"
#include "game/theatre/theater_box.h"

namespace qv {
namespace {

// Each format adds to the end of the one before.
enum BoxFormat : std::int32_t {
  kFirstFormat = 1,
  // The numbers run on from 1, so kWithHistory is 5 and kWithDefense is 8. They stand in saved
  // records, so an enumerator put in between would change the meaning of existing files.
  kWithTransferDelay,
  kWithSpareWord,
  kWithLogistics,
  kWithHistory,
  kWithLosses,
  kWithArrivalHex,
  kWithDefense,
  kCurrentFormat = kWithDefense,
};

constexpr int kSpareBytes = 4;
constexpr int kIntensityPadding = 3;
// The bytes of a history record without defence figures, the shortest form: 53 for the head, 3 of
// padding, 5 for air intensity and men, 1 for the doubled byte and 52 for the figures. The two
// defence arrays add 32.
constexpr int kOldHistoryRecordSize = 114;

// The runs of fields that are stored as they lie in memory, for the writer and the reader alike.

void VisitIdentity(auto& box, auto visit) {
  visit(box.number, box.player, box.scenarioValues, box.historyValues, box.reserved1, box.mapRect);
}

void VisitLogistics(auto& box, auto visit) {
  visit(box.freight, box.freightPerTurn, box.freightReceived, box.freightUsed, box.freightLost, box.replacementFreight,
        box.trucks, box.trucksUsed, box.trucksDemanded);
  visit(box.groundIntensity, box.airIntensity, box.aircraftReceived, box.elementsReceived);
}

void VisitLosses(auto& box, auto visit) {
  visit(box.aircraftLostTurn, box.aircraftLostTotal, box.elementsLostTurn, box.elementsLostTotal, box.elementsDamaged);
  visit(box.menLost, box.menCaptured, box.menDamaged);
}

void VisitHistoryHead(auto& record, auto visit) {
  visit(record.turn, record.scenarioValues, record.reserved1, record.historyValues, record.reserved2,
        record.groundIntensity);
}

void VisitHistoryFigures(auto& record, auto visit) {
  visit(record.guns, record.afv, record.aircraft, record.trucks, record.trucksUsed, record.freight, record.freightUsed);
  visit(record.menLost, record.gunsLost, record.afvLost, record.aircraftLost, record.groundReplacements,
        record.airReplacements);
}

void WriteHistoryRecord(const thBoxHistory_s& record, ByteWriter& out) {
  const FieldWriter write{out};
  VisitHistoryHead(record, write);
  out.WriteZeros(kIntensityPadding);
  write(record.airIntensity, record.men);
  out.Write<std::uint8_t>(static_cast<std::uint8_t>(record.guns));  // files have this byte twice
  VisitHistoryFigures(record, write);
  write(record.defenseTotal, record.defenseRequirement);
}

void ReadHistoryRecord(thBoxHistory_s& record, ByteReader& in, int format) {
  const FieldReader read{in};
  VisitHistoryHead(record, read);
  in.Skip(kIntensityPadding);
  read(record.airIntensity, record.men);
  // The doubled byte holds just the low eight bits, 44 for 300 guns, so it is passed over and the
  // full count comes with the figures.
  in.Skip(1);
  VisitHistoryFigures(record, read);
  // Older records end here; reading on would take the bytes of whatever follows.
  if (format >= kWithDefense) read(record.defenseTotal, record.defenseRequirement);
}

Hex DefaultArrivalHex(Side side, BoxId box) {
  if (side == kSideAxis) {
    switch (box) {
      case kBoxWesternEurope: return {135, 173};
      case kBoxItaly:
      case kBoxAfrika: return {149, 213};
      case kBoxNorway:
      case kBoxFinland: return {133, 159};
      case kBoxBalkans: return {164, 220};
      case kBoxGarrison: return {182, 168};
      default: return {138, 171};
    }
  }
  if (side != kSideSoviet) return {};
  switch (box) {
    case kBoxFarEast: return {281, 114};
    case kBoxTranscaucasus: return {326, 202};
    case kBoxNorthern: return {227, 94};
    default: return {229, 122};
  }
}

// Whether everything that serves as an index lies within its table.
bool HasSoundIds(const thBox_s& box) {
  const auto isRegion = [](RegionId region) { return region >= 0 && region < kMapRegionSlots; };
  // The category is an unsigned byte, so the upper bound is enough. 0, a kind not in use, passes.
  const auto hasKnownBase = [](const thBoxDefenseKind_s& kind) { return kind.baseCategory < kDefenseCategories; };
  return box.number >= 0 && box.player >= 0 && box.player < kSideSlots && gHexes.contains(box.arrival) &&
         std::ranges::all_of(box.regions, isRegion) && std::ranges::all_of(box.defenseKinds, hasKnownBase);
}

}  // namespace

void thBox_s::WriteSaveRecord(ByteWriter& out) const {
  const FieldWriter write{out};
  out.Write<std::int32_t>(kCurrentFormat);
  out.WriteText(name);
  out.WriteText(shortName);
  VisitIdentity(*this, write);
  write(highlight, active);
  out.Write<std::int32_t>(static_cast<std::int32_t>(regions.size()));
  for (const RegionId region : regions) write(region);
  write(reserved2, transferDelay, reserved3);
  VisitLogistics(*this, write);
  out.Write<std::int32_t>(static_cast<std::int32_t>(history.size()));
  for (const thBoxHistory_s& record : history) WriteHistoryRecord(record, out);
  VisitLosses(*this, write);
  write(arrival, defenseKinds);
  out.WriteZeros(kSpareBytes);
}

// The box is cleared first because fields that the format lacks are not touched below; without
// that, an old record would keep the history and losses of the box that was here before.
void thBox_s::ReadSaveRecord(ByteReader& in) {
  *this = {};
  const FieldReader read{in};
  const auto format = in.Read<std::int32_t>();
  // Such a record leaves an empty box, with nothing read beyond the format number.
  if (format < kFirstFormat) return;

  name = in.ReadText();
  shortName = in.ReadText();
  VisitIdentity(*this, read);
  read(highlight, active);
  regions.resize(in.ReadCount(sizeof(RegionId)));
  for (RegionId& region : regions) read(region);
  read(reserved2);
  if (format >= kWithTransferDelay) read(transferDelay);
  if (format >= kWithSpareWord) read(reserved3);
  if (format >= kWithLogistics) VisitLogistics(*this, read);
  if (format >= kWithHistory) history.resize(in.ReadCount(kOldHistoryRecordSize));
  // Before kWithHistory the list is still empty from the clearing, so the loop reads nothing.
  for (thBoxHistory_s& record : history) ReadHistoryRecord(record, in, format);
  if (format >= kWithLosses) VisitLosses(*this, read);
  // The default depends on the side and box number, which VisitIdentity has read by now.
  arrival = format >= kWithArrivalHex ? in.Read<Hex>() : DefaultArrivalHex(player, number);
  if (format >= kWithDefense) read(defenseKinds);

  if (!HasSoundIds(*this)) in.Fail();
  // The defaults are measured from the units and air groups in the box at this moment, so these
  // must be in place before an old record is read. A failed check keeps unsound ids out of that
  // work.
  if (in.Ok() && format < kWithDefense) ApplyDefaultDefenseSettings();
}

}  // namespace qv

/*
 * Writes the directive assignments to a save and reads them back. The stream holds a format number
 * and a record count, then for each record its directive, its items and, from format 2 on, its
 * mileage. Writer and reader must keep the same order and widths, or everything after the
 * difference is misread. Reading checks ids against gAirDivs and gAirTask, so both tables have to
 * be filled before it runs.
 */
#include <algorithm>

#include "game/air/aog/air_div.h"
#include "game/air/aog/assignments.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/save/byte_stream.h"

namespace qv {

namespace {

constexpr int kFormatWithShares = 1;
constexpr int kFormatWithMileage = 2;
constexpr int kCurrentFormat = kFormatWithMileage;

void ReadItems(ByteReader& in, int format, adAssignment_s& record) {
  std::vector<bool> listed(gAirDivs.Count());
  for (int left = in.ReadCount(sizeof(std::int32_t)); left > 0; --left) {
    const AirDivId div = in.Read<std::int32_t>();
    const int share = format >= kFormatWithShares ? in.Read<std::int8_t>() : 0;
    // Both fields are read before this test, so a skipped entry still moves the stream to the next
    // one. An AOG listed twice keeps its first share.
    if (!gAirDivs.IsValid(div) || listed[div]) continue;
    listed[div] = true;
    // A stored share of 120 becomes 100, and -5 becomes 0.
    record.items.push_back({div, static_cast<std::int8_t>(std::clamp(share, 0, 100))});
  }
}

void ReadMileage(ByteReader& in, adAssignment_s& record) {
  for (int left = in.ReadCount(2 * sizeof(std::int32_t)); left > 0; --left) {
    const AirGroupId group = in.Read<std::int32_t>();
    const int mileage = in.Read<std::int32_t>();
    if (AirGroupIds().contains(group)) record.mileage[group] = mileage;
  }
}

}  // namespace

void WriteAdAssignments(ByteWriter& out) {
  out.Write<std::int32_t>(kCurrentFormat);
  out.Write<std::int32_t>(gAdAssignments.size());
  for (const adAssignment_s& record : gAdAssignments) {
    out.Write<std::int32_t>(record.directive);
    out.Write<std::int32_t>(static_cast<std::int32_t>(record.items.size()));
    for (const adAssignmentItem_s& item : record.items) {
      out.Write<std::int32_t>(item.aog);
      out.Write<std::int8_t>(item.pct);
    }
    out.Write<std::int32_t>(static_cast<std::int32_t>(record.mileage.size()));
    for (const auto& [group, mileage] : record.mileage) {
      out.Write<std::int32_t>(group);
      out.Write<std::int32_t>(mileage);
    }
  }
}

void ReadAdAssignments(ByteReader& in) {
  const auto format = in.Read<std::int32_t>();
  // The return comes before the clear, so a negative format leaves the present list as it was.
  if (format < 0) return;
  gAdAssignments.clear();
  std::vector<bool> listed(gAirTask.size());
  for (int left = in.ReadCount(2 * sizeof(std::int32_t)); left > 0 && in.Ok(); --left) {
    adAssignment_s record;
    record.directive = in.Read<std::int32_t>();
    ReadItems(in, format, record);
    if (format >= kFormatWithMileage) ReadMileage(in, record);
    // The record has been read whole by now, so dropping it does not upset the ones behind it.
    if (record.directive < 1 || record.directive >= gAirTask.size() || listed[record.directive]) continue;
    listed[record.directive] = true;
    gAdAssignments.push_back(std::move(record));
  }
  CleanAdAssignments();
}

}  // namespace qv

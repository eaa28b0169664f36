/*
 * Keeps the list of tags and the set of members in each. For events and units the membership is
 * also held in a tag field of the object, from which the sets can be refilled; hex tags have
 * nothing but their set. Those fields hold indexes into gEventTags, with 0 for no tag, so the
 * order of the list matters.
 */
#include "game/events/tags.h"

#include "game/data/unit.h"
#include "game/events/game_event.h"
#include "game/save/byte_stream.h"

namespace qv {

Vector<eventTag_s> gEventTags;

namespace {

constexpr std::int32_t kTagFormat = 1;
constexpr std::size_t kSpareBytes = 4;

void Enrol(int tag, int kind, int id) {
  // Passes over a field of 0, and one that points at a tag of another kind.
  if (tag > 0 && gEventTags.get(tag).kind == kind) gEventTags[tag].members.insert(id);
}

}  // namespace

void eventTag_s::WriteSaveForm(ByteWriter& out) const {
  out.Write<std::int32_t>(kTagFormat);
  out.WriteText(name);
  FieldWriter{out}(kind, colour);
  out.Write<std::int32_t>(static_cast<int>(members.size()));
  for (const int member : members) out.Write<std::int32_t>(member);
  out.WriteZeros(kSpareBytes);
}

void eventTag_s::ReadSaveForm(ByteReader& in) {
  *this = {};
  if (in.Read<std::int32_t>() < kTagFormat) return;
  name = in.ReadText();
  FieldReader{in}(kind, colour);
  for (int left = in.ReadCount(sizeof(std::int32_t)); left > 0; --left) members.insert(in.Read<std::int32_t>());
}

int FindTagIndex(std::u16string_view name, int kind) {
  for (const int tag : IdRange(0, gEventTags.size())) {
    if (gEventTags[tag].kind == kind && gEventTags[tag].name == name) return tag;
  }
  return -1;
}

const std::set<int>* FindTagMembers(std::u16string_view name, int kind) {
  const int tag = FindTagIndex(name, kind);
  return tag < 0 ? nullptr : &gEventTags[tag].members;
}

// The object's own tag field is not touched: the caller stores the index returned. A colour given
// for an existing tag is ignored.
int AddTagMember(std::u16string_view name, int kind, int id, std::uint32_t colour) {
  // Without it the first real tag would get index 0, which means no tag.
  if (gEventTags.empty()) gEventTags.emplace_back();  // the placeholder
  int tag = FindTagIndex(name, kind);
  if (tag < 0) {
    tag = gEventTags.size();
    gEventTags.push_back({std::u16string(name), kind, colour, {}});
  }
  gEventTags[tag].members.insert(id);
  return tag;
}

void RemoveTagMember(int tag, int id) {
  if (gEventTags.contains(tag)) gEventTags[tag].members.erase(id);
}

// Any other kind is only emptied, so hex tags must not be passed here.
void RebuildTagIndex(int kind) {
  for (eventTag_s& tag : gEventTags) {
    if (tag.kind == kind) tag.members.clear();
  }
  if (kind == kObjectGameEvent) {
    for (const int event : IdRange(0, gGameEvents.size())) Enrol(gGameEvents[event].evTagID, kind, event);
  } else if (kind == kObjectUnit) {
    for (const UnitId unit : UnitIds()) Enrol(gUnits[unit].unitTagID, kind, unit);
  }
}

void RebuildAllTagIndexes() {
  RebuildTagIndex(kObjectGameEvent);
  RebuildTagIndex(kObjectUnit);
}

void ConvertLegacyEventTags() {
  // Starts again with just the placeholder. Events with the same text then share one tag, coloured
  // by the first of them.
  gEventTags = Vector<eventTag_s>(1);
  for (gameEvent_s& event : gGameEvents) {
    event.evTagID = event.legacyTagText.empty()
                        ? 0
                        : AddTagMember(event.legacyTagText, kObjectGameEvent, event.id, event.legacyTagValue);
  }
}

}  // namespace qv

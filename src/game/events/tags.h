#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/hex.h"
#include "game/data/object_code.h"
#include "game/data/table.h"

namespace qv {

class ByteReader;
class ByteWriter;

// A named set of objects that one event action changes together.
struct eventTag_s {
  std::u16string name;
  std::int32_t kind = 0;  // kObjectUnit, kObjectHex or kObjectGameEvent
  std::uint32_t colour = 0;
  std::set<int> members;

  // One element of the save block, its spare bytes included.
  void WriteSaveForm(ByteWriter& out) const;
  void ReadSaveForm(ByteReader& in);

  friend bool operator==(const eventTag_s&, const eventTag_s&) = default;
};

constexpr int TagMemberOfHex(Hex hex) { return hex.x * 1000 + hex.y; }
constexpr Hex HexOfTagMember(int member) { return {member / 1000, member % 1000}; }

// Record 0 is a placeholder.
extern Vector<eventTag_s> gEventTags;

// The first tag of a name and kind; -1 when none.
int FindTagIndex(std::u16string_view name, int kind);
// That tag's members; null when there is no such tag.
const std::set<int>* FindTagMembers(std::u16string_view name, int kind);
// Adds an object to the tag of a name and kind, made with `colour` if it is new, and answers the tag's index.
int AddTagMember(std::u16string_view name, int kind, int id, std::uint32_t colour);
// Takes an object out of a tag's members.
void RemoveTagMember(int tag, int id);
// Refills the tags of a kind from the tag fields of the events and units.
void RebuildTagIndex(int kind);
// The same for events and for units, after a load.
void RebuildAllTagIndexes();
// Replaces the tags by those that the events of an old save name.
void ConvertLegacyEventTags();

}  // namespace qv

#include "game/events/tag_picker.h"

#include <string>
#include <utility>

#include "engine/text/format.h"
#include "game/data/unit.h"
#include "game/events/game_event.h"
#include "game/events/tags.h"
#include "game/frontend.h"

namespace qv {
namespace {

constexpr int kLongestTagName = 255;

// Empty when the author gives none, or one that is taken.
std::u16string AskForFreeName(int kind, std::u16string_view proposal) {
  std::u16string name = gFrontend->EditText(u"Enter New Game Event Tag", proposal, kLongestTagName);
  if (name.empty() || FindTagIndex(name, kind) < 0) return name;
  gFrontend->ShowTimedMessage(Format(u"'%s' tag already exists", name));
  return {};
}

void EraseTag(int tag) {
  const auto renumber = [tag](std::int32_t& field) {
    if (field >= tag) field = field == tag ? 0 : field - 1;
  };
  for (gameEvent_s& event : gGameEvents) renumber(event.evTagID);
  for (unit_s& unit : gUnits) renumber(unit.unitTagID);
  gEventTags.erase(gEventTags.begin() + tag);
}

int FirstHexTagHolding(int member) {
  for (const int tag : IdRange(1, gEventTags.size())) {
    if (gEventTags[tag].kind == kObjectHex && gEventTags[tag].members.contains(member)) return tag;
  }
  return 0;
}

// The tag that the picker's object is in now; -1 for an object that is gone.
int TagOfObject(const TagPicker& picker) {
  switch (picker.kind) {
    case kObjectGameEvent: return gGameEvents.contains(picker.object) ? gGameEvents[picker.object].evTagID : -1;
    case kObjectUnit: return UnitIds().contains(picker.object) ? gUnits[picker.object].unitTagID : -1;
    case kObjectHex: return FirstHexTagHolding(picker.object);
    default: return 0;
  }
}

// What tells a tag from the one that a deletion moves into its place, or from itself renamed.
std::pair<std::u16string, int> NameAndKind(int tag) {
  const eventTag_s& entry = gEventTags.get(tag);
  return {entry.name, entry.kind};
}

void RenameActionObjects(const std::u16string& from, const std::u16string& to) {
  for (gameEvent_s& event : gGameEvents) {
    for (eventActionSet_s& set : event.actionSets) {
      for (eventAction_s& action : set.actions) {
        if (action.objectName == from) action.objectName = to;
      }
    }
  }
}

}  // namespace

void TagPicker::FindHexTagOfEditorHex(Hex hex) { selected = FirstHexTagHolding(TagMemberOfHex(hex)); }

void TagPicker::PickTag(int tag) {
  if (object > 0) {
    LeaveSelectedTag();
    gEventTags[tag].members.insert(object);
    SetTagFieldOfObject(tag);
  }
  Finish();
}

// The name prompts let clicks beside them reach the editor behind, which can hand the picker another object, give
// the object another tag, or delete or rename the tag. The answer goes to the object and tag that were asked about,
// and nowhere once they have changed.
void TagPicker::AddTag() {
  const TagPicker asked = *this;
  const auto situation = [&asked] { return std::pair(TagOfObject(asked), NameAndKind(asked.selected)); };
  const auto before = situation();
  const std::u16string name = AskForFreeName(kind, {});
  if (name.empty() || situation() != before) return;
  asked.LeaveSelectedTag();
  asked.SetTagFieldOfObject(AddTagMember(name, asked.kind, asked.object, /*colour=*/0));
  Finish();
}

void TagPicker::ClearTagOfObject() {
  if (HasSelection() && object > 0) {
    LeaveSelectedTag();
    SetTagFieldOfObject(0);
  }
  Finish();
}

void TagPicker::DeleteTag() {
  if (HasSelection() && (object > 0 || kind == kObjectHex) &&
      gFrontend->ShowMessage(Format(u"Delete '%s' tag?", gEventTags[selected].name))) {
    EraseTag(selected);
    selected = 0;
  }
  Finish();
}

void TagPicker::RenameTag() {
  if (HasSelection() && object > 0) {
    const int tag = selected;
    const auto before = NameAndKind(tag);
    const std::u16string name = AskForFreeName(kind, before.first);
    if (name.empty() || NameAndKind(tag) != before) return;
    RenameActionObjects(before.first, name);
    gEventTags[tag].name = name;
  }
  Finish();
}

bool TagPicker::HasSelection() const { return selected > 0 && gEventTags.contains(selected); }

// A hex has no such field: only its tag knows of it.
void TagPicker::SetTagFieldOfObject(int tag) const {
  if (object < 1) return;
  if (kind == kObjectGameEvent) gGameEvents[object].evTagID = tag;
  if (kind == kObjectUnit) gUnits[object].unitTagID = tag;
}

void TagPicker::LeaveSelectedTag() const { RemoveTagMember(selected, object); }

void TagPicker::Finish() {
  open = false;
  changed = true;
}

}  // namespace qv

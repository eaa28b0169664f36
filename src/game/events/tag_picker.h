#pragma once

#include "engine/hex.h"

// What the buttons of the editors' tag picker do. Each leaves the picker closed and the redrawing to its caller.

namespace qv {

struct TagPicker {
  int kind = 0;      // of the tags that it lists
  int object = 0;    // the event, unit or hex whose tag is being set
  int selected = 0;  // that object's present tag
  bool open = false;
  bool changed = false;  // until the editor has taken note

  // Selects the first hex tag that holds the hex, or none.
  void FindHexTagOfEditorHex(Hex hex);
  // Moves the object into a tag.
  void PickTag(int tag);
  // Asks for a name and moves the object into a new tag of that name.
  void AddTag();
  // Takes the object out of its tag.
  void ClearTagOfObject();
  // Asks, then takes the selected tag from all its members and deletes it.
  void DeleteTag();
  // Asks for the selected tag's new name. The actions that name the tag follow.
  void RenameTag();

 private:
  bool HasSelection() const;
  void SetTagFieldOfObject(int tag) const;
  void LeaveSelectedTag() const;
  void Finish();
};

}  // namespace qv

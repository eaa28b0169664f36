/*
 * Fills the shared picker frame with the theatre boxes open to the edited air group's side, stores
 * the chosen box in the group and reopens the screen that asked.
 */
#include "ui/editor/theater_box_picker.h"

#include "engine/gui/panels.h"
#include "engine/text/format.h"
#include "game/data/air_group.h"
#include "game/state/screen.h"
#include "game/theatre/theater_box.h"
#include "game/window_keys.h"
#include "ui/editor/editor_state.h"
#include "ui/editor/picker_frame.h"

namespace qv {

namespace {

void CloseTheaterBoxPicker() {
  ClosePanel(kWindowPickTheaterBox);
  OpenPanel(gReturnScreen);
}

}  // namespace

std::vector<int> TheaterBoxesListedFor(int side) {
  std::vector<int> boxes;
  for (int box = 0; box < gTheaterBoxes.size(); ++box) {
    const int owner = gTheaterBoxes[box].player;
    // Box 0 is listed for each side; an unowned box is not, even for side 0. With owners 0, 1, 2,
    // 1 and side 1 the result is 0, 1, 3.
    if (box == 0 || (owner > 0 && owner == side)) boxes.push_back(box);
  }
  return boxes;
}

void BuildTheaterBoxPicker(int window) {
  Picker picker{.window = window,
                .title = u"PICK THEATER BOX",
                .exitTooltip = u"Exit Theater Box",
                .exit = CloseTheaterBoxPicker};
  for (const int box : TheaterBoxesListedFor(gAirGroups.get(gEditAirGroup).player)) {
    const thBox_s& record = gTheaterBoxes[box];
    // The row carries the box's own index, so skipped boxes do not shift what `choose` receives.
    picker.rows.push_back({box, Format(u"%s [%s]", record.name, record.shortName)});
  }
  picker.choose = [](int box) {
    // The click comes after the list was built, so the group is looked up again.
    if (gAirGroups.contains(gEditAirGroup)) gAirGroups[gEditAirGroup].theaterBox = static_cast<int16_t>(box);
    CloseTheaterBoxPicker();
  };
  BuildPicker(picker);
}

}  // namespace qv

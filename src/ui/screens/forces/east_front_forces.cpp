/*
 * Adds a section to a scrolling page that sets the forces present against the forces required, row
 * by row. A small table object carries the running height, so each row lands below the last, and
 * the final height goes back to the caller for whatever follows.
 */
#include "ui/screens/forces/east_front_forces.h"

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/unit_codes.h"
#include "game/rules/fronts/east_front.h"
#include "game/state/run_flags.h"
#include "game/window_keys.h"
#include "ui/dialogs/message_box.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kLabelX = 60;
constexpr int kHaveX = 260;
constexpr int kNeedX = 360;

// The step runs only after a yes, but the window is invalidated on either answer.
void TestEastFrontCombat() {
  if (ShowMessage(u"Test Combat Function ?")) EastFrontStep();
  InvalidateWindow(kWindowEastFrontForces);
}

class ForcesTable {
 public:
  // Making the table selects the small font and takes its pitch, so no other font may be selected
  // between this and the last row.
  explicit ForcesTable(int y) : pitch_(SelectLineFont(FONT_SMALL)), y_(y) {}

  void Header() {
    AddScrollText(kHaveX, y_, u"IN BOX").Color(GC_INACTIVE);
    AddScrollText(kNeedX, y_, u"REQUIRED").Color(GC_INACTIVE);
    y_ += pitch_;
  }

  void Row(std::u16string_view label, int have, int need) {
    AddScrollText(kLabelX, y_, label);
    AddScrollText(kHaveX, y_, u"%d", have);
    AddScrollText(kNeedX, y_, u"%d", need);
    y_ += pitch_;
  }

  int End() const { return y_; }

 private:
  int pitch_;
  int y_;
};

}  // namespace

int AddEastFrontForces(int y) {
  AddLineEx(20, y, 630, y, GC_INACTIVE, 1, kPlaceScrolled);
  SelectFont(FONT_MEDIUM);
  AddScrollText(20, y + 8, u"EAST FRONT FORCES");
  SelectFont(FONT_SMALL);
  if (gEditorActive) AddScrollTextButton(kAutoId, TestEastFrontCombat, 321, y + 12, u"Test Combat");
  ForcesTable table(y + 40);
  table.Header();
  // The count is used twice: as a row of its own and as the basis for the number of headquarters
  // required.
  const int divisions = CountGermanFrontDivisions(false);
  table.Row(u"Divisions", divisions, DivisionsRequired());
  constexpr std::u16string_view kLevelNames[] = {u"Army Groups", u"Armies", u"Corps", u"Air Bases"};
  for (int level = kHqArmyGroup; level <= kHqAirBase; ++level) {
    // The names are indexed from `kHqArmyGroup`, so they must stay in the order of the level
    // codes, with one name for each level up to `kHqAirBase`.
    table.Row(kLevelNames[level - kHqArmyGroup], CountGermanFrontHqs(level), HqsRequired(level, divisions));
  }
  const int strength = EastFrontAirValue();
  // Both rows show the same strength and differ only in the threshold it is held against.
  table.Row(u"Force to hold", strength, FrontConditionThreshold(1));
  table.Row(u"Force to hold safely", strength, FrontConditionThreshold(2));
  return table.End() + 12;
}

}  // namespace qv

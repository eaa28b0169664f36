#include "engine/input_pump.h"

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/element_list.h"

namespace qv {

void PumpMessages() {
  gInput.click = {-1, -1};
  DrainWindowEvents();
  gInput.leftClickPending = false;
  gInput.rightClickPending = false;
  gInput.mapClickPending = false;
  gInput.leftDoubleClick = false;
  gInput.rightDoubleClick = false;
  gInput.pressTime = 0;
  gInput.pendingKey = 0;
  ReleasePointerCaptures();
}

}  // namespace qv

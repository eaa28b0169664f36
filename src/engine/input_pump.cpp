/*
 * Discards input gathered so far, either with the events still waiting in the window's queue or
 * only the click already noted in gInput.
 */
#include "engine/input_pump.h"

#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/element_list.h"

namespace qv {
namespace {

void ForgetButtons() {
  gInput.leftClickPending = false;
  gInput.rightClickPending = false;
  gInput.mapClickPending = false;
  gInput.leftDoubleClick = false;
  gInput.rightDoubleClick = false;
  gInput.pressTime = 0;
}

}  // namespace

void PumpMessages() {
  gInput.click = {-1, -1};
  DrainWindowEvents();
  // Comes after the drain, because handling the waiting events can set these fields again.
  ForgetButtons();
  gInput.pendingKey = 0;
  ReleasePointerCaptures();
}

void ForgetClick() {
  gInput.click = {-1, -1};
  ForgetButtons();
}

}  // namespace qv

#include "engine/dialogs/modal_input.h"

#include "engine/gui/dispatch.h"
#include "platform/clock.h"

namespace qv {
namespace {

// Short enough for typing to feel immediate, long enough to leave the processor idle.
constexpr int kModalSleepMs = 5;

}  // namespace

void DispatchModalInput() {
  DispatchMouseMove();
  DispatchMouseClick();
  DispatchKeys();
}

void RunModalPass() {
  DispatchModalInput();
  FlushRedrawQueue();
  platform::SleepMs(kModalSleepMs);
}

}  // namespace qv

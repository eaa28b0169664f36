/*
 * Reports an error that ends the program: the caller's clean-up runs before the engine shuts down,
 * and the box appears only after both.
 */
#include "engine/fatal_error.h"

#include <cstdlib>

#include "engine/gfx/window.h"
#include "engine/text/unicode.h"
#include "platform/desktop.h"
#include "platform/window.h"

namespace qv {

void FatalError(std::u16string_view text, void (*cleanUp)()) {
  const std::string message = ToUtf8(text);
  platform::MinimizeWindow();
  if (cleanUp != nullptr) cleanUp();
  ShutdownEngine();
  platform::ShowErrorBox("ERROR", message);
  std::exit(EXIT_FAILURE);
}

}  // namespace qv

#pragma once

#include <string>

#include "support/headless_app.h"

namespace qv {

// Starts the program on the built game folder, enters the scenario editor, loads a built scenario and opens a tab.
void StartEditorOn(HeadlessApp& app, const std::u16string& scenario, std::u16string_view tab);

}  // namespace qv

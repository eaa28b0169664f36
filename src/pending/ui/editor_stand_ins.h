#pragma once

// Stands in for the editor's record screens, pickers and sub-screens that are not built yet.

namespace qv {

void RegisterPendingEditorWindows();

}  // namespace qv

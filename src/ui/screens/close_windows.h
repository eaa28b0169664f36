#pragma once

namespace qv {

// Backs out of the map selection and closes the screens that lie over the map.
void CloseGameWindows();

}  // namespace qv

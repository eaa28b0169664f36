#pragma once

namespace qv {

// Empties the strip of equipment pictures and forgets its hex.
void ClearHoverPictures();

}  // namespace qv

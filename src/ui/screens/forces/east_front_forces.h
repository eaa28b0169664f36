#pragma once

namespace qv {

// What the East Front box holds beside what the front needs, with the editor's test of a week's fighting, in the
// scrolling area from `y` down. Answers where it ends.
int AddEastFrontForces(int y);

}  // namespace qv

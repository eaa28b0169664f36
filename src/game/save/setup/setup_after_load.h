#pragma once

#include <string>

namespace qv {

// The file whose blocks have just been read.
struct LoadedFile {
  bool startsScenario = false;  // a new game begins from it; otherwise a saved one goes on
  std::u16string name;          // with its extension and without its folder, for the window's title
  int productMarker = 0;
  int version = 0;
};

// Turns the tables as they were read into a game that can be played, and closes the progress window.
bool SetupAfterLoad(const LoadedFile& file);

// Removes white space from both ends.
void TrimSpacesWide(std::u16string& text);

}  // namespace qv

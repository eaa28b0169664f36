#pragma once

#include <string>
#include <string_view>

namespace qv {

// An empty game folder with its marker file and a pass phrase. It is the game folder while this lives, and is then
// deleted.
class TempGameFolder {
 public:
  TempGameFolder();
  ~TempGameFolder();
  TempGameFolder(const TempGameFolder&) = delete;
  TempGameFolder& operator=(const TempGameFolder&) = delete;

  const std::string& path() const { return path_; }
  // Writes a file such as "dat/save/a.sav", and returns its whole path.
  std::string Write(std::string_view name, std::string_view content) const;

 private:
  std::string path_;
  std::string previous_;
};

}  // namespace qv

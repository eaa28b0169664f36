#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/element_list.h"

// The right half of the load and save screens, which describes the selected file.

namespace qv {

struct game_s;

// What a file says of itself. Reading it takes a while, and leaves the running game alone.
struct FileInfo {
  std::shared_ptr<const game_s> game;         // null when it cannot be read
  std::vector<std::u16string_view> problems;  // why it cannot be loaded
};
FileInfo ReadFileInfo(const std::string& path, bool asScenario);

// Reads a file with its picture and description once, and shows them in any number of builds.
class FilePanel {
 public:
  static std::unique_ptr<FilePanel> OfSavedGame(std::string path);
  static std::unique_ptr<FilePanel> OfScenario(std::u16string_view name);

  const std::string& path() const { return path_; }
  const FileInfo& info() const { return info_; }

  // For the build and the draw callback of the window. The corner is relative to the panel.
  void Build(int window, Point corner);
  void Draw();

 private:
  FilePanel(std::string path, bool isScenario);

  int AddPicture(Point corner);
  void DescribeScenario(int window, const Rect& area);

  std::string path_;
  bool isScenario_;
  FileInfo info_;
  std::vector<std::u16string> description_;
  int picture_ = 0;    // image slot
  Rect pictureFrame_;  // on the screen
  EngGui text_;        // a scenario's lines scroll apart from the list of files
};

}  // namespace qv

/*
 * Makes a unique game folder with the few files written below, points the engine at it, and on
 * destruction restores the previous folder.
 */
#include "support/temp_game_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/files/game_folder.h"

namespace qv {

namespace fs = std::filesystem;

TempGameFolder::TempGameFolder() : path_(fs::temp_directory_path() / "quorvane-test-XXXXXX"), previous_(GameFolder()) {
  // mkdtemp replaces the X's inside path_ itself, so path_ then holds the real name.
  if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot create " + path_);
  Write("dat/qrfind.txt", "marker\n");
  Write("dat/config.json", R"({"passPhrase": "fifteen letters"})");
  SetGameFolder(path_);
}

TempGameFolder::~TempGameFolder() {
  SetGameFolder(previous_);
  std::error_code ignored;
  // The error_code form does not throw for file errors, which a destructor must not let out.
  fs::remove_all(path_, ignored);
}

std::string TempGameFolder::Write(std::string_view name, std::string_view content) const {
  const fs::path file = fs::path(path_) / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  return file;
}

}  // namespace qv

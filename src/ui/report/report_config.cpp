/*
 * Keeps the hidden flags of the report columns between runs by packing them into a fixed-size
 * image that is read or written as a whole. Loading walks the tabs and tables of the live screen
 * and checks each stored count and id against them, so the screen drives the parse and the file
 * only confirms it. Nothing but position tells one stored value from the next, so the reading and
 * the writing side must visit tabs, tables and columns in the same order.
 */
#include "ui/report/report_config.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "engine/files/game_folder.h"
#include "engine/gui/windows.h"
#include "platform/files/files.h"
#include "ui/report/cr_screen.h"

namespace qv {
namespace {

using ConfigImage = std::array<std::uint8_t, kCrConfigSize>;

// Reads and writes the image in order; past its end it reads nothing and writes nothing.
class ConfigCursor {
 public:
  explicit ConfigCursor(ConfigImage& image) : image_(image) {}

  std::optional<std::int32_t> ReadInt() {
    if (at_ + 4 > image_.size()) return std::nullopt;
    std::uint32_t value = 0;
    // Builds the value from the last of the four bytes down, so the lowest byte comes first in the
    // file on every machine: the bytes 2, 1, 0, 0 give 258.
    for (int i = 3; i >= 0; --i) value = value << 8 | image_[at_ + i];
    at_ += 4;
    return static_cast<std::int32_t>(value);
  }
  std::optional<std::uint8_t> ReadByte() {
    if (at_ >= image_.size()) return std::nullopt;
    return image_[at_++];
  }
  bool WriteInt(std::int32_t value) {
    if (at_ + 4 > image_.size()) return false;
    for (int i = 0; i < 4; ++i) image_[at_++] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    return true;
  }
  bool WriteByte(std::uint8_t value) {
    if (at_ >= image_.size()) return false;
    image_[at_++] = value;
    return true;
  }

 private:
  ConfigImage& image_;
  std::size_t at_ = 0;
};

std::string ConfigPath(const std::u16string& fileName) { return MakePath(Folder::Save, fileName); }

bool ReadConfigImage(const std::u16string& fileName, ConfigImage& image) {
  const std::string path = ConfigPath(fileName);
  if (path.empty()) return false;
  const std::optional<platform::Bytes> bytes = platform::ReadFile(path);
  if (!bytes) return false;
  // Cleared before the copy, so a short file reads as zeros beyond its end, while a longer one is
  // cut at the size of the image.
  image.fill(0);
  std::copy_n(bytes->begin(), std::min(bytes->size(), image.size()), image.begin());
  return true;
}

// False from the first table that does not match.
bool ApplyTable(ConfigCursor& in, CRTable& table) {
  const auto id = in.ReadInt();
  const auto count = in.ReadInt();
  if (!id || !count || *id != table.TableId() || *count != std::ssize(table.columns)) return false;
  for (const auto& column : table.columns) {
    const auto flag = in.ReadByte();
    if (!flag) return false;
    column->hidden = *flag != 0;
  }
  return true;
}

void WriteScreen(ConfigCursor& out, const CrScreen& screen) {
  out.WriteInt(screen.configVersion);
  out.WriteInt(static_cast<std::int32_t>(screen.tabs.size()));
  for (const auto& tab : screen.tabs) {
    out.WriteInt(static_cast<std::int32_t>(tab->tables.size()));
    for (const auto& table : tab->tables) {
      out.WriteInt(table->TableId());
      out.WriteInt(static_cast<std::int32_t>(table->columns.size()));
      for (const auto& column : table->columns) out.WriteByte(column->hidden ? 1 : 0);
    }
  }
}

}  // namespace

void LoadCrConfig(CrScreen& screen, const std::u16string& fileName) {
  ConfigImage image{};
  if (!ReadConfigImage(fileName, image)) return;
  ConfigCursor in(image);
  // The || keeps the reads in file order, version before tab count. An exhausted cursor answers
  // nullopt, which differs from any number, so it ends the load too.
  if (in.ReadInt() != screen.configVersion || in.ReadInt() != std::ssize(screen.tabs)) return;
  for (const auto& tab : screen.tabs) {
    if (in.ReadInt() != std::ssize(tab->tables)) return;
    for (const auto& table : tab->tables) {
      if (!ApplyTable(in, *table)) return;
    }
  }
}

void SaveCrConfig() {
  if (gCurrentCrScreen == nullptr) return;
  for (const CrScreenBinding& binding : CrScreenBindings()) {
    // The loop goes on after a match, so a screen bound to several files has each of them written.
    if (binding.screen != gCurrentCrScreen) continue;
    ConfigImage image{};
    ConfigCursor out(image);
    WriteScreen(out, *gCurrentCrScreen);
    const std::string path = ConfigPath(binding.configFile);
    if (!path.empty()) platform::WriteFile(path, image);
  }
  RebuildCrWindow();
}

}  // namespace qv

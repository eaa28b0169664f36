#include "scenario/folder_settings.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/files/game_folder.h"
#include "scenario/text_file.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kShipped = R"({"passPhrase": "Shipped"})";

std::string ReadAll(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class FolderSettings : public testing::Test {
 protected:
  FolderSettings() {
    WriteAll(content_ / "config.json", kShipped);
    SetGameFolder(game_.string());
  }
  ~FolderSettings() override {
    SetGameFolder(previous_);
    fs::remove_all(root_);
  }

  fs::path Settings() const { return game_ / "dat" / "config.json"; }
  void Give() const { GiveFolderSettings(content_.string()); }

  std::string previous_ = GameFolder();
  fs::path root_ = fs::temp_directory_path() / ("folder-settings-" + std::to_string(getpid()));
  fs::path content_ = root_ / "content";
  fs::path game_ = root_ / "game";
};

TEST_F(FolderSettings, ANewFolderGetsTheShippedOnes) {
  Give();
  EXPECT_EQ(ReadAll(Settings()), kShipped);
}

TEST_F(FolderSettings, ThePlayersOwnStayAsTheyAre) {
  const std::string own = R"({"passPhrase": "Mine", "other": 1})";
  WriteAll(Settings(), own);
  Give();
  EXPECT_EQ(ReadAll(Settings()), own);

  // Even written in another case.
  fs::remove(Settings());
  WriteAll(game_ / "dat" / "Config.json", own);
  Give();
  EXPECT_FALSE(fs::exists(Settings()));
}

TEST_F(FolderSettings, SettingsWithoutAPassPhraseAreNamed) {
  const struct {
    const char* what;
    std::string settings;  // empty for a link to nowhere
  } kCases[] = {{"no phrase", R"({"other": 1})"}, {"no JSON", "passPhrase"}, {"dangling link", ""}};
  for (const auto& [what, settings] : kCases) {
    fs::remove_all(game_);
    if (settings.empty()) {
      fs::create_directories(Settings().parent_path());
      fs::create_symlink(root_ / "nowhere.json", Settings());
    } else {
      WriteAll(Settings(), settings);
    }
    EXPECT_THAT([&] { Give(); }, testing::ThrowsMessage<ContentError>(testing::AllOf(
                                     testing::HasSubstr("config.json"), testing::HasSubstr("\"passPhrase\""))))
        << what;
    EXPECT_TRUE(fs::is_symlink(Settings()) || ReadAll(Settings()) == settings) << what;
  }
}

}  // namespace
}  // namespace qv

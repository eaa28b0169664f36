/*
 * Checks how GiveFolderSettings brings config.json from a content folder into the dat folder of
 * the game folder. A missing file is supplied, a player's own is left alone, and one without a
 * usable pass phrase raises a ContentError. Each test works in a temporary tree, to which the
 * fixture points the process-wide game folder until it is destroyed.
 */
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
    // The fixture creates neither the game folder nor its dat folder, so the first test starts
    // without them.
    SetGameFolder(game_.string());
  }
  ~FolderSettings() override {
    // Later tests in this process would otherwise keep a game folder that is deleted on the next
    // line.
    SetGameFolder(previous_);
    fs::remove_all(root_);
  }

  fs::path Settings() const { return game_ / "dat" / "config.json"; }
  void Give() const { GiveFolderSettings(content_.string()); }

  // Initialised before the constructor body runs, so it holds the folder set before this test. The
  // order below matters too: content_ and game_ are built from root_.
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
  // A config.json here would mean that Config.json had been overlooked and a second file put
  // beside it.
  EXPECT_FALSE(fs::exists(Settings()));
}

TEST_F(FolderSettings, SettingsWithoutAPassPhraseAreNamed) {
  enum class Entry { File, LinkToNowhere, Folder };
  const struct {
    const char* what;
    Entry entry;
    // Written only for Entry::File; the other cases leave it empty.
    std::string settings;
  } kCases[] = {{"no phrase", Entry::File, R"({"other": 1})"},
                {"no JSON", Entry::File, "passPhrase"},
                {"dangling link", Entry::LinkToNowhere, ""},
                {"a folder", Entry::Folder, ""}};
  for (const auto& [what, entry, settings] : kCases) {
    // Removes the entry left by the previous case, since a link or folder of that name would get
    // in the way of the next.
    fs::remove_all(game_);
    fs::create_directories(Settings().parent_path());
    if (entry == Entry::File) WriteAll(Settings(), settings);
    // The target is never created. An existence check that follows links reports such an entry as
    // absent, although the name is taken.
    if (entry == Entry::LinkToNowhere) fs::create_symlink(root_ / "nowhere.json", Settings());
    if (entry == Entry::Folder) fs::create_directory(Settings());
    // What cannot be read is told apart from what holds no phrase.
    const testing::Matcher<std::string> unread = testing::HasSubstr("cannot be read");
    const testing::Matcher<std::string> readable = entry == Entry::File ? testing::Not(unread) : unread;
    EXPECT_THAT([&] { Give(); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::HasSubstr("config.json"), testing::HasSubstr("\"passPhrase\""), readable)))
        << what;
    // After the error the entry must still be what it was. is_symlink looks at the link itself, so
    // it holds even without a target.
    switch (entry) {
      case Entry::File: EXPECT_EQ(ReadAll(Settings()), settings) << what; break;
      case Entry::LinkToNowhere: EXPECT_TRUE(fs::is_symlink(Settings())) << what; break;
      case Entry::Folder: EXPECT_TRUE(fs::is_directory(Settings())) << what; break;
    }
  }
}

}  // namespace
}  // namespace qv

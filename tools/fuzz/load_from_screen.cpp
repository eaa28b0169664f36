/*
 * Turns a fuzz input into a file on disk and takes it through the game's own load path. The bytes
 * are deflated if need be, enciphered and written to the scenario or save folder; then the global
 * game data is cleared, the screen state is set and the load is dispatched. A failure while
 * preparing the file aborts, while a load that is refused just ends the call.
 */
#include "fuzz/load_from_screen.h"

#include <zlib.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/files/game_folder.h"
#include "fuzz/fuzz_folder.h"
#include "game/data/clear.h"
#include "game/save/cipher.h"
#include "game/save/container.h"
#include "game/save/save_commands.h"
#include "game/state/screen.h"
#include "game/turn/turn_machine.h"
#include "game/window_keys.h"
#include "platform/files/files.h"

namespace qv::fuzz {
namespace {

// The game writes at the best compression; the fastest reads the same and keeps the runs quick.
std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> container) {
  // In zlib, 15 is the largest window and the added 16 asks for a gzip wrapper instead of a zlib
  // one.
  constexpr int kGzipWindow = 15 + 16;
  constexpr int kMemoryLevel = 8;
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    std::abort();
  }
  // The bound is large enough for the whole output, so a single deflate call with Z_FINISH must
  // reach the end of the stream.
  std::vector<std::uint8_t> out(deflateBound(&stream, container.size()));
  stream.next_in = const_cast<Bytef*>(container.data());  // NOLINT(cppcoreguidelines-pro-type-const-cast): zlib's
  stream.avail_in = static_cast<uInt>(container.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) std::abort();
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

void UsePassPhrase() {
  // The initialiser of a static runs once, so the file is written for the first input and not
  // again.
  static const bool written = [] {
    WriteDataFile(u"config.json", R"({"passPhrase": "fuzz"})");
    return true;
  }();
  static_cast<void>(written);
}

}  // namespace

void LoadFromScreen(std::span<const std::uint8_t> bytes, FileForm form, bool startsScenario) {
  UseFuzzGameFolder();
  UsePassPhrase();
  std::vector<std::uint8_t> file =
      form == FileForm::Container ? Deflate(bytes) : std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  if (!ApplySaveCipher(file)) std::abort();
  const std::string path =
      startsScenario ? MakePath(Folder::Scenario, u"fuzz.scn") : MakePath(Folder::Save, u"fuzz.sav");
  if (!platform::WriteFile(path, file)) std::abort();

  // The tables are global, so records of the input before would otherwise still be there.
  ClearGameData();
  gCurrentScreen = startsScenario ? kWindowScenarioList : kWindowLoadGame;
  gReturnScreen = kWindowMainMenu;
  ReadSaveGameStateBlock(path);
  if (DispatchLoadGame(path, true)) RunGameState();
}

}  // namespace qv::fuzz

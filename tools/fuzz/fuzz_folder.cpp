#include "fuzz/fuzz_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/files/game_folder.h"
#include "engine/text/unicode.h"
#include "platform/files/files.h"

namespace qv::fuzz {
namespace {

// Goes when the process that made it ends normally, as libFuzzer's runs and the seed replays do; a child process
// forked from it leaves it to its parent.
class TemporaryGameFolder {
 public:
  TemporaryGameFolder() {
    const char* temp = std::getenv("TMPDIR");  // NOLINT(concurrency-mt-unsafe): read before any thread starts
    path_ = std::string(temp != nullptr && *temp != 0 ? temp : "/tmp") + "/quorvane-fuzz-XXXXXX";
    if (mkdtemp(path_.data()) == nullptr) std::abort();
    for (const char* sub : {"/dat/info", "/dat/art/Tiles", "/dat/save", "/dat/scen", "/dat/GenData"}) {
      platform::MakeFolders(path_ + sub);
    }
    platform::WriteTextFile(path_ + "/dat/qrfind.txt", "Quorvane");
  }
  TemporaryGameFolder(const TemporaryGameFolder&) = delete;
  TemporaryGameFolder& operator=(const TemporaryGameFolder&) = delete;
  ~TemporaryGameFolder() {
    if (getpid() != owner_) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  pid_t owner_ = getpid();
};

}  // namespace

void UseFuzzGameFolder() {
  static const TemporaryGameFolder folder;
  if (GameFolder() != folder.path()) SetGameFolder(folder.path());
}

void WriteDataFile(std::u16string_view name, std::string_view bytes) {
  if (!platform::WriteTextFile(MakePath(Folder::Data, name), bytes)) std::abort();
}

}  // namespace qv::fuzz

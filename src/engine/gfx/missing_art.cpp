#include "engine/gfx/missing_art.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace qv {
namespace {

class MissingArtLog {
 public:
  MissingArtLog() {
    // Read once, on the main thread, before any other thread could change the environment.
    const char* path = std::getenv("QUORVANE_MISSING_ART");  // NOLINT(concurrency-mt-unsafe)
    if (path != nullptr) path_ = path;
  }
  MissingArtLog(const MissingArtLog&) = delete;
  MissingArtLog& operator=(const MissingArtLog&) = delete;
  ~MissingArtLog() = default;

  bool IsKept() const { return !path_.empty(); }

  void KeepIn(std::string_view path) {
    path_ = path;
    files_.clear();
    listedIds_.clear();
    Restart();
  }

  void NoteFile(std::string_view path) {
    const auto [added, isNew] = files_.emplace(path);
    if (!isNew) return;
    if (std::next(added) == files_.end() && listedIds_.empty()) return Append("file " + *added + "\n");
    Rewrite();
  }

  void NoteId(int id) {
    if (loadedIds_.contains(id)) return;
    const auto [added, isNew] = listedIds_.insert(id);
    if (!isNew) return;
    if (std::next(added) == listedIds_.end()) return Append("id " + std::to_string(id) + "\n");
    Rewrite();
  }

  void NoteLoaded(int id) {
    if (loadedIds_.insert(id).second && listedIds_.erase(id) != 0) Restart();
  }

 private:
  // The list is in order, the files before the ids. Its file stays open: a new entry that comes last is added at the
  // end, and any other is written with the whole list over the old one from the start, as the list only grows. Only a
  // shorter list opens the file anew: a file that is cut short and written again goes to the disk at once, a few
  // milliseconds each time, which came to seconds for the hundreds of entries of a run. The first entry of a run
  // replaces what an earlier run left.
  void Append(const std::string& line) {
    if (!file_) return Rewrite();
    std::fputs(line.c_str(), file_.get());
    std::fflush(file_.get());
  }

  void Rewrite() {
    if (file_) {
      std::rewind(file_.get());
    } else if (!path_.empty()) {
      file_.reset(std::fopen(path_.c_str(), "w"));
    }
    if (!file_) return;
    for (const std::string& name : files_) std::fprintf(file_.get(), "file %s\n", name.c_str());
    for (const int id : listedIds_) std::fprintf(file_.get(), "id %d\n", id);
    std::fflush(file_.get());
  }

  void Restart() {
    file_.reset();
    Rewrite();
  }

  struct CloseFile {
    void operator()(FILE* file) const { std::fclose(file); }
  };

  std::string path_;
  std::unique_ptr<FILE, CloseFile> file_;
  std::set<std::string> files_;
  std::set<int> listedIds_;  // looked up and not loaded
  std::set<int> loadedIds_;
};

MissingArtLog& Log() {
  static MissingArtLog log;
  return log;
}

}  // namespace

void KeepMissingArtList(std::string_view path) { Log().KeepIn(path); }

void NoteMissingImageFile(std::string_view path) {
  if (Log().IsKept()) Log().NoteFile(path);
}

void NoteMissingImageId(int id) {
  if (id > 0 && Log().IsKept()) Log().NoteId(id);
}

void NoteLoadedImageId(int id) {
  if (id > 0 && Log().IsKept()) Log().NoteLoaded(id);
}

}  // namespace qv

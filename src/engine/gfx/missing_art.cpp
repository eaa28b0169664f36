#include "engine/gfx/missing_art.h"

#include <cstdio>
#include <cstdlib>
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
    askedIds_.clear();
    Write();
  }

  void NoteFile(std::string_view path) {
    if (files_.emplace(path).second) Write();
  }

  void NoteId(int id) {
    if (!loadedIds_.contains(id) && askedIds_.insert(id).second) Write();
  }

  void NoteLoaded(int id) {
    if (loadedIds_.insert(id).second && askedIds_.contains(id)) Write();
  }

 private:
  void Write() const {
    if (path_.empty()) return;
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path_.c_str(), "w"), &std::fclose);
    if (!file) return;
    for (const std::string& name : files_) std::fprintf(file.get(), "file %s\n", name.c_str());
    for (const int id : askedIds_) {
      if (!loadedIds_.contains(id)) std::fprintf(file.get(), "id %d\n", id);
    }
  }

  std::string path_;
  std::set<std::string> files_;
  std::set<int> askedIds_;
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

/*
 * Carries out file operations on the host's file system, after ResolvePath has turned the caller's
 * path into the host's spelling. Queries rest on Describe, which asks for a path's status, and
 * Read uses the size found there to load a file in one piece. Writing goes through OpenForWriting
 * and Put; Replace adds a temporary file and a rename around them, while appending works on the
 * file itself.
 */
#include "platform/files/files.h"

#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "platform/files/folded_name.h"
#include "platform/headless.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Follows symbolic links, so a link to a folder counts as a folder and a dangling link gives
// nothing.
std::optional<FolderEntry> Describe(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FolderEntry{path.filename(), S_ISDIR(status.st_mode), status.st_size, status.st_mtime};
}

template <class Content>
std::optional<Content> Read(std::string_view path) {
  const std::string hostPath = ResolvePath(path);
  const std::optional<FolderEntry> entry = Describe(hostPath);
  if (!entry || entry->isFolder) return std::nullopt;
  const File file(std::fopen(hostPath.c_str(), "rb"));
  if (!file) return std::nullopt;

  // The parentheses matter: braces would select the initializer-list constructor instead of making
  // size zero elements.
  Content content(static_cast<std::size_t>(entry->size), 0);
  // The content is read as one item, so a file that has become shorter since Describe fails as a
  // whole. Empty files skip the call because fread returns 0 for a size of 0.
  if (!content.empty() && std::fread(content.data(), content.size(), 1, file.get()) != 1) return std::nullopt;
  return content;
}

// A failure to make the folders is not reported here; it shows as a null File when fopen then
// fails.
File OpenForWriting(const fs::path& path, const char* mode) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  return File(std::fopen(path.c_str(), mode));
}

// Headless, the file carries the virtual clock's time, so that a run's files list in the same order on every machine.
bool Stamp(const File& file) {
  if (!IsHeadless()) return true;
  const timespec time{.tv_sec = static_cast<time_t>(HeadlessFileTime()), .tv_nsec = 0};
  const timespec times[] = {time, time};
  return futimens(fileno(file.get()), times) == 0;
}

bool Put(const File& file, const void* data, std::size_t size) {
  // The flush must come before the stamp, because writing out buffered bytes later would set the
  // modification time anew. A null file stops the chain before anything uses it.
  return file && (size == 0 || std::fwrite(data, size, 1, file.get()) == 1) && std::fflush(file.get()) == 0 &&
         Stamp(file);
}

bool Replace(std::string_view path, const void* data, std::size_t size) {
  const std::string target = ResolvePath(path);
  if (target.empty()) return false;
  // For target "a.sav" and process 42 this is "a.sav.42.tmp". It lies in the target's folder
  // because a rename cannot cross file systems.
  const std::string temporary = target + "." + std::to_string(getpid()) + ".tmp";
  const File file = OpenForWriting(temporary, "wb");
  // The data is forced to disk before the rename, so that the final name does not come to stand
  // for contents still unwritten.
  if (Put(file, data, size) && fsync(fileno(file.get())) == 0 && std::rename(temporary.c_str(), target.c_str()) == 0) {
    return true;
  }
  unlink(temporary.c_str());
  return false;
}

}  // namespace

// FileSize gives -1 for a folder, so a folder does not count as a file here.
bool FileExists(std::string_view path) { return FileSize(path) >= 0; }

bool FolderExists(std::string_view path) {
  const std::optional<FolderEntry> entry = Describe(ResolvePath(path));
  return entry && entry->isFolder;
}

std::int64_t FileSize(std::string_view path) {
  const std::optional<FolderEntry> entry = Describe(ResolvePath(path));
  return entry && !entry->isFolder ? entry->size : -1;
}

std::vector<FolderEntry> ListFolder(std::string_view folder, std::string_view pattern) {
  // Pattern and names are both folded, so "*.SAV" finds "Quick.sav".
  const std::string foldedPattern = FoldedName(std::string(pattern));
  std::vector<FolderEntry> entries;
  std::error_code error;
  for (fs::directory_iterator item(ResolvePath(folder), error), end; !error && item != end; item.increment(error)) {
    if (fnmatch(foldedPattern.c_str(), FoldedName(item->path().filename()).c_str(), 0) != 0) continue;
    if (std::optional<FolderEntry> entry = Describe(item->path())) entries.push_back(std::move(*entry));
  }
  // The exact name breaks ties between names that differ only in case, as the folder itself
  // promises no order.
  std::ranges::sort(entries, {},
                    [](const FolderEntry& entry) { return std::pair(FoldedName(entry.name), entry.name); });
  return entries;
}

std::optional<Bytes> ReadFile(std::string_view path) { return Read<Bytes>(path); }

std::optional<std::string> ReadTextFile(std::string_view path) { return Read<std::string>(path); }

bool WriteFile(std::string_view path, std::span<const std::uint8_t> bytes) {
  return Replace(path, bytes.data(), bytes.size());
}

bool WriteTextFile(std::string_view path, std::string_view text) { return Replace(path, text.data(), text.size()); }

bool AppendTextFile(std::string_view path, std::string_view text) {
  return Put(OpenForWriting(ResolvePath(path), "ab"), text.data(), text.size());
}

// Succeeds too when the folders are already there, since that sets no error.
bool MakeFolders(std::string_view path) {
  std::error_code error;
  fs::create_directories(ResolvePath(path), error);
  return !error;
}

bool RemoveFile(std::string_view path) { return unlink(ResolvePath(path).c_str()) == 0; }

bool RenameFile(std::string_view from, std::string_view to) {
  return std::rename(ResolvePath(from).c_str(), ResolvePath(to).c_str()) == 0;
}

}  // namespace qv::platform

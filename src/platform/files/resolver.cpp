/*
 * Turns paths with either separator and any letter case into names as they stand on disk.
 * ResolvePath goes through the components from left to right, and SpellingIn looks up each one in
 * the folder resolved so far, first exactly and then in a listing cached for the thread.
 * ResolveInside first counts folder depth to refuse names that climb out.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unordered_map>

#include "platform/files/files.h"
#include "platform/files/folded_name.h"

namespace qv::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSeparators = "/\\";

// A folder's time stamp is coarse: a listing taken just after a change may miss another change with the same stamp.
constexpr std::chrono::seconds kStampGranularity{2};

struct Listing {
  fs::file_time_type folderStamp;
  bool settled = false;
  std::unordered_map<std::string, std::string> spellings;  // by folded name
};

// Reads the folder again unless its stamp is unchanged and the listing had settled. The reference
// points into the thread's cache and is overwritten by a later refresh of the same folder.
const Listing& CachedListing(const std::string& folder) {
  thread_local std::unordered_map<std::string, Listing> listings;
  std::error_code error;
  const fs::file_time_type stamp = fs::last_write_time(folder, error);
  Listing& listing = listings[folder];
  if (error) return listing = {};
  if (listing.settled && listing.folderStamp == stamp) return listing;

  // A folder changed 1 second ago is listed but read again next time; one changed 3 seconds ago is
  // kept until its stamp changes.
  listing = {stamp, fs::file_time_type::clock::now() - stamp > kStampGranularity, {}};
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename();
    std::string& spelling = listing.spellings[FoldedName(name)];
    // Of "Save" and "SAVE" the lesser, "SAVE", is kept, whatever order the folder yields them in.
    if (spelling.empty() || name < spelling) spelling = name;
  }
  return listing;
}

// The exact spelling wins where several names differ only in case.
std::string SpellingIn(const std::string& folder, std::string name) {
  std::error_code error;
  if (fs::exists(folder + name, error)) return name;
  const auto& spellings = CachedListing(folder.empty() ? "." : folder).spellings;
  const auto found = spellings.find(FoldedName(name));
  return found != spellings.end() ? found->second : name;
}

std::vector<std::string_view> Components(std::string_view path) {
  std::vector<std::string_view> components;
  while (!path.empty()) {
    const std::string_view component = path.substr(0, path.find_first_of(kSeparators));
    if (!component.empty()) components.push_back(component);
    // The last component has no separator after it: for "ab" the 3 is cut to 2, as removing more
    // than is there would be undefined.
    path.remove_prefix(std::min(component.size() + 1, path.size()));
  }
  return components;
}

bool LeavesItsFolder(std::string_view name) {
  int depth = 0;
  for (const std::string_view component : Components(name)) {
    if (component != ".") depth += component == ".." ? -1 : 1;
    // Tested at every step, not at the end: "a/../../b/c" passes through -1 although it ends at 1.
    if (depth < 0) return true;
  }
  return false;
}

}  // namespace

std::string ResolvePath(std::string_view path) {
  // The host would cut the path at a zero byte and open some other file.
  if (path.empty() || path.find('\0') != std::string_view::npos) return {};
  std::string resolved = path.find_first_of(kSeparators) == 0 ? "/" : "";
  for (const std::string_view component : Components(path)) {
    if (!resolved.empty() && resolved.back() != '/') resolved += '/';
    resolved += SpellingIn(resolved, std::string(component));
  }
  return resolved;
}

std::string ResolveInside(std::string_view folder, std::string_view name) {
  // With an empty folder the added "/" would make the name an absolute path.
  if (folder.empty() || LeavesItsFolder(name)) return {};
  return ResolvePath(std::string(folder).append("/").append(name));
}

std::string CurrentFolder() {
  std::error_code error;
  return fs::current_path(error);
}

}  // namespace qv::platform

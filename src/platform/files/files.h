#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Paths are UTF-8. Every function here takes '\', '/' and "//" as separators and ignores letter case, and an empty path
// makes it fail.
namespace qv::platform {

using Bytes = std::vector<std::uint8_t>;

// The path as the host spells it, for handing to a library. What does not exist yet keeps its given spelling.
std::string ResolvePath(std::string_view path);
// A name resolved below a folder (leading separators aside); empty if the name would lead out of that folder.
std::string ResolveInside(std::string_view folder, std::string_view name);
std::string CurrentFolder();

bool FileExists(std::string_view path);
bool FolderExists(std::string_view path);
// In bytes; -1 if there is no such file.
std::int64_t FileSize(std::string_view path);

struct FolderEntry {
  std::string name;
  bool isFolder = false;
  std::int64_t size = 0;
  std::int64_t modified = 0;  // seconds since 1970
};

// The entries that match a pattern such as "*.sav", in alphabetical order.
std::vector<FolderEntry> ListFolder(std::string_view folder, std::string_view pattern = "*");

std::optional<Bytes> ReadFile(std::string_view path);
std::optional<std::string> ReadTextFile(std::string_view path);

// Writes under a temporary name and renames into place, so that a failure leaves the old file whole. Makes missing
// folders.
bool WriteFile(std::string_view path, std::span<const std::uint8_t> bytes);
bool WriteTextFile(std::string_view path, std::string_view text);
// Adds to the end of a log, creating it if need be.
bool AppendTextFile(std::string_view path, std::string_view text);

bool MakeFolders(std::string_view path);
bool RemoveFile(std::string_view path);
// Replaces the target if it exists.
bool RenameFile(std::string_view from, std::string_view to);

}  // namespace qv::platform

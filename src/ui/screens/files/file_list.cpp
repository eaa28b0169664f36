/*
 * Lists the scenarios or saved games of a folder and lays them out as clickable rows. Both kinds
 * of list come from one builder, which filters by extension, strips it and sorts; drawing then
 * hands the clicked entry to the caller's `choose`. The saves shown depend on the shared
 * `gCurrentGameFolder`, which is checked against the disk for each list. Nothing is cached, so a
 * list is a picture of the folder at that moment.
 */
#include "ui/screens/files/file_list.h"

#include <algorithm>
#include <ctime>

#include "engine/files/game_folder.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/names.h"
#include "game/save/save_folders.h"
#include "platform/files/files.h"
#include "ui/image_ids.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

using Kind = File_s::Kind;

constexpr int kRowHeight = 16;

// The order of the dates takes no account of seconds: files written in the same minute keep the folder's order.
std::int64_t DateKey(std::int64_t modified) {
  const std::time_t written = modified;
  std::tm local{};
  localtime_r(&written, &local);
  // From 2000 on, each unit outweighs the smaller ones together: a day counts 14,000 against at
  // most 1,499 for the time, a month 440,000 against 435,499 for days and time, and a year
  // 6,000,000 against 5,715,499 for the rest.
  const std::int64_t year = (local.tm_year + 1900) % 2000;
  return 60 * (year * 100'000 + local.tm_hour + 1) + 440'000 * (local.tm_mon + 1) + 14'000 * local.tm_mday +
         local.tm_min;
}

FileList BuildFileList(const std::string& folder, std::u16string_view extension, bool withFolders, FileOrder order) {
  FileList list{extension};
  for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
    std::u16string name = FromUtf8(entry.name);
    // A folder passes only where folders are wanted, a file only with the right ending. The name
    // is lowered for the test, so `extension` has to be given in lower case.
    if (entry.isFolder ? !withFolders : !ToLower(name).ends_with(extension)) continue;
    if (!entry.isFolder) name.resize(name.size() - extension.size());
    if (IsPlainFileName(name))
      list.entries.push_back({entry.isFolder ? Kind::Folder : Kind::File, name, entry.modified});
  }
  // The kind is compared first, so folders stay above files in either direction. Descending order
  // swaps the operands instead of negating the result, which keeps the comparison strict, and
  // equal entries stay in the folder's order.
  std::ranges::stable_sort(list.entries, [order](const File_s& a, const File_s& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    if (order.byName) return order.namesAscending ? a.name < b.name : b.name < a.name;
    const std::int64_t first = DateKey(a.modified);
    const std::int64_t second = DateKey(b.modified);
    return order.datesAscending ? first < second : second < first;
  });
  return list;
}

// The icon and the name are one button to the player, and the name's button is as wide as its column, so that a
// short name takes a click beside its letters too.
ElementRef AddIconAndName(int icon, Point at, int indent, int width, std::u16string_view name,
                          std::u16string_view tooltip, const ClickHandler& click) {
  AddScrollImageButton(-icon, kAutoId, click, at.x, at.y).Tooltip(tooltip);
  const ElementRef button =
      AddScrollTextButtonFitted(kAutoId, click, at.x + indent, at.y, width, name).Tooltip(tooltip);
  const int height = std::max(button.Bounds().Height(), 1);
  WidenButtonOver(button, Rect::FromSize(at.x + indent, at.y, width, height));
  return button;
}

void AddFolderRow(const File_s& folder, Point at, const ClickHandler& click) {
  const bool isParent = folder.kind == Kind::ParentFolder;
  AddIconAndName(isParent ? kParentFolderImage : kFolderImage, at, 20, 300, folder.name,
                 isParent ? u"Go to root save folder." : u"Go to this save folder.", click);
}

void AddFileRow(const File_s& file, FileIcon icon, bool isSelected, Point at, const ClickHandler& click) {
  const std::time_t written = file.modified;
  std::tm local{};
  localtime_r(&written, &local);
  // The elements are collected so that the selected row can be coloured as a whole. The table of
  // month names begins at 1 while `tm_mon` begins at 0, hence the + 1.
  const ElementRef texts[] = {
      AddIconAndName(FileIconImage(icon, isSelected), at, 25, 260, file.name,
                     icon == FileIcon::Scenario ? u"Select this scenario." : u"Select this saved game.", click),
      AddScrollText(at.x + 295, at.y, gMonthNames[local.tm_mon + 1]),
      AddScrollText(at.x + 320, at.y, u"%2.2d %d   %2.2d:%2.2d", local.tm_mday, local.tm_year + 1900, local.tm_hour,
                    local.tm_min)};
  if (!isSelected) return;
  for (const ElementRef& text : texts) text.Color(GC_SELECTED_FILE);
}

FileIcon IconOf(std::u16string_view extension) {
  if (extension == kScenarioExtension) return FileIcon::Scenario;
  return extension == kPbemSaveExtension ? FileIcon::ByEmail : FileIcon::Save;
}

}  // namespace

// Passes over folders, so one that is named like the selected save does not count as it. The
// pointer leads into `entries` and holds only while that stays unchanged.
const File_s* FileList::FindFile(std::u16string_view name) const {
  const auto found = std::ranges::find_if(
      entries, [name](const File_s& entry) { return entry.kind == Kind::File && entry.name == name; });
  return found == entries.end() ? nullptr : &*found;
}

FileList ListScenarios(FileOrder order) {
  return BuildFileList(MakePath(Folder::Scenario), kScenarioExtension, false, order);
}

const std::u16string& CurrentGameFolderName() {
  if (!platform::FolderExists(MakePath(Folder::Save, gCurrentGameFolder))) gCurrentGameFolder.clear();
  return gCurrentGameFolder;
}

FileList ListSaves(std::u16string_view extension, FileOrder order) {
  const std::u16string& folder = CurrentGameFolderName();
  const bool atRoot = folder.empty();
  FileList list = BuildFileList(MakePath(Folder::Save, folder), extension, atRoot, order);
  // The way back goes in after the sort, at the front. Inside a folder it is the only row that is
  // not a file.
  if (!atRoot) list.entries.insert(list.entries.begin(), {Kind::ParentFolder, u".."});
  return list;
}

void DrawFileList(const FileList& list, const Rect& area, std::u16string_view selected,
                  const std::function<void(const File_s&)>& choose) {
  SelectFont(FONT_SMALL);
  Point at{area.left, area.top};
  for (const File_s& entry : list.entries) {
    // The click comes after the caller's list may be gone, so the handler keeps its own copies of
    // `choose` and the entry.
    const ClickHandler click = [choose, entry] { choose(entry); };
    if (entry.kind == Kind::File) {
      AddFileRow(entry, IconOf(list.extension), entry.name == selected, at, click);
    } else {
      AddFolderRow(entry, at, click);
    }
    at.y += kRowHeight;
  }
  SetScrollArea(kScrollVertical, area.left, area.top, area.right, area.bottom);
}

}  // namespace qv

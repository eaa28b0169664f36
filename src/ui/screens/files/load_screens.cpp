/*
 * Builds the load, save and scenario windows on one shared layout: a list on the left selects a
 * file, and a panel on the right describes it. Handlers change the shared state, such as the sort
 * order, the folder or `gSelectedFile`, and ask for a refresh. Each build lists the folder again
 * and drops a selection that no longer fits. The action buttons come after that, because the
 * selection decides which of them appear.
 */
#include "ui/screens/files/load_screens.h"

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/save/save_folders.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "ui/image_ids.h"
#include "ui/screens/files/file_commands.h"
#include "ui/screens/files/file_info.h"
#include "ui/screens/files/file_list.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr Rect kListArea{180, 125, 610, 645};
constexpr int kFolderLineHeight = 16;
constexpr Point kInfoCorner{678, 125};
constexpr Point kButtonRow{180, 670};

FileOrder gFileOrder;
// The selected file, whose name is `gChosenSaveName`; null when there is none.
std::unique_ptr<FilePanel> gSelectedFile;

// --- Art ---

void LoadSheet(std::u16string_view file, int sheetId, const SheetCells& cells) {
  // These builders run again on each refresh; a sheet whose id already has a slot is neither
  // loaded nor cut twice.
  if (ImageSlotById(sheetId) == 0) SliceImage(LoadImageFile(file, sheetId, kMagentaKey), cells);
}

void LoadLoadScreenArt() {
  // Each button and each icon has five looks, so a new FileButton adds five cells to the count for
  // both sides' sheets.
  constexpr int kLooks = 5;
  const auto buttons = [](Side side) {
    return SheetCells{.cellWidth = 41,
                      .cellHeight = 41,
                      .count = kLooks * static_cast<int>(FileButton::Count),
                      .firstId = FileButtonImage(side, FileButton::Load),
                      .gapX = 1,
                      .gapY = 1};
  };
  const auto icons = [](int rows, int firstId) {
    return SheetCells{.cellWidth = 16, .cellHeight = 16, .count = kLooks * rows, .firstId = firstId};
  };
  LoadImageFile(u"gui/loadmenu.bmp", LoadScreenImage(kSideAxis), kMagentaKey, true);
  LoadImageFile(u"gui/loadmenu1.bmp", LoadScreenImage(kSideSoviet), kMagentaKey, true);
  LoadSheet(u"gui/loadsave-buttons.bmp", kFileSheetImage, buttons(kSideAxis));
  LoadSheet(u"gui/loadsave-buttons1.bmp", kFileSheetImage + 1, buttons(kSideSoviet));
  LoadSheet(u"gui/folder.tga", kFileSheetImage + 2, icons(2, kFolderImage));
  LoadSheet(u"gui/savefile.tga", kFileSheetImage + 3, icons(6, FileIconImage(FileIcon::Save, false)));
}

// --- Choosing ---

bool IsScenarioList() { return gCurrentScreen == kWindowScenarioList; }

// The save screen lists the kind of file that it writes.
std::u16string_view SaveExtension() {
  const bool byEmail = gCurrentScreen == kWindowSaveGame ? gGame.pbemGame : gPlayByEmail;
  return byEmail ? kPbemSaveExtension : kSaveExtension;
}

std::string PathOfChosenFile() {
  return IsScenarioList() ? ScenarioFilePath(gChosenSaveName) : BuildSavePath(gChosenSaveName, SaveExtension());
}

void ShowListFromTop() {
  // The panel is used without a test for null, so this may only be called while the current screen
  // is open, as it is for a click on one of its buttons.
  FindPanel(gCurrentScreen)->elements->ScrollTo(kScrollVertical, 0);
  RefreshScreen(gCurrentScreen);
}

void SelectFileEntry(std::u16string_view name) {
  // The name is set first because PathOfChosenFile is built from it. A second click on the
  // selected file ends at the next line, which saves reading the file again. The refresh below
  // leaves out the scroll to the top, as the rows have not changed.
  SetChosenSaveName(name);
  if (gSelectedFile && gSelectedFile->path() == PathOfChosenFile()) return;
  gSelectedFile = IsScenarioList() ? FilePanel::OfScenario(name) : FilePanel::OfSavedGame(PathOfChosenFile());
  RefreshScreen(gCurrentScreen);
}

void ChooseEntry(const File_s& entry) {
  if (entry.kind == File_s::Kind::File) return SelectFileEntry(entry.name);
  // The parent row leads to the empty name, which stands for the root. The selection belonged to
  // the folder being left, so it is dropped.
  gCurrentGameFolder = entry.kind == File_s::Kind::Folder ? entry.name : u"";
  ResetLoadScreen();
  ShowListFromTop();
}

// A click turns the direction of its own column, whether or not the list was sorted by it. The
// list starts with the newest file first; a click on the name column gives ascending names, and
// one on the date column after that gives the oldest first.
void SortByName() {
  gFileOrder.byName = true;
  gFileOrder.namesAscending = !gFileOrder.namesAscending;
  ShowListFromTop();
}

void SortByDate() {
  gFileOrder.byName = false;
  gFileOrder.datesAscending = !gFileOrder.datesAscending;
  ShowListFromTop();
}

void TogglePbemList() {
  gPlayByEmail = !gPlayByEmail;
  ResetLoadScreen();
  ShowListFromTop();
}

bool IsLoadableFileSelected() { return gSelectedFile && gSelectedFile->info().problems.empty(); }

void ChallengeWithSelectedScenario() {
  // The record is shared with the panel, so it lives on when the panel is dropped. There is no
  // test for null here, because the button appears only while a loadable file is selected.
  gChallengeGameRecord = {gSelectedFile->info().game, gSelectedFile->path()};
  StartServerChallenge();
}

// --- Building ---

void AddSortButton(int x, FileButton button, bool isActive, ClickHandler sort, std::u16string_view tooltip) {
  constexpr int kTop = 90;
  constexpr int kSize = 32;  // the list begins below
  constexpr Color kDimmed = 0x66FFFFFF;
  AddImageButtonSlot(-FileButtonImage(gGame.side, button), kAutoId, std::move(sort), x, kTop, x + kSize, kTop + kSize,
                     isActive ? kWhite : kDimmed)
      .Tooltip(tooltip);
}

void AddActionButton(int offset, FileButton button, ClickHandler action, std::u16string_view tooltip) {
  AddImageButton(FileButtonImage(gGame.side, button), kAutoId, std::move(action), kButtonRow.x + offset, kButtonRow.y)
      .Tooltip(tooltip);
}

void AddHeading(std::u16string_view title) {
  AddExitButton(1220, 6, ExitLoadScreen, Format(u"Exit the %s", title));
  SelectFont(FONT_LARGE);
  AddText(378, 21, title);
  // The three names are bound by position, so they depend on the order of the members of
  // FileOrder.
  const auto [byName, namesAscending, datesAscending] = gFileOrder;
  AddSortButton(239, namesAscending ? FileButton::NameAscending : FileButton::NameDescending, byName, SortByName,
                u"Sort by name column.");
  AddSortButton(542, datesAscending ? FileButton::OldestFirst : FileButton::NewestFirst, !byName, SortByDate,
                u"Sort by date column.");
}

// The title of the window, once its art is there.
std::u16string_view OpenLoadScreenWindow(WindowKey screen) {
  LoadLoadScreenArt();
  if (screen == kWindowSaveGame) return gGame.pbemGame ? u"Save PBEM Game" : u"Save Game";
  if (screen == kWindowLoadGame) return gPlayByEmail ? u"Load PBEM Game" : u"Load Game";
  if (gChallengeMode) return u"New Challenge";
  return gEditorActive ? u"Load Scenario in Editor" : u"Load Scenario";
}

// Everything but the action buttons.
void DrawLoadScreen(int window) {
  BeginMenuScreen(window);
  // The argument is evaluated before AddHeading runs, so the art is loaded by the time the
  // heading's buttons need their images.
  AddHeading(OpenLoadScreenWindow(gCurrentScreen));

  const FileList list = IsScenarioList() ? ListScenarios(gFileOrder) : ListSaves(SaveExtension(), gFileOrder);
  Rect area = kListArea;
  if (!IsScenarioList()) {
    SelectFont(FONT_SMALL_BOLD);
    AddTextFitted(area.left + 10, area.top, area.Width() - 10, u".\\save\\%s", CurrentGameFolderName());
    area.top += kFolderLineHeight;
  }
  // A selection does not outlive its file, its folder or its screen.
  if (gSelectedFile && (!list.FindFile(gChosenSaveName) || gSelectedFile->path() != PathOfChosenFile())) {
    // The name test catches a file that has gone from the list, the path test one of the same name
    // in another folder or of another kind.
    ResetLoadScreen();
  }
  // `gChosenSaveName` can still hold a name after the selection is dropped, so an empty one is
  // passed to leave the rows unmarked.
  DrawFileList(list, area, gSelectedFile ? gChosenSaveName : u"", ChooseEntry);
  if (gSelectedFile) gSelectedFile->Build(window, kInfoCorner);
}

}  // namespace

void BuildLoadGameWindow(int window) {
  DrawLoadScreen(window);
  AddActionButton(180, gPlayByEmail ? FileButton::ByEmailOn : FileButton::ByEmailOff, TogglePbemList,
                  u"Toggle PBEM game");
  if (IsLoadableFileSelected()) AddActionButton(0, FileButton::Load, LoadSelectedFile, u"Load the selected game.");
}

void BuildSaveGameWindow(int window) {
  DrawLoadScreen(window);
  AddActionButton(0, FileButton::SaveNew, PromptNewSave, u"Save a new game.");
  // A selected file is enough here, even one with problems: it cannot be loaded, but it can be
  // overwritten or deleted.
  if (gSelectedFile) {
    AddActionButton(48, FileButton::Overwrite, ConfirmOverwrite, u"Save over current marked game.");
    AddActionButton(95, FileButton::Delete, DeleteSelectedSave, u"Delete this save game.");
  }
  // Folders are one level deep: the list shows them at the root only, so they are made only there.
  if (gCurrentGameFolder.empty()) AddActionButton(142, FileButton::NewFolder, CreateSaveFolder, u"Create new folder.");
}

void BuildScenarioLoadWindow(int window) {
  DrawLoadScreen(window);
  if (!IsLoadableFileSelected()) return;
  if (gChallengeMode) {
    AddActionButton(0, FileButton::Challenge, ChallengeWithSelectedScenario, u"Initiate server game challenge.");
  } else {
    AddActionButton(0, FileButton::Load, LoadSelectedFile, u"Load the selected scenario.");
  }
}

void DrawLoadScreenWindow(int window) {
  const Rect bounds = GetWindowGeometry(window);
  DrawImage(-LoadScreenImage(gGame.side), bounds.left, bounds.top, &bounds);
  if (gSelectedFile) gSelectedFile->Draw();
}

// Only the panel goes; the chosen name, the folder and the sort order stay as they are.
void ResetLoadScreen() { gSelectedFile.reset(); }

}  // namespace qv

/*
 * Opens, saves and closes the editor's data and builds the two file views of the main screen. Open
 * scenario or generic data is dropped after a question from MayDropOpenData, and
 * AskedPlaces::ForgetAll then cuts open prompts off from the old records before these change. The
 * table of data files works on gDataFiles, where the tick in a row is the entry's modified flag.
 * The views show the state that they were built with, so a change has to be followed by
 * invalidating or reopening the window.
 */
#include "ui/editor/editor_files.h"

#include <string>

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/random.h"
#include "engine/text/format.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/ai/unit_values.h"
#include "game/data/clear.h"
#include "game/data/data_files.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/editor/generic_data.h"
#include "game/log/messages.h"
#include "game/save/data_file_store.h"
#include "game/save/save_commands.h"
#include "game/save/save_folders.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "platform/files/files.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/asked_record.h"
#include "ui/editor/editor_frame.h"
#include "ui/editor/editor_screens.h"
#include "ui/image_ids.h"
#include "ui/map/art/record_art.h"
#include "ui/screens/files/after_load.h"
#include "ui/screens/files/load_screens.h"
#include "ui/widgets/controls.h"

namespace qv {

namespace {

// Draws for a photo before giving up, by the ids there are: only art without any such photo runs out of them.
constexpr int kPhotoTriesPerId = 4;

// Asks whether what is open may go; true at once when nothing is.
bool MayDropOpenData() {
  // The scenario is asked about first, so one question is enough even when the generic data flag
  // is set too.
  if (gScenarioLoaded) return ShowMessage(u"Close '%s' scenario?~All unsaved data will be lost", gGame.scenarioName);
  if (gGenericDataLoaded) return ShowMessage(u"Close Generic Data?~All unsaved data will be lost");
  return true;
}

std::u16string ScenarioName() { return Format(u"%s", gGame.scenarioName); }

void RebuildMainScreen() {
  InvalidateWindow(kWindowEditorMain);
  OpenPanel(kWindowEditorMain);
}

void AddNationChipRow() {
  constexpr NationId kChips[] = {1, 2, 3, 4, 5, 6, 7, 12};
  int x = 170;
  for (const NationId nation : kChips) {
    AddImageById(NationChipImage(nation), x, 80);
    // Chips stand 60 apart, which puts the eighth at 170 + 7 * 60 = 590.
    x += 60;
  }
}

// The first id, from the second draw on, that has a photo; the very first draw is passed over.
template <class Load>
int DrawPhoto(int ids, Load load) {
  RandomBelow(ids);
  // With 4096 ids this makes at most 16384 loads. A load that returns 0 or less counts as no
  // photo, and a final 0 tells AddPhoto to draw nothing.
  for (int tries = 0; tries < kPhotoTriesPerId * ids; ++tries) {
    if (const int slot = load(RandomBelow(ids)); slot > 0) return slot;
  }
  return 0;
}

void AddPhoto(int slot, int x, int y) {
  if (slot > 0) AddImage(slot, x, y);
}

std::u16string_view CategoryName(DataFileCategory category) {
  switch (category) {
    case DataFileCategory::Database: return u"Generic";
    case DataFileCategory::Map: return u"Semi-Generic";
    case DataFileCategory::Situation: return u"Non-Generic";
  }
  return {};
}

std::u16string_view StatusText(DataFileStatus status) {
  switch (status) {
    case DataFileStatus::Missing: return u"File Not Found";
    case DataFileStatus::SaveFailed: return u"Save Failed";
    case DataFileStatus::LoadFailed: return u"Load Failed";
    // A status without words, Ok and Skipped among them, gives an empty text, and AddDataFileRow
    // then shows the file's date in its place.
    default: return {};
  }
}

void ToggleDataFile(int row) {
  // Ticking writes nothing yet; the flag counts when the flagged files are saved.
  gDataFiles[row].modified = !gDataFiles[row].modified;
  InvalidateWindow(gCurrentScreen);
}

void AddDataFileRow(int row, int y) {
  DataFileEntry_c& entry = gDataFiles[row];
  AddCheckBox(200, y, entry.modified, [row] { ToggleDataFile(row); }).WithId(100 + row);

  // 0 stands for no colour of its own. A ticked file takes the selected colour even when its last
  // load or save failed; the last column still names the failure.
  Color color = 0;
  if (entry.modified) {
    color = GC_SELECTED_FILE;
  } else if (entry.status != DataFileStatus::Ok && entry.status != DataFileStatus::Skipped) {
    color = GC_WARNING;
  }
  const auto text = [color](int x, int y, std::u16string_view value) {
    const ElementRef element = AddText(x, y, value);
    if (color != 0) element.Color(color);
  };
  text(230, y, entry.title);
  text(400, y, CategoryName(entry.category));
  text(520, y, entry.isSigned ? u"Official" : u"Modified");
  text(630, y, Format(u".\\Dat\\GenData\\%s", entry.file));

  const std::u16string_view status = StatusText(entry.status);
  if (!status.empty()) return text(890, y, status);
  const std::u16string written = DescribeDataFileDate(entry);
  if (written.empty()) return text(890, y, StatusText(entry.status));
  // Split at the first blank, the first word goes at 890 and the rest at 915, so that both line up
  // down the table. Without a blank the whole text stays at 890.
  const std::size_t blank = written.find(u' ');
  text(890, y, written.substr(0, blank));
  if (blank != std::u16string::npos) text(915, y, written.substr(blank + 1));
}

}  // namespace

void OpenScenarioLoadScreen() {
  if (!MayDropOpenData()) return;
  // The data open now is dropped: an open prompt's record with it.
  AskedPlaces::ForgetAll();
  ResetLoadScreen();
  // Has to come before gCurrentScreen is overwritten, which would lose the key of the panel on
  // show.
  ClosePanel(gCurrentScreen);
  gReturnScreen = kWindowEditorMain;
  gCurrentScreen = kWindowScenarioList;
  OpenPanel(kWindowScenarioList);
}

void CloseEditorData() {
  // EditorHasData is tested first, because MayDropOpenData answers true when nothing is open.
  if (!EditorHasData() || !MayDropOpenData()) return;
  AskedPlaces::ForgetAll();
  ClearGameData();
  ClosePanel(gCurrentScreen);
  RebuildMainScreen();
}

void EditorSaveScenario() {
  // Both calls come before the write, so that the file holds the state they leave behind.
  ResetAIUnitState();
  PrepareScenarioSave();
  const std::u16string name = ScenarioName();
  gChosenSaveName = name;
  // A name that would lead out of the scenario folder gets no path.
  const std::string path = ScenarioFilePath(name);
  // An empty path skips the overwrite question and falls through to the error message below; a
  // refused overwrite returns without a message.
  if (!path.empty() && platform::FileExists(path) && !ShowMessage(u"Overwrite '%s.scn' file", name)) return;
  if (path.empty() || !SaveGameCommand(false, path)) ShowTimedMessage(u"ERROR unable to save %s", name);
  InvalidateWindow(gCurrentScreen);
}

// Asks nothing itself: the bottom bar makes it a button only while no data is open. A new caller
// would have to ask first.
void LoadGenericData() {
  AskedPlaces::ForgetAll();
  OpenGenericData();
  ResetScreensForLoadedGame();
  InvalidateWindow(kWindowEditorMain);
}

void SaveGenericData() {
  if (!ShowMessage(u"Save Selected Generic Data?")) return;
  SaveFlaggedDataFiles();
  ShowTimedMessage(u"Generic data saved");
  InvalidateWindow(gCurrentScreen);
}

// The same write as in SaveGenericData, but without a closing message or a redraw.
void DumpDatFiles() {
  if (ShowMessage(u"Dump DAT files?")) SaveFlaggedDataFiles();
}

void AddLoadPromptView() {
  SelectFont(FONT_LARGE);
  AddText(190, 180, u"L O A D    S C E N A R I O    O R    G E N E R I C    D A T A");
  AddNationChipRow();
  constexpr int kElementIds = 4096;
  constexpr int kAircraftIds = 1024;
  // The photos are drawn by lot on every call, so a rebuilt screen can show others. Two ground
  // elements stand on the left and two aircraft to their right.
  AddPhoto(DrawPhoto(kElementIds, LoadGroundElementPhoto), 200, 320);
  AddPhoto(DrawPhoto(kElementIds, LoadGroundElementPhoto), 300, 420);
  AddPhoto(DrawPhoto(kAircraftIds, LoadAircraftPhoto), 500, 320);
  AddPhoto(DrawPhoto(kAircraftIds, LoadAircraftPhoto), 600, 420);
}

void AddGenericDataView() {
  SelectFont(FONT_LARGE);
  AddText(290, 180, u"G E N E R I C    D A T A    L O A D E D");
  AddNationChipRow();
  const int lineHeight = TextHeight(SelectFont(FONT_EDITOR, false));
  SelectFont(FONT_HEADER);
  AddText(360, 295 - 5 * lineHeight, u"S E T    D A T A    T O     B E     S A V E D");
  SelectFont(FONT_EDITOR);
  for (int row = 0; row < kDataFileCount; ++row) AddDataFileRow(row, 278 + 22 * row);
}

}  // namespace qv

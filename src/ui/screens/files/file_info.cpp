/*
 * Reads a saved game or scenario and shows its picture, dates and players, or the reasons why it
 * cannot be loaded. Both factories do the file reading up front, so Build can run again and again
 * from the kept record, description and image slot. Build has to come before Draw, because it
 * works out the frame and fills the scrolled text that Draw paints. A saved game goes into the
 * window's own elements, a scenario into a separate element list.
 */
#include "ui/screens/files/file_info.h"

#include <ranges>
#include <utility>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/text/parse.h"
#include "engine/text/unicode.h"
#include "engine/text/wrap_text.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/names.h"
#include "game/rules/date_steps.h"
#include "game/save/container.h"
#include "game/save/data_file_store.h"
#include "game/save/save_folders.h"
#include "game/state/run_flags.h"
#include "platform/files/files.h"
#include "ui/image_ids.h"
#include "ui/widgets/outline.h"

namespace qv {
namespace {

constexpr Size kPictureSize{400, 150};
constexpr int kPictureRoom = 160;
constexpr int kLineHeight = 16;
constexpr int kValueCentre = 240;
constexpr int kTextAreaWidth = 420;
constexpr int kTextAreaBottom = 635;
constexpr int kMostWrappedLines = 200;
constexpr std::u16string_view kModifiedDataNote = u"** Contains modified unofficial data";

std::vector<std::u16string> ReadTextFileLines(const std::string& path) {
  std::u16string text = FromUtf8(platform::ReadTextFile(path).value_or(""));
  if (text.starts_with(u'\uFEFF')) text.erase(0, 1);
  // Without this "a\nb\n" would split into three lines, the last one empty. Only one line feed
  // goes, so further blank lines at the end stay.
  if (text.ends_with(u'\n')) text.pop_back();
  std::vector<std::u16string> lines;
  for (const auto line : std::views::split(text, u'\n')) {
    lines.push_back(CleanText({line.begin(), line.end()}, kTrimTrailing));
  }
  return lines;
}

// The pictures share one image id, so the last one is freed first, even when the new scenario has
// none. Answers 0 without a .jpg of that name, which the panel takes for no picture.
int LoadScenarioPicture(std::u16string_view scenario) {
  FreeImageSlot(ProbeImageSlotById(kScenarioPictureImage));
  const std::string path = ScenarioFilePath(scenario, u".jpg");
  return platform::FileExists(path) ? LoadTextureFile(path, kMagentaKey, kScenarioPictureImage) : 0;
}

Date DateOf(const game_s& game) { return {game.year, game.month, game.day}; }

// A turn lasts a week, and `lastTurn` is one more than the last turn played. From turn 1 with a
// `lastTurn` of 11 this goes 9 weeks on, to the first day of turn 10, and then 6 days further.
Date LastDayOf(const game_s& game) {
  return AddDaysToDate(AddWeeksToDate(DateOf(game), game.lastTurn - game.turn - 1), 6);
}

// The month is an index into the names, so it must be 1 to 12; ReadFileInfo turns away records
// outside that range.
std::u16string DateText(Date date) { return Format(u"%s %d %d", gMonthFullNames[date.month], date.day, date.year); }

std::u16string SideToMove(const game_s& game) { return game.side == kSideSoviet ? u"Soviet" : u"Axis"; }

void AddValueLine(int placement, int x, int y, std::u16string label, std::u16string value) {
  SelectFont(FONT_HEADER_SMALL);
  PlaceTextElement(placement, x, y + 3, std::move(label));
  SelectFont(FONT_MEDIUM);
  // TextWidth measures in the selected font, so the value's font has to be chosen first. A value
  // 100 wide runs from x + 190 to x + 290.
  const int left = x + kValueCentre - TextWidth(value) / 2;
  PlaceTextElement(placement, left, y, std::move(value));
}

// Answers the y below them.
int AddProblems(int placement, int x, int y, const FileInfo& info) {
  SelectFont(FONT_SMALL_BOLD);
  for (const std::u16string_view problem : info.problems) {
    PlaceTextElement(placement, x, y, std::u16string(problem)).Color(GC_WARNING);
    y += kLineHeight;
  }
  return y;
}

void DescribeSavedGame(const game_s& game, int x, int top) {
  constexpr int kRowHeight = 22;
  const auto addRow = [=](int row, std::u16string label, std::u16string value) {
    AddValueLine(kPlaceFixed, x, top + row * kRowHeight, std::move(label), std::move(value));
  };
  const auto playerOf = [&game](Side side) { return game.IsComputerRun(side) ? u"AI" : u"Human"; };
  addRow(0, u"Scenario", Format(u"%.40s", game.scenarioName));
  addRow(2, u"Turn", Format(u"%s Turn %d", SideToMove(game), game.turn));
  addRow(3, u"Phase", game.mapMode == MapMode::AirPlanning ? u"Air Planning" : u"Ground Movement");
  addRow(4, u"Date", DateText(DateOf(game)));
  addRow(6, u"Axis", playerOf(kSideAxis));
  addRow(7, u"Soviet", playerOf(kSideSoviet));
  addRow(9, u"Last Turn", Format(u"Turn %d", game.lastTurn - 1));
  addRow(10, u"End Date", DateText(LastDayOf(game)));
  if (game.ModifiedDataMask() == 0) return;
  SelectFont(FONT_SMALL);
  AddText(x, top + 14 * kRowHeight, kModifiedDataNote).Tooltip(DescribeModifiedDataFlags(game.ModifiedDataMask()));
}

// Answers the y below it.
int AddScenarioSummary(const game_s& game, int x, int top) {
  constexpr int kRowHeight = 20;
  const auto addRow = [=](int row, std::u16string label, std::u16string value) {
    AddValueLine(kPlaceScrolled, x, top + row * kRowHeight, std::move(label), std::move(value));
  };
  addRow(0, u"Scenario", Format(u"%.40s", game.scenarioName));
  addRow(1, u"Start", Format(u"Turn 1  %s", DateText(DateOf(game))));
  addRow(2, u"End", Format(u"Turn %d  %s", game.lastTurn - 1, DateText(LastDayOf(game))));
  addRow(3, u"Starting player", SideToMove(game));
  return top + 5 * kRowHeight;
}

// A line that is too long for the area is wrapped. Answers the y below them.
int AddDescription(const std::vector<std::u16string>& lines, int x, int y) {
  for (const std::u16string& line : lines) {
    if (line.empty()) y += kLineHeight;
    bool isContinued = false;
    for (const std::u16string_view part : WrapText(line, kMostWrappedLines, kPictureSize.width)) {
      // Only the first part is passed on untrimmed, which keeps the indent of the line; later
      // parts lose the blank at which it was broken.
      AddScrollText(x, y, CleanText(part, std::exchange(isContinued, true) ? unsigned{kTrimLeading} : 0));
      y += kLineHeight;
    }
  }
  return y;
}

void AddDataNotes(const game_s& game, int x, int y) {
  if (game.ownDatabase) {
    AddScrollText(x, y, u"** Scenario is using internal Generic Data");
    y += kLineHeight;
  }
  if (game.ModifiedDataMask() != 0) AddScrollText(x, y, kModifiedDataNote);
}

}  // namespace

// The first test that fits decides the message. A record that was read is kept even beside a
// problem, so callers must go by an empty `problems`, not by a non-null `game`, to tell that a
// file can be loaded. The problems are views, so their texts must outlive the result, as literals
// do.
FileInfo ReadFileInfo(const std::string& path, bool asScenario) {
  const std::optional<SavePreview> preview = ReadSaveGameStateBlock(path);
  if (!preview || preview->game->month < 1 || preview->game->month > 12) {
    return {nullptr, {u"UNABLE TO LOAD SCENARIO OR SAVE"}};
  }
  const game_s& game = *preview->game;
  const bool isOtherEdition = game.expansion < Expansion::ThisGame;
  const bool isPrivateGame = (game.pbemGame || game.onlineGame) && !gDeveloperMode;
  FileInfo info{preview->game};
  if (asScenario && (isPrivateGame || isOtherEdition)) {
    info.problems = {u"NOT A VALID SCENARIO FILE"};
  } else if (preview->file.productMarker > kSaveProductMarker) {
    info.problems = {u"SAVE/SCENARIO IS DONE WITH NEWER VERSION", u"UPDATE GAME TO LOAD THIS SAVE/SCENARIO"};
  } else if (isOtherEdition) {
    info.problems = {u"NOT A QRVN-2 SCENARIO/SAVE"};
  }
  return info;
}

// `path_` is declared before `info_` and so is set first. ReadFileInfo has to read the member,
// because the argument has been moved from by then.
FilePanel::FilePanel(std::string path, bool isScenario)
    : path_(std::move(path)), isScenario_(isScenario), info_(ReadFileInfo(path_, isScenario)) {}

std::unique_ptr<FilePanel> FilePanel::OfSavedGame(std::string path) {
  std::unique_ptr<FilePanel> panel(new FilePanel(std::move(path), false));
  const FileInfo& info = panel->info_;
  if (info.problems.empty()) panel->picture_ = LoadScenarioPicture(ToWide(FieldText(info.game->scenarioName)));
  return panel;
}

std::unique_ptr<FilePanel> FilePanel::OfScenario(std::u16string_view name) {
  std::unique_ptr<FilePanel> panel(new FilePanel(ScenarioFilePath(name), true));
  // The picture and the description are found by the scenario's name alone, so they show even when
  // the file itself has problems.
  panel->picture_ = LoadScenarioPicture(name);
  panel->description_ = ReadTextFileLines(ScenarioFilePath(name, u".txt"));
  return panel;
}

void FilePanel::Build(int window, Point corner) {
  const int top = AddPicture(corner);
  if (isScenario_) {
    DescribeScenario(window, {corner.x, top, corner.x + kTextAreaWidth, kTextAreaBottom});
  } else if (info_.problems.empty()) {
    DescribeSavedGame(*info_.game, corner.x, top);
  } else {
    AddProblems(kPlaceFixed, corner.x, top, info_);
  }
}

void FilePanel::Draw() {
  constexpr Color kFrameColor = 0xFF888888;
  if (picture_ > 0) DrawRectOutline(pictureFrame_, kFrameColor);
  if (isScenario_) text_.Draw();
}

// Answers the y at which the text begins.
int FilePanel::AddPicture(Point corner) {
  if (picture_ < 1) return corner.y;
  const int x = corner.x + 2;
  const int y = corner.y + 2;
  const Rect shown = AddImage(picture_, x, y, x + kPictureSize.width, y + kPictureSize.height).Bounds();
  // The element lies relative to the builder's origin, but the frame is drawn straight on the
  // screen, so the origin is added here, during the build.
  pictureFrame_ = shown.Grown(2, 2).Moved(BuilderOrigin().x, BuilderOrigin().y);
  return corner.y + kPictureRoom;
}

void FilePanel::DescribeScenario(int window, const Rect& area) {
  // `text_` takes its area in screen coordinates, while the elements put into it stay relative.
  // From `target` on, what is added goes into `text_` until the function ends, so SetScrollArea
  // must stay inside that scope to act on this list.
  text_.Reset(window, area.Moved(BuilderOrigin().x, BuilderOrigin().y));
  if (gEngGuiData.styleHook) gEngGuiData.styleHook(text_);
  const ScopedElementList target(text_);
  int y = info_.problems.empty() ? AddScenarioSummary(*info_.game, area.left, area.top)
                                 : AddProblems(kPlaceScrolled, area.left, area.top, info_);
  SelectFont(FONT_SMALL);
  y = AddDescription(description_, area.left, y);
  if (info_.game) AddDataNotes(*info_.game, area.left, y + 2 * kLineHeight);
  SetScrollArea(kScrollVertical, area.left, area.top, area.right, area.bottom);
}

}  // namespace qv

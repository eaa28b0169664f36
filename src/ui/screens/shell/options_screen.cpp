/*
 * Shows the game options as rows with a column for each side, and changes them on a click.
 * BuildPlayerOptionRows settles which options are shown and whether they are locked, and an
 * OptionRow then adds the controls that fit the kind of each row. A click writes to the set that
 * EditedOptions returns and refreshes the screen, which builds the rows again from the new values.
 * Locked rows show their values without handlers, apart from the reset button.
 */
#include "ui/screens/shell/options_screen.h"

#include <initializer_list>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/data/option_rows.h"
#include "game/state/new_game_options.h"
#include "game/state/screen.h"
#include "game/state/settings_files.h"
#include "ui/image_ids.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/menu_page.h"
#include "ui/widgets/controls.h"

namespace qv {
namespace {

constexpr int kBarImage = 9001;
constexpr int kPageImage = 12200;  // and the Soviet one after it
constexpr int kFirstRowY = 160;
constexpr int kRowPitch = 40;
constexpr int kBarHeight = 30;
constexpr int kBarReach = 280;    // left of the Axis column
constexpr int kLabelReach = 100;  // likewise
constexpr Color kLockedNoticeColor = 0x88AAAAAA;

// The options that the rows show: the next game's, unless they were opened from a running one.
GameOptions& EditedOptions() {
  // The result is a reference, so a change made from a running game acts on that game's own
  // options at once.
  return gReturnScreen == kWindowMainMenu || gReturnScreen == kWindowServer ? gDefaultGameOptions : gGame.options;
}

// From the main menu the rows stay open even if the game record still carries the marks of an
// online or mail game.
bool AreOptionsLocked() { return gReturnScreen != kWindowMainMenu && (gGame.pbemGame || gGame.onlineGame); }

// Movement fog of war is an addition to fog of war.
void SetSwitch(PlayerOptions& options, OptionId id, bool on) {
  // Movement fog must not be on without fog of war. Turning fog off therefore takes movement fog
  // with it, and turning movement fog on brings fog along; the other two changes leave the partner
  // alone.
  options.Set(id, on ? 1 : 0);
  if (id == OptionId::FogOfWar && !on) options.movementFogOfWar = 0;
  if (id == OptionId::MovementFogOfWar && on) options.fogOfWar = 1;
}

void ToggleOptionForSide(OptionId id, Side side) {
  PlayerOptions& options = EditedOptions()[side];
  SetSwitch(options, id, options.Get(id) == 0);
}

void ToggleOptionForBoth(OptionId id) {
  // The Axis value decides for both sides. With Axis on and Soviet off, one click turns both off
  // and the next turns both on.
  const bool on = EditedOptions()[kSideAxis].Get(id) == 0;
  for (const Side side : kPlayingSides) SetSwitch(EditedOptions()[side], id, on);
}

void CycleDifficultyLevel() {
  std::int32_t& difficulty = EditedOptions()[kSharedOptions].difficulty;
  if (difficulty == kDifficultyCustom) difficulty = kDifficultyEasy;  // so that the step gives NORMAL
  StepDifficulty(EditedOptions());
}

void PromptLevel(const PlayerOptionRow& row, std::u16string_view whose, std::initializer_list<Side> sides) {
  const int level = PromptInteger(u"Enter new '%s' value for %s player", row.caption, whose);
  // A number out of range changes nothing, not even the difficulty.
  if (level < kLowestLevel || level > kHighestLevel) return;
  for (const Side side : sides) EditedOptions()[side].Set(row.id, level);
  // Levels set by hand no longer match a named difficulty.
  EditedOptions()[kSharedOptions].difficulty = kDifficultyCustom;
}

void PromptOptionForSide(const PlayerOptionRow& row, Side side) {
  PromptLevel(row, side == kSideAxis ? u"Axis" : u"Soviet", {side});
}

void PromptOptionForBoth(const PlayerOptionRow& row) { PromptLevel(row, u"both", {kSideAxis, kSideSoviet}); }

// Under locked rows the button resets the next game's options.
void ResetOptionsButton(bool locked) {
  GameOptions& options = locked ? gDefaultGameOptions : EditedOptions();
  // The addresses are compared because EditedOptions may return the default set as well. Only that
  // set, away from the server screen, is reset in full; a running game and the server screen keep
  // their players.
  if (&options == &gDefaultGameOptions && gCurrentScreen != kWindowServer) {
    ResetGameOptions();
  } else {
    ResetOptionsKeepingPlayers(options);
  }
}

ClickHandler AndRefresh(auto change) {
  // The screen is noted while the rows are built, so the refresh goes to the one that shows them.
  return [change, screen = gCurrentScreen] {
    change();
    RefreshScreen(screen);
  };
}

// Adds one line of the list: its bar, its label and its controls.
class OptionRow {
 public:
  // Keeps references and lives just long enough for Add. Handlers outlive it, so they must copy
  // what they need, such as the row or its id, and not capture `this`.
  OptionRow(const PlayerOptionRow& row, const OptionColumns& columns, const GameOptions& values, bool locked, int top)
      : row_(row), columns_(columns), values_(values), locked_(locked), top_(top) {}

  void Add() const {
    // A separator gets no bar, but BuildOptionRows still moves down by a row, which leaves a gap.
    if (row_.kind == OptionRowKind::Separator) return;
    AddImageById(kBarImage, columns_.axis - kBarReach, top_);
    switch (row_.kind) {
      case OptionRowKind::Switch: return AddSideSwitches();
      case OptionRowKind::SharedSwitch: return AddSharedSwitch();
      case OptionRowKind::Difficulty: return AddDifficulty();
      case OptionRowKind::Percentage: return AddLevels();
      case OptionRowKind::Button: return AddReset();
      case OptionRowKind::Separator: return;
    }
  }

 private:
  void AddSideSwitches() const {
    // A click on the label switches both sides together, while the buttons in the columns switch
    // one side each.
    AddLabel(Action([id = row_.id] { ToggleOptionForBoth(id); }));
    for (const Side side : kPlayingSides) AddSwitch(side);
  }

  void AddSharedSwitch() const {
    AddLabel(nullptr);
    // A shared option is stored under kSharedOptions, which Column places in the `both` column.
    AddSwitch(kSharedOptions);
  }

  void AddDifficulty() const {
    AddLabel(nullptr);
    AddValueBox(kSharedOptions, Format(u"%s", DifficultyName(Value(kSharedOptions))), Action(CycleDifficultyLevel));
  }

  void AddLevels() const {
    AddLabel(Action([row = row_] { PromptOptionForBoth(row); }));
    for (const Side side : kPlayingSides) {
      AddValueBox(side, Format(u"%d", Value(side)), Action([row = row_, side] { PromptOptionForSide(row, side); }));
    }
  }

  void AddReset() const {
    AddLabel(nullptr);
    // Uses AndRefresh directly instead of Action, so the button still works under locked rows.
    const ClickHandler reset = AndRefresh([locked = locked_] { ResetOptionsButton(locked); });
    Describe(AddImageButton(kOptionActionImage, ControlId(kSharedOptions), reset, columns_.both + 10, top_ + 6));
  }

  void AddLabel(ClickHandler click) const {
    SelectFont(FONT_EVENTS);
    // The font must be selected first, because the height measured is that of the current font.
    // Text 14 high starts (30 - 14) / 2 = 8 below the top of the bar.
    const int y = top_ + (kBarHeight - TextHeight()) / 2;
    Describe(AddTextRight(columns_.axis - kLabelReach, y, std::u16string(row_.caption), std::move(click)));
  }

  void AddSwitch(Side side) const {
    const bool on = Value(side) >= 1;
    const Point at{Column(side) + 10, top_ + 6};
    // A locked switch is a plain picture without a click, and has its own image for the off state.
    if (locked_) return Describe(AddImageById(on ? kOptionOnImage : kOptionLockedOffImage, at.x, at.y));
    const ClickHandler toggle = Action([id = row_.id, side] { ToggleOptionForSide(id, side); });
    Describe(AddImageButton(on ? kOptionOnImage : kOptionOffImage, ControlId(side), toggle, at.x, at.y));
  }

  void AddValueBox(Side side, const std::u16string& text, ClickHandler click) const {
    // With the bar at 160 the box starts at 164 and is 22 high, so its middle is at 175, which is
    // also the middle of the bar.
    const Rect box = Rect::FromSize(Column(side) - 25, top_ + 4, 96, 22);
    AddImageById(kOptionValueBoxImage, box.left, box.top);
    SelectFont(FONT_SMALL_BOLD);
    const Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    // Action gives an empty handler for locked rows, and the value is then plain text and not a
    // button.
    Describe(click ? AddTextButtonCentered(ControlId(side), std::move(click), centre.x, centre.y, text)
                   : AddTextCentered(centre.x, centre.y, text));
  }

  // Locked rows have none.
  ClickHandler Action(auto change) const { return locked_ ? nullptr : AndRefresh(change); }
  void Describe(ElementRef element) const { element.Tooltip(row_.description); }
  int Value(Side side) const { return values_[side].Get(row_.id); }
  int ControlId(Side side) const { return OptionControlId(row_.id, side); }
  int Column(Side side) const {
    // Whatever is neither Axis nor Soviet, such as kSharedOptions, falls to the `both` column.
    return side == kSideAxis ? columns_.axis : side == kSideSoviet ? columns_.soviet : columns_.both;
  }

  const PlayerOptionRow& row_;
  const OptionColumns& columns_;
  const GameOptions& values_;
  bool locked_;
  int top_;
};

void AddColumnEmblems(const OptionColumns& columns) {
  constexpr int kY = 61;
  AddImageById(SidePlayerImage(kSideAxis), columns.axis, kY);
  AddImageById(SidePlayerImage(kSideSoviet), columns.soviet, kY);
  AddImageById(SidePlayerImage(kSideAxis), columns.both, kY);
  // Set off by 15 and 10, so that the two emblems overlap and both can be seen.
  AddImageById(SidePlayerImage(kSideSoviet), columns.both + 15, kY + 10);
}

void BuildOptionRows(const OptionColumns& columns, const GameOptions& values, bool locked) {
  // Loaded before the rows, which ask for the bar by its id.
  LoadImageFile(u"gui/blackbar-lg.tga", kBarImage, kMagentaKey, true);
  int top = kFirstRowY;
  for (const PlayerOptionRow& row : gPlayerOptionRows) {
    // On the server both sides are people.
    if (row.id == OptionId::ComputerControlled && gCurrentScreen == kWindowServer) continue;
    OptionRow(row, columns, values, locked, top).Add();
    // The third row starts at 160 + 2 * 40 = 240. The row left out on the server screen does not
    // get here, so it leaves no gap.
    top += kRowPitch;
  }
}

}  // namespace

void BuildPlayerOptionRows(const OptionColumns& columns, const GameOptions* locked) {
  AddColumnEmblems(columns);
  // A set passed in by the caller both supplies the values and locks the rows. Without one, the
  // edited options are shown and the kind of game decides.
  const bool isLocked = locked != nullptr || AreOptionsLocked();
  BuildOptionRows(columns, locked != nullptr ? *locked : EditedOptions(), isLocked);
  if (!isLocked) return;
  SelectFont(FONT_MEDIUM);
  AddText(columns.axis - kBarReach, 124, u"O p t i o n s    L o c k e d").Color(kLockedNoticeColor);
}

void BuildGameOptionsWindow(int window) {
  BeginMenuPage(window, kSideAxis, u"Exit the game options screen.");
  SelectFont(FONT_LARGE);
  AddTextCentered(378, 20, u"Game Options");
  BuildPlayerOptionRows({});
}

void DrawGameOptionsWindow(int window) {
  const bool soviet = gGame.side == kSideSoviet;
  // The flag counts as 0 or 1, so the pictures are kept under 12200 and 12201 and one is not taken
  // for the other.
  DrawMenuPage(window, soviet ? u"gui/gameoptionsmenu-1.bmp" : u"gui/gameoptionsmenu.bmp", kPageImage + soviet);
}

}  // namespace qv

/*
 * Shows the list of hot keys as a full screen with two scrolling columns beside a picture. The
 * keys stand in constant tables, which AddKeys turns into texts row by row, passing back the next
 * free row so that sections can follow one another. The editor and a game share the tables, but
 * some rows are left out in the editor and the bottom section differs. Row positions depend on the
 * font selected at the time, so the small font must be selected before rows are placed. The draw
 * callback paints only the frames behind the texts.
 */
#include "ui/screens/shell/hot_key_list.h"

#include <span>

#include "engine/gfx/fonts.h"
#include "engine/gui/panels.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/state/run_flags.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

// How a row's key and the line from it to the description are set, from the left edge of its column.
struct Leader {
  std::u16string_view line;
  int x;
  // Moves the key itself to the right; 0 leaves it at the edge of the column.
  int keyX = 0;
};

// `x` is measured from the panel's left edge; the description and the leader's offsets are counted
// from `x`.
struct Column {
  int x;
  int descriptionX;
  Leader leader;
};

// Gives keys at 50, lines at 50 + 15 = 65 and descriptions at 50 + 67 = 117.
constexpr Column kLeft{50, 67, {u"______", 15}};
// Gives keys at 525, lines at 525 + 45 = 570 and descriptions at 525 + 97 = 622. The offsets are
// wider because keys such as shift-A are longer.
constexpr Column kRight{525, 97, {u"______", 45}};
// Starts further right and is shorter than the left column's line, to leave room for a key of
// three letters.
constexpr Leader kAfterWord{u"____", 28};
constexpr Leader kAfterFunctionKey{u" ______", 15};
constexpr Leader kAfterLongFunctionKey{u" _____", 22};
// Sets a one-character key 20 pixels in, at 545 in the right column, nearer to the line that
// starts at 570.
constexpr Leader kAfterSign{u"______", 45, 20};
constexpr Leader kAfterLongName{u"___", 65};
// For a row without a key: the line starts at the column's edge, where the key would stand.
constexpr Leader kHeading{u"_________", 0};
// An empty line is not drawn, so only the description appears; used to carry on the text of the
// row above.
constexpr Leader kNoLeader{u"", 0};

// GameOnly rows are left out while the scenario editor is active.
enum class Shown { Always, GameOnly };

// One row of the list. An empty key adds no text for the key but still takes up a row.
struct HotKey {
  std::u16string_view key;
  std::u16string_view description;
  Shown shown = Shown::Always;
  // Points at one of the constants above, which last as long as the program; null means the
  // column's own leader.
  const Leader* leader = nullptr;  // in place of the column's
};

using enum Shown;

// Rows appear in the order of the table. The keys d, u and w are marked GameOnly because the
// editor gives them other uses, listed in kEditorPlainKeys.
constexpr HotKey kPlainKeys[] = {
    {u"a", u"Show Air Operational Groups"},
    {u"b", u"Build-up/breakdown units"},
    {u"c", u"Show Commander's Report screen"},
    {u"d", u"Show Air Doctrine screen", GameOnly},
    {u"e", u"Toggle enemy hexes on/off"},
    {u"f", u"Toggle fort levels on/off"},
    {u"g", u"Auto assign unit(s) to nearest applicable HQ"},
    {u"h", u"Show help locate hex/city/unit/air group"},
    {u"i", u"Show Reinforcement/Withdrawal schedule"},
    {u"j", u"Selected units to reserve mode (if allowed)"},
    {u"k", u"Selected units to refit mode"},
    {u"l", u"Show Losses screen"},
    {u"m", u"Selected units to ready mode"},
    {u"n", u"Toggle logistics info on/off"},
    {u"o", u"Show Order of Battle screen "},
    {u"p", u"Show Production screen"},
    {u"q", u"Quick save"},
    {u"r", u"Toggle rail damage info on/off"},
    {u"s", u"Toggle soft factor on unit counters", GameOnly},
    {u"t", u"Toggle counters on map on/off "},
    {u"u", u"Undo last move (if possible)", GameOnly},
    {u"v", u"Show Victory screen"},
    {u"w", u"Show Weather Zone screen", GameOnly},
    {u"x", u"Toggle ground support on/off", GameOnly},
    {u"y", u"Toggle unit values display type (numeral/name)"},
    {u"z", u"Toggle unit counter info (move/defense/garrison values)"},
    {u"+", u"Zoom Map In"},
    {u"-", u"Zoom Map Out"},
    {u"esc", u"Exit Current Display/Combat", Always, &kAfterWord},
    {u"Tab", u"Show weapons graphics (if weapons pop-up is off)", Always, &kAfterWord},
};

constexpr HotKey kShiftKeys[] = {
    {u"shift-A", u"Activate AI Air Assist"},
    {u"shift-C", u"Center map on selected hex"},
    {u"shift-D", u"Show Air Directive Summary"},
    {u"shift-E", u"Show Logistics Phase Report"},
    {u"shift-F", u"Create fortified unit in selected hex"},
    {u"shift-G", u"Show Game Options screen"},
    {u"shift-H", u"Show Hotkey list"},
    {u"shift-I", u"Toggle Air Execution Phase Detail"},
    {u"shift-L", u"Toggle factory locations on/off"},
    {u"shift-M", u"Show metrics screen"},
    {u"shift-N", u"Toggle daylight/night on/off (for air missions)"},
    {u"shift-O", u"Toggle map flak values on/off", GameOnly},
    {u"shift-P", u"Show Preferences screen"},
    {u"shift-Q", u"Quit and exit to main menu"},
    {u"shift-R", u"Toggle unit modes/Isolated on/off "},
    {u"shift-S", u"Show Save Game screen"},
    {u"shift-T", u"Toggle Air Recon Values On/Off"},
    {u"shift-U", u"Toggle Air Interdiction Values On/Off"},
    {u"shift-V", u"Toggle Victory locations on/off", GameOnly},
    {u"shift-W", u"Toggle weather graphics (All/Ground/Air/None)"},
    {u"shift-X", u"Exit from continuous play (for AI vs. AI games)"},
    {u"shift-Y", u"Show air directive targets"},
    {u"shift-Z", u"Toggle command links"},
};

// The description of ctrl-1 is too long for one row, so a second row with no key and no line
// carries the rest.
constexpr HotKey kCtrlKeys[] = {
    {u"ctrl-b", u"Go to Theater Box Screen"},
    {u"ctrl-c", u"AI Manage Depots"},
    {u"ctrl-d", u"Toggle Combat Delay Values on/off"},
    {u"ctrl-e", u"Show Game Events"},
    {u"ctrl-g", u"Toggle hex grid on/off"},
    {u"ctrl-j", u"Toggle jump map"},
    {u"ctrl-k", u"Toggle hotkey on button on/off"},
    {u"ctrl-l", u"Show Command Efficiency/Command Quality"},
    {u"ctrl-m", u"Toggle Regions on/off"},
    {u"ctrl-n", u"Show Factory Navigation Panel"},
    {u"ctrl-p", u"Show Supply Priorities"},
    {u"ctrl-r", u"Toggle Roads (on/off)"},
    {u"ctrl-s", u"Show Turn Summary Screen"},
    {u"ctrl-t", u"Toggle Theater Boxes on/off - goto Reserve Box"},
    {u"ctrl-w", u"Show Qrvnpedia"},
    {u"ctrl-0 ", u"Highlight Partisan Units"},
    {u"ctrl-1", u"Highlight HQ's HQ's (Red = High Command, Orange = Army Group,"},
    {u"", u"Yellow = Army, Blue = Corps", Always, &kNoLeader},
    {u"ctrl-2", u"Highlight Air Command HQs and show a/c at airbases"},
    {u"ctrl-3", u"Highlight Armor/Mech/Motorized Units"},
    {u"ctrl-4", u"Highlight Cavalry Units"},
    {u"ctrl-5", u"Highlight Non-motorized Infantry"},
    {u"ctrl-6", u"Highlight Security Units"},
    {u"ctrl-7", u"Highlight Artillery and Anti-tank Units"},
    {u"ctrl-8", u"Highlight Fortified Regions"},
    {u"ctrl-9", u"Highlight Rail Repair Units"},
};

// The first row is a heading for the two halves of the descriptions: what stands before the slash
// applies in the air resolution phase, and what stands after it in the ground movement phase.
constexpr HotKey kFunctionKeys[] = {
    {u"", u"Air Resolution Phase / Ground Movement Phase", Always, &kHeading},
    {u"F1", u"View map Mode / Move Mode", Always, &kAfterFunctionKey},
    {u"F2", u"Ground Support Air Directive / Rail Mode", Always, &kAfterFunctionKey},
    {u"F3", u"Ground Attack Air Directive / Naval Transport Mode", Always, &kAfterFunctionKey},
    {u"F4", u"Strategic Bombing Air Directive / Amphib Transport Mode", Always, &kAfterFunctionKey},
    {u"F5", u"Air Recon Air Directive / NA", Always, &kAfterFunctionKey},
    {u"F6", u"Air Superiority Air Directive / NA", Always, &kAfterFunctionKey},
    {u"F7", u"Naval Patrol Air Directive / NA", Always, &kAfterFunctionKey},
    {u"F9", u"NA / Air Transport Mode", Always, &kAfterFunctionKey},
    {u"F11", u"Show Battle Sites", Always, &kAfterLongFunctionKey},
    {u"F12", u"End Turn", Always, &kAfterLongFunctionKey},
};

// The full stop and the comma appear twice, since they step through battles instead of units in
// battle site mode.
constexpr HotKey kOtherKeys[] = {
    {u".", u"Select next unit", Always, &kAfterSign},
    {u",", u"Select previous unit", Always, &kAfterSign},
    {u".", u"Next Battle in Hex (battle site mode)", Always, &kAfterSign},
    {u",", u"Previous Battle in Hex (battle site mode)", Always, &kAfterSign},
    {u"0..7", u"Combat resolution message levels (0=off or levels 1 to 7)"},
    {u"8", u"Show freight shipments", Always, &kAfterSign},
    {u"space bar", u"Speed up move in progress or toggle message pause on/off", Always, &kAfterLongName},
    {u"PgUp/PgDn", u"Navigate up/down HQ chain of command", Always, &kAfterLongName},
    {u"Home/End", u"Navigate to/from units lateral chain of command", Always, &kAfterLongName},
};

constexpr HotKey kEditorPlainKeys[] = {
    {u"d", u"Toggle damage to rail in hex "},
    {u"u", u"Set hex ownership to current player "},
    {u"w", u"Toggle current player"},
};

constexpr HotKey kEditorOtherKeys[] = {
    {u"shift-a", u"Toggle temporary port in hex"},      {u"shift-m", u"Toggle mulberry on/off in temporary port hex"},
    {u"shift-v", u"Toggle set VP location mode"},       {u"0 to 9", u"Set objective city hex 0 to 9"},
    {u";", u"Set hex fort level", Always, &kAfterSign},
};

// Rows 0 to 3 are left free for the title.
constexpr int kFirstRow = 4;
constexpr int kListWidth = 1010;

// Uses the height of the font selected now. At a text height of 14 a row takes 16 pixels, and row
// 4 starts at 4 * 16 + 10 = 74.
int RowY(int row) { return row * (TextHeight() + 2) + 10; }

// Answers the row after the last.
int AddKeys(const Column& column, int row, std::span<const HotKey> keys) {
  for (const HotKey& key : keys) {
    // Skipped before the row number advances, so a hidden key leaves no gap.
    if (key.shown == GameOnly && gEditorActive) continue;
    const Leader& leader = key.leader != nullptr ? *key.leader : column.leader;
    const int y = RowY(row++);
    if (!key.key.empty()) AddScrollText(column.x + leader.keyX, y, key.key);
    if (!leader.line.empty()) AddScrollText(column.x + leader.x, y, leader.line);
    AddScrollText(column.x + column.descriptionX, y, key.description);
  }
  return row;
}

// Both columns start at the same row here, which must lie below the longer of the two above. In
// the editor nothing is added while the computer is playing.
void AddBottomSection(int row) {
  if (!gEditorActive) {
    AddKeys(kLeft, row, kFunctionKeys);
    AddKeys(kRight, row, kOtherKeys);
  } else if (!gGame.computerTurnActive) {
    // The title stands one row down and the keys start at row + 3, which leaves a free row between
    // them.
    AddScrollText(kLeft.x, RowY(row + 1) + 5, u"SCENARIO EDIT HOT KEYS");
    AddKeys(kLeft, row + 3, kEditorPlainKeys);
    AddKeys(kRight, row + 3, kEditorOtherKeys);
  }
}

// Goes straight to the map, whatever gReturnScreen holds.
void CloseHotKeyList() { ReturnToMap(kWindowHotKeyList); }

}  // namespace

void BuildHotKeyListWindow(int window) {
  // Comes first, as it gives the panel the size from which the scroll area's lower edge is taken
  // below.
  BeginFullScreen(window);
  AddScreenExitButton(CloseHotKeyList, u"Exit HotKey List.");
  const int pitch = SelectLineFont(FONT_SMALL, 2);
  SelectFont(FONT_MEDIUM);
  // Added as plain text and not as scroll text, so the title is not part of the scrolling list.
  AddText(kLeft.x, 2 * pitch, u"HOT KEYS");

  // Back to the small font before any row is placed, because RowY measures the selected font.
  SelectFont(FONT_SMALL);
  AddKeys(kLeft, kFirstRow, kPlainKeys);
  // In a game the 23 shift keys fill rows 4 to 26, so this is 27. The ctrl keys start at 28, after
  // a free row, and their 26 rows end at 53.
  const int afterShiftKeys = AddKeys(kRight, kFirstRow, kShiftKeys);
  const int afterCtrlKeys = AddKeys(kRight, afterShiftKeys + 1, kCtrlKeys);
  // The right column sets the start because it is the longer: in a game it gives row 54 + 2 = 56,
  // while the left column is done after row 33.
  AddBottomSection(afterCtrlKeys + 2);
  // Begins at the first row of keys, so scrolled texts stay below the title, and ends 20 pixels
  // above the bottom of the panel.
  SetScrollArea(kScrollVertical, 0, RowY(kFirstRow), kListWidth, gCurrentPanel->height - 20);
}

void DrawHotKeyListWindow(int window) {
  // Negative growth pulls each edge in by 11 pixels.
  const Rect page = GetWindowGeometry(window).Grown(-11, -11);
  const int bodyTop = page.top + 70;
  // The picture starts 11 + 1010 + 9 = 1030 pixels from the window's left edge, 20 to the right of
  // the scrolling list.
  const int pictureLeft = page.left + kListWidth + 9;
  // The title frame reaches 10 pixels below the top of the body, so the body must be drawn after
  // it to cover its lower edge.
  DrawPopupFrameStyled({page.left, page.top, page.right, page.top + 80}, gGame.side, FrameShade::Dark);
  DrawPopupFrameStyled({page.left, bodyTop, page.right, page.bottom}, gGame.side, FrameShade::Normal);
  // Lies over the right part of the body frame, so it has to be drawn last.
  DrawPopupFrameStyled({pictureLeft, bodyTop, page.right, page.bottom}, gGame.side, FrameShade::Normal,
                       FramePicture(kFrameHotKeys));
}

}  // namespace qv

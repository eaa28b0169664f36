/*
 * Builds and draws the square window from which a server game's turn is ended or uploaded.
 * BuildTurnBar makes it the current screen, sets its place, then adds the commands, the players,
 * the message list and the entry line. Both commands close the window before they start their
 * work. The frames behind it all are drawn separately by DrawTurnBar.
 */
#include "ui/screens/shell/turn_bar.h"

#include "engine/dialogs/text_fields.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/gui/panels.h"
#include "engine/text/draw_text.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/state/screen.h"
#include "net/server_records.h"
#include "ui/dialogs/message_box.h"
#include "ui/image_ids.h"
#include "ui/lobby/lobby.h"
#include "ui/map/art/art_sheet.h"
#include "ui/map/end_turn.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/server_messages.h"
#include "ui/shell/screen_layout.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/outline.h"
#include "ui/widgets/popup_frame.h"

namespace qv {
namespace {

constexpr int kSide = 600;
constexpr int kDrop = 55;  // below the middle of the screen
constexpr Rect kMessageList{230, 90, 570, 450};
constexpr Rect kMessageLine{200, 470, 590, 590};
constexpr int kLongestMessage = 256;
constexpr Color kRuleColor = 0x88888888;

void CloseTurnBar() {
  gReturnScreen = kWindowMap;
  ReturnToMap(kWindowTurnBar);
}

void TurnBarEndTurnButton() {
  // The bar closes first, so the steps of the turn's end start with the map as the screen to
  // return to.
  CloseTurnBar();
  RunEndTurnSteps();
}

void TurnBarSaveToServer() {
  // Asked before closing, so a refusal leaves the bar open.
  if (!ShowMessage(u"Save to Server?")) return;
  CloseTurnBar();
  UploadTurnToServer(false, gGame.gameOver);
}

void AddCommand(int x, std::u16string_view caption, std::u16string_view tooltip, ClickHandler click) {
  constexpr int kSheetImage = 82000;
  // The sheet is cut on the first call only. Later buttons find its slot filled and use the same
  // images.
  if (ImageSlotById(kSheetImage) <= 0)
    ArtSheet(u"gui/cmdButton.bmp", kSheetImage).Cut({kTurnBarButtonImage, 5, {124, 29}});
  SelectFont(FONT_SMALL);
  AddCaptionedButton(kTurnBarButtonImage, x, 25, caption, std::move(click)).Tooltip(tooltip);
}

void AddServerGamePlayers(Point corner) {
  const ServerGame* game = CurrentServerGame();
  // Without a current server game the column stays empty.
  if (game == nullptr) return;
  SelectFont(FONT_SMALL_BOLD);
  // x and y start as a copy of the corner, and y moves down 36 for each player: a picture of 32
  // and a gap of 4.
  for (auto [x, y] = corner; const auto& player : game->players) {
    // The player record counts sides one lower than Side does.
    const Side side = player->side + 1;
    AddLine(x, y - 2, x + 170, y - 2, kRuleColor);
    AddImageById(SidePlayerImage(side), x, y, x + 32, y + 32);
    AddTextFitted(x + 36, y + 16 - TextHeight() / 2, 134, player->userName);
    y += 36;
  }
}

// Runs as the field's draw hook. The box is shaded differently while it is edited or under the
// pointer, and the hint appears only if the field is idle and empty.
void DrawMessageLine(TextField& field) {
  const Rect& box = field.editRect;
  ShadeRect(box, field.editing || box.Contains(gInput.pointer) ? 0x44444444 : 0x33333333);
  DrawRectOutline(box, kRuleColor);
  if (field.editing || !field.text.empty()) return;
  SelectFont(field.font);
  DrawGuiText(field.idleRect.left, field.idleRect.top, u"Click to enter/edit message", &box, GC_INACTIVE);
}

void OnMessageLineEntered(const std::u16string& text) { AddServerGameMessage(text); }

void AddMessageLine() {
  // Taken by reference, so that the settings below reach the field in the panel and not a copy.
  TextField& field = AddTextField(kMessageLine, u"");
  // The message, typed or shown, keeps off the box's frame, as far in as the hint that stands there while it is empty.
  field.idleRect = field.editRect.Grown(-6, -4);
  field.font = FONT_SMALL;
  field.maxLength = kLongestMessage;
  field.callback = OnMessageLineEntered;
  field.drawHook = DrawMessageLine;
}

}  // namespace

void BuildTurnBar(int window) {
  // Deleting a message refreshes gCurrentScreen, so this has to name the bar for its list to be
  // refreshed.
  gCurrentScreen = kWindowTurnBar;
  // Centred across and 55 below the middle: on a screen of 1920 by 1080 the corner is (660, 240 +
  // 55) = (660, 295).
  SetPanelGeometry(window, (ScreenWidth() - kSide) / 2, (ScreenHeight() - kSide) / 2 + kDrop, kSide, kSide, kSide,
                   kSide);
  AddScreenExitButton(CloseTurnBar);
  // Only the caption depends on the air phase. The click runs the same handler either way.
  const std::u16string_view step = gGame.airPhaseDone ? u"End Turn" : u"Execute Air Phase";
  AddCommand(140, step, step, TurnBarEndTurnButton);
  AddCommand(340, u"Save To Server", u"End Turn", TurnBarSaveToServer);
  AddServerGamePlayers({10, 90});
  BuildServerGameMessageList(kMessageList);
  AddMessageLine();
}

void DrawTurnBar(int window) {
  const Rect inner = GetWindowGeometry(window).Grown(-11, -11);
  // The order matters, as the frames overlap: the whole window first, then the players' column on
  // the left, and last the strip for the commands, which covers the top of both.
  DrawPopupFrameStyled(inner, gGame.side, FrameShade::Dark);
  DrawPopupFrameStyled({inner.left, inner.top, inner.left + 172, inner.bottom}, gGame.side, FrameShade::Normal);
  DrawPopupFrameStyled({inner.left, inner.top, inner.right, inner.top + 60}, gGame.side, FrameShade::Light);
}

}  // namespace qv

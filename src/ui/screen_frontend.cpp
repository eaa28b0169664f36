/*
 * Implements the Frontend interface by passing its calls on to the message, map, window, sound and
 * game screen functions of the user interface. Code that holds a Frontend reference reaches these
 * through virtual calls on the one object that ScreenFrontend hands out. That object has no
 * fields: what the calls change lives in shared globals such as gHoverHex, gMultiHexSelection and
 * gTurnSummaryShown. Most methods are plain forwards, while the rest add timing, convert arguments
 * or reset several pieces of screen state together.
 */
#include "ui/screen_frontend.h"

#include "engine/dialogs/prompts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/cursor.h"
#include "engine/gui/panels.h"
#include "engine/gui/tooltips.h"
#include "engine/input_pump.h"
#include "engine/media/sound_channels.h"
#include "game/state/preferences.h"
#include "game/state/selection.h"
#include "platform/clock.h"
#include "ui/air/execution_window.h"
#include "ui/dialogs/message_box.h"
#include "ui/dialogs/timed_message.h"
#include "ui/info/factory_panel.h"
#include "ui/lobby/lobby.h"
#include "ui/map/art/counter_faces.h"
#include "ui/map/art/record_art.h"
#include "ui/map/commands/display_commands.h"
#include "ui/map/end_turn.h"
#include "ui/map/input/selection.h"
#include "ui/map/map_centering.h"
#include "ui/map/map_focus.h"
#include "ui/map/map_modes.h"
#include "ui/map/map_window.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/terrain/tile_art.h"
#include "ui/map/zoom.h"
#include "ui/report/report_screen.h"
#include "ui/screens/close_windows.h"
#include "ui/screens/files/after_load.h"
#include "ui/screens/files/progress_window.h"
#include "ui/screens/game/combat_screen.h"
#include "ui/screens/game/final_result.h"
#include "ui/screens/navigation.h"
#include "ui/shell/keep_alive.h"
#include "ui/shell/modifier_keys.h"
#include "ui/sound/sound.h"
#include "ui/state/combat_view.h"
#include "ui/state/hover.h"
#include "ui/state/map_view.h"
#include "ui/state/top_bar.h"

namespace qv {
namespace {

// The pause between two KeepAlive calls in Wait; a larger value makes Wait overshoot its time
// further.
constexpr int kWaitSliceMs = 5;
// The sleep that each IdleInBackground call adds while the window lacks focus.
constexpr int kBackgroundSleepMs = 50;

// Many methods share their name with the function they call. The qv:: prefix is essential there:
// inside the class the plain name finds the member first, so a call with the same arguments would
// recurse without end.
class Screens final : public Frontend {
 public:
  bool ShowMessage(std::u16string_view text) override { return qv::ShowMessage(text); }
  int PromptInteger(std::u16string_view question) override { return AskInteger(question); }
  std::optional<int> PromptOptionalInteger(std::u16string_view question) override {
    return AskOptionalInteger(question);
  }
  double PromptReal(std::u16string_view question) override { return AskReal(question); }
  std::u16string PromptText(std::u16string_view question, int maxLength) override {
    return EditText(question, {}, maxLength);
  }
  std::u16string PromptSecret(std::u16string_view question, int maxLength) override {
    return AskSecretText(maxLength + 1, question);
  }
  // Edits a copy of the proposal, since the view itself can't be written to. A result of zero or
  // less from the prompt gives an empty string, not the proposal, so a caller that wants to keep
  // the old text must hold on to it. The prompt gets one more than maxLength, for example 21 for
  // 20, as in PromptSecret.
  std::u16string EditText(std::u16string_view question, std::u16string_view proposal, int maxLength) override {
    std::u16string text(proposal);
    return AskWideText(text, maxLength + 1, question) > 0 ? text : std::u16string();
  }

  // This and the next two methods differ only in the MessageHold mode they pass.
  void ShowTimedMessage(std::u16string_view text) override { HoldMessage(text, MessageHold::Delay); }
  void ShowTimedNotice(std::u16string_view text) override { HoldMessage(text, MessageHold::DelayBlocked); }
  void ShowMessageAndWait(std::u16string_view text) override { HoldMessage(text, MessageHold::UntilInput); }
  void ShowCombatMessage(std::u16string_view text) override { HoldCombatMessage(text); }

  void KeepAlive() override { qv::KeepAlive(); }
  void KeepAliveIfDue() override { qv::KeepAliveIfDue(); }
  void ThrottleKeepAlive(bool on) override { qv::ThrottleKeepAlive(on); }
  void PumpMessages() override { qv::PumpMessages(); }
  void Delay(int milliseconds) override { platform::SleepMs(milliseconds); }
  // Unlike Delay, which sleeps in one piece, this runs KeepAlive between short sleeps. It can last
  // longer than asked by a slice and the time KeepAlive takes; zero or a negative time returns at
  // once.
  void Wait(int milliseconds) override {
    const std::uint32_t start = platform::NowMs();
    // The unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFF0 to
    // 0x10 it gives 32.
    while (static_cast<int>(platform::NowMs() - start) < milliseconds) {
      qv::KeepAlive();
      platform::SleepMs(kWaitSliceMs);
    }
  }
  std::uint32_t Milliseconds() override { return platform::NowMs(); }
  // The music fade is updated on each call, with or without focus; only the sleep depends on
  // focus.
  void IdleInBackground() override {
    UpdateMusicFocusFade();
    if (!platform::WindowHasFocus()) platform::SleepMs(kBackgroundSleepMs);
  }
  bool IsShiftHeld() override { return IsShiftOrLatched(); }
  // Any cursor other than Wait becomes the arrow.
  void SetCursor(MouseCursor cursor) override {
    SetCursorShape(cursor == MouseCursor::Wait ? Cursor::Wait : Cursor::Arrow, true);
  }

  void ShowPhaseProgress(std::u16string_view text, int percent) override { AnnouncePhaseStep(text, percent); }
  void ClearPhaseProgressLines() override { gPhaseProgressLines.fill({}); }
  void ResetPhaseProgressPercent() override { gPhaseProgressPercent = 0; }
  void GameLogChanged() override { AirExecutionLogChanged(); }

  void ShowProgressWindow(std::u16string_view text) override { qv::ShowProgressWindow(text); }
  void SetProgressPercent(int percent) override { qv::SetProgressPercent(percent); }
  void SetProgressLine(std::u16string_view text, int percent) override { qv::SetProgressLine(text, percent); }
  void RefreshProgressWindow() override { qv::RefreshProgressWindow(); }
  void CloseProgressWindow() override { qv::CloseProgressWindow(); }
  void GameLoadStarted() override { ResetScreensForLoadedGame(); }
  void GameLoadFinished(bool newGame) override { ChooseTopBarGroupAfterLoad(newGame); }

  void OpenPanel(WindowKey key) override { qv::OpenPanel(key); }
  void OpenPanelCentered(WindowKey key) override { qv::OpenPanelCentered(key); }
  void ClosePanel(WindowKey key) override { qv::ClosePanel(key); }
  bool IsWindowOpen(WindowKey key) override { return qv::IsWindowOpen(key); }
  // The top bar has its own invalidation function, so its key must be caught before the general
  // call.
  void InvalidateWindow(WindowKey key, bool rebuild) override {
    if (key == kWindowTopBar) return InvalidateTopBar(rebuild);
    qv::InvalidateWindow(key, rebuild);
  }
  void RedrawAllWindows() override { qv::RedrawAllWindows(); }
  void CloseGameWindows() override { qv::CloseGameWindows(); }
  // The suffix is added to the engine's fixed window name, so a new suffix replaces the last one
  // instead of piling up, and an empty one brings back the plain name.
  void SetWindowTitleSuffix(std::u16string_view suffix) override {
    SetWindowCaption(gEngine.windowName + std::u16string(suffix));
  }

  void ShowHexOnMap(Hex hex, bool force) override { qv::ShowHexOnMap(hex, force); }
  void CenterMapOnHex(Hex hex) override { qv::CenterMapOnHex(hex); }
  void CenterMapOnUnit(UnitId unit) override { qv::CenterMapOnUnit(unit); }
  void EnsureHexVisible(Hex hex) override { qv::EnsureHexVisible(hex); }
  void CenterMapOnOwnForces() override { qv::CenterMapOnOwnForces(); }
  void EnsureAreaVisible(Hex northWest, Hex southEast) override { qv::EnsureAreaVisible(northWest, southEast); }
  void ZoomMapIn(int zoom) override { qv::ZoomMapIn(zoom); }
  // The time spent invalidating the map counts towards the animation delay: with a delay of 100
  // ms, 30 ms of work leaves a sleep of 70, and 120 ms leaves none. KeepAlive runs after the sleep
  // in either case, on top of the delay.
  void AnimateMoveStep(UnitId) override {
    const std::uint32_t start = platform::NowMs();
    qv::InvalidateWindow(kWindowMap);
    const int left = gPreferences.moveAnimationDelay - static_cast<int>(platform::NowMs() - start);
    if (left > 0) platform::SleepMs(left);
    qv::KeepAlive();
  }
  void MoveOrderEnded() override {
    // The pair -1, -1 lies off the map and stands for no hovered hex.
    gHoverHex = {-1, -1};
    gMultiHexSelection = false;
  }
  void CancelSelectionStep() override { qv::CancelSelectionStep(); }
  void ResetMapSelection() override { qv::ResetMapSelection(); }
  void ClampMapScroll() override { qv::ClampMapScroll(); }
  bool IsSpecialMapModeActive() override { return qv::IsSpecialMapModeActive(); }

  void ResetMapInfoLayers() override {
    qv::ResetMapInfoLayers();
    ResetFactoryPanel();
  }
  void InvalidateTerrainBatches() override { qv::InvalidateTerrainBatches(); }
  // The answer holds for the counter size the map uses at the time of the call; a texture value of
  // zero or less counts as no art.
  bool HasCounterArt(UnitId unit) override { return GetCounterBaseTexture(unit, MapCounterSize()) > 0; }
  void ReloadTerrainArt() override { qv::ReloadTerrainArt(); }
  void FreeImage(int slot) override { FreeImageSlot(slot); }
  void ReleaseCounterImages() override { qv::ReleaseCounterImages(); }

  void PlaySoundCue(int group, int subGroup, int variant) override { qv::PlaySoundCue(group, subGroup, variant); }
  void FadeMusic(int milliseconds) override { qv::FadeMusic(milliseconds); }
  // Music and effects keep separate channel sets, so both must be closed.
  void CloseAllSoundChannels() override {
    CloseAllChannels(gMusicChannels);
    CloseAllChannels(gEffectChannels);
  }

  void OpenCombatScreen() override { qv::OpenCombatScreen(); }
  void HoldCombatScreen() override { qv::HoldCombatScreen(); }
  void ShowFinalResultScreen() override { qv::ShowFinalResultScreen(); }

  void GameCleared() override { ForgetMapState(); }
  void ResetTurnUiState() override { qv::ResetTurnUiState(); }
  // Drops the report position, multi-hex selection, hovered hex, battle cycle position and tooltip
  // entries, so that none of them carries over from the turn being ended.
  void TurnEndRequested() override {
    ResetCRCurrentIndex();
    gMultiHexSelection = false;
    gHoverHex = {-1, -1};
    gBattleCycleIndex = 0;
    ClearTooltipEntries(0);
  }
  void UploadTurnToServer(bool endOfTurn, bool gameOver) override { qv::UploadTurnToServer(endOfTurn, gameOver); }
  void SideChanged() override { gTurnSummaryShown = gFactoryPanelShown = gMapPopupOpen = false; }
  // Sets the flag that SideChanged clears, so a SideChanged call after this one would undo it. Any
  // nonzero preference counts as on.
  void TurnHandedToPlayer() override { gTurnSummaryShown = gPreferences.autoShowTurnSummary != 0; }
};

}  // namespace

// The object is built on the first call and lives until the program exits; callers share it and
// must not delete it.
Frontend& ScreenFrontend() {
  static Screens screens;
  return screens;
}

}  // namespace qv

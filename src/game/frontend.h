#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/hex.h"
#include "game/data/ids.h"
#include "game/window_keys.h"

namespace qv {

enum class MouseCursor { Arrow, Wait };

// The silent defaults name their parameters for the reader.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

// All that the rules ask of the player and the screens. This class is itself the silent frontend: it shows nothing,
// never waits, declines every question and cancels every prompt, so the game runs without a window.
//
// Texts arrive formatted; "~" breaks a line. Calls that wait or pump input may throw when the player quits.
class Frontend {
 public:
  constexpr Frontend() = default;
  Frontend(const Frontend&) = delete;
  Frontend& operator=(const Frontend&) = delete;
  virtual ~Frontend() = default;

  // --- Questions ---

  // A box with "Yes" and "No"; true for yes. Notices that must be acknowledged use it too.
  virtual bool ShowMessage(std::u16string_view text) { return false; }
  // A cancelled prompt gives 0 or an empty text. A range named in the question is not enforced.
  virtual int PromptInteger(std::u16string_view question) { return 0; }
  virtual double PromptReal(std::u16string_view question) { return 0; }
  virtual std::u16string PromptText(std::u16string_view question, int maxLength) { return {}; }
  // The same for a password: what is typed is not shown.
  virtual std::u16string PromptSecret(std::u16string_view question, int maxLength) {
    return PromptText(question, maxLength);
  }
  // The same, starting from a proposed answer.
  virtual std::u16string EditText(std::u16string_view question, std::u16string_view proposal, int maxLength) {
    return {};
  }
  // For a command to which 0 is an answer: a cancelled prompt gives nothing.
  virtual std::optional<int> PromptOptionalInteger(std::u16string_view question) { return std::nullopt; }

  // --- Messages ---
  // Rules call the functions of game/log, which decide whether a message is shown at all and then come here.

  // Shown for the "Message Delay".
  virtual void ShowTimedMessage(std::u16string_view text) {}
  // The same, without pumping input meanwhile.
  virtual void ShowTimedNotice(std::u16string_view text) {}
  // Shown until a click or a key.
  virtual void ShowMessageAndWait(std::u16string_view text) {}
  // A line on the combat screen, held for the combat message delay and for as long as the screen is paused.
  virtual void ShowCombatMessage(std::u16string_view text) {}
  // The game log has a new line.
  virtual void GameLogChanged() {}

  // --- Time and input ---

  // Keeps the window responsive during a long computation.
  virtual void KeepAlive() {}
  // `KeepAlive` at most once in three seconds.
  virtual void KeepAliveIfDue() {}
  // While on, `KeepAlive` itself acts at most once in three seconds.
  virtual void ThrottleKeepAlive(bool on) {}
  // Drains pending input and forgets the clicks and keys of this frame.
  virtual void PumpMessages() {}
  // Pauses without pumping input.
  virtual void Delay(int milliseconds) {}
  // Pauses, keeping the window responsive.
  virtual void Wait(int milliseconds) {}
  // The millisecond clock, for the timing lines of the log.
  virtual std::uint32_t Milliseconds() { return 0; }
  // Once a tick: fades the music and yields the processor while another program has the focus.
  virtual void IdleInBackground() {}
  // The Shift key is down, or its on-screen latch is set.
  virtual bool IsShiftHeld() { return false; }
  virtual void SetCursor(MouseCursor cursor) {}

  // --- Progress ---

  // Opens the modal progress window; an empty text keeps its present lines.
  virtual void ShowProgressWindow(std::u16string_view text) {}
  virtual void SetProgressPercent(int percent) {}
  virtual void SetProgressLine(std::u16string_view text, int percent) {}
  // Redraws the progress window at once, if it is open.
  virtual void RefreshProgressWindow() {}
  // Closes it and reopens `gReturnScreen`.
  virtual void CloseProgressWindow() {}
  // Announces a step of an automatic phase; a percent below 1 keeps the bar where it is.
  virtual void ShowPhaseProgress(std::u16string_view text, int percent) {}
  virtual void ClearPhaseProgressLines() {}
  virtual void ResetPhaseProgressPercent() {}

  // --- Windows ---

  virtual void OpenPanel(WindowKey key) {}
  virtual void OpenPanelCentered(WindowKey key) {}
  virtual void ClosePanel(WindowKey key) {}
  virtual bool IsWindowOpen(WindowKey key) { return false; }
  // Shows a window's changes; with `rebuild` its elements are built anew first.
  virtual void InvalidateWindow(WindowKey key, bool rebuild = true) {}
  virtual void RedrawAllWindows() {}
  // Backs out of the map selection and closes the screens that lie over the map.
  virtual void CloseGameWindows() {}
  // Appends `suffix` to the program's title in the window caption.
  virtual void SetWindowTitleSuffix(std::u16string_view suffix) {}
  virtual void ShowFinalResultScreen() {}

  // --- The map ---

  // Brings a hex into view. Unless `force` is set, hexes off the map are ignored and the computer's turn scrolls
  // only when it must.
  virtual void ShowHexOnMap(Hex hex, bool force = false) {}
  virtual void CenterMapOnHex(Hex hex) {}
  virtual void CenterMapOnUnit(UnitId unit) {}
  virtual void CenterMapOnOwnForces() {}
  virtual void EnsureHexVisible(Hex hex) {}
  // Scrolls, if need be, so that the rectangle of hexes between two corners (inclusive) is in view.
  virtual void EnsureAreaVisible(Hex northWest, Hex southEast) {}
  // Pulls the view back inside the scenario's map limits.
  virtual void ClampMapScroll() {}
  virtual void ZoomMapIn(int zoom) {}
  // Draws a moving unit on the hex that it has just entered and holds it for the animation delay.
  virtual void AnimateMoveStep(UnitId unit) {}
  // A move order is finished: the map drops its animation state and its marked hex.
  virtual void MoveOrderEnded() {}
  // Backs out of the current map selection or detail display by one level.
  virtual void CancelSelectionStep() {}
  // Clears the selection and leaves air transport planning.
  virtual void ResetMapSelection() {}
  virtual void ResetMapInfoLayers() {}
  // A detail display or a pick is in progress on the map.
  virtual bool IsSpecialMapModeActive() { return false; }
  // Whether the unit has a counter that the map can draw.
  virtual bool HasCounterArt(UnitId unit) { return true; }

  // --- Cached art ---

  // Terrain, control or rails have changed: the visible tiles are collected again.
  virtual void InvalidateTerrainBatches() {}
  // The weather or the map itself has changed: the terrain art is chosen again.
  virtual void ReloadTerrainArt() {}
  // Frees an image whose slot was cached in a record.
  virtual void FreeImage(int slot) {}
  // Frees the counter images of all units, air groups and air operational groups.
  virtual void ReleaseCounterImages() {}

  // --- Battles ---

  // Each decides by the combat display preferences whether there is anything to show.
  virtual void OpenCombatScreen() {}
  virtual void HoldCombatScreen() {}

  // --- Sound ---

  // Plays an effect once, at the volume of the preferences.
  virtual void PlaySoundCue(int group, int subGroup, int variant) {}
  virtual void FadeMusic(int milliseconds) {}
  virtual void CloseAllSoundChannels() {}

  // --- Turning points at which the screens drop what they remember ---

  // The game data are being cleared: nothing on screen may refer to a record any longer.
  virtual void GameCleared() {}
  // A file has been read and its set-up begins.
  virtual void GameLoadStarted() {}
  // The set-up after loading is done; `newGame` when a scenario was started.
  virtual void GameLoadFinished(bool newGame) {}
  // The player has ended the turn: selections, hover state and tooltips go.
  virtual void TurnEndRequested() {}
  // The sides have changed and the new side's logistics phase is about to run.
  virtual void SideChanged() {}
  // A human side gets the map.
  virtual void TurnHandedToPlayer() {}
  // Ends the turn of the side to move without a question, as the turn bar does once the player has confirmed.
  virtual void ResetTurnUiState() {}
  // Hands the turn of an online game to the server.
  virtual void UploadTurnToServer(bool endOfTurn, bool gameOver) {}
};

#pragma GCC diagnostic pop

// Never null: the silent frontend until the application or a test installs another.
extern Frontend* gFrontend;

}  // namespace qv

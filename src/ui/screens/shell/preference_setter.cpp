/*
 * Stores a new value for one preference row and applies it. The row's kind decides how the number
 * is treated: held to a range, ignored in favour of a flip or a reset, or stored as given. Music
 * and effect volumes go on to their sound channels, and the row's id then decides whether a
 * restart notice follows.
 */
#include <algorithm>

#include "engine/gui/panels.h"
#include "engine/media/sound_channels.h"
#include "game/log/messages.h"
#include "game/state/preference_limits.h"
#include "game/state/settings_files.h"
#include "game/window_keys.h"
#include "ui/screens/shell/preference_rows.h"
#include "ui/sound/sound.h"

namespace qv {
namespace {

void SetTime(PreferenceId id, int value) {
  const bool isScrollSpeed = id == PreferenceId::ScrollSpeed;
  // Scroll speed has a lower limit of its own. Other delays stop at 0, so a step of -500 from 300
  // stores 0.
  gPreferences.Set(id, std::clamp(value, isScrollSpeed ? kSlowestScrollSpeed : 0, kLongestDelay));
  if (isScrollSpeed) gPreferences.scrollStep = 0;
}

void ApplyVolume(SoundChannelTable& channels, int level) {
  // Level 0 closes the channels instead of turning them down.
  if (level < 1) {
    CloseAllChannels(channels);
  } else {
    SetTableVolume(channels, VolumeOfLevel(level));
  }
}

void SetLevel(PreferenceId id, int value) {
  // An air detail out of range is dropped and the old one stays, while other levels move to the
  // nearest limit: volume -1 becomes 0.
  if (id == PreferenceId::AirExecutionDetail && (value < 0 || value > kHighestAirDetail)) return;
  const int level =
      std::clamp(value, 0, id == PreferenceId::CombatMessageLevel ? kHighestMessageLevel : kHighestVolume);
  gPreferences.Set(id, level);
  if (id == PreferenceId::MusicVolume) ApplyVolume(gMusicChannels, level);
  if (id == PreferenceId::SoundEffectsVolume) ApplyVolume(gEffectChannels, level);
}

// An empty answer means that the preference needs no notice.
std::u16string_view RestartNotice(PreferenceId id) {
  switch (id) {
    case PreferenceId::HexGrid: return u"You must exit the game program for Hex Grid changes to take effect.";
    case PreferenceId::ScreenMode: return u"You must exit the game program for Screen Mode changes to take effect.";
    case PreferenceId::NonNatoSymbols:
      return u"You must exit the game program for Non-NATO Unit Symbols changes to take effect.";
    case PreferenceId::GraphicQuality:
      return u"You must exit the game program for Graphics Quality changes to take effect.";
    default: return {};
  }
}

void Store(const PreferenceRow& row, int value) {
  switch (row.kind) {
    case PreferenceKind::Time: return SetTime(row.id, value);
    case PreferenceKind::Level: return SetLevel(row.id, value);
    case PreferenceKind::Switch:
    // The passed value is ignored: 0 becomes 1 and anything else becomes 0.
    case PreferenceKind::ScreenMode: return gPreferences.Set(row.id, gPreferences.Get(row.id) == 0 ? 1 : 0);
    case PreferenceKind::Quality: return gPreferences.Set(row.id, gPreferences.Get(row.id) == 1 ? 2 : 1);
    case PreferenceKind::ResetUser: return ResetUserPreferences();
    case PreferenceKind::ResetMap: return ResetMapPreferences();
    default: return gPreferences.Set(row.id, value);
  }
}

}  // namespace

void SetPreferenceRowValue(const PreferenceRow& row, int value) {
  Store(row, value);
  if (const std::u16string_view notice = RestartNotice(row.id); !notice.empty()) {
    OpenPanel(kWindowPreferences);
    RedrawAllWindows();
    ShowTimedNotice(notice);
  }
  InvalidateWindow(kWindowTileBackground);
}

}  // namespace qv

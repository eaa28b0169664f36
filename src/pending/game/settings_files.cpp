// Stands in for reading the settings files: just the defaults that the application shell relies on.
#include "game/state/settings_files.h"

#include "game/state/preferences.h"

namespace qv {

void LoadSettingsFiles(bool /*load*/) {
  gPreferences.screenMode = 1;
  gPreferences.hexPopupDelay = 333;
  gPreferences.mouseoverDelay = 333;
  gPreferences.musicVolume = 5;
}

}  // namespace qv

/*
 * Builds the caption from the program's name and version, and gives the same text to
 * gEngine.windowName and to the window.
 */
#include "ui/shell/window_title.h"

#include "engine/gfx/window.h"
#include "engine/program_version.h"
#include "engine/text/format.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr std::u16string_view kBuildDate = u"Apr  2 2021";
constexpr std::u16string_view kBuildTime = u"09:29:49";

}  // namespace

void SetMainWindowTitle() {
  std::u16string title = Format(u"Quorvane 2  v%s", kProgramVersion);
  // The build stamp appears only in developer mode, and so does the signing note, which is nested
  // in it.
  if (gDeveloperMode) {
    title += Format(u" (%s / %s )  DEBUG MODE ", kBuildDate, kBuildTime);
    if (gSignDataFiles) title += u" [ SIGN DATA FILES ] ";
  }
  gEngine.windowName = title;
  SetWindowCaption(title);
}

}  // namespace qv

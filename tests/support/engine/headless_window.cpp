/*
 * Brings the engine up on the headless platform with a real window and one font for all uses, and
 * returns the shared engine state to its start afterwards. The helpers draw into images and read
 * pixels back from the screen.
 */
#include "support/headless_window.h"

#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/input_state.h"
#include "engine/gfx/window.h"
#include "engine/media/sound_channels.h"
#include "engine/media/video.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"

namespace qv {
namespace {

constexpr int kIdleLimitMs = 20'000;

}  // namespace

HeadlessWindow::HeadlessWindow(int width, int height) {
  platform::StartHeadless();
  platform::SetScriptIdleLimit(kIdleLimitMs);
  gEngine = {.minimumSize = {1280, 768}};
  gInput = {};
  CreateEngineWindow(width, height, false);
  // Events caused by creating the window are dropped, so that a test sees only its own input.
  DrainWindowEvents();

  // Every themed font becomes this one, so text has the same size whichever font the code asks
  // for.
  SetFontId(AddGlyphFont(9, 0, "DejaVu Sans"), kFontId);
  for (int* font :
       {&FONT_AOG, &FONT_CONSOLE, &FONT_EDITOR, &FONT_EVENTS, &FONT_EVENTS_BOLD, &FONT_EVENTS_BOLD_ITALIC,
        &FONT_EVENTS_ITALIC, &FONT_EVENTS_LARGE, &FONT_HEADER, &FONT_HEADER_SMALL, &FONT_LARGE, &FONT_MAIN_TAB,
        &FONT_MEDIUM, &FONT_NARROW, &FONT_SMALL, &FONT_SMALL_BOLD, &FONT_UNIT, &FONT_UNIT_SMALL}) {
    *font = kFontId;
  }
}

HeadlessWindow::~HeadlessWindow() {
  ShutdownEngine();
  InitSoundChannelTable(gMusicChannels);
  InitSoundChannelTable(gEffectChannels);
  FreeImageTable();
  FreeFontTable();
  ParseGuiColors("");
  ParseGuiFonts("");
  gEngine = {};
  gInput = {};
  gVideoInputFlags = 0;
  platform::StartHeadless();
}

int MakeSolidImage(int id, int width, int height, Color color) {
  const int slot = CreateBlankTexture(width, height, id);
  // Drawing goes to the new image only while this lives.
  const ScopedDrawTarget target(slot);
  FillRect({0, 0, width, height}, color);
  return slot;
}

int CountScreenPixels(const Rect& area, Color color) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      // Alpha is cleared on both sides: 0xFF1C242D and 0x001C242D count as the same colour.
      if (SetColourAlpha(ScreenPixel(x, y), 0) == SetColourAlpha(color, 0)) ++count;
    }
  }
  return count;
}

}  // namespace qv

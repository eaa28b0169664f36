/*
 * Lets the player edit one colour in a popup, either the colour of an event tag or the HQ colour
 * of a formation. EditedTag decides which of the two it is, and is asked afresh at every step
 * rather than remembered. The working colour sits in gColorPicker.color: the component prompts
 * change it there, and ApplyColor writes it to the tag or unit and closes the window. Leaving by
 * the exit button therefore stores nothing.
 */
#include "ui/screens/game/color_window.h"

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/gui/element.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/aog/selection.h"
#include "game/data/game_record.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/data/unit_codes.h"
#include "game/events/tags.h"
#include "game/rules/unit/combat_value.h"
#include "game/rules/unit/unit_description.h"
#include "game/state/run_flags.h"
#include "game/state/screen.h"
#include "game/state/selection.h"
#include "game/window_keys.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/unit/unit_panel.h"
#include "ui/map/unit/unit_widgets.h"
#include "ui/screens/navigation.h"
#include "ui/widgets/color_picker.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/panel_frames.h"

namespace qv {
namespace {

constexpr int kPickerSide = 230;
// Masks off the alpha byte, which tags do not store.
constexpr Color kRgbBits = 0x00ffffff;

// The shift is the position of the component's byte in a colour laid out as 0xAARRGGBB.
struct Component {
  std::u16string_view label;
  std::u16string_view question;
  int shift;
};

constexpr Component kComponents[] = {
    {u"red", u"Eneter RED color code (0..255)", 16},
    {u"green", u"Eneter GREEN color code (0..255)", 8},
    {u"blue", u"Eneter BLUE color code (0..255)", 0},
};

// Null when the window is about a formation.
eventTag_s* EditedTag() {
  // The id is tested before gEventTags is indexed; ids below 1 mean that no tag is being edited.
  const int tag = gEditorPicks.tag;
  return gEditorActive && tag > 0 && gEventTags.contains(tag) ? &gEventTags[tag] : nullptr;
}

// A focused air HQ takes precedence over the selected unit.
UnitId EditedUnit() { return FocusedAirDivHq() > 0 ? FocusedAirDivHq() : gSelectedUnit; }

void ExitTagColorWindow() {
  // Has to be read before gEditorPicks.tag is cleared below, because EditedTag depends on it.
  const bool fromTags = EditedTag() != nullptr;
  gColorPicker.shown = false;
  gEditorPicks.tag = -1;
  if (!fromTags || gReturnScreen == kWindowMap) return ReturnToMap(kWindowTagColor);
  ClosePanel(kWindowTagColor);
  gMapCovered = false;
  OpenPanel(gReturnScreen);
  gRedrawPending = true;
}

// 0 stands for the default.
void ApplyColor(Color color) {
  if (eventTag_s* tag = EditedTag()) {
    tag->colour = color & kRgbBits;
  } else if (UnitIds().contains(EditedUnit())) {
    // Alpha is kept for a unit, so opaque black, 0xff000000, stays distinct from the 0 that means
    // default.
    gUnits[EditedUnit()].hqColor = color;
  }
  // Comes last, since leaving clears the tag that EditedTag looks up.
  ExitTagColorWindow();
}

void ResetAllColors() {
  if (EditedTag() == nullptr) {
    for (unit_s& unit : gUnits) {
      if (unit.player == gGame.side) unit.hqColor = 0;
    }
  }
  // Also clears the edited unit itself, whichever side it belongs to, and closes the window.
  ApplyColor(0);
}

void AskForComponent(const Component& component) {
  // A prompt without an answer becomes -1, which fails the range test below and leaves the colour
  // alone.
  const int value = AskOptionalInteger(component.question).value_or(-1);
  Color& color = gColorPicker.color;
  // Clears one byte and puts the new value there: green 64 in 0xff102030 gives 0xff100030, then
  // 0xff104030.
  if (value >= 0 && value <= 0xff) color = (color & ~(0xffU << component.shift)) | value << component.shift;
  if (gReturnScreen != kWindowEditorMain) RepaintMapBehindPopup();
  RefreshScreen(kWindowTagColor);
}

void AddTagTitle(const eventTag_s& tag) {
  const int blue = 255 - BlueOf(tag.colour);
  AddText(25, 15, u"TAG: %s", tag.name)
      .Color(Rgb(255 - RedOf(tag.colour), blue, blue))
      .AltColor(SetColourAlpha(tag.colour, 0xff));
}

void AddFormationPreview(UnitId id) {
  if (!UnitIds().contains(id)) return;
  const unit_s& unit = gUnits[id];
  AddText(25, 15, u"%s %s", unit.name, ToeOf(unit).suffix);
  // Previews the working colour rather than the stored one, so an edit shows before it is applied.
  AddLargeCounter(id, 25, 70, SetColourAlpha(gColorPicker.color, 0xff));
  const int value = UnitEffectiveCombatValue(id, CombatRole::Attack);
  if (unit.hq != kHqAirBase) AddLargeCounterFigures(id, 25, 70, value, value);
}

}  // namespace

void OpenUnitColorPicker() {
  gColorPicker.color = UnitArmyColor(EditedUnit());
  OpenScreenOverMap(kWindowTagColor, /*centered=*/false);
}

void BuildTagColorWindow(int window) {
  BeginPopupScreen(window, {212, 200}, {430, 430});
  gColorPicker.shown = true;
  AddExitButton(398, 3, ExitTagColorWindow);
  const eventTag_s* tag = EditedTag();
  SelectFont(FONT_HEADER);
  if (tag != nullptr) {
    AddTagTitle(*tag);
  } else {
    AddFormationPreview(EditedUnit());
  }

  SelectFont(FONT_SMALL);
  int y = 80;
  for (const Component& component : kComponents) {
    AddText(120, y, component.label);
    const int value = gColorPicker.color >> component.shift & 0xff;
    // Capturing by reference is sound here because kComponents has static lifetime and outlasts
    // the button.
    AddTextButton(
        kAutoId, [&component] { AskForComponent(component); }, 170, y, u"%d", value);
    y += 20;
  }
  // Full alpha marks the colour as chosen; without it black would be stored as 0, the default.
  const auto apply = [] { ApplyColor(SetColourAlpha(gColorPicker.color, 0xff)); };
  AddTextButton(kAutoId, apply, 240, 80, tag != nullptr ? u"SET TAG COLOR" : u"SET FORMATION COLOR");
  AddTextButton(
      kAutoId, [] { ApplyColor(0); }, 240, 100, u"RESET TO DEFAULT");
  AddTextButton(kAutoId, ResetAllColors, 240, 120, u"RESET ALL TO DEFAULT");
}

void DrawTagColorWindow(int window) {
  constexpr int kEdge = PanelFrames::kEdge;
  PanelFrames(window).Part(kEdge, kEdge, kEdge, 40);
  const Rect area = GetWindowGeometry(window);
  gColorPicker.width = gColorPicker.height = kPickerSide;
  // Placed from the window's geometry on each draw, so the picker stays with its window.
  SetColorPickerPosition(gColorPicker, area.left + 28, area.top + 170);
  RunRgbColorPicker(gColorPicker);
}

}  // namespace qv

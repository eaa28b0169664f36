/*
 * Builds and draws the preferences screen from a table of rows. A RowBuilder places each row by
 * its position and gives it the controls of its kind, reading the present value from gPreferences.
 * A click runs the control's NextValue function on the value stored at that moment, hands the
 * result to SetPreferenceRowValue, which keeps the limits, and refreshes the screen. The art has
 * to be loaded before the rows that show it are added.
 */
#include "ui/screens/shell/preferences_screen.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/dialogs/input_box.h"
#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/game_record.h"
#include "game/state/preference_limits.h"
#include "ui/image_ids.h"
#include "ui/map/art/art_sheet.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/menu_page.h"
#include "ui/screens/shell/preference_rows.h"

namespace qv {
namespace {

using Id = PreferenceId;
using Kind = PreferenceKind;

// The third field is a slot on the page, which RowCorner turns into coordinates, and not an index
// into this table. The numbers skipped (10, 11, 22, 29 and 35) are slots left empty. Two rows may
// not share a position, or they would be drawn over each other.
constexpr PreferenceRow kRows[] = {
    {Id::ScreenMode, Kind::ScreenMode, 0, u"@301@Screen Mode", u"@300@Left windowed or right full screen."},
    {Id::GraphicQuality, Kind::Quality, 1, u"Graphic Quality", u"Left lower quality art, right high quality art."},
    {Id::ScrollSpeed, Kind::Time, 2, u"Scroll Speed", u"Controls how fast the map scrolls."},
    {Id::MessageDelay, Kind::Time, 3, u"Message Delay", u"Messages stay up for this much time."},
    {Id::HexPopupDelay, Kind::Time, 4, u"Hex Pop-up Delay", u"Delay before showing detailed map info where mouse is."},
    {Id::MouseoverDelay, Kind::Time, 5, u"Mouseover Delay", u"Delay before showing hex mouseover pop-up."},
    {Id::CombatMessageLevel, Kind::Level, 6, u"Combat Resolution Message Level",
     u"Set level of detail for combat resolution messages."},
    {Id::CombatMessageDelay, Kind::Time, 7, u"Combat Resolution Message Delay",
     u"Combat resolution message delay length."},
    {Id::CombatCloseDelay, Kind::Time, 8, u"Combat Resolution Close Delay",
     u"Delay before closing combat resolution box."},
    {Id::AirExecutionDetail, Kind::Level, 9, u"Air Execution Phase Detail", u"Air Execution Phase Detail."},
    {Id::AutoSave, Kind::Switch, 12, u"Auto Save Game", u"Auto save at end of turn."},
    {Id::StartingZoomLevel, Kind::StartingZoom, 13, u"Starting Zoom Level", u"Zoom level when starting game."},
    {Id::ShowMoveAnimation, Kind::Switch, 14, u"Show Move Animation", u"Show hex by hex unit movement animation."},
    {Id::MoveAnimationDelay, Kind::Time, 15, u"Move Animation Speed", u"Move animation per-hex delay."},
    {Id::MusicVolume, Kind::Level, 16, u"Music Volume", u"Music volume."},
    {Id::SoundEffectsVolume, Kind::Level, 17, u"Sound Effects Volume", u"Sound effects volume."},
    {Id::MouseClickVolume, Kind::Level, 18, u"Mouse Click Volume", u"Mouse click sound volume."},
    {Id::AutoShowTurnSummary, Kind::Switch, 19, u"Auto Show Turn Summary",
     u"Auto show turn summary at the start of the turn."},
    {Id::ShowDepotWarning, Kind::Switch, 20, u"Show Depot Warning Message",
     u"Show depot warning message when ending turn."},
    {Id::ResetUser, Kind::ResetUser, 21, u"Reset to Default", u"Reset user preferences to their default values."},
    {Id::ShowJumpMap, Kind::Switch, 23, u"Show Jump Map", u"Show the jump map on the screen."},
    {Id::ShowElementIcons, Kind::Switch, 24, u"Show Ground Element/Aircraft Icons",
     u"Show icons for all ground elements and aircraft in a hex."},
    {Id::ShowArmyColors, Kind::Switch, 25, u"Show Army/Front Colors", u"Use colors to show army/front attachment."},
    {Id::ShowMovePath, Kind::Switch, 26, u"Show Move Path", u"Show path from selected unit(s) to cursor."},
    {Id::ShowAllowedMovement, Kind::Switch, 27, u"Show Allowed Movement",
     u"Highlight hexes on the map to show valid movement areas."},
    {Id::CounterDropShadow, Kind::Switch, 28, u"Counters Drop Shadow", u"Show 'drop shadow' for map unit counters"},
    {Id::NonNatoSymbols, Kind::Switch, 30, u"Non-NATO Unit Symbols", u"Use non-NATO unit symbols on Counter"},
    {Id::UnitValuesDisplay, Kind::UnitValues, 31, u"Unit Values Display Type",
     u"Show Unit Name or Numeric Info on Counter"},
    {Id::UnitCounterInfo, Kind::CounterInfo, 32, u"Unit Counter Info",
     u"Shows counter info as Attack Combat Value-Movement points, Attack Combat Value=Defense Combat Value, or "
     u"Garrison ValueGMovement Points if using Numeral preference."},
    {Id::HexPopupLocation, Kind::PopupLocation, 33, u"Hex Pop-up Location",
     u"Cursor or pixel position for hex pop-up information."},
    {Id::ShowRiverRailInfo, Kind::Switch, 34, u"Show River/Rail Info", u"Show river/rail info in map popup."},
    {Id::ResetMap, Kind::ResetMap, 36, u"Reset to Default", u"Reset map preferences to their default values."},
};

// The tables of names are indexed by the stored value, so their order has to match the numbers
// that are saved.
constexpr std::u16string_view kUnitValuesNames[] = {u"NAME", u"GRAPHIC", u"NUMERAL"};
constexpr std::u16string_view kCounterInfoNames[] = {u"COMBAT", u"CV-MOVE", u"GarCV-MOVE"};
// Clicking runs through 1, 2, 4, 5, 6 and back to 1. From 0 it goes to 1. Entry 3 keeps the later
// names at their indexes.
constexpr std::u16string_view kZoomNames[] = {u"NONE", u"MAX-OUT", u"OUT", u"MEDIUM", u"MEDIUM", u"IN", u"MAX-IN"};
constexpr std::u16string_view kAirDetailNames[] = {u"NONE", u"LOW", u"MEDIUM", u"HIGH"};

constexpr int kPageImage = 12210;  // and the Soviet one after it
constexpr int kSheetImage = 12220;
constexpr int kBarImage = 12221;

// Within a row's bar.
constexpr int kBarHeight = 30;
constexpr int kLabelX = 12;
// Buttons and values are centred on this x, and button offsets count from it.
constexpr int kControlsX = 430;  // their middle
constexpr int kButtonSide = 22;
constexpr int kStepButtonReach = 50;

// In milliseconds, as the delays are stored.
constexpr int kTimeStep = 500;

// The page has four blocks of rows, two above and two below. Position 14 falls in the block that
// starts at 12, two rows down, so its corner is (544, 66 + 35 * 2) = (544, 136).
Point RowCorner(int position) {
  struct Block {
    int firstPosition;
    Point corner;
  };
  // Sorted by falling first position, because the search takes the first block that starts at or
  // before the position. The block at 0 catches the rest, so a position must not be negative.
  constexpr Block kBlocks[] = {{30, {544, 517}}, {23, {27, 517}}, {12, {544, 66}}, {0, {27, 66}}};
  const Block& block = *std::ranges::find_if(kBlocks, [=](const Block& b) { return position >= b.firstPosition; });
  return {block.corner.x, block.corner.y + 35 * (position - block.firstPosition)};
}

void LoadPreferenceArt() {
  // The sheet's slot stands for both images: once it is filled, later builds of the window load
  // nothing.
  if (ImageSlotById(kSheetImage) > 0) return;
  LoadArt(u"gui/blackbar.tga", kBarImage);
  // Cuts six images for each control, numbered on from the first one of Minus. The order of
  // PreferenceControl therefore has to follow the order on the sheet.
  ArtSheet(u"gui/prefmenubutton.bmp", kSheetImage, 1)
      .Cut({PreferenceImage(PreferenceControl::Minus),
            6 * static_cast<int>(PreferenceControl::Count),
            {kButtonSide, kButtonSide}});
}

// A value without a name is shown as its number, so an unexpected stored value can't index past
// the table.
std::u16string NameOf(std::span<const std::u16string_view> names, int value) {
  return value >= 0 && value < std::ssize(names) ? std::u16string(names[value]) : Format(u"%d", value);
}

// Each of these gives a row's next value from its present one, or nothing to leave it alone.
using NextValue = std::optional<int> (*)(const PreferenceRow& row, int value);

// The step is a template argument so that each instance is a plain function that fits NextValue.
// It checks no limits, since the setter does. Stepped<0> serves the kinds for which only the click
// matters.
template <int kStep>
std::optional<int> Stepped(const PreferenceRow&, int value) {
  return value + kStep;
}

std::optional<int> AskSeconds(const PreferenceRow& row, int) {
  const double seconds = PromptReal(u"Enter Delay in seconds for %s:", row.label);
  // The flag belongs to the prompt just closed, so it is read before anything else can open
  // another one.
  if (gPromptBox.cancelled) return std::nullopt;
  // 1.5 seconds become 1500. Clamping comes before the conversion, so a huge entry can't overflow
  // the int. The higher minimum of the scroll speed is left to the setter.
  return static_cast<int>(std::lround(std::clamp<double>(1000 * seconds, 0, kLongestDelay)));
}

// The ranges in the prompts are only hints here: the number goes on unchecked, and SetLevel clamps
// or drops it. No answer leaves the setting alone.
std::optional<int> AskLevel(const PreferenceRow& row, int) {
  switch (row.id) {
    case Id::AirExecutionDetail: return AskOptionalInteger(u"Air Directive Detail (0 None, 1 Low, 2 Medium, 3 High):");
    case Id::CombatMessageLevel: return AskOptionalInteger(u"Combat Resolution Message Level (0-7):");
    default: return AskOptionalInteger(u"Enter volume (0-10):");
  }
}

// Packs the position into one int, y in the upper 16 bits and x in the lower: (100, 200) becomes
// 200 * 65536 + 100 = 13107300.
std::optional<int> AskPopupLocation(const PreferenceRow&, int) {
  constexpr int kFarthest = 0x7FFF;
  const std::optional<int> x = AskOptionalInteger(u"Enter X position (-1 to use cursor):");
  if (!x) return std::nullopt;
  // Any negative x chooses the cursor, and then y is not asked for.
  if (*x < 0) return kPopupAtCursor;
  const std::optional<int> y = AskOptionalInteger(u"Enter Y position:");
  if (!y) return std::nullopt;
  // The limit of 0x7FFF keeps x out of the bits of y and the packed number from turning negative.
  // A negative y counts as 0.
  return std::clamp(*y, 0, kFarthest) << 16 | std::min(*x, kFarthest);
}

// The level bar, which lies between the two, is not offered.
std::optional<int> NextUnitValues(const PreferenceRow&, int value) { return value == 0 ? 2 : 0; }

// Alternates between 0 and 1, and any other stored value goes to 0.
std::optional<int> NextCounterInfo(const PreferenceRow&, int value) { return value == 0 ? 1 : 0; }

// The map has no zoom level 3.
std::optional<int> NextZoom(const PreferenceRow&, int level) { return level == 2 ? 4 : level % 6 + 1; }

// Adds one row: its bar, its label and the controls of its kind.
class RowBuilder {
 public:
  // The value is read once, here, so the controls show the setting as it was when the row was
  // built.
  explicit RowBuilder(const PreferenceRow& row)
      : row_(row), corner_(RowCorner(row.position)), value_(gPreferences.Get(row.id)) {}

  void Add() const {
    AddImageById(kBarImage, corner_.x, corner_.y);
    // The font has to be selected before TextHeight, which measures in it to centre the label on
    // the bar.
    SelectFont(FONT_EVENTS);
    AddText(corner_.x + kLabelX, corner_.y + (kBarHeight - TextHeight()) / 2, row_.label).Tooltip(row_.help);
    SelectFont(FONT_SMALL_BOLD);
    AddControls();
  }

 private:
  void AddControls() const {
    using enum PreferenceControl;
    // There is no default, so a new PreferenceKind needs a case here or its row gets no controls.
    switch (row_.kind) {
      case Kind::Time:
        AddStepButtons(u"time", Stepped<-kTimeStep>, Stepped<kTimeStep>);
        // Milliseconds are shown as seconds: 1500 gives 1.501, which prints as 1.50.
        return AddValue(Format(u"%.2f", value_ / 1000.0 + 0.001), AskSeconds);
      case Kind::Level:
        AddStepButtons(u"volume", Stepped<-1>, Stepped<1>);
        // Air detail is the only level shown by name. The others show their number.
        return AddValue(row_.id == Id::AirExecutionDetail ? NameOf(kAirDetailNames, value_) : Format(u"%d", value_),
                        AskLevel);
      case Kind::Switch: return AddToggle(0, PreferenceImage(Switch, value_ > 0));
      case Kind::ScreenMode: return AddChoice(Windowed, FullScreen);
      case Kind::Quality: return AddChoice(LowQuality, HighQuality);
      case Kind::ResetUser:
      case Kind::ResetMap: return AddToggle(0, PreferenceImage(Reset));
      case Kind::PopupLocation:
        // Undoes the packing of AskPopupLocation: 13107300 shows as 100,200. The cursor's value is
        // tested first, as it is not a packed position.
        return AddValue(value_ == kPopupAtCursor ? u"Cursor" : Format(u"%d,%d", value_ & 0xFFFF, value_ >> 16),
                        AskPopupLocation);
      case Kind::UnitValues: return AddValue(NameOf(kUnitValuesNames, value_), NextUnitValues);
      case Kind::CounterInfo: return AddValue(NameOf(kCounterInfoNames, value_), NextCounterInfo);
      case Kind::StartingZoom: return AddValue(NameOf(kZoomNames, value_), NextZoom);
    }
  }

  void AddStepButtons(std::u16string_view what, NextValue less, NextValue more) const {
    AddButton(-kStepButtonReach, PreferenceImage(PreferenceControl::Minus), less)
        .Tooltip(u"%s (Reduce %s)", row_.help, what);
    AddButton(kStepButtonReach, PreferenceImage(PreferenceControl::Plus), more)
        .Tooltip(u"%s (Increase %s)", row_.help, what);
  }

  // A value of 1 marks the left button and any other value the right. This suits both users: the
  // screen mode alternates between 1 and 0, the quality between 1 and 2. Either button causes the
  // same flip in the setter.
  void AddChoice(PreferenceControl left, PreferenceControl right) const {
    AddToggle(-kButtonSide, PreferenceImage(left, value_ == 1));
    AddToggle(kButtonSide, PreferenceImage(right, value_ != 1));
  }

  // For the kinds that the setter flips or resets, whatever the value.
  void AddToggle(int offset, int image) const { AddButton(offset, image, Stepped<0>).Tooltip(row_.help); }

  // The offset is that of the button's middle, so half its side is taken off. With -50 the left
  // edge lies at 430 - 50 - 11 = 369 from the bar's corner, and 4 below its top.
  ElementRef AddButton(int offset, int image, NextValue next) const {
    return AddImageButton(image, kAutoId, Setting(next), corner_.x + kControlsX + offset - kButtonSide / 2,
                          corner_.y + (kBarHeight - kButtonSide) / 2);
  }

  void AddValue(const std::u16string& text, NextValue next) const {
    AddTextButtonCentered(kAutoId, Setting(next), corner_.x + kControlsX, corner_.y + kBarHeight / 2, text)
        .Tooltip(row_.help);
  }

  ClickHandler Setting(NextValue next) const {
    // Copies the row, because the handler outlives this RowBuilder. The copied text views stay
    // valid, as they point to literals.
    return [row = row_, next] {
      // Reads the preference again at the click instead of using value_, so the step starts from
      // what is stored now.
      if (const std::optional<int> value = next(row, gPreferences.Get(row.id))) SetPreferenceRowValue(row, *value);
      // Runs even if a prompt was cancelled and nothing was set.
      RefreshScreen(kWindowPreferences);
    };
  }

  // Only a reference, so a builder must not outlive its row. Here it lasts for one statement over
  // a constant table.
  const PreferenceRow& row_;
  Point corner_;
  int value_;
};

}  // namespace

void BuildPreferencesWindow(int window) {
  LoadPreferenceArt();
  BeginMenuPage(window, gGame.side, u"Exit preference screen.");
  SelectFont(FONT_LARGE);
  // Each heading stands above its pair of blocks, whose first rows start at y 66 and 517.
  AddTextCentered(378, 20, u"User Preferences");
  AddTextCentered(378, 497, u"Map Preferences");
  for (const PreferenceRow& row : kRows) RowBuilder(row).Add();
}

void DrawPreferencesWindow(int window) {
  const bool soviet = gGame.side == kSideSoviet;
  // The bool adds 0 or 1, so each side's picture has an image id of its own, 12210 or 12211.
  DrawMenuPage(window, soviet ? u"gui/preferencesmenu-1.bmp" : u"gui/preferencesmenu.bmp", kPageImage + soviet);
}

}  // namespace qv

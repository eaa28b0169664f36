// The map's edit panel in TEXT mode: the labels of the map and their styles.

#include <optional>
#include <string>

#include "engine/dialogs/prompts.h"
#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/city.h"
#include "game/data/hex_map.h"
#include "game/data/map_text.h"
#include "game/editor/map_text_edits.h"
#include "game/state/selection.h"
#include "ui/dialogs/message_box.h"
#include "ui/editor/map_edit_panel.h"
#include "ui/editor/map_edit_state.h"
#include "ui/map/map_focus.h"
#include "ui/map/terrain/terrain_batch.h"
#include "ui/map/zoom.h"

namespace qv {
namespace {

// The buttons of the current label carry its number plus one of these.
constexpr int kOriginButton = 99999;
constexpr int kProfileButton = 199999;
constexpr int kEditButton = 299999;
constexpr int kDeleteButton = 399999;
constexpr int kPrevButton = 499999;
constexpr int kNextButton = 599999;
constexpr int kAddButton = 300000;
constexpr int kListedTextButton = 100000;
constexpr int kProfileListEnd = 200000;  // the list's buttons lie below, the current label's above
constexpr int kProfileSlotButton = 1000;
constexpr int kFontButton = 2000;
constexpr int kAlphaButton = 3000;
constexpr int kRedButton = 3200;
constexpr int kGreenButton = 3400;
constexpr int kBlueButton = 3600;
constexpr int kOffsetButton = 4000;
constexpr int kAngleButton = 5000;
constexpr int kOutlineLevel = 7;
constexpr int kLongestText = 256;

// The label being edited, or none; a number that has fallen off the list counts as none.
mapText_s* CurrentText() {
  const int index = gMapEdit.label - 1;
  if (index < 1 || !gMapTexts.contains(index)) return nullptr;
  return &gMapTexts[index];
}

mapTextProfile_s* CurrentProfile() {
  mapText_s* text = CurrentText();
  if (text == nullptr || !gMapTextProfiles.contains(text->mtProfile)) return nullptr;
  return &gMapTextProfiles[text->mtProfile];
}

// The text a prompt was asked for, once its answer comes back. A click beside the open prompt can delete that text,
// which shifts the list and lets the current text go: the answer is then stored nowhere, not into the text that took
// its place.
mapText_s* TextStillCurrent(int number) { return gMapEdit.label == number ? CurrentText() : nullptr; }

void Refresh() { RefreshMapEditPanel(); }

void CentreOn(const mapText_s& text) {
  gSelectedHex = {text.mtHX, text.mtHY};
  ShowHexOnMap(gSelectedHex, false);
}

void MakeCurrent(int index) {
  gMapEdit.label = index + 1;
  if (const mapText_s* text = CurrentText()) CentreOn(*text);
}

// --- Actions ---

void AddMapText() {
  const int index = AppendMapText(gSelectedHex);
  std::u16string typed = gMapTexts[index].mtText;
  PromptWideText(typed, kLongestText, u"Enter Map Text");
  // The new text is the last; a text deleted meanwhile leaves its index past the end.
  if (gMapTexts.contains(index)) gMapTexts[index].mtText = typed;
  MakeCurrent(index);
  InvalidateTerrainBatches();
  Refresh();
}

void EditMapText() {
  if (const mapText_s* text = CurrentText()) {
    const int number = gMapEdit.label;
    std::u16string typed = text->mtText;
    PromptWideText(typed, kLongestText, u"Edit Map Text");
    if (mapText_s* asked = TextStillCurrent(number)) asked->mtText = typed;
  }
  InvalidateTerrainBatches();
  Refresh();
}

void DeleteMapText(int button) {
  if (!ShowMessage(u"Delete Map Text")) return Refresh();
  const int index = button - kDeleteButton - 1;
  if (index >= 1 && gMapTexts.contains(index)) gMapTexts.erase(gMapTexts.begin() + index);
  gMapEdit.label = 0;
  Refresh();
}

void PromptMapTextOrigin() {
  if (CurrentText() == nullptr) return Refresh();
  const int number = gMapEdit.label;
  const int x = PromptInteger(u"Enter map text's origin hex 'x'");
  const int y = PromptInteger(u"Enter map text's origin hex 'y'");
  mapText_s* text = TextStillCurrent(number);
  if (text != nullptr && x >= 1 && x < kMapColumns && y >= 0 && y < kMapRows) {
    text->mtHX = x;
    text->mtHY = y;
    CentreOn(*text);
  }
  Refresh();
}

void PromptMapTextOffset(int button) {
  if (CurrentText() == nullptr) return Refresh();
  const int number = gMapEdit.label;
  const int level = button - kOffsetButton;
  const int x = PromptInteger(u"Enter offset x");
  const int y = PromptInteger(u"Enter offset y");
  if (mapText_s* text = TextStillCurrent(number)) {
    text->mtOffsetX[level] = x;
    text->mtOffsetY[level] = y;
    CentreOn(*text);
  }
  Refresh();
}

void PromptMapTextAngle(int button) {
  if (CurrentText() == nullptr) return Refresh();
  const int number = gMapEdit.label;
  const int angle = PromptInteger(u"Enter angle (0..359)");
  if (mapText_s* text = TextStillCurrent(number)) {
    if (angle >= 0 && angle <= 359) text->mtAngle[button - kAngleButton] = angle;
    CentreOn(*text);
  }
  Refresh();
}

void GoToMapText(std::optional<int> index) {
  if (index) MakeCurrent(*index);
  Refresh();
}

void NextMapText() { GoToMapText(NextMapTextOfProfile(gMapEdit.label - 1)); }
void PrevMapText() { GoToMapText(PrevMapTextOfProfile(gMapEdit.label - 1)); }

void SelectMapText(int button) {
  MakeCurrent(button - kListedTextButton);
  Refresh();
}

void SelectMapTextProfile(int button) {
  if (button < kProfileListEnd) {
    if (mapText_s* text = CurrentText()) text->mtProfile = button - kProfileSlotButton;
    gMapEdit.profileListOpen = false;
  } else {
    gMapEdit.profileListOpen = true;
  }
  Refresh();
}

void AddMapTextProfile(int button) {
  const int slot = button - kProfileSlotButton;
  StartMapTextProfile(slot, FONT_LARGE);
  PromptNarrowText(gMapTextProfiles[slot].name.data(), 40, u"Enter Map Text Profile Name");
  Refresh();
}

// The profile prompts answer for the profile whose field was clicked, though the text may have been given another
// profile, or another text made current, by the time the answer comes. A text whose profile is no slot still shows
// the fields and asks; its answer has nowhere to go.
void PromptProfileFont(int button) {
  mapTextProfile_s* profile = CurrentProfile();
  const int font = PromptInteger(u"Enter font id for the map text profile");
  // The ids take any value from 0 up to the highest font's: the theme's fonts skip some numbers, so the number of
  // fonts would fall short of the last ids, which the map's own profiles use.
  if (profile != nullptr && font >= 0 && font <= HighestFontId()) profile->font[button - kFontButton] = font;
  Refresh();
}

// A colour component: its question, its button ids and the bits it takes.
struct Component {
  int firstButton;
  std::u16string_view question;
  int shift;
};
constexpr Component kAlpha{kAlphaButton, u"Enter aplha % (0..255)", 24};
constexpr Component kRed{kRedButton, u"Enter Red (0..255)", 16};
constexpr Component kGreen{kGreenButton, u"Enter Green (0..255)", 8};
constexpr Component kBlue{kBlueButton, u"Enter Blue (0..255)", 0};

std::uint32_t* LevelColor(mapTextProfile_s& profile, int level) {
  return level == kOutlineLevel ? &profile.outlineColor : &profile.color[level];
}

void PromptProfileComponent(const Component& component, int button) {
  mapTextProfile_s* profile = CurrentProfile();
  const int value = PromptInteger(component.question);
  if (profile != nullptr && value >= 0 && value <= 255) {
    std::uint32_t& color = *LevelColor(*profile, button - component.firstButton);
    color = (color & ~(0xFFu << component.shift)) | static_cast<std::uint32_t>(value) << component.shift;
  }
  Refresh();
}

// --- Build ---

void AddHexTextList() {
  const Hex hex = gSelectedHex;
  if (hex.x < 1 || hex.y < 1) return;
  SelectFont(FONT_HEADER_SMALL);
  AddTextButton(kAddButton, AddMapText, 20, 78, u"<ADD NEW MAP TEXT>");
  SelectFont(FONT_HEADER);
  AddText(300, 3, u"Origin:");
  AddText(360, 3, u"%d,%d", hex.x, hex.y);
  AddText(500, 3, u"Select text entry in hex %d,%d", hex.x, hex.y);
  int y = 18;
  for (int index = 0; index < gMapTexts.size(); ++index) {
    const mapText_s& text = gMapTexts[index];
    if (Hex{text.mtHX, text.mtHY} != hex) continue;
    AddScrollTextButton(kListedTextButton + index, SelectMapText, 510, y, u"%.20s - %.20s", text.mtText,
                        gMapTextProfiles.get(text.mtProfile).name);
    y += 15;
  }
  SetScrollArea(kScrollVertical, 500, 18, 900, 123);
}

void AddProfileList(int current) {
  SelectFont(FONT_HEADER);
  AddText(500, 3, u"Select Profile:");
  int y = 18;
  int slot = 1;
  for (; slot < kMapTextProfileSlots && gMapTextProfiles[slot].id > 0; ++slot, y += 15) {
    SelectFont(slot == current ? FONT_HEADER : FONT_HEADER_SMALL);
    AddScrollTextButton(kProfileSlotButton + slot, SelectMapTextProfile, 510, y, u"%d - %.18s  ( %d map text entries )",
                        gMapTextProfiles[slot].id, gMapTextProfiles[slot].name, CountMapTextsOfProfile(slot));
  }
  // The list ends at the first free slot, which a new profile takes.
  if (slot < kMapTextProfileSlots) {
    SelectFont(FONT_HEADER_SMALL);
    AddScrollTextButton(kProfileSlotButton + slot, AddMapTextProfile, 510, y, u"<add new profile>");
  }
  SetScrollArea(kScrollVertical, 500, 18, 900, 123);
}

std::u16string_view StyleName(int style) {
  const bool bold = (style & kFontBold) != 0;
  const bool italic = (style & kFontItalic) != 0;
  if (bold && italic) return u"Italic-Bold";
  if (italic) return u"Italic";
  return bold ? u"Bold" : u"";
}

std::u16string FontLabel(int font) {
  const FontFacts* facts = FindFontFacts(font);
  if (facts == nullptr) return Format(u"(%d) ", font);
  return Format(u"(%d) %s", font, facts->typeface) + u"\t" +
         Format(u"   %d pt. %s", facts->points, StyleName(facts->style));
}

void AddComponentButtons(int level, int y, std::uint32_t color) {
  const auto add = [level, y, color](const Component& component, int x) {
    AddTextButton(
        component.firstButton + level, [&component](int id) { PromptProfileComponent(component, id); }, x, y, u"%d",
        static_cast<int>(color >> component.shift & 0xFF))
        .Color(color);
  };
  add(kAlpha, 710);
  add(kRed, 750);
  add(kGreen, 790);
  add(kBlue, 830);
}

void AddLevelRow(const mapText_s& text, const mapTextProfile_s& profile, int level, int y, bool styles) {
  SelectFont(level == ZoomLevel() ? FONT_HEADER : FONT_HEADER_SMALL);
  if (level < kOutlineLevel) {
    AddText(220, y, u"Zoom %d", level);
    AddTextButton(kOffsetButton + level, PromptMapTextOffset, 310, y, u"%d,%d", text.mtOffsetX[level],
                  text.mtOffsetY[level]);
    AddTextButton(kAngleButton + level, PromptMapTextAngle, 410, y, u"%d", text.mtAngle[level]);
  }
  if (!styles) return;
  if (level < kOutlineLevel && profile.font[level] <= 0) {
    AddTextButton(kFontButton + level, PromptProfileFont, 510, y, u"NO TEXT");
    return;
  }
  const std::uint32_t color = level == kOutlineLevel ? profile.outlineColor : profile.color[level];
  if (level == kOutlineLevel) {
    AddText(510, y, u"OUTLINE").Color(color);
  } else {
    AddTextButton(kFontButton + level, PromptProfileFont, 510, y, FontLabel(profile.font[level])).Color(color);
  }
  AddComponentButtons(level, y, color);
}

void AddCurrentText(int index) {
  const int number = gMapEdit.label;
  const mapText_s& text = gMapTexts[index];
  const int profileId = text.mtProfile;
  const mapTextProfile_s& profile = gMapTextProfiles.get(profileId);
  SelectFont(FONT_HEADER);
  AddTextButton(number + kEditButton, EditMapText, 20, 78, u"Text: %.20s", text.mtText).Tooltip(text.mtText);
  SelectFont(FONT_HEADER_SMALL);
  if (text.mtCity < 1) {
    AddTextButton(number + kDeleteButton, DeleteMapText, 20, 93, u"<DELETE MAP TEXT>");
  } else {
    AddText(20, 93, u"Linked to: %s (%d)", gCities.get(text.mtCity).name, text.mtCity);
  }
  if (CountMapTextsOfProfile(profileId) > 1) {
    AddTextButton(number + kPrevButton, PrevMapText, 20, 108, u"<<prev");
    AddTextButton(number + kNextButton, NextMapText, 80, 108, u"next>>");
  }
  SelectFont(FONT_HEADER);
  AddText(300, 3, u"Origin:");
  AddTextButton(number + kOriginButton, PromptMapTextOrigin, 360, 3, u"%d,%d", text.mtHX, text.mtHY);
  const bool styles = !gMapEdit.profileListOpen;
  if (styles) {
    AddText(500, 3, u"Profile:");
    AddTextButton(number + kProfileButton, SelectMapTextProfile, 560, 3, u"%s (%d)", profile.name, profileId);
  } else {
    AddProfileList(profileId);
  }
  SelectFont(FONT_HEADER);
  AddText(300, 18, u"Offset");
  AddText(400, 18, u"Angle");
  if (styles) {
    AddText(500, 18, u"Font");
    AddText(710, 18, u"Alhpa");
    AddText(750, 18, u"Red");
    AddText(790, 18, u"Green");
    AddText(830, 18, u"Blue");
  }
  int y = 33;
  for (const int level : {1, 2, 4, 5, 6, kOutlineLevel}) {
    AddLevelRow(text, profile, level, y, styles);
    y += 15;
  }
}

}  // namespace

void AddMapTextEditor() {
  if (CurrentText() == nullptr) {
    if (gMapEdit.label > 1) gMapEdit.label = 0;
    return AddHexTextList();
  }
  AddCurrentText(gMapEdit.label - 1);
}

}  // namespace qv

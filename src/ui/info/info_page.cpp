// The encyclopedia: one information page at a time, beside an index of them all.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/files/game_folder.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gfx/window.h"
#include "engine/gui/builders.h"
#include "engine/gui/panels.h"
#include "engine/gui/windows.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_colors.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/air_group.h"
#include "game/data/aircraft.h"
#include "game/data/device.h"
#include "game/data/game_record.h"
#include "game/data/ground_element.h"
#include "game/data/leader.h"
#include "game/data/names.h"
#include "game/data/nation.h"
#include "game/data/toe.h"
#include "game/data/unit.h"
#include "game/info/info_texts.h"
#include "game/state/screen.h"
#include "game/window_keys.h"
#include "platform/desktop.h"
#include "ui/image_ids.h"
#include "ui/info/info_page_layout.h"
#include "ui/info/info_screens.h"
#include "ui/map/art/record_art.h"
#include "ui/screens/navigation.h"
#include "ui/shell/screen_layout.h"
#include "ui/state/map_view.h"
#include "ui/state/top_bar.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/popup_frame.h"
#include "ui/widgets/text_box.h"

namespace qv {
namespace {

int gCurrentInfoText = 0;  // the page shown

constexpr Size kPageSize{1000, 620};
constexpr int kRowHeight = 15;
// Both areas are measured from the window's top left corner. For the index's text box the area is
// moved by the window's position, while SetScrollArea gets it as it stands.
constexpr Rect kIndexArea{10, 60, 304, 600};
constexpr Rect kPageArea{300, 60, 975, 600};
constexpr int kPictureId = 1100000;
constexpr Color kPictureKey = 0xFFFF00FF;
constexpr Color kIndexTextColor = 0xFFF0F0F0;
constexpr Color kIndexHoverColor = 0xFFFFFF00;
constexpr Color kNationHeadingColor = 0xFFAAAAAA;

// Both tables are read at kind - 1, so their entries have to follow the order of InfoTextKind,
// whose values run on without a gap from 1. A kind of value 5 reads "Aircraft" here and "aircraft"
// among the folders, and a new kind needs an entry in both.
constexpr std::u16string_view kGroupNames[] = {u"Ground Units", u"Ground Elements", u"Devices", u"Air Units",
                                               u"Aircraft",     u"Leaders",         u"Pilots"};
constexpr std::u16string_view kPictureFolders[] = {u"unit",     u"ground", u"device", u"group",
                                                   u"aircraft", u"leader", u"pilot"};

// The shown page's links and loaded picture, rebuilt with it.
std::vector<std::u16string> gLinks;
// Holds only a texture read from a page's own picture file, with 0 for none. Art fetched by
// ObjectArt is not recorded here, so LoadPagePicture does not free it.
int gPictureSlot = 0;

// Built at the first call and kept from then on, because BuildInfoPage fills the list and
// DrawInfoPageFrame draws it later.
EngGui& IndexList() {
  static EngGui list;
  return list;
}

const infoText_s& CurrentPage() { return gInfoTexts.get(gCurrentInfoText); }

void CloseInfoPage() {
  gMapPopupOpen = false;
  gShowInfoPages = false;
  ReturnToScreen(kWindowInfoPage, gReturnScreen);
}

// Only addresses of the web go to the desktop: a page's text is data, and must not start programs.
void OpenInfoLink(int link) {
  // Entry 0 is the blank one that marks plain text, so real links begin at 1. A page with two
  // links has three entries, and 2 is the highest number accepted.
  if (link > 0 && link < std::ssize(gLinks)) platform::OpenUrl(ToUtf8(gLinks[link]));
  InvalidateWindow(kWindowInfoPage);
}

// A kind without a case, such as Pilot, gives an empty name. AddObjectLines still spends a row on
// such a match.
std::u16string ObjectName(InfoTextKind kind, int id) {
  switch (kind) {
    case InfoTextKind::Unit: {
      const unit_s& unit = gUnits.get(id);
      return Format(u"%s %s", unit.name, ToeOf(unit).suffix);
    }
    case InfoTextKind::GroundElement: return Format(u"%s", gGroundElements.get(id).name);
    case InfoTextKind::Device: return Format(u"%s", gDevices.get(id).name);
    case InfoTextKind::AirGroup: return Format(u"%s", gAirGroups.get(id).name);
    case InfoTextKind::Aircraft: return Format(u"%s", gAircraft.get(id).name);
    case InfoTextKind::Leader: {
      const leader_s& leader = gLeaders.get(id);
      return Format(u"%s %s", leader.fname, leader.name);
    }
    default: return {};
  }
}

// The art that the first object described brings along, when the page names no picture of its own.
int ObjectArt(InfoTextKind kind, int id) {
  // Devices and pilots have no case and answer 0, which BuildInfoPage takes as no picture.
  switch (kind) {
    case InfoTextKind::Unit: return LoadUnitSymbolArt(id);
    case InfoTextKind::GroundElement: return LoadGroundElementPhoto(id);
    case InfoTextKind::AirGroup: return LoadAirGroupSymbolArt(id);
    case InfoTextKind::Aircraft: return LoadAircraftPhoto(id);
    case InfoTextKind::Leader: return LoadLeaderPhoto(id);
    default: return 0;
  }
}

// A page that names a picture gets that file or nothing: a failed load does not fall back to the
// art of its objects. Only a page without a name takes the art of its first match.
int LoadPagePicture(const infoText_s& page) {
  // Every build of the page passes here, so the texture of the build before has to go first or
  // each page turned would leave one behind.
  if (gPictureSlot > 0) FreeImage(gPictureSlot);
  gPictureSlot = 0;
  const int kind = static_cast<int>(page.kind);
  if (!page.picture.empty()) {
    if (kind < 1 || kind > std::ssize(kPictureFolders)) return 0;
    const std::string path = MakePath(Folder::Data, u"pic/%s/%s", kPictureFolders[kind - 1], page.picture);
    if (!path.empty()) gPictureSlot = LoadTextureFile(path, kPictureKey, kPictureId);
    return gPictureSlot;
  }
  return page.matches.empty() ? 0 : ObjectArt(page.kind, page.matches.front());
}

// The row is a running count shared by all groups through the reference, so each group starts
// right below the last. rowY reads it anew at each call: row 3 lies at 60 + 15 * 3 = 105.
void AddIndexGroup(InfoTextKind kind, int& row) {
  const auto rowY = [&row] { return kIndexArea.top + kRowHeight * row; };
  SelectFont(FONT_EVENTS_BOLD);
  AddScrollText(10, rowY(), u"[-]");
  AddScrollText(40, rowY(), kGroupNames[static_cast<int>(kind) - 1]);
  ++row;
  for (NationId nation = 0; nation < kNationSlots; ++nation) {
    // The nation's heading waits for the first page that matches, so a nation without pages of
    // this kind takes no row.
    bool headed = false;
    for (int index = 0; index < std::ssize(gInfoTexts); ++index) {
      const infoText_s& page = gInfoTexts[index];
      if (page.kind != kind || page.nation != nation) continue;
      if (!headed) {
        SelectFont(FONT_EVENTS);
        AddScrollText(20, rowY(), u"- %s -", gNations[nation].name).Color(kNationHeadingColor);
        ++row;
        headed = true;
      }
      SelectFont(index == gCurrentInfoText ? FONT_EVENTS_BOLD : FONT_EVENTS);
      // The index is captured by value, since the click comes long after the loop has ended.
      AddScrollTextButton(
          kAutoId, [index] { OpenInfoPage(index); }, 20, rowY(), page.title);
      ++row;
    }
  }
}

void BuildInfoIndexList(int window) {
  EngGui& list = IndexList();
  // Needs the window's geometry, so BuildInfoPage sets that before it builds the list.
  DrawTextBoxInRect(list, window, kIndexArea.Moved(GetWindowGeometry(window).left, GetWindowGeometry(window).top));
  list.SetScrollBars(kScrollVertical);
  // The index's texts are near white, and its entries white until the pointer lights them yellow.
  list.SetPartState(kStateNormal, kIndexTextColor);
  list.SetPartState(kStateHovered, kIndexHoverColor);
  list.buttonTextColor = kWhite;
  // From here to the end of the function the added elements and the scroll area belong to the list
  // and not to the page.
  const ScopedElementList target(list);
  int row = 0;
  for (int kind = static_cast<int>(InfoTextKind::Unit); kind <= static_cast<int>(InfoTextKind::Pilot); ++kind) {
    AddIndexGroup(static_cast<InfoTextKind>(kind), row);
  }
  SetScrollArea(kScrollVertical, kIndexArea.left, kIndexArea.top, kIndexArea.right, kIndexArea.bottom);
}

void AddNationChip(NationId nation) {
  if (nation < 1) return;
  const int chip = ImageSlotById(NationChipImage(nation));
  if (FindImage(chip) == nullptr) return;
  AddElement(kPlaceFixed, 320, 60);
  AddImageToElement(chip, 320, 60, 353, 141, 0xAAFFFFFF);
}

// Answers the number of lines.
int AddObjectLines(const infoText_s& page) {
  SelectFont(FONT_EVENTS_BOLD);
  int lines = 0;
  // The row advances with each name: the third match stands at 60 + 15 * 2 = 90.
  for (const int id : page.matches) AddText(360, 60 + kRowHeight * lines++, ObjectName(page.kind, id));
  return lines;
}

// Places the pieces of the laid-out text as scrolling texts and link buttons.
void AddPageText(const std::u16string& text, int firstRow) {
  // Measuring selects fonts as it goes, so whichever was measured last is left in use and each
  // piece below selects its own again.
  const InfoTextLayout layout = LayOutInfoText(
      text, firstRow, [](std::u16string_view piece, int font) { return TextWidth(piece, SelectFont(font)); });
  // The buttons carry only a link's number, so the targets have to outlive the layout.
  gLinks = layout.links;
  for (const InfoTextPiece& piece : layout.pieces) {
    SelectFont(piece.font);
    const int x = 320 + piece.x;
    const int y = 100 + kRowHeight * piece.row;
    if (piece.link > 0) {
      AddScrollTextButton(
          kAutoId, [link = piece.link] { OpenInfoLink(link); }, x, y, piece.text)
          .Color(GC_CLICKABLE_TEXT);
    } else {
      // A piece can have the colour of links and no link: when a label that is its own target is
      // too wide for a row, the part after the cut is set this way.
      AddScrollText(x, y, piece.text).Color(piece.clickable ? GC_CLICKABLE_TEXT : GC_MAIN_TEXT);
    }
  }
}

}  // namespace

void OpenInfoPage(int link) {
  gCurrentInfoText = gInfoTexts.contains(link) ? link : 0;
  // Going from page to page only rebuilds the window. Replacing the screen again would overwrite
  // gReturnScreen, which has to keep the screen that closing leads back to.
  if (IsWindowOpen(kWindowInfoPage)) return InvalidateWindow(kWindowInfoPage);
  gReturnScreen = ReplaceScreen(kWindowInfoPage);
}

void BuildInfoPage(int window) {
  // Places the page within a 1024 by 768 area centred on the screen. At 1920 by 1080 that gives
  // 448 + 12 = 460 and 156 + 140 = 296; on a smaller screen the centring drops to 0.
  const int left = std::max(0, (ScreenWidth() - 1024) / 2) + 12;
  const int top = std::max(0, (ScreenHeight() - 768) / 2) + 140;
  SetPanelGeometry(window, left, top, kPageSize.width, kPageSize.height, kPageSize.width, kPageSize.height);
  gCurrentScreen = kWindowInfoPage;
  AddExitButton(963, 6, CloseInfoPage);

  BuildInfoLists(gCurrentInfoText);
  const infoText_s& page = CurrentPage();
  SelectFont(FONT_EVENTS_LARGE);
  AddText(320, 20, page.title);
  BuildInfoIndexList(window);

  AddNationChip(page.nation);
  int lines = AddObjectLines(page);
  SelectFont(FONT_MEDIUM);
  AddTextRight(940, 20, page.title);

  if (const int picture = LoadPagePicture(page); picture > 0) {
    AddImage(picture, 640, 60, 940, 270);
    // Starts the text below the picture, which ends at 270: row 12 lies at 100 + 15 * 12 = 280.
    // Without a picture the text starts at row 3 or lower, past the names of the objects.
    lines = std::max(lines, 12);
  }
  AddPageText(page.text, std::max(lines, 3));
  SetScrollArea(kScrollVertical, kPageArea.left, kPageArea.top, kPageArea.right, kPageArea.bottom);
}

void DrawInfoPageFrame(int window) {
  const Rect area = GetWindowGeometry(window);
  DrawPopupFrameMargin(Rect{11, 11, 989, 609}.Moved(area.left, area.top), 0, 0);
  // The two spans are the index column and the page column. Thick lines serve as filled bands: 40
  // pixels about y 30 cover 10 to 50 for the heading, and 560 about y 330 cover 50 to 610 for the
  // body.
  for (const auto& [from, to] : {std::pair{8, 295}, std::pair{305, 958}}) {
    const int x1 = area.left + from;
    const int x2 = area.left + to;
    DrawLine(x1, area.top + 30, x2, area.top + 30, 0x44000000, nullptr, 40);
    DrawLine(x1, area.top + 330, x2, area.top + 330, 0x44000000, nullptr, 560);
    DrawLine(x1, area.top + 50, x2, area.top + 50, kWhite, nullptr, 2);
  }
  // Drawn after the bands so that the index lies on top of them.
  IndexList().Draw();
}

}  // namespace qv

/*
 * Lays out the forces of the current battle as two columns of text, one for each side. Sections
 * and rows report how many lines they took, and the caller turns that count into the y of whatever
 * comes next, so a wrong count makes rows overlap or leaves gaps. Sections and rows are variants:
 * visiting them picks the painter's call or the AddRow overload by type, and a new alternative
 * needs its own or the code will not compile.
 */
#include "ui/screens/game/battle_sections.h"

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/combat/record/battle_record.h"
#include "game/combat/record/battle_sections.h"
#include "game/data/ground_element.h"
#include "game/data/leader.h"
#include "game/data/sides.h"
#include "game/text/names.h"
#include "ui/map/art/record_art.h"

namespace qv {
namespace {

constexpr int kTop = 116;
constexpr int kLineHeight = 16;
constexpr int kIndent = 10;
constexpr int kLinesBetweenSections = 2;
constexpr int kLeastGroundLines = 7;  // room for the commander's photo
constexpr int kCommanderRight = 312;
constexpr Color kLossColor = Rgb(241, 177, 25);
constexpr Color kPhotoTint = SetColourAlpha(kWhite, 102);

// Every function that adds rows answers the number of lines that they take.

void DrawCommanderName(LeaderId id, int right, int y) {
  const leader_s& leader = gLeaders.get(id);
  // The font must be selected before the name is measured, because the name is set to end at
  // `right`. The row of an air HQ also relies on this font staying selected.
  SelectFont(FONT_HEADER);
  const std::u16string name = Format(u"%.1s. %s", leader.fname, leader.name);
  AddScrollText(right - TextWidth(name), y, name);
  const int photo = LoadLeaderPhoto(id);
  if (photo <= 0) return;
  const int top = y + kLineHeight;
  // Half size, hung under the name with the same right edge: a 200 by 240 photo with `right` at
  // 332 covers x 232 to 332 and is 120 high. It adds nothing to the line counts.
  AddScrollImageToElement(photo, right - ImageWidth(photo) / 2, top, right, top + ImageHeight(photo) / 2, kPhotoTint);
}

int AddRow(const BattleItemGroundHQ& hq, int x, int y) {
  if (hq.designated && hq.leader > 0) DrawCommanderName(hq.leader, x + kCommanderRight, y);
  std::u16string text = hq.name;
  if (hq.commandPercent < 100) text += Format(u" (-%d%%)", 100 - hq.commandPercent);
  if (hq.designated) text += u" *";
  SelectFont(FONT_HEADER);
  AddScrollText(x, y, text);
  return 1;
}

int AddRow(const BattleItemAirHQ& hq, int x, int y) {
  // Without a leader the HQ gets no line, and its children move up into the place.
  if (hq.leader < 1) return 0;
  DrawCommanderName(hq.leader, x + kCommanderRight, y);
  AddScrollText(x, y, hq.name);
  return 1;
}

int AddRow(const BattleItemGroundUnit& unit, int x, int y) {
  SelectFont(unit.present ? FONT_SMALL : FONT_HEADER_SMALL);
  AddScrollText(unit.present ? x : x + 5, y, u"%s%s (%d)%s", unit.present ? u"" : u"- ", unit.name, unit.combatValue,
                unit.inReserve ? u"  R" : u"");
  return 1;
}

// `nameOffset` leaves room for what the caller writes between count and name: it is 60 or 90 where
// a loss or damage figure stands at 30, and 40 where nothing does.
int AddCountedRow(int count, std::u16string_view name, int nameOffset, int x, int y) {
  SelectFont(FONT_HEADER_SMALL);
  AddScrollText(x, y, u"%d", count);
  AddScrollText(x + nameOffset, y, name);
  return 1;
}

std::u16string ElementName(ElementId element) { return Format(u"%s", gGroundElements.get(element).name); }

int AddRow(const BattleItemAirUnit& group, int x, int y) {
  return AddCountedRow(group.count, FormatAircraftTypeName(group.model), 40, x, y);
}

int AddRow(const BattleItemFlak& flak, int x, int y) {
  return AddCountedRow(flak.count, ElementName(flak.element), 40, x, y);
}

int AddRow(const BattleItemAircraftOnGround& parked, int x, int y) {
  AddCountedRow(parked.count, FormatAircraftTypeName(parked.model), 60, x, y);
  if (parked.destroyed > 0) AddScrollText(x + 30, y, u"-%d", parked.destroyed).Color(kLossColor);
  return 1;
}

int AddRow(const BattleItemFactory& factory, int x, int y) {
  const int product = factory.product;
  // A negative product is an aircraft type with its sign turned: -57 means aircraft 57, while 57
  // means ground element 57.
  AddCountedRow(factory.size, product < 0 ? FormatAircraftTypeName(-product) : ElementName(product), 90, x, y);
  AddScrollText(x + 30, y, u"%d%%", factory.damageBefore);
  if (factory.damageAdded < 1) return 1;
  AddScrollText(x + 35, y + kLineHeight, u"%+d%%", factory.damageAdded).Color(kLossColor);
  return 2;
}

int AddRows(const std::vector<BattleItem>& items, int x, int y) {
  int lines = 0;
  for (const BattleItem& item : items) {
    // While a row is placed, `lines` still holds the count before it. A factory that takes two
    // lines at y 116 puts its first child at 148, ten to the right.
    lines += std::visit([&](const auto& row) { return AddRow(row, x, y + kLineHeight * lines); }, item.detail);
    lines += AddRows(item.children, x + kIndent, y + kLineHeight * lines);
  }
  return lines;
}

struct SectionPainter {
  const std::vector<BattleItem>& items;
  int x;
  int y;

  int operator()(const AirUnitSection&) const { return AddRows(items, x, y); }
  int operator()(const GroundUnitSection&) const {
    // An empty section must answer 0 and not the minimum, or the caller would leave a blank block
    // for it.
    return items.empty() ? 0 : std::max(kLeastGroundLines, AddRows(items, x, y));
  }
  int operator()(const FlakSection&) const { return AddTitled(u"Anti-Aircraft"); }
  int operator()(const AircraftOnGroundSection&) const { return AddTitled(u"Aircraft On The Ground"); }
  int operator()(const CityBombSection& raid) const { return AddTitled(FormatLocationName(raid.city)); }
  int operator()(const SurrenderedUnitSection& unit) const {
    SelectFont(FONT_SMALL);
    AddScrollText(x, y, unit.name);
    return 1;
  }

  int AddTitled(std::u16string_view title) const {
    if (items.empty()) return 0;
    SelectFont(FONT_HEADER);
    AddScrollText(x, y, title);
    return 1 + AddRows(items, x + kIndent, y + kLineHeight);
  }
};

}  // namespace

void DrawBattleSections() {
  for (Side side : kPlayingSides) {
    const int x = side == kSideAxis ? 20 : 682;
    int line = 0;
    for (const BattleSection& section : CurrentBattle().sections) {
      if (section.side != side) continue;
      const int lines = std::visit(SectionPainter{section.items, x, kTop + kLineHeight * line}, section.detail);
      if (lines > 0) line += lines + kLinesBetweenSections;
    }
  }
}

}  // namespace qv

// An AOG's counter in a panel or a list, drawn from the counter sheet.

#include <algorithm>
#include <array>

#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/aircraft.h"
#include "game/rules/unit/unit_description.h"
#include "ui/air/counters/air_map_counters.h"
#include "ui/map/art/counter_art.h"
#include "ui/map/art/counter_faces.h"

namespace qv {
namespace {

// Draws an AOG's counter into a GUI element by stacking images from one size of the counter sheet:
// the nation's face, the role symbol tinted in the HQ's army colour, the level marker, then the
// condition mark that CounterArt picks. Three helpers turn the AOG's nation, role and level into
// places on that sheet. The largest size alone also gets its strength in figures.
constexpr int kRoleSymbols = 78;
constexpr int kLevelMarkers = 60;
constexpr int kSovietNation = 12;

int NationColumn(const airDiv_c& div) {
  constexpr std::array<int, 30> kColumnOfNation{0,  3,  8,  4, 6,  7,  5,  20, 18, 16, 15, 14, 9,  11, 0,
                                                12, 17, 27, 0, 21, 24, 23, 13, 25, 19, 26, 0,  13, 22, 0};
  // Nation 12 leaves before the table because its face depends on guards: column 10 with it, 9
  // without.
  if (div.nat == kSovietNation) return div.guards ? 10 : 9;
  return div.nat >= 0 && div.nat < static_cast<int>(kColumnOfNation.size()) ? kColumnOfNation[div.nat] : 0;
}

int RoleColumn(const airDiv_c& div) {
  switch (div.SingleRole()) {
    case kAircraftFighter:
    case kAircraftJetFighter:
    case kAircraftFloatFighter: return kRoleSymbols;
    case kAircraftNightFighter: return kRoleSymbols + 1;
    case kAircraftRecon: return kRoleSymbols + 2;
    case kAircraftTransport: return kRoleSymbols + 3;
    case kAircraftFighterBomber: return kRoleSymbols + 4;
    case kAircraftTacticalBomber:
    case kAircraftLevelBomber: return kRoleSymbols + 5;
    default: return kRoleSymbols + 6;
  }
}

// Levels 1 to 4 have markers of their own, 61 to 64 on the sheet; any other level shows 63 for the
// Soviet nation and 65 for the rest.
int LevelMark(const airDiv_c& div) {
  if (div.level >= 1 && div.level <= 4) return div.level;
  return div.nat == kSovietNation ? 3 : 5;
}

}  // namespace

void AddCounterToElement(const airDiv_c& div, int x, int y, int size) {
  // The clamp also keeps size from going negative, which CounterArt would read as a request for
  // the map's own size.
  size = std::clamp(size, 0, kCounterSizes - 1);
  const Array<int, 240>& art = gCounterArt.get(size);
  const int face = art.get(NationColumn(div));
  const UnitId hq = div.GetHq();
  const int right = x + ImageWidth(face);
  const int bottom = y + ImageHeight(face);
  AddElement(kPlaceFixed, x, y);
  AddImageToElement(face, x, y);
  AddImageToElement(art.get(RoleColumn(div)), x, y, 0, 0, UnitArmyColor(hq));
  AddImageToElementSized(art.get(kLevelMarkers + LevelMark(div)), x, y, right, bottom, face);
  AddImageToElementSized(CounterArt(div, size), x, y, right, bottom, face);
  if (size != kCounterSizes - 1) return;

  const airDivStrength_s strength = div.GetStrength();
  // Four digits on either side switch the font and move the text down 4 pixels, so 1200-900 is
  // drawn at y + 56.
  const bool large = strength.ready > 999 || strength.aircraft > 999;
  SelectFont(large ? FONT_HEADER : FONT_MEDIUM);
  const std::u16string figures = Format(u"%d-%d", strength.ready, strength.aircraft);
  const int drop = large ? 4 : 0;
  AddText(x + (72 - TextWidth(figures)) / 2, y + 52 + drop, u"%s", figures).Color(GetUnitCounterTextColour(hq));
}

}  // namespace qv

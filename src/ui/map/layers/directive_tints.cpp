/*
 * Shades the map for air planning. The constructor gathers once which directives to show and which
 * air bases belong to the chosen groups. TintPlace then answers for a single hex from these lists,
 * while DrawAirDirectiveTargets goes through the directives and shades their target areas and the
 * selected one's route. Outside air planning the lists stay empty and neither draws anything. The
 * object holds a reference to its MapPainter, which has to outlive it.
 */
#include "ui/map/layers/directive_tints.h"

#include <algorithm>
#include <span>

#include "engine/text/format.h"
#include "engine/theme/gui_fonts.h"
#include "game/air/directive.h"
#include "game/data/air_group.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/unit.h"
#include "game/orders/map_queries.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/map_layers.h"
#include "game/state/selection.h"
#include "ui/air/directive_editor.h"
#include "ui/map/layers/map_painter.h"

namespace qv {
namespace {

constexpr Color kTargetShade = 0x66880000;

// A selected directive excludes all others. Without one the edited type decides, and type 0 lets
// every directive through.
bool IsAskedFor(DirectiveId id) {
  if (gSelectedAirDirective > 0) return id == gSelectedAirDirective;
  return gEditedAirDirectiveType == 0 || gAirTask[id].type == gEditedAirDirectiveType;
}

// Clearing targetCount drops the area worked out for the old place: TargetArea returns nothing
// while it is 0, so no outdated hexes are shaded around the HQ's new position.
void FollowSupportedHq(airTask_s& directive) {
  if (directive.SupportedHq() < 1) return;
  directive.target = directive.areaCentre = gUnits[directive.SupportedHq()].hex();
  directive.targetCount = 0;
}

int CountTargetedFactories(const airTask_s& directive, CityId city) {
  // Taking more elements than the span holds would be undefined behaviour, so the stored count is
  // forced into the array's bounds first. A negative one becomes 0.
  const int listed = std::clamp<int>(directive.targetFactoryCount, 0, kDirectiveTargets);
  return static_cast<int>(
      std::ranges::count(std::span(directive.targetFactories).first(listed), city, &airTaskFactory_s::city));
}

// The hexes of the target area, with the aircraft that reach each.
std::span<const airTaskPoint_s> TargetArea(const airTask_s& directive) {
  if (directive.target.x < 1 || directive.targetCount == 0) return {};
  // The area ends at the first free entry, and anything behind it is ignored. If no entry is free,
  // the whole array is the area.
  const auto isFree = [](const airTaskPoint_s& point) { return point.hex.x < 1; };
  return {directive.targets.begin(), std::ranges::find_if(directive.targets, isFree)};
}

// With escorts, their number counts most: 200 escorts and 400 mission aircraft give 40 + 20 = 60.
// Without them 400 aircraft give 80. The limits keep a hex with 3 aircraft visible at 51 and the
// map readable under 1000, which would give 200, at 136.
Color CoverageShade(const airTaskPoint_s& point) {
  const bool escorted = point.escortAircraft > 0;
  const int strength = escorted ? point.escortAircraft / 5 + point.missionAircraft / 20 : point.missionAircraft / 5;
  return SetColourAlpha(escorted ? 0x3DED20 : 0xB520ED, std::clamp(strength, 51, 136));
}

}  // namespace

Color DirectiveRouteShade(const airTaskPoint_s& step) {
  if (step.missionAircraft < 1 && step.escortAircraft < 1) return kTransparent;
  return step.missionAircraft < 1 ? 0x669C12EC : 0x6653C925;
}

// Every early return leaves both lists empty, which the drawing methods take as nothing to show.
DirectiveTints::DirectiveTints(const MapPainter& map) : map_(map) {
  if (gGame.mapMode != MapMode::AirPlanning) return;
  if (gSelectedAirDirective < 1 && gAdTargetDisplay == AdTargetDisplay::None) return;
  // Directives lie without gaps from id 1, so the first one without an air HQ ends the list.
  for (DirectiveId id = 1; id < gAirTask.size() && gAirTask[id].airHq > 0; ++id) {
    if (gUnits.get(gAirTask[id].airHq).player != gGame.side) continue;
    // Done before the filter, so directives that are inactive or not asked for keep up with their
    // HQ too. It also has to precede any drawing, which reads the target.
    FollowSupportedHq(gAirTask[id]);
    if (!gAirTask[id].inactive && IsAskedFor(id)) shown_.push_back(id);
  }
  for (const AirGroupId id : AirGroupIds()) {
    const bool ofChosenHq = gEditedAirDirectiveHq > 0 && gAirGroups[id].airHQ == gEditedAirDirectiveHq;
    // A group without a base may add an id below 1. It does no harm, since TintPlace looks up only
    // positive ids.
    if (ofChosenHq || id == gAirDirectiveEdit.chosenGroup) chosenBases_.insert(gAirGroups[id].base);
  }
}

void DirectiveTints::TintPlace(Hex hex) const {
  if (shown_.empty()) return;
  const CityId city = HexCityId(hex);
  if (city < 1 && HexFirstUnit(hex) < 1) return;
  for (const DirectiveId id : shown_) {
    // The HQ's own tint takes the place of the city's for that directive. Each directive adds its
    // tint, so an HQ with two shown directives is shaded twice.
    if (gUnits[gAirTask[id].airHq].hex() == hex) {
      map_.Tint(hex, 0x66008800);
    } else if (gAirDirectiveEdit.showingTargets && gCities[city].player == OtherSide(gGame.side)) {
      TintEnemyCity(gAirTask[id], city);
    }
  }
  // The air bases are shaded only for a selected directive, with those of the chosen groups in the
  // target shade to set them apart.
  if (const UnitId base = HexAirBaseUnit(hex); base > 0 && gSelectedAirDirective > 0) {
    map_.Tint(hex, chosenBases_.contains(base) ? kTargetShade : 0x66234BE0);
  }
}

void DirectiveTints::TintEnemyCity(const airTask_s& directive, CityId id) const {
  const city_s& city = gCities[id];
  // An airfield with nothing on it is no target worth marking, so empty bases stay unshaded.
  if (directive.type == kDirectiveBombAirfield && city.abUnit > 0 &&
      !IsAirBaseEmpty(city.abUnit, /*byTransfer=*/false)) {
    map_.Tint(city.hex(), kTargetShade);
  }
  if (directive.type != kDirectiveBombCity) return;
  // Without a list, any city with population and a positive entry in fNum qualifies. With one,
  // only listed cities do, in a paler shade under the number of their entries.
  if (!directive.hasTargetList) {
    if (city.pop > 0 && std::ranges::max(city.fNum) > 0) map_.Tint(city.hex(), kTargetShade);
  } else if (const int factories = CountTargetedFactories(directive, id); factories > 0) {
    const int font = MapZoom() <= kZoomFar ? FONT_SMALL_BOLD : MapZoom() <= kZoomMedium ? FONT_MEDIUM : FONT_LARGE;
    map_.Tint(city.hex(), 0x44880000);
    map_.Text(font, kBlack, Shifted(map_.Marker(city.hex()), map_.cell / 4), Format(u"%d", factories));
  }
}

void DirectiveTints::DrawAirDirectiveTargets() const {
  for (const DirectiveId id : shown_) {
    TintTargetArea(gAirTask[id]);
    if (id == gSelectedAirDirective && gAirTask[id].target.x > 0) TintRoute(gAirTask[id]);
  }
}

void DirectiveTints::TintTargetArea(const airTask_s& directive) const {
  for (const airTaskPoint_s& point : TargetArea(directive)) {
    // Hexes reached by escorts alone are left out here; TintRoute may still shade them.
    if (point.missionAircraft > 0 && map_.view.Contains(point.hex)) map_.Tint(point.hex, CoverageShade(point));
  }
}

void DirectiveTints::TintRoute(const airTask_s& directive) const {
  const std::span<const airTaskPoint_s> area = TargetArea(directive);
  for (const airTaskPoint_s& step : directive.path) {
    const Color shade = DirectiveRouteShade(step);
    if (shade == kTransparent || !map_.view.Contains(step.hex)) continue;
    // Repeats the condition of TintTargetArea, and the two must change together. Tints are
    // translucent, so a hex shaded by both would come out darker and lose the meaning of its
    // colour.
    const auto isTinted = [&step](const airTaskPoint_s& point) {
      return point.hex == step.hex && point.missionAircraft > 0;
    };
    if (std::ranges::none_of(area, isTinted)) map_.Tint(step.hex, shade);
  }
}

}  // namespace qv

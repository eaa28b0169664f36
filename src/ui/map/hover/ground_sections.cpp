// What a hex's description says of the ground itself.
#include "game/ai/grids.h"
#include "game/ai/hex_values.h"
#include "game/ai/zones.h"
#include "game/data/game_record.h"
#include "game/data/hex_map.h"
#include "game/data/map_region.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "game/rules/hex/hexsides.h"
#include "game/rules/hex/sides.h"
#include "game/rules/move/search_grid.h"
#include "game/rules/naval/task_forces.h"
#include "game/rules/supply/supply_trace.h"
#include "game/state/map_layers.h"
#include "game/state/preferences.h"
#include "game/state/run_flags.h"
#include "game/text/names.h"
#include "game/turn/units/forts.h"
#include "game/turn/weather/weather.h"
#include "ui/map/hover/hex_sections.h"
#include "ui/map/place_names.h"

namespace qv {
namespace {

// Indexed by hexside direction, clockwise from east. The ice array and the bits of the rail masks
// use the same numbering, so the order must stay as it is.
constexpr std::u16string_view kDirectionNames[kDirectionCount] = {u"E", u"SE", u"SW", u"W", u"NW", u"NE"};

// Completes the rail text begun by ControlSection. In a hex owned by another side, fog hides the
// status until the recon level of the side to move reaches 10. The owner is tested here, not the
// controller. Damage takes the place of usage, and usage is shown at half its stored value.
void AppendRailStatus(Hex hex, LiveTextSection& out) {
  constexpr int kReconToSeeRail = 10;
  const hexData_s& data = gHexes.get(hex);
  const bool foreign = gHexControl.get(hex).owner != gGame.side;
  if (foreign && gGame.HasFogOfWar(gGame.side) && data.recon.get(gGame.side) < kReconToSeeRail) return;
  if (data.railDamage > 0) {
    out.Add(u"Damage %d", data.railDamage);
  } else {
    out.Add(u"Usage %d", gRailUsage.get(hex) / 2);
  }
}

// Lists the sides of the hex that carry the given kind of river. The label is written at the first
// match, so a hex without such sides adds nothing.
void AddRiverSides(Hex hex, RiverMask river, std::u16string_view label, LiveTextSection& out) {
  bool first = true;
  for (const Hexside& edge : Hexsides(hex)) {
    if (!HasRiver(edge, river)) continue;
    if (first) out.AddLine(label);
    first = false;
    out.Add(u" %s", kDirectionNames[edge.direction]);
    // The two hexes sharing a side each store ice for it, and the figure is their sum. The
    // neighbour keeps its part under the opposite direction: the E side of this hex is the W side
    // of the next.
    const auto ice = static_cast<std::int8_t>(gHexes.get(hex).ice[edge.direction] +
                                              gHexes.get(edge.to).ice[OppositeDirection(edge.direction)]);
    if (ice != 0) out.Add(u" (%d)", ice);
  }
}

// Called only when the computer plays both sides. The two threat values are written every time;
// the grid values and the balance depend on the display switches.
void AddThreats(Hex hex, LiveTextSection& out) {
  const int axis = HexThreat(hex, kSideAxis);
  const int soviet = HexThreat(hex, kSideSoviet);
  if (gShowNoUnits) out.Add(u" ~ Defense: %d (%d)", gAINetworkGrid.get(hex), gAIZoneGrid.get(hex));
  if (gDeveloperMode && (gOverlayKind == OverlayKind::Threat || gShowNoUnits)) {
    out.Add(u" ~ THREAT LEVEL: %d / %d / %d", axis, soviet, HexThreatBalance(hex));
  }
  out.Add(u" ~ Threat: %d - %d", axis, soviet);
}

}  // namespace

void HexSection(const DescribedHex& at, LiveTextSection& out) {
  const hexData_s& data = gHexes.get(at.hex);
  out.Add(u"%s - %d, %d", gTerrainTitles[data.terrain], at.hex.x, at.hex.y);
  // The nation, region and roads stand or fall together: a hex without a nation shows none of
  // them. The region is looked up only after its id is known to exist.
  if (data.nation > kNationNone) {
    out.AddLine(u"%s", gNationNames[data.nation]);
    if (data.region > 0 && gMapRegions.contains(data.region)) out.Add(u"(%s)", gMapRegions[data.region].name);
    out.Add(u" - %s Roads", gRoadQualityNames[data.roadSystem]);
  }
  if (const int zone = GetHexSeaZone(at.hex); zone > kSeaZoneNone) out.AddLine(u"%s", gSeaZoneNames[zone]);
}

void WeatherSection(const DescribedHex& at, LiveTextSection& out) {
  const hexData_s& data = gHexes.get(at.hex);
  out.Add(u"Climate: %s", gClimateZoneNames[data.climate]);
  out.AddLine(u"Ground: %s  Air: %s", gGroundConditionNames[HexGroundCondition(at.hex)], gWeatherNames[data.weather]);
  if (!HexIsWater(at.hex)) out.AddLine(u"Water: %d  Snow: %d", data.mud, data.snow);
}

// The cases are in order of weight: an enemy task force nearby prohibits shipping whoever controls
// the water. After that neutral control means contested and enemy control heavily contested. Water
// of one's own, or that nobody controls, gets no text.
void AmphibSection(const DescribedHex& at, LiveTextSection& out) {
  const bool shipping = gGame.mapMode == MapMode::Amphibious || gGame.mapMode == MapMode::NavalTransport;
  if (!shipping || !HexIsWater(at.hex)) return;
  const Side controller = gHexControl.get(at.hex).controller;
  if (HasNavalTaskForceNear(at.hex, OtherSide(gGame.side))) {
    out.Add(u"SHIPPING PROHIBITED");
  } else if (controller == kSideNeutral) {
    out.Add(u"SHIPPING CONTESTED");
  } else if (controller != kSideNone && controller != gGame.side) {
    out.Add(u"SHIPPING HEAVILY CONTESTED");
  }
}

void FortSection(const DescribedHex& at, LiveTextSection& out) {
  const hexControl_s& control = gHexControl.get(at.hex);
  const bool shown = control.fortPoints > 0 || (gDeveloperMode && !HexIsWater(at.hex));
  if (!shown || IsHexContentHidden(at.hex)) return;
  // Fort points split into full levels and progress towards the next, so two levels and half of a
  // third read as "Fort 2 (50%)". Developer mode shows land hexes with no points as well, but
  // hidden hexes stay out even then.
  out.Add(u"Fort  %d (%d%%) ", control.fortPoints / kFortPointsPerLevel,
          control.fortPoints % kFortPointsPerLevel * 100 / kFortPointsPerLevel);
  if (gDeveloperMode) out.Add(u" (max fort %d)", MaxFortLevel(at.hex, control.controller));
}

// Rail replaces the control text: a hex with any track names the side of the rail and not the
// hex's controller. Where both playing sides have track the Axis is named. Neutral rail gets no
// damage or usage.
void ControlSection(const DescribedHex& at, LiveTextSection& out) {
  const auto& rail = gHexes.get(at.hex).rail;
  if (rail[kSideAxis] != 0 || rail[kSideSoviet] != 0) {
    out.Add(rail[kSideAxis] != 0 ? u"Axis Rail " : u"Soviet Rail ");
    return AppendRailStatus(at.hex, out);
  }
  if (rail[kSideNeutral] != 0) return out.Add(u"Neutral Rail ");
  switch (gHexControl.get(at.hex).controller) {
    case kSideAxis: return out.Add(u"Axis Control");
    case kSideSoviet: return out.Add(u"Soviet Control");
    case kSideNeutral: return out.Add(u"Neutral");
    default: return;
  }
}

void RiverSection(const DescribedHex& at, LiveTextSection& out) {
  if (gPreferences.showRiverRailInfo == 0) return;
  AddRiverSides(at.hex, &hexData_s::majorRiver, u"Major River: ", out);
  AddRiverSides(at.hex, &hexData_s::minorRiver, u"Minor River: ", out);
  AddRiverSides(at.hex, &hexData_s::impassableRiver, u"Impassable: ", out);

  const auto& rail = gHexes.get(at.hex).rail;
  // Each side's track is a mask with one bit per direction, and the masks are joined so that a
  // direction is listed once whoever owns the track. A mask of 9 has bits 0 and 3 set and gives E
  // and W.
  const int tracks = rail[kSideAxis] | rail[kSideSoviet] | rail[kSideNeutral];
  if (tracks == 0) return;
  out.AddLine(u"Rail: ");
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    if ((tracks >> direction & 1) != 0) out.Add(u"  %s", kDirectionNames[direction]);
  }
}

// The dead zone is looked up only when both sides are played by the computer; otherwise it stays
// false and does not hold back the zone line.
void AiSection(const DescribedHex& at, LiveTextSection& out) {
  bool deadZone = false;
  if (BothSidesAreComputer()) {
    AddThreats(at.hex, out);
    deadZone = IsAIRestrictedHexIfEnabled(at.hex);
    if (deadZone) out.Add(u" ~ DEAD ZONE");
  }
  const int index = gAIZoneGrid.get(at.hex);
  // A marked hex shows its zone in every case, even with index 0 or in the dead zone. An unmarked
  // one needs an index other than 0 and must lie outside the dead zone.
  if (gAIMarkGrid.get(at.hex) == 0 && (deadZone || index == 0)) return;
  const AIZone& zone = gAIZones.get(index);
  out.Add(u" ~ ~ %s zone (%d) ~ ~ %s area", FormatUnitName(zone.zoneUnit), index, FormatUnitName(zone.areaUnit));
}

void PathSection(const DescribedHex& at, LiveTextSection& out) {
  const int delay = gHexes.get(at.hex).battleDelay;
  if (gGame.mapMode == MapMode::Move && delay > 0) out.Add(u" ~ Combat Delay: %d", delay);
  const int range = gSearchGrid.Budget(at.hex);
  // Both the search budget and the supply trace are kept in finer steps than movement points, so
  // they are divided by the same factor before being shown.
  if (gDeveloperMode && range > 0) out.Add(u" ~ Rail Range: %d", range / kTracePerMovePoint);
  // An isolated hex is reported whoever controls it, but the trace cost only in hexes of the side
  // to move.
  if (!IsHexTraced(at.hex)) {
    out.Add(u" ~ Hex Isolated");
  } else if (gHexControl.get(at.hex).controller == gGame.side) {
    out.Add(u" ~ Off Rail MP: %d", gSupplyTrace.get(at.hex) / kTracePerMovePoint);
  }
}

}  // namespace qv

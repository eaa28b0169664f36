/*
 * Builds the hover text by running a fixed table of section writers over one hex. The city and its
 * fog state are worked out once and handed to each writer, which fills a fresh buffer of its own.
 * Buffers with text are joined in table order into the shared gHoverText, and the result is cut to
 * a set length.
 */
#include "ui/map/hover/hex_info.h"

#include "engine/gui/tooltips.h"
#include "game/data/unit.h"
#include "game/rules/hex/fog_of_war.h"
#include "game/rules/hex/hex_queries.h"
#include "ui/map/hover/hex_sections.h"

namespace qv {
namespace {

constexpr std::size_t kLongestHoverText = 7679;

constexpr std::u16string_view kNextLine = u"~ ";
constexpr std::u16string_view kBlankLine = u"~ ~ ";

struct Section {
  void (*write)(const DescribedHex&, LiveTextSection&);
  std::u16string_view separator = kBlankLine;  // follows it when it has written something
};

// The table order is the order on screen.
constexpr Section kSections[] = {
    {CombatSection},
    {ReserveArrivalHexSection},
    {CitySection, kNextLine},
    {HexSection},
    {VictoryCitySection},
    {DepotSection},
    {WeatherSection},
    {AirValuesSection},
    {AmphibSection},
    {AirDirectiveSection},
    {FortSection},
    {ControlSection},
    {RiverSection},
    {ProductionSection},
    {AttachedToCitySection},
    {AirBaseSection},
    {UnitSection, kNextLine},
    {AiSection},
    {PathSection, u""},
};

}  // namespace

void BuildHexInfoSections(Hex hex) {
  const CityId city = HexCityId(hex);
  const DescribedHex at{hex, city, city > 0 && FogOfWarHides(LocationOfCity(city))};
  gHoverText = u" ";
  for (const Section& section : kSections) {
    LiveTextSection out;
    section.write(at, out);
    // Empty sections add no separator, so they leave no gap.
    if (!out.text().empty()) gHoverText.append(out.text()).append(section.separator);
  }
  if (gHoverText.size() > kLongestHoverText) gHoverText.resize(kLongestHoverText);
}

}  // namespace qv

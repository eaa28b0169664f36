#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/hex.h"
#include "engine/text/format.h"
#include "game/data/ids.h"

// The sections of a hex's description. Each adds what the side to move may know of its subject, or nothing.

namespace qv {

// The hex being described.
struct DescribedHex {
  Hex hex;
  CityId city = 0;
  bool cityHidden = false;  // by the fog of war
};

// What one section has to say. A "~" breaks the line.
class LiveTextSection {
 public:
  template <class... Args>
  void Add(std::u16string_view format, const Args&... args) {
    text_ += Format(format, args...);
  }
  // The same on a new line, unless it is the section's first.
  template <class... Args>
  void AddLine(std::u16string_view format, const Args&... args) {
    if (!text_.empty()) text_ += u" ~ ";
    Add(format, args...);
  }
  const std::u16string& text() const { return text_; }

 private:
  std::u16string text_;
};

// The ground.
void HexSection(const DescribedHex& at, LiveTextSection& out);
void WeatherSection(const DescribedHex& at, LiveTextSection& out);
void AmphibSection(const DescribedHex& at, LiveTextSection& out);
void FortSection(const DescribedHex& at, LiveTextSection& out);
void ControlSection(const DescribedHex& at, LiveTextSection& out);
void RiverSection(const DescribedHex& at, LiveTextSection& out);
void AiSection(const DescribedHex& at, LiveTextSection& out);
void PathSection(const DescribedHex& at, LiveTextSection& out);

// The city.
void CitySection(const DescribedHex& at, LiveTextSection& out);
void VictoryCitySection(const DescribedHex& at, LiveTextSection& out);
void DepotSection(const DescribedHex& at, LiveTextSection& out);
void ProductionSection(const DescribedHex& at, LiveTextSection& out);
void AttachedToCitySection(const DescribedHex& at, LiveTextSection& out);

// The forces.
void CombatSection(const DescribedHex& at, LiveTextSection& out);
void ReserveArrivalHexSection(const DescribedHex& at, LiveTextSection& out);
void UnitSection(const DescribedHex& at, LiveTextSection& out);
void AirValuesSection(const DescribedHex& at, LiveTextSection& out);
void AirDirectiveSection(const DescribedHex& at, LiveTextSection& out);
void AirBaseSection(const DescribedHex& at, LiveTextSection& out);

// The units that have arrived in a city, other than its air base.
std::vector<UnitId> UnitsAttachedToCity(CityId city);

}  // namespace qv

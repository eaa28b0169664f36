/*
 * Lists the figures that can be charted for a theatre box, each with its line number, its caption
 * and a function that reads it from one history record. The readers are instances of a few
 * templates, so the table holds plain function pointers and a new figure of a known sort needs
 * only a row.
 */
#include "game/metrics/box_figures.h"

#include "game/theatre/theater_box.h"

namespace qv {
namespace {

using Record = thBoxHistory_s;

template <std::int32_t Record::*kField>
int Field(const Record& record) {
  return record.*kField;
}

// The total is kept in hundredths of a point, so dividing it by the requirement in whole points
// gives a percentage directly: 15000 against 200 is 75. The fraction is dropped, and a requirement
// of zero or less gives 0 instead of a division by zero.
template <DefenseKind kKind>
int DefensePercent(const Record& record) {
  const int requirement = record.defenseRequirement[kKind];
  return requirement > 0 ? record.defenseTotal[kKind] / requirement : 0;
}

// Turns the stored hundredths into whole points, dropping the rest: 15099 becomes 150.
template <DefenseKind kKind>
int DefensePoints(const Record& record) {
  return record.defenseTotal[kKind] / 100;
}

template <DefenseKind kKind>
int Requirement(const Record& record) {
  return record.defenseRequirement[kKind];
}

// The order of the rows is the order of listing, which is why 37 to 40 stand before 29. Readers
// are found by line number and not by position, so rows may move but a number must stay unique.
constexpr BoxFigure kFigures[] = {
    {15, u"Men", Field<&Record::men>},
    {16, u"Guns", Field<&Record::guns>},
    {17, u"Afv", Field<&Record::afv>},
    {18, u"Aircraft", Field<&Record::aircraft>},
    {19, u"Truck", Field<&Record::trucks>},
    {20, u"Truck Used", Field<&Record::trucksUsed>},
    {21, u"Freight", Field<&Record::freight>},
    {22, u"Freight Used", Field<&Record::freightUsed>},
    {23, u"Men Losses", Field<&Record::menLost>},
    {24, u"Guns Losses", Field<&Record::gunsLost>},
    {25, u"AFV Losses", Field<&Record::afvLost>},
    {26, u"Air Losses", Field<&Record::aircraftLost>},
    {27, u"Ground Replacements", Field<&Record::groundReplacements>},
    {28, u"Air Replacements", Field<&Record::airReplacements>},
    {37, u"Ground Defense Value %", DefensePercent<kDefenseGround>},
    {38, u"Air (Day) Defense Value %", DefensePercent<kDefenseAirDay>},
    {39, u"Air (Night) Defense Value %", DefensePercent<kDefenseAirNight>},
    {40, u"Naval Defense Value Req %", DefensePercent<kDefenseNaval>},
    {29, u"Ground Defense Value", DefensePoints<kDefenseGround>},
    {30, u"Air (Day) Defense Value", DefensePoints<kDefenseAirDay>},
    {31, u"Air (Night) Defense Value", DefensePoints<kDefenseAirNight>},
    {32, u"Naval Defense Value", DefensePoints<kDefenseNaval>},
    {33, u"Ground Defense Value Req", Requirement<kDefenseGround>},
    {34, u"Air (Day) Defense Value Req", Requirement<kDefenseAirDay>},
    {35, u"Air (Night) Defense Value Req", Requirement<kDefenseAirNight>},
    {36, u"Naval Defense Value Req", Requirement<kDefenseNaval>},
};

}  // namespace

std::span<const BoxFigure> BoxFigures() { return kFigures; }

}  // namespace qv

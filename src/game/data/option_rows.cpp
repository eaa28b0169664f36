/*
 * Defines the game options list as constant data: each row ties an option id to a kind of control,
 * a caption and a description. The rows are exposed through one span, whose order is the order on
 * screen.
 */
#include "game/data/option_rows.h"

namespace qv {
namespace {

using enum OptionRowKind;

// Carries OptionId::None and empty texts, and is used more than once below, so a row's id is not a
// unique key.
constexpr PlayerOptionRow kSeparatorRow{OptionId::None, Separator, u"", u""};

// Separators count as rows: General Difficulty Level is at index 7, after six switches and one
// separator.
constexpr PlayerOptionRow kRows[] = {
    {OptionId::ComputerControlled, Switch, u"Computer Controlled", u"Is this player computer controlled?"},
    {OptionId::FogOfWar, Switch, u"Fog of War", u"Is this player using Fog of War rules?"},
    {OptionId::MovementFogOfWar, Switch, u"Movement FoW", u"Is this player using Movement Fog of War rules?"},
    {OptionId::LockHqSupport, Switch, u"Lock HQ Support", u"Prevent automatic movement of HQ support units"},
    {OptionId::AutoAirAssist, SharedSwitch, u"Automate AI Air Assist", u"Automate AI Air Assist System"},
    {OptionId::EnhancedTheaterBoxControl, SharedSwitch, u"Enhanced Player TB Control",
     u"Enhanced Player Theater Box Control"},
    kSeparatorRow,
    {OptionId::Difficulty, Difficulty, u"General Difficulty Level", u"Set the difficulty level"},
    {OptionId::MoraleLevel, Percentage, u"Morale Level", u"Morale modification for this player (100 is normal)"},
    {OptionId::FortBuildLevel, Percentage, u"Fort Build Level",
     u"Fort build modification for this player (100 is normal)"},
    {OptionId::LogisticsLevel, Percentage, u"Logistics Level",
     u"Logistics modification for this player (100 is normal)"},
    {OptionId::TransportLevel, Percentage, u"Transport Level",
     u"Transport modification for this player (100 is normal)"},
    {OptionId::AdminLevel, Percentage, u"Admin Level", u"Admin modification for this player (100 is normal)"},
    kSeparatorRow,
    {OptionId::ResetToDefault, Button, u"Reset to Default", u"Reset the game options to their default values"},
};

}  // namespace

// The span takes its length from kRows, so an added row needs no count updated.
constinit const std::span<const PlayerOptionRow> gPlayerOptionRows = kRows;

}  // namespace qv

/*
 * Keeps the wording that authors see for event codes, as plain arrays wrapped by NameTable
 * objects. A text is found by its position, so the phase and operator arrays must follow the order
 * of their enums in game_event.h, and a new code needs its text at the same place.
 */
#include "game/events/event_names.h"

namespace qv {
namespace {

// The empty first text fills code 0, which is no object type, so that type 1 lands on Scenario.
constexpr std::u16string_view kObjectTypes[] = {
    u"",           u"Scenario",    u"Unit",           u"Air Group", u"Leader", u"Ground Element",
    u"Device",     u"Aircraft",    u"Location",       u"OB/TOE",    u"Nation", u"Event",
    u"Hex",        u"Theater Box", u"Air Directive",  u"Hex X",     u"Hex Y",  u"Destroyed Unit",
    u"Map Region", u"Game Event",  u"Strat Bomb From"};

constexpr std::u16string_view kCheckPhases[] = {
    u"INSTANT",         u"ON TURN START",        u"ON AXIS TURN START",     u"ON SOVIET TURN START",
    u"LOGISTICS START", u"AXIS LOGISTICS START", u"SOVIET LOGISTICS START", u"SCENARIO LOAD",
    u"ON CITY CAPTURE", u"AIR PLANNING",         u"AIR EXECUTION"};

constexpr std::u16string_view kConditionOperators[] = {u"==", u"=/=",      u">",    u"<",    u">=",
                                                       u"<=", u"CONTAINS", u"TRUE", u"FALSE"};

constexpr std::u16string_view kActionOperators[] = {
    u"SET TO",       u"ADD",       u"SUBTRACT",       u"MULTIPLY",       u"DIVIDE",       u"PERCENT",
    u"SET TO (DIE)", u"ADD (DIE)", u"SUBTRACT (DIE)", u"MULTIPLY (DIE)", u"DIVIDE (DIE)", u"PERCENT (DIE)"};

}  // namespace

// constinit has the tables set up before any code runs, so other static objects can rely on them.
constinit const NameTable<char16_t> gEventObjectTypeNames{kObjectTypes};
constinit const NameTable<char16_t> gEventCheckPhaseNames{kCheckPhases};
constinit const NameTable<char16_t> gConditionOperatorNames{kConditionOperators};
constinit const NameTable<char16_t> gActionOperatorNames{kActionOperators};

}  // namespace qv

/*
 * Turns a template type number into its display text by a direct lookup in a fixed table, with no
 * state and no failure result.
 */
#include "game/data/toe_names.h"

#include "game/data/toe.h"

namespace qv {

std::string_view ToeTypeName(int type) {
  // The position in the list is the type number, so the order must follow the kToeType constants:
  // 7 gives "Artillery" and 25 "Naval". A type inserted midway needs its name at the same place,
  // or the later names shift.
  static constexpr Array<std::string_view, kToeTypeCount> kNames = {{"none",          "Armor",
                                                                     "Mechanized",    "Motorized Infantry",
                                                                     "Infantry",      "Parachute",
                                                                     "Cavalry",       "Artillery",
                                                                     "Anti-Tank",     "Corp HQ",
                                                                     "Army HQ",       "Army Group HQ",
                                                                     "Anti-Aircraft", "Mountain Infantry",
                                                                     "SP Artillery",  "Engineer",
                                                                     "Construction",  "Mortar",
                                                                     "Rocket",        "Security",
                                                                     "Fort",          "Machinegun",
                                                                     "Air base",      "Partisan",
                                                                     "Air Landing",   "Naval"}};
  // The index is checked first because a type may lie outside the table; -1 or 26 falls back to
  // entry 0.
  return kNames[kNames.contains(type) ? type : kToeTypeNone];
}

}  // namespace qv

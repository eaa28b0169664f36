// Stands in for the computer's HQ lookup by name: any unit of exactly that name.
#include "game/ai/operations/hq_lookup.h"
#include "game/rules/unit/name_search.h"

namespace qv {

UnitId FindHqByExactName(std::string_view name) { return FindUnitByName(name, /*exact=*/true); }

}  // namespace qv

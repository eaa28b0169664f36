#pragma once

namespace qv {

struct factory_s;

// The side panel that steps through the side's factories.
void BuildFactoryPanel();
void DrawFactoryPanel();
// Whether the panel's filters let the factory through.
bool MatchesFactoryFilters(const factory_s& factory);

}  // namespace qv

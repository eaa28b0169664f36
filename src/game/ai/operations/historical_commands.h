#pragma once

// The Axis side's historical order of battle and chains of command, each applied for its own stretch of dates (or
// under the history option); outside it each does nothing.
namespace qv {

void HistoricalCommandTable1941A();
void HistoricalCommandTable1941B();
void HistoricalCommandTable1941C();
void HistoricalCommandTable1942A();
void HQChainTable1941();
void HQChainTable1942A();
void HQChainTable1942B();
void HQChainTable1942C();
void HQChainTable1943();
void HQChainTable1944A();
void HQChainTable1944B();
void HQChainTable1945();
// From April 1942 under the alternative plan, the front of "4th Panzer Army" gets its fixed objective cities.
void Set1942PanzerArmyObjectives();

}  // namespace qv

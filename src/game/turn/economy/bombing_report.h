#pragma once

// The measure of the strategic bombing campaign.

namespace qv {

// Logs the damage to Axis factories, city by city, and answers the total.
int WriteStrategicBombingReport();
// The target category, 0 to 14, of a factory that makes the element or negated aircraft id.
int BombingReportCategory(int product);
// What the damage total is divided by at today's date.
int BombingDamageDivisor();

}  // namespace qv

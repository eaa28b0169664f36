#pragma once

#include "game/data/aircraft.h"
#include "game/data/ground_element.h"

// The rules of the equipment editors: what a typed value does to a device, ground element, class, aircraft model or
// air profile, and the figures that those screens derive. A value outside a field's range changes nothing.

namespace qv {

// --- Ground elements ---

// "Input Last Year": a year of production stores it, 0 clears the last year and month.
void SetElementLastYear(ground_s& element, int year);
// "Input Scrap After Year": a year of production stores it, 0 stands for 1945.
void SetElementScrapYear(ground_s& element, int year);
// "Input Last Month": 1 to 12 stores it, 0 keeps the old one, anything else clears it.
void SetElementLastMonth(ground_s& element, int month);
// The weeks from the first month available (June 1941 at the earliest) to the end of production, which the upgrade's
// last date gives; 0 when the upgrade ended before July 1941.
int WeeksInProduction(int element);
// The factory entries that make the element, counting those that make its predecessors too, 20 generations deep.
int CountFactorySites(int element, int depth = 0);

// Stores a class's substitute `k` (0 to 7), then closes the list up when the entry is now empty.
void SetGroundTypeSubstitute(int type, int k, int substitute);
// The elements of class `type`, 0 for class 0, which holds only empty slots.
int CountElementsOfType(int type);

// --- Aircraft ---

// "Input Last Year/Month Available": a year of 1939 to 1946 with a month stores both, a year of 0 clears both.
void SetAircraftLastDate(aircraft_s& aircraft, int year, int month);
// Clamps a speed at sea level or at the ceiling: above the maximum speed, or below 0, it is the maximum speed.
int ClampedAltitudeSpeed(const aircraft_s& aircraft, int speed);

// The editor shows the stored imperial figures in metric units when asked, and converts typed metric values back.
int MphToKmh(int mph);
int KmhToMph(int kmh);
int FeetToMetres(int feet);
int MetresToFeet(int metres);
int PoundsToKilograms(int pounds);
int KilogramsToPounds(int kilograms);

// A load-out's first or last date: a year below 1 clears both, a year after 1900 with a month stores both.
void SetWeaponSetDate(int16_t& year, int16_t& month, int newYear, int newMonth);

// --- Air profiles ---

// Takes the date for a dated row of plane counts: 1939 to 1946 and a month; row 1 always, a later row only when the
// date is after the row above's. False when nothing was stored.
bool SetAirProfileRowDate(airType_s& profile, int row, int year, int month);
// A maximum of 0 to 511 planes at one level of one row.
void SetAirProfilePlanes(airType_s& profile, int row, int level, int planes);
// The dated rows shown: each one while the row above holds planes at the group, squadron or flight level.
int ShownAirProfileRows(const airType_s& profile);

}  // namespace qv

// The cities that leave the game on fixed dates, as the Western Allies' advance overtakes them.
#include <cstdlib>

#include "engine/hex_grid.h"
#include "engine/random.h"
#include "game/data/city.h"
#include "game/data/game_record.h"
#include "game/data/sides.h"
#include "game/rules/hex/hex_control.h"
#include "game/rules/hex/hex_queries.h"
#include "game/state/run_flags.h"

namespace qv {
namespace {

constexpr int kLastSweptColumn = 233;
constexpr int kRowsSwept = 10;  // on either side of the city

// The historical column of the front at the start of each month, from January 1943.
// clang-format off
constexpr int kFrontByMonth[] = {233, 233, 233, 233, 233, 233, 233, 230, 220, 218, 217, 216,
                                 215, 213, 211, 209, 208, 207, 202, 197, 187, 180, 175, 171,
                                 167, 158, 152, 147, 141, 139, 135, 130, 130, 130, 130, 130};
// clang-format on
constexpr int kLastFrontMonth = 31;

struct CityFall {
  CityId city;
  int dateCode;
};

// clang-format off
constexpr CityFall kCityFalls[] = {
    {2592, 431118}, {1644, 431229}, {1515, 431231}, {1645, 440112}, {2803, 440114}, {1505, 440129}, {1640, 440205},
    {1761, 440207}, {1745, 440221}, {1631, 440221}, {1528, 440230}, {2532, 440306}, {2515, 440317}, {1556, 440318},
    {2524, 440323}, {2441, 440326}, {2544, 440405}, {776, 440410},  {1639, 440415}, {1486, 440626}, {1628, 440627},
    {1536, 440629}, {1488, 440703}, {1629, 440704}, {1550, 440708}, {1563, 440709}, {1487, 440713}, {1627, 440714},
    {1356, 440722}, {1331, 440724}, {1636, 440726}, {1352, 440726}, {1643, 440727}, {1516, 440727}, {1483, 440727},
    {1501, 440727}, {1493, 440728}, {1511, 440729}, {1673, 440731}, {1481, 440731}, {1372, 440805}, {1334, 440806},
    {1498, 440810}, {1348, 440811}, {1739, 440813}, {765, 440822},  {1362, 440823}, {1634, 440825}, {764, 440830},
    {769, 440831},  {771, 440904},  {768, 440905},  {784, 440908},  {909, 440914},  {1632, 440919}, {787, 440922},
    {1736, 440924}, {896, 440926},  {2426, 440926}, {957, 440928},  {2407, 440928}, {2513, 441003}, {788, 441003},
    {2829, 441008}, {887, 441011},  {895, 441013},  {1474, 441013}, {911, 441018},  {884, 441020},  {13, 441020},
    {64, 441023},   {885, 441104},  {890, 441202},  {941, 441209},  {1333, 450116}, {1326, 450117}, {1329, 450119},
    {881, 450119},  {24, 450122},   {70, 450124},   {165, 450124},  {1325, 450126}, {43, 450210},   {880, 450213},
    {157, 450214},  {1330, 450222}, {1384, 450305}, {32, 450307},   {25, 450315},   {889, 450326},  {1000, 450404},
    {9, 450413},    {30, 450423},   {22, 450423},   {6, 450426},    {1120, 450426}, {1119, 450430}, {11, 450507},
    {2, 450502},
};
// clang-format on

// The digits YYMMDD.
constexpr int DateCode(int year, int month, int day) { return (year - 1900) * 10'000 + month * 100 + day; }

// In a game, the latest date by which the historical front had not yet passed the present one; 0 when there is none.
int DateCodeReached() {
  if (gEditorActive) return DateCode(gGame.year, gGame.month, gGame.day);
  for (int month = kLastFrontMonth; month >= 1; --month) {
    const int advance = std::abs(kFrontByMonth[month] - kFrontByMonth[month + 1]);
    if (kFrontByMonth[month] + advance * gGame.day / 31 >= gGame.frontLine) {
      return DateCode(1943 + month / 12, month % 12 + 1, gGame.day);
    }
  }
  return 0;
}

void SweepRow(Hex start) {
  for (int x = start.x; x <= kLastSweptColumn; ++x) SetHexControl({x, start.y}, kSideNeutral);
}

// The flank falls back more steeply the farther it lies from the city.
void SweepFlank(Hex hex, int direction) {
  for (int rows = 1; rows <= kRowsSwept; ++rows) {
    hex = HexNeighbor(hex, direction);
    SweepRow(hex);
    if (rows < kRowsSwept && RandomFromOne(6) < rows) ++hex.x;
  }
}

}  // namespace

void WesternAlliesAdvance() {
  const int reached = DateCodeReached();
  for (const auto& [city, dateCode] : kCityFalls) {
    const Hex hex = CityHex(city);
    if (reached < dateCode || gCities[city].player == kSideNeutral || !IsHexOnMap(hex)) continue;
    SweepRow(hex);
    SweepFlank(hex, kNorthEast);
    SweepFlank(hex, kSouthEast);
    gCities[city].player = kSideNeutral;
  }
}

}  // namespace qv

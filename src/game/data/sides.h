#pragma once

#include "game/data/ids.h"

namespace qv {

constexpr int kSideNone = 0;
constexpr int kSideAxis = 1;
constexpr int kSideSoviet = 2;
constexpr int kSideNeutral = 3;        // also the holder of what the Western Allies have taken
constexpr int kSideAlliedControl = 5;  // only as the controller of a hex
constexpr int kSideSlots = 4;          // rows of a table indexed by side, 0 to 3

constexpr Side kPlayingSides[] = {kSideAxis, kSideSoviet};

constexpr bool IsPlayingSide(Side side) { return side == kSideAxis || side == kSideSoviet; }

// The opponent of a playing side; no side for any other.
constexpr Side OtherSide(Side side) {
  return side == kSideAxis ? kSideSoviet : side == kSideSoviet ? kSideAxis : kSideNone;
}

constexpr int kNationNone = 0;
constexpr int kNationGermany = 1;
constexpr int kNationFinland = 2;
constexpr int kNationItaly = 3;
constexpr int kNationRumania = 4;
constexpr int kNationHungary = 5;
constexpr int kNationSlovakia = 6;
constexpr int kNationBulgaria = 7;
constexpr int kNationCzech = 8;
constexpr int kNationBelgium = 9;
constexpr int kNationNetherlands = 10;
constexpr int kNationPoland = 11;
constexpr int kNationSovietUnion = 12;
constexpr int kNationUsa = 13;
constexpr int kNationBritain = 15;
constexpr int kNationGreece = 16;
constexpr int kNationNorway = 17;
constexpr int kNationYugoslavia = 18;
constexpr int kNationCanada = 19;
constexpr int kNationIndia = 20;
constexpr int kNationAustralia = 21;
constexpr int kNationFreeFrench = 22;
constexpr int kNationSouthAfrica = 23;
constexpr int kNationAlliedItaly = 24;
constexpr int kNationBrazil = 25;
constexpr int kNationCommonwealth = 26;
constexpr int kNationFrance = 27;
constexpr int kNationNewZealand = 28;
constexpr int kNationMorocco = 29;
constexpr int kNationAxisGeneric = 30;  // the hiwi elements and their pool
constexpr int kNationDenmark = 32;
constexpr int kNationBalticFleet = 33;
constexpr int kNationBlackSeaFleet = 34;
constexpr int kNationAzovFleet = 35;
constexpr int kNationCaspianFleet = 36;
constexpr int kNationVichyFrance = 37;
constexpr int kNationAmerica = 38;
constexpr int kNationSweden = 41;
constexpr int kNationIreland = 42;
constexpr int kNationIceland = 43;
constexpr int kNationLuxembourg = 44;
constexpr int kNationSwitzerland = 45;
constexpr int kNationAndorra = 46;
constexpr int kNationAlbania = 47;
constexpr int kNationTurkey = 48;
constexpr int kNationPortugal = 49;
constexpr int kNationSpain = 50;
constexpr int kNationIraq = 51;
constexpr int kNationAlgeria = 52;
constexpr int kNationTunisia = 53;
constexpr int kNationLibya = 54;
constexpr int kNationEgypt = 55;
constexpr int kNationSyria = 56;
constexpr int kNationLebanon = 57;
constexpr int kNationTransjordan = 58;
constexpr int kNationPalestine = 59;
constexpr int kNationSaudiArabia = 60;
constexpr int kNationKuwait = 61;
constexpr int kNationIran = 62;
constexpr int kNationCyprus = 63;
constexpr int kNationUsmc = 64;
constexpr int kNationSlots = 70;

// Germany for the Axis, the Soviet Union for any other side. Its pool is the side's own pool.
constexpr NationId MainNationOf(Side side) { return side == kSideAxis ? kNationGermany : kNationSovietUnion; }

}  // namespace qv

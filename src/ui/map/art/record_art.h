#pragma once

#include "game/data/ids.h"

// Pictures that belong to single records, loaded when first asked for. Each answers 0 when there is none.

namespace qv {

// These two answer the picture's number: see GroundElementImage and AircraftImage.
int LoadGroundElementArt(ElementId element);
int LoadAircraftArt(AircraftId aircraft);

// These answer a slot.
int LoadGroundElementPhoto(ElementId element);
int LoadAircraftPhoto(AircraftId aircraft);
int LoadLeaderPhoto(LeaderId leader);
int LoadAirGroupSymbolArt(AirGroupId group);
// The emblem of an air operational group, from its name.
int LoadAirDivSymbolArt(AirDivId div);
int LoadUnitSymbolArt(UnitId unit);

// Frees them all.
void ReleaseRecordArt();
// At the end of a turn: frees them, forgets the slots that the records keep, and drops the shortened names.
void ReleaseCounterImages();

}  // namespace qv

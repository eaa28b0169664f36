#pragma once

#include <memory>

#include "ui/report/table.h"

// The tables of the Commander's Report, one maker each, in the order of its tabs.

namespace qv {

std::shared_ptr<CRTable> MakeCrUnitMainTable();
std::shared_ptr<CRTable> MakeCrUnitSupplyTable();
std::shared_ptr<CRTable> MakeCrHqTable();
std::shared_ptr<CRTable> MakeCrAirGroupTable();
std::shared_ptr<CRTable> MakeCrAogTable();
std::shared_ptr<CRTable> MakeCrPilotTable();
std::shared_ptr<CRTable> MakeCrPilotListTable();
std::shared_ptr<CRTable> MakeCrLeaderTable();
std::shared_ptr<CRTable> MakeCrGroundBattleTable();
std::shared_ptr<CRTable> MakeCrAirBattleTable();
std::shared_ptr<CRTable> MakeCrStorageTable();
std::shared_ptr<CRTable> MakeCrIndustryTable();
std::shared_ptr<CRTable> MakeCrDepotTable();
std::shared_ptr<CRTable> MakeCrGroundEquipmentTable();
std::shared_ptr<CRTable> MakeCrAircraftEquipmentTable();
std::shared_ptr<CRTable> MakeCrWeaponTable();

}  // namespace qv

#pragma once

#include <string_view>

// The writer and reader of each table of the scenario database that the editor's CSV screen handles. Each takes the
// file name in "Dat\CSV" and answers true when the whole table was written or every row read; false once the failure
// has been shown.
namespace qv {

bool WriteUnitCsv(std::string_view fileName);
bool ReadUnitCsv(std::string_view fileName);
bool WriteObCsv(std::string_view fileName);
bool ReadObCsv(std::string_view fileName);
bool WriteCityCsv(std::string_view fileName);
bool ReadCityCsv(std::string_view fileName);
bool WriteLeaderCsv(std::string_view fileName);
bool ReadLeaderCsv(std::string_view fileName);
bool WriteAirGroupCsv(std::string_view fileName);
bool ReadAirGroupCsv(std::string_view fileName);
bool WriteAircraftCsv(std::string_view fileName);
bool ReadAircraftCsv(std::string_view fileName);
bool WriteGroundElementCsv(std::string_view fileName);
bool ReadGroundElementCsv(std::string_view fileName);
bool WriteDeviceCsv(std::string_view fileName);
bool ReadDeviceCsv(std::string_view fileName);
bool WriteMapTextCsv(std::string_view fileName);
bool ReadMapTextCsv(std::string_view fileName);
bool WritePilotNameCsv(std::string_view fileName);
bool ReadPilotNameCsv(std::string_view fileName);
bool WritePilotCsv(std::string_view fileName);
bool ReadPilotCsv(std::string_view fileName);
bool WriteCityOwnerCsv(std::string_view fileName);
bool ReadCityOwnerCsv(std::string_view fileName);
bool WriteHexArtCsv(std::string_view fileName);
bool ReadHexArtCsv(std::string_view fileName);

}  // namespace qv

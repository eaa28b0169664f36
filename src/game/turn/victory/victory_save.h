#pragma once

// The saved form of the victory conditions. The save block puts the size in front of it.

namespace qv {

class ByteReader;
class ByteWriter;

// The bytes that WriteVictoryConditions writes.
int VictoryConditionsSize();
void WriteVictoryConditions(ByteWriter& out);
// False when the form is damaged: cut short, or with impossible counts or cities.
bool ReadVictoryConditions(ByteReader& in);

}  // namespace qv

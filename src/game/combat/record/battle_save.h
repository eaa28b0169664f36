#pragma once

// The saved forms of the battle list and its statistics, each a whole save block.

namespace qv {

class ByteReader;
class ByteWriter;

// The bytes that WriteAllBattles writes.
int BattleListSize();
void WriteAllBattles(ByteWriter& out);
// Replaces the list; false when the block is damaged: cut short, or with impossible counts, kinds or ids.
bool ReadAllBattles(ByteReader& in);

// The bytes that WriteAllBattleStats writes.
int BattleStatsListSize();
void WriteAllBattleStats(ByteWriter& out);
// Replaces the statistics; false when the block is damaged.
bool ReadAllBattleStats(ByteReader& in);

}  // namespace qv

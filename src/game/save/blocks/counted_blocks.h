#pragma once

// The blocks that hold a vector: a count, then each element behind its length. A reader replaces the vector, and
// fails `in` when the block is damaged.

namespace qv {

class ByteReader;
class ByteWriter;
struct mapText_s;

void WriteLogBlock(ByteWriter& out);
void ReadLogBlock(ByteReader& in);

void WriteMapTextBlock(ByteWriter& out);
void ReadMapTextBlock(ByteReader& in);
// All that follows a label's text, which old files store alike.
void ReadLabelPlacement(mapText_s& label, ByteReader& in);

void WriteServerMessageBlock(ByteWriter& out);
void ReadServerMessageBlock(ByteReader& in);

void WriteTheaterBoxBlock(ByteWriter& out);
void ReadTheaterBoxBlock(ByteReader& in);

void WriteFactoryBlock(ByteWriter& out);
void ReadFactoryBlock(ByteReader& in);

void WriteGameEventBlock(ByteWriter& out);
// What WriteGameEventBlock writes: the count, then each event's length and form.
int GameEventBlockSize();
void ReadGameEventBlock(ByteReader& in);

void WriteCityOwnerBlock(ByteWriter& out);
void ReadCityOwnerBlock(ByteReader& in);

void WriteAirDivBlock(ByteWriter& out);
void ReadAirDivBlock(ByteReader& in);

void WriteTagBlock(ByteWriter& out);
void ReadTagBlock(ByteReader& in);

// A single element, without the count.
void WriteVictoryBlock(ByteWriter& out);
void ReadVictoryBlock(ByteReader& in);

}  // namespace qv

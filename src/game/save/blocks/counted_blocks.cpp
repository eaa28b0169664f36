/*
 * Turns the game's growing lists into save blocks and back, with one pair of templates doing the
 * framing for nearly all of them. On saving, each element is written to a buffer of its own, so
 * that its length can go in front of it. On loading, each element gets a reader limited to that
 * length, so one element cannot run into the next. The reading functions fill the live global
 * vectors directly, and a failure empties the vector and fails the block's reader. The victory
 * conditions use the same length prefix but have no count.
 */
#include "game/save/blocks/counted_blocks.h"

#include <functional>

#include "game/air/aog/air_div.h"
#include "game/data/city.h"
#include "game/data/map_text.h"
#include "game/data/server_message.h"
#include "game/events/game_event.h"
#include "game/events/tags.h"
#include "game/factory/factory.h"
#include "game/log/game_log.h"
#include "game/save/byte_stream.h"
#include "game/theatre/city_owners.h"
#include "game/theatre/theater_box.h"
#include "game/turn/victory/victory_save.h"

namespace qv {
namespace {

// An element can be four bytes in the file and far more in memory, so the length of a block does not bound what it
// costs. These do, well above what any game reaches.
constexpr int kMostElements = 65'536;
constexpr int kMostTheaterBoxes = 256;
constexpr int kMostAirDivs = 8192;
// One factory for each factory slot of each city slot.
constexpr int kMostFactories = kCitySlots * kFactorySlots;

// An element whose marker is negative stays blank.
constexpr std::int32_t kElementMarker = 0;
// Written as zeros after log entries and server messages. Their readers stop before these bytes,
// which does no harm because the next element is found by length.
constexpr std::size_t kSpareBytes = 4;

// The length covers the element alone, not its own four bytes: an element of 10 bytes takes 14 in
// the block.
void WriteWithLength(ByteWriter& out, const ByteWriter& element) {
  out.Write<std::int32_t>(static_cast<std::int32_t>(element.Size()));
  out.WriteBytes(element.Bytes().data(), element.Size());
}

// `write` may be a free function taking the element and the writer, or a member function of the
// element; std::invoke calls both alike. An empty vector still writes its count of 0.
template <class Element, class Write>
void WriteCounted(ByteWriter& out, const Vector<Element>& elements, Write write) {
  out.Write<std::int32_t>(elements.size());
  for (const Element& element : elements) {
    ByteWriter form;
    std::invoke(write, element, form);
    WriteWithLength(out, form);
  }
}

// Elements are filled in place, since some look themselves up in their vector.
template <class Element, class Read>
void ReadCounted(ByteReader& in, Vector<Element>& elements, int mostElements, Read read) {
  // Emptied before the count is checked, so a block refused for its count leaves no elements of
  // the previous game behind.
  elements.clear();
  // The size passed is the least that one element takes in the file: its length field with nothing
  // after it.
  const int count = in.ReadCount(sizeof(std::int32_t));
  if (count > mostElements) return in.Fail();
  elements.resize(count);
  for (Element& element : elements) {
    // Takes the element's whole length from `in`, however much of it `read` goes on to use.
    ByteReader form(in.Take(in.Read<std::int32_t>()));
    if (in.Ok()) std::invoke(read, element, form);
    if (!in.Ok() || !form.Ok()) {
      // One damaged element discards those already read as well, so the game never sees a partly
      // filled vector.
      elements.clear();
      return in.Fail();
    }
  }
}

// Uses up the four marker bytes in either case. A marker of 0 passes; with -1 the caller returns
// at once and the element keeps its default values.
bool HasElementMarker(ByteReader& in) { return in.Read<std::int32_t>() >= kElementMarker; }

void WriteLogEntry(const log_s& entry, ByteWriter& out) {
  out.Write<std::int32_t>(kElementMarker);
  out.Write<LogCategory>(entry.category);
  out.Write<std::uint8_t>(entry.flags);
  out.WriteText(entry.text);
  out.WriteZeros(kSpareBytes);
}

void ReadLogEntry(log_s& entry, ByteReader& in) {
  if (!HasElementMarker(in)) return;
  entry.category = in.Read<LogCategory>();
  entry.flags = in.Read<std::uint8_t>();
  entry.text = in.ReadText();
}

using ByZoomLevel = Array<std::int32_t, kMapTextZoomLevels>;

// What follows the text must keep the order in which ReadLabelPlacement reads it.
void WriteLabel(const mapText_s& label, ByteWriter& out) {
  out.Write<std::int32_t>(kElementMarker);
  out.WriteText(label.mtText);
  out.Write<std::int32_t>(label.mtProfile);
  out.Write<std::int32_t>(label.mtHX);
  out.Write<std::int32_t>(label.mtHY);
  out.Write<ByZoomLevel>(label.mtOffsetX);
  out.Write<ByZoomLevel>(label.mtOffsetY);
  out.Write<ByZoomLevel>(label.mtAngle);
  out.Write<std::int32_t>(label.mtCity);
}

void ReadLabel(mapText_s& label, ByteReader& in) {
  if (!HasElementMarker(in)) return;
  label.mtText = in.ReadText();
  ReadLabelPlacement(label, in);
}

// The spare texts go out without a count, so writer and reader both depend on the number that
// serverMessage_s holds. Changing it changes the form of the element.
void WriteServerMessage(const serverMessage_s& message, ByteWriter& out) {
  out.Write<std::int32_t>(kElementMarker);
  out.Write<std::int64_t>(message.time);
  out.WriteText(message.author);
  out.WriteText(message.text);
  for (const std::u16string& spare : message.spareTexts) out.WriteText(spare);
  out.Write<std::int32_t>(message.turn);
  out.Write<std::uint8_t>(message.flag);
  out.WriteZeros(kSpareBytes);
}

void ReadServerMessage(serverMessage_s& message, ByteReader& in) {
  if (!HasElementMarker(in)) return;
  message.time = in.Read<std::int64_t>();
  message.author = in.ReadText();
  message.text = in.ReadText();
  for (std::u16string& spare : message.spareTexts) spare = in.ReadText();
  message.turn = in.Read<std::int32_t>();
  message.flag = in.Read<std::uint8_t>();
}

// The product is refreshed only from a completely read factory. After a failure ReadCounted throws
// the factory away anyway.
void ReadFactory(factory_s& factory, ByteReader& in) {
  factory.ReadSaveBytes(in);
  if (in.Ok()) factory.RefreshProduct();
}

// Recompute works on what Deserialize has just filled in, so it has to come second and is skipped
// after a failure. The flag image is reset rather than kept from the file.
void ReadAirDiv(airDiv_c& div, ByteReader& in) {
  div.Deserialize(in);
  if (in.Ok()) div.Recompute();
  div.flagImage = 0;
}

}  // namespace

// Expects the reader to stand just behind the text, and checks neither marker nor result; a
// failure shows in the state of `in`.
void ReadLabelPlacement(mapText_s& label, ByteReader& in) {
  label.mtProfile = in.Read<std::int32_t>();
  label.mtHX = in.Read<std::int32_t>();
  label.mtHY = in.Read<std::int32_t>();
  label.mtOffsetX = in.Read<ByZoomLevel>();
  label.mtOffsetY = in.Read<ByZoomLevel>();
  label.mtAngle = in.Read<ByZoomLevel>();
  label.mtCity = in.Read<std::int32_t>();
}

void WriteLogBlock(ByteWriter& out) { WriteCounted(out, gLog, WriteLogEntry); }
void ReadLogBlock(ByteReader& in) { ReadCounted(in, gLog, kMostElements, ReadLogEntry); }

void WriteMapTextBlock(ByteWriter& out) { WriteCounted(out, gMapTexts, WriteLabel); }
void ReadMapTextBlock(ByteReader& in) { ReadCounted(in, gMapTexts, kMostElements, ReadLabel); }

void WriteServerMessageBlock(ByteWriter& out) { WriteCounted(out, gServerMessages, WriteServerMessage); }
void ReadServerMessageBlock(ByteReader& in) { ReadCounted(in, gServerMessages, kMostElements, ReadServerMessage); }

void WriteTheaterBoxBlock(ByteWriter& out) { WriteCounted(out, gTheaterBoxes, &thBox_s::WriteSaveRecord); }
void ReadTheaterBoxBlock(ByteReader& in) {
  ReadCounted(in, gTheaterBoxes, kMostTheaterBoxes, &thBox_s::ReadSaveRecord);
}

void WriteFactoryBlock(ByteWriter& out) { WriteCounted(out, gFactories, &factory_s::WriteSaveBytes); }
void ReadFactoryBlock(ByteReader& in) { ReadCounted(in, gFactories, kMostFactories, ReadFactory); }

void WriteGameEventBlock(ByteWriter& out) { WriteCounted(out, gGameEvents, SerializeGameEvent); }
// Has to agree with SerializeGameEvent byte for byte. Two events of 100 and 60 bytes give 4 + (4 +
// 100) + (4 + 60) = 172; no events give 4.
int GameEventBlockSize() {
  int size = sizeof(std::int32_t);
  for (const gameEvent_s& event : gGameEvents)
    size += static_cast<int>(sizeof(std::int32_t)) + GameEventByteSize(event);
  return size;
}
void ReadGameEventBlock(ByteReader& in) { ReadCounted(in, gGameEvents, kMostElements, ReadGameEvents); }

void WriteCityOwnerBlock(ByteWriter& out) { WriteCounted(out, gCityOwners, &cityOwner_s::WriteSaveBytes); }
void ReadCityOwnerBlock(ByteReader& in) { ReadCounted(in, gCityOwners, kMostElements, &cityOwner_s::ReadSaveBytes); }

void WriteAirDivBlock(ByteWriter& out) { WriteCounted(out, gAirDivs.divs, &airDiv_c::Serialize); }
void ReadAirDivBlock(ByteReader& in) { ReadCounted(in, gAirDivs.divs, kMostAirDivs, ReadAirDiv); }

void WriteTagBlock(ByteWriter& out) { WriteCounted(out, gEventTags, &eventTag_s::WriteSaveForm); }
void ReadTagBlock(ByteReader& in) { ReadCounted(in, gEventTags, kMostElements, &eventTag_s::ReadSaveForm); }

void WriteVictoryBlock(ByteWriter& out) {
  ByteWriter form;
  WriteVictoryConditions(form);
  WriteWithLength(out, form);
}

void ReadVictoryBlock(ByteReader& in) {
  const auto length = in.Read<std::int32_t>();
  // An empty element is accepted: the victory conditions stay as they are, and the block does not
  // count as damaged for it.
  if (length < 1) return;
  ByteReader form(in.Take(length));
  // The conditions can be refused by their own reader or run past their length; either one fails
  // the block.
  if (in.Ok() && !(ReadVictoryConditions(form) && form.Ok())) in.Fail();
}

}  // namespace qv

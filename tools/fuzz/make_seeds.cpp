// quorvane-fuzz-seeds OUT: run inside a game folder, writes first inputs for each target into OUT/TARGET, taken from
// the folder's scenarios, theme files and events. A scenario's container gives one input for each of its blocks of
// moderate size and one that holds all the small ones, also as a whole file after deciphering; the whole container
// would be too large to mutate quickly.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/files/game_folder.h"
#include "engine/text/unicode.h"
#include "game/data/clear.h"
#include "game/events/event_csv.h"
#include "game/frontend.h"
#include "game/save/cipher.h"
#include "game/save/container.h"
#include "game/save/container_format.h"
#include "game/save/gzip.h"
#include "platform/files/files.h"

namespace qv::fuzz {
namespace {

// 1,048,576 bytes; a block with more data than this gets no seed.
constexpr std::size_t kLargestSeedBlock = 1 << 20;
// 65,536 bytes; blocks up to this size also go together into the combined seeds.
constexpr std::size_t kSmallBlock = 64 << 10;

struct Block {
  SaveBlockHeader header;
  std::vector<std::uint8_t> data;
};

// Holds only the blocks that are present, so an index into blocks can differ from the position in
// the header's tables.
struct Container {
  SaveFileHeader header;
  std::vector<Block> blocks;
};

// The stream is read strictly from front to back: the file header, then each block's header and
// data. A file that can't be deciphered or a read that fails gives no container at all.
std::optional<Container> InflateScenario(const std::string& path) {
  const std::optional<std::vector<std::uint8_t>> compressed = DecryptGameFile(path);
  if (!compressed) return std::nullopt;
  GzipSource source(*compressed);
  Container container;
  if (!source.Read(BytesOf(container.header))) return std::nullopt;
  for (int position = 0; position < container.header.blockCount; ++position) {
    // An absent position has no bytes in the stream, so reading one would take those of the next
    // block.
    if (container.header.absent[position] != 0) continue;
    Block& block = container.blocks.emplace_back();
    // The sizes in the file header count the block's own header too, which is read apart from the
    // data.
    block.data.resize(container.header.sizes[position] - sizeof block.header);
    if (!source.Read(BytesOf(block.header)) || !source.Read(block.data)) return std::nullopt;
  }
  return container;
}

// A container of some of the blocks, behind the byte that picks the set-up.
std::vector<std::uint8_t> Pack(const Container& from, const std::vector<const Block*>& blocks, bool startsScenario) {
  SaveFileHeader header = from.header;
  header.blockCount = static_cast<int>(blocks.size());
  // The chosen blocks are packed without gaps from position 0, so the old marks and sizes no
  // longer fit their positions.
  std::memset(header.absent, 0, sizeof header.absent);
  std::memset(header.sizes, 0, sizeof header.sizes);
  header.total = 4;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    header.sizes[i] = static_cast<int>(blocks[i]->data.size() + sizeof(SaveBlockHeader));
    // The total starts at 4 and takes in block headers as well: sizes of 100 and 60 give 164.
    header.total += header.sizes[i];
  }
  // The save target takes this byte off again and reads its lowest bit as startsScenario.
  std::vector<std::uint8_t> bytes{startsScenario ? std::uint8_t{1} : std::uint8_t{0}};
  const auto append = [&](std::span<const std::uint8_t> part) { bytes.insert(bytes.end(), part.begin(), part.end()); };
  append(BytesOf(header));
  for (const Block* block : blocks) {
    SaveBlockHeader frame = block->header;
    append(BytesOf(frame));
    append(block->data);
  }
  return bytes;
}

void Write(const std::string& path, std::span<const std::uint8_t> bytes) {
  if (!platform::WriteFile(path, bytes)) {
    std::fprintf(stderr, "Can't write %s\n", path.c_str());
    std::exit(EXIT_FAILURE);
  }
}

// Puts the selector byte in front of the text.
void Write(const std::string& path, std::uint8_t selector, std::string_view text) {
  std::vector<std::uint8_t> bytes{selector};
  bytes.insert(bytes.end(), text.begin(), text.end());
  Write(path, bytes);
}

void WriteSaveSeeds(const std::string& out, const std::string& name, const Container& container) {
  std::vector<const Block*> small;
  for (const Block& block : container.blocks) {
    if (block.data.size() > kLargestSeedBlock) continue;
    // A block of 10,000 bytes gets a seed of its own and a place in the combined ones; one of
    // 100,000 bytes gets only its own.
    if (block.data.size() <= kSmallBlock) small.push_back(&block);
    const std::string stem = out + "/" + name + "-block" + std::to_string(block.header.number);
    Write(stem, Pack(container, {&block}, false));
  }
  Write(out + "/" + name + "-small-blocks-saved", Pack(container, small, false));
  Write(out + "/" + name + "-small-blocks-start", Pack(container, small, true));

  // The save target's byte that says the rest is a whole file, then the gzip stream of the file.
  constexpr std::uint8_t kWholeFile = 2;
  const std::vector<std::uint8_t> packed = Pack(container, small, false);
  GzipWriter gzip;
  // Leaves out the set-up byte, which is no part of the file and would spoil the gzip stream's
  // contents.
  gzip.Write(std::span(packed).subspan(1));
  std::optional<std::vector<std::uint8_t>> stream = std::move(gzip).Finish();
  if (!stream) return;
  // The value 2 sets the bit for a whole file and leaves the lowest bit clear, so this seed loads
  // as a saved game.
  stream->insert(stream->begin(), kWholeFile);
  Write(out + "/" + name + "-small-blocks-file", *stream);
}

// Answers yes to any message, so the export can run with nobody at the screen.
class AgreeingFrontend final : public Frontend {
 public:
  bool ShowMessage(std::u16string_view) override { return true; }
};

// The scenario's events as an author would export them; the game folder's own copy is put back.
void WriteEventSeed(const std::string& out, const std::string& scenario, const std::string& name) {
  ClearGameData();
  if (!ReadGameFileSections(scenario)) return;
  const std::string file = MakePath(Folder::Data, u"GameEvents.csv");
  // Has to be read before the export, which writes to the same file. An empty optional means that
  // there was none, and the export is then removed instead of replaced.
  const std::optional<std::string> before = platform::ReadTextFile(file);
  AgreeingFrontend frontend;
  Frontend* const previous = gFrontend;
  gFrontend = &frontend;
  WriteGameEventsCsv();
  gFrontend = previous;
  // A scenario that leaves no text in the file gets no seed.
  if (const std::optional<std::string> csv = platform::ReadTextFile(file); csv && !csv->empty()) {
    Write(out + "/" + name + "-events", 0, *csv);
  }
  if (before) {
    platform::WriteTextFile(file, *before);
  } else {
    platform::RemoveFile(file);
  }
}

void WriteTextSeeds(const std::string& out) {
  // A selector below 0 means that the target takes the bare text, with no byte in front. A file
  // that can't be read is passed over.
  const auto copy = [&](std::u16string_view file, const std::string& target, int selector) {
    const std::optional<std::string> text = platform::ReadTextFile(MakePath(Folder::Data, file));
    if (!text) return;
    // Keeps the name after the last slash: art//Tiles//tileDrawOrder.txt gives tileDrawOrder.txt.
    // Without a slash, npos + 1 wraps to 0 and the whole name stays.
    const std::string seed = out + "/" + target + "/" + ToUtf8(file).substr(ToUtf8(file).find_last_of('/') + 1);
    if (selector < 0) {
      Write(seed, std::span(reinterpret_cast<const std::uint8_t*>(text->data()), text->size()));
    } else {
      Write(seed, static_cast<std::uint8_t>(selector), *text);
    }
  };
  copy(u"GuiColors.json", "theme", 0);
  copy(u"GuiFonts.json", "theme", 1);
  copy(u"qfgamedata.txt", "theme", 2);
  copy(u"config.json", "theme", 3);
  copy(u"qfgamedata.txt", "statement", -1);
  copy(u"credits.txt", "statement", -1);
  copy(u"art//Tiles//tileDrawOrder.txt", "csv", 2);
}

}  // namespace

int MakeSeeds(const std::string& out) {
  if (!FindGameFolder()) {
    std::fprintf(stderr, "Run this inside a game folder.\n");
    return EXIT_FAILURE;
  }
  for (const char* target : {"save", "theme", "statement", "csv"}) platform::MakeFolders(out + "/" + target);
  for (const platform::FolderEntry& entry : platform::ListFolder(MakePath(Folder::Scenario), "*.scn")) {
    const std::string path = MakePath(Folder::Scenario, FromUtf8(entry.name));
    // Cut at the first dot and then stripped of spaces, so "Drive on Smolensk.scn" gives
    // "DriveonSmolensk".
    std::string name = entry.name.substr(0, entry.name.find('.'));
    std::erase(name, ' ');
    const std::optional<Container> container = InflateScenario(path);
    // One unreadable scenario ends the run with a failure, and seeds written before it stay in
    // place.
    if (!container) {
      std::fprintf(stderr, "Can't read %s\n", path.c_str());
      return EXIT_FAILURE;
    }
    WriteSaveSeeds(out + "/save", name, *container);
    WriteEventSeed(out + "/csv", path, name);
  }
  WriteTextSeeds(out);
  return EXIT_SUCCESS;
}

}  // namespace qv::fuzz

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: quorvane-fuzz-seeds OUTPUT-FOLDER\n");
    return EXIT_FAILURE;
  }
  return qv::fuzz::MakeSeeds(argv[1]);
}

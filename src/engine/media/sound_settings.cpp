// The statements of "qfgamedata.txt":
//   Music(group, sub-group, variant, file, level, rank, repeat limit)
//   SoundFx(group, sub-group, variant, file, level, file, level, ...)
//   SfxGroupVolume(group, volume, name) and Video(number, value, file), which have no effect
#include <cstdio>

#include "engine/media/sound_cues.h"
#include "engine/text/statement_reader.h"
#include "engine/text/unicode.h"

namespace qv {
namespace {

constexpr int kFirstFileParam = 4;

SoundCue ReadCue(EngText_c& reader, int fileParam) {
  return {.id = {reader.GetIntParam(1), reader.GetIntParam(2), reader.GetIntParam(3)},
          .file = reader.GetParam(fileParam),
          .level = reader.GetIntParam(fileParam + 1)};
}

void ReadMusic(EngText_c& reader) {
  SoundCue cue = ReadCue(reader, kFirstFileParam);
  cue.rank = reader.GetIntParam(kFirstFileParam + 2);
  cue.repeatLimit = reader.GetIntParam(kFirstFileParam + 3);
  if (!reader.failed()) SoundCues().Add(std::move(cue));
}

void ReadSoundFx(EngText_c& reader) {
  for (int fileParam = kFirstFileParam; fileParam + 1 < reader.ParamCount(); fileParam += 2) {
    SoundCue cue = ReadCue(reader, fileParam);
    if (!reader.failed()) SoundCues().Add(std::move(cue));
  }
}

void ReadStatement(EngText_c& reader) {
  const std::u16string_view keyword = reader.Keyword();
  if (keyword == u"Music") {
    ReadMusic(reader);
  } else if (keyword == u"SoundFx") {
    ReadSoundFx(reader);
  } else if (keyword != u"SfxGroupVolume" && keyword != u"Video") {
    reader.ReportError(keyword);
  }
}

void PrintError(EngText_c& reader) { std::fprintf(stderr, "%s\n", ToUtf8(reader.DescribeError()).c_str()); }

}  // namespace

void LoadSoundSettings() {
  SoundCues() = {};
  EngText_c reader;
  reader.SetCallback(ReadStatement);
  reader.SetErrorCallback(PrintError);
  reader.ReadLanguageText(u"qfgamedata.txt");
}

}  // namespace qv

// A statement file, read as the credits and the sound settings are: each statement's parameters are taken as texts,
// numbers and colours. The language texts that it defines are then used as formats.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/text/format.h"
#include "engine/text/language_text.h"
#include "engine/text/statement_reader.h"
#include "fuzz/fuzz_folder.h"

namespace qv::fuzz {
namespace {

constexpr int kTextsLookedUp = 64;

void TakeParams(EngText_c& reader) {
  for (int n = 1; n <= reader.ParamCount(); ++n) {
    reader.GetParam(n);
    reader.GetIntParam(n);
    reader.GetHexParam(n);
  }
  if (reader.Keyword() == u"Error") reader.ReportError(reader.GetParam(1, true), 1);
}

void UseLanguageTexts() {
  for (int number = 0; number < kTextsLookedUp; ++number) {
    const std::u16string key = Format(u"@%d@", number) + u"Turn %d of %s: %5.1f";
    const std::u16string_view format = LookupLanguageText(key);
    Format(format, 12, u"Smolensk", 3.5);
  }
}

}  // namespace
}  // namespace qv::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace qv;
  fuzz::UseFuzzGameFolder();
  fuzz::WriteDataFile(u"statements.txt", fuzz::AsText(data, size));
  ClearLanguageTexts();
  EngText_c reader;
  reader.SetCallback(fuzz::TakeParams);
  reader.SetErrorCallback([](EngText_c& failed) { failed.DescribeError(); });
  reader.ReadLanguageText(u"statements.txt");
  fuzz::UseLanguageTexts();
  return 0;
}

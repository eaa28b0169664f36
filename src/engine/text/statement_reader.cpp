#include "engine/text/statement_reader.h"

#include <algorithm>

#include "engine/files/game_folder.h"
#include "engine/scoped_value.h"
#include "engine/text/format.h"
#include "engine/text/language_text.h"
#include "engine/text/parse.h"
#include "platform/files/files.h"

namespace qv {
namespace {

constexpr std::size_t kParamLimit = 3072;
constexpr std::size_t kDeepestInclude = 16;

int ParseHex(std::u16string_view text) { return static_cast<int>(ParseHexAfterPrefix(text)); }

// A number followed by any terms such as "+5" and "-1".
int ParseLabelValue(std::u16string_view text) {
  auto value = static_cast<std::uint32_t>(text.starts_with(u"0x") ? ParseHex(text) : ParseInteger(text));
  for (std::size_t at = 1; at < text.size(); ++at) {
    if (text[at] != u'+' && text[at] != u'-') continue;
    const auto term = static_cast<std::uint32_t>(ParseInteger(text.substr(at + 1)));
    value += text[at] == u'+' ? term : -term;
  }
  return static_cast<int>(value);
}

}  // namespace

int EngText_c::ReadLanguageText(std::u16string_view file, bool raw) {
  return ReadFile({std::u16string(file), raw ? platform::ResolvePath(ToUtf8(file)) : MakePath(Folder::Data, file)});
}

int EngText_c::ReadFile(OpenFile file) {
  const std::u16string text = DecodeStatementFile(platform::ReadTextFile(file.path).value_or(""));
  const ScopedValue includingFiles(openFiles_);
  openFiles_.push_back(std::move(file));

  int count = 0;
  StatementScanner scanner(text);
  while (std::optional<Statement> statement = scanner.Next(quote_)) {
    statement_ = std::move(*statement);
    failed_ = false;
    Execute();
    ++count;
  }
  return count;
}

void EngText_c::Execute() {
  const auto is = [this](std::u16string_view keyword, int params) {
    return Keyword() == keyword && ParamCount() == params;
  };
  if (is(u"LanguageText", 3)) {
    DefineLanguageText();
  } else if (is(u"Label", 3)) {
    DefineLabel();
  } else if (is(u"Include", 2)) {
    Include();
  } else if (is(u"StrCharacter", 2)) {
    ChangeQuote();
  } else if (onStatement_) {
    onStatement_(*this);
  } else {
    ReportError(Keyword());
  }
}

void EngText_c::DefineLanguageText() {
  const int number = GetIntParam(1);
  std::u16string text = GetParam(2);
  if (!failed_ && !SetLanguageText(number, std::move(text))) ReportError(statement_.params[1], 1);
}

void EngText_c::DefineLabel() {
  const std::u16string name = GetParam(1);
  const std::u16string text = GetParam(2);
  if (!failed_) labels_.try_emplace(name, Label{text, ParseLabelValue(text)});
}

void EngText_c::Include() {
  const std::u16string name = GetParam(1);
  if (failed_) return;
  const std::string path = MakePath(Folder::Data, name);
  const bool isOpen = std::ranges::find(openFiles_, path, &OpenFile::path) != openFiles_.end();
  if (path.empty() || isOpen || openFiles_.size() >= kDeepestInclude) {
    ReportError(name, 1);
  } else {
    ReadFile({name, path});
  }
}

void EngText_c::ChangeQuote() {
  const std::u16string quote = GetParam(1);
  if (!quote.empty()) quote_ = quote.front();
}

// The label that a parameter names, or the parameter itself with its parsed value.
EngText_c::Label EngText_c::Evaluate(int n, int (*parse)(std::u16string_view)) {
  const std::u16string param = GetParam(n, true);
  if (param.size() < 2 || param.front() != u'$') return {param, parse(param)};
  if (const auto label = labels_.find(param.substr(1)); label != labels_.end()) return label->second;
  ReportError(param, n);
  return {};
}

std::u16string EngText_c::GetParam(int n, bool raw) {
  if (!raw) return Evaluate(n, ParseInteger).text;
  const bool exists = n >= 0 && n < ParamCount();
  if (exists && statement_.params[n].size() < kParamLimit) return statement_.params[n];
  ReportError(exists ? statement_.params[n] : Keyword(), n);
  return {};
}

int EngText_c::GetIntParam(int n) { return Evaluate(n, ParseInteger).value; }

std::uint32_t EngText_c::GetHexParam(int n) { return static_cast<std::uint32_t>(Evaluate(n, ParseHex).value); }

void EngText_c::ReportError(std::u16string_view text, int param) {
  if (reporting_) return;
  const ScopedValue reporting(reporting_, true);
  failed_ = true;
  errorText_ = text.size() < kFormatLimit ? std::u16string(text) : Format(u"String Too Long %32s", text.substr(0, 32));
  errorParam_ = param;
  if (onError_) onError_(*this);
}

std::u16string EngText_c::DescribeError() const {
  std::u16string message = Format(u"EngText Error: File:%s,", openFiles_.empty() ? u"" : openFiles_.back().name);
  AppendFormatted(message, u" ", u"Line: %d", statement_.line);
  AppendFormatted(message, u" ", u"Error:%s,", errorText_);
  for (int n = 0; n < ParamCount(); ++n) {
    AppendFormatted(message, u" ", u"Param %d: %s,", n, statement_.params[n].substr(0, 50));
  }
  return message;
}

}  // namespace qv

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/statement_syntax.h"

namespace qv {

// Reads statement files. It handles LanguageText(number, text), Label(name, value), Include(file) and
// StrCharacter(quote) itself and hands every other statement to its callback. A parameter "$name" stands for a label.
// A statement in error is reported and skipped, and reading goes on.
class EngText_c {
 public:
  using Callback = std::function<void(EngText_c&)>;

  void SetCallback(Callback callback) { onStatement_ = std::move(callback); }
  void SetErrorCallback(Callback callback) { onError_ = std::move(callback); }

  // Reads a file of the data folder, or with `raw` any path. Returns the number of statements, not counting those of
  // included files.
  int ReadLanguageText(std::u16string_view file, bool raw = false);

  // The current statement. Parameter 0 is the keyword, and it is counted.
  std::u16string_view Keyword() const { return statement_.params.front(); }
  int ParamCount() const { return static_cast<int>(statement_.params.size()); }
  // These report a missing or overlong parameter or an unknown label, and give an empty text or 0 for it.
  std::u16string GetParam(int n, bool raw = false);
  int GetIntParam(int n);
  std::uint32_t GetHexParam(int n);

  void ReportError(std::u16string_view text, int param = 0);
  // Whether an error was reported for the current statement.
  bool failed() const { return failed_; }
  // The parameter that the last error is about.
  int errorParam() const { return errorParam_; }
  // The last error with its file, line and parameters, in one line.
  std::u16string DescribeError() const;

 private:
  struct Label {
    std::u16string text;
    int value = 0;
  };
  struct OpenFile {
    std::u16string name;
    std::string path;
  };

  int ReadFile(OpenFile file);
  void Execute();
  void DefineLanguageText();
  void DefineLabel();
  void Include();
  void ChangeQuote();
  Label Evaluate(int n, int (*parse)(std::u16string_view));

  Callback onStatement_;
  Callback onError_;
  std::map<std::u16string, Label> labels_;
  std::vector<OpenFile> openFiles_;  // the outermost first
  Statement statement_;
  std::u16string errorText_;
  int errorParam_ = 0;
  char16_t quote_ = u'"';
  bool failed_ = false;
  bool reporting_ = false;
};

}  // namespace qv

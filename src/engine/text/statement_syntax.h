#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The syntax of statement files:  Keyword(parameter, "quoted, parameter")  // comment
namespace qv {

// UTF-8 after a byte-order mark or a leading "utf-8", otherwise one byte a character.
std::u16string DecodeStatementFile(std::string_view bytes);

struct Statement {
  int line = 0;                        // where it ends, from 1
  std::vector<std::u16string> params;  // the keyword first
};

class StatementScanner {
 public:
  explicit StatementScanner(std::u16string_view text) : text_(text) {}

  // The next valid statement, skipping comments and invalid lines; none at the end of the text.
  std::optional<Statement> Next(char16_t quote);

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  char16_t Take();
  void SkipLine();
  std::optional<std::u16string> TakeKeyword();
  bool TakeParams(char16_t quote, std::vector<std::u16string>& params);

  std::u16string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

}  // namespace qv

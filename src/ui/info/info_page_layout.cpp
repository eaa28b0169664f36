#include "ui/info/info_page_layout.h"

#include "engine/theme/gui_fonts.h"

namespace qv {
namespace {

constexpr int kIndent = 15;  // of the first row and of each row after a "cr" tag

class TextSetter {
 public:
  TextSetter(int firstRow, const MeasureText& width) : row_(firstRow), width_(width) { layout_.links.emplace_back(); }

  InfoTextLayout Set(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char16_t c = text[i];
      if (c == u'<') {
        inTag_ = true;
        x_ += Emit({});
      } else if (inTag_) {
        TakeTagCharacter(c);
      } else {
        TakeWordCharacter(c, text.substr(i + 1));
      }
    }
    if (!word_.empty()) Place(word_, 0, false);
    return std::move(layout_);
  }

 private:
  int Font() const {
    if (bold_) return italic_ ? FONT_EVENTS_BOLD_ITALIC : FONT_EVENTS_BOLD;
    return italic_ ? FONT_EVENTS_ITALIC : FONT_EVENTS;
  }
  int WordWidth() const { return width_(word_, Font()); }

  void Place(const std::u16string& text, int link, bool clickable) {
    layout_.pieces.push_back({text, x_, row_, Font(), link, clickable});
  }

  void NewRow(int x) {
    ++row_;
    x_ = x;
  }

  // Places the word where it stands, as a link when one is open, and answers its width. `rest` follows the word.
  int Emit(std::u16string_view rest) {
    if (word_.empty()) return 0;
    const int width = WordWidth();
    int link = 0;
    if (inLink_) {
      link = static_cast<int>(layout_.links.size()) - 1;
    } else if (linkPending_) {
      std::u16string target = word_;
      // A label too wide for a row is cut where it stands; its target is the whole label still.
      if (width >= kInfoTextWidth) {
        target += rest.substr(0, rest.find(u'<'));
        linkPending_ = false;
      }
      layout_.links.push_back(std::move(target));
      link = static_cast<int>(layout_.links.size()) - 1;
    }
    Place(word_, link, clickable_);
    word_.clear();
    return width;
  }

  void TakeWordCharacter(char16_t c, std::u16string_view rest) {
    word_ += c;
    const int width = WordWidth();
    if (!linkPending_ && c == u' ') {
      if (x_ + width >= kInfoTextWidth) NewRow(0);
      x_ += Emit(rest);
    } else if (x_ + width >= kInfoTextWidth) {
      if (width < kInfoTextWidth) {
        NewRow(0);
      } else {
        Emit(rest);
        NewRow(0);
      }
    }
  }

  void TakeTagCharacter(char16_t c) {
    if (c == u'>') return EndTag();
    tag_ += c;
    if (!collectingTarget_ && tag_ == u"url=") {
      collectingTarget_ = true;
      layout_.links.emplace_back();
      tag_.clear();
    }
  }

  void EndTag() {
    inTag_ = false;
    if (collectingTarget_) {
      layout_.links.back() = tag_;
      collectingTarget_ = false;
      linkPending_ = inLink_ = clickable_ = true;
    } else if (tag_ == u"url") {
      linkPending_ = clickable_ = true;
    } else if (tag_ == u"/url") {
      linkPending_ = inLink_ = clickable_ = false;
    } else if (tag_ == u"b" || tag_ == u"/b") {
      bold_ = tag_ == u"b";
    } else if (tag_ == u"i" || tag_ == u"/i") {
      italic_ = tag_ == u"i";
    } else if (tag_ == u"cr") {
      NewRow(kIndent);
    }
    tag_.clear();
  }

  int row_;
  int x_ = kIndent;
  const MeasureText& width_;
  InfoTextLayout layout_;
  std::u16string word_;
  std::u16string tag_;
  bool inTag_ = false;
  bool linkPending_ = false;  // the words are a link's label
  bool inLink_ = false;       // and its target is stored already
  bool collectingTarget_ = false;
  bool clickable_ = false;
  bool bold_ = false;
  bool italic_ = false;
};

}  // namespace

InfoTextLayout LayOutInfoText(std::u16string_view text, int firstRow, const MeasureText& width) {
  return TextSetter(firstRow, width).Set(text);
}

}  // namespace qv

/*
 * Turns event text with simple tags into positioned pieces of one style each, adds those pieces to
 * a scrolling panel, and loads the picture that goes with an event. The layout takes one character
 * at a time and knows fonts only through a measuring function, so it can run without a panel.
 * AddEventText supplies that function from the event fonts, lets the layout finish, and then
 * places the pieces.
 */
#include "ui/info/events/event_text.h"

#include <utility>

#include "engine/files/game_folder.h"
#include "engine/gfx/fonts.h"
#include "engine/gfx/images.h"
#include "engine/gui/builders.h"
#include "engine/text/unicode.h"
#include "engine/theme/gui_fonts.h"
#include "platform/files/files.h"

namespace qv {
namespace {

constexpr int kParagraphIndent = 15;
constexpr int kEventPictureImage = 2990000;

// Gathers the characters into words and places the words on lines as it goes.
class EventTextLayout {
 public:
  EventTextLayout(int lineWidth, const TextMeasure& measure) : lineWidth_(lineWidth), measure_(measure) {}

  void Take(char16_t c) {
    if (inTag_) return c == u'>' ? EndTag() : tag_.push_back(c);
    if (c == u'<') return BeginTag();
    word_.push_back(c);
    if (c == u' ') return PlaceWordAfterSpace();
    // At 10 pixels a letter and a width of 100, a word begun at x 60 moves down at its fourth
    // letter. If it grows to ten letters there, it fills the line by itself and is drawn and cut.
    if (x_ + WordWidth() < lineWidth_) return;
    if (WordWidth() >= lineWidth_) Draw();
    NewLine(0);
  }

  std::vector<EventTextPiece> Finish() {
    // BeginTag has already drawn the pending word, so a tag left open at the end loses only its
    // own characters.
    if (!inTag_) Draw();
    return std::move(pieces_);
  }

 private:
  int WordWidth() const { return measure_(word_, bold_, italic_); }

  // Draws the word where the line has reached, and moves on past it.
  void Draw() {
    if (word_.empty()) return;
    // Measured before the word is moved into the piece, as it is gone afterwards.
    const int width = WordWidth();
    pieces_.push_back({std::move(word_), x_, line_, bold_, italic_});
    word_.clear();
    x_ += width;
  }

  void NewLine(int indent) {
    ++line_;
    x_ = indent;
  }

  void PlaceWordAfterSpace() {
    if (x_ + WordWidth() >= lineWidth_) NewLine(0);
    Draw();
  }

  void BeginTag() {
    // The letters before the tag must keep the old style, so a tag inside a word splits it into
    // two pieces.
    Draw();
    inTag_ = true;
    tag_.clear();
  }

  void EndTag() {
    inTag_ = false;
    if (tag_ == u"b") bold_ = true;
    if (tag_ == u"/b") bold_ = false;
    if (tag_ == u"i") italic_ = true;
    if (tag_ == u"/i") italic_ = false;
    if (tag_ == u"cr") NewLine(kParagraphIndent);
  }

  int lineWidth_;
  // Only a reference, so the function has to outlive the layout.
  const TextMeasure& measure_;
  std::vector<EventTextPiece> pieces_;
  std::u16string word_;
  std::u16string tag_;
  bool inTag_ = false;
  bool bold_ = false;
  bool italic_ = false;
  int x_ = 0;
  int line_ = 0;
};

int EventFont(bool bold, bool italic) {
  if (bold && italic) return FONT_EVENTS_BOLD_ITALIC;
  if (bold) return FONT_EVENTS_BOLD;
  return italic ? FONT_EVENTS_ITALIC : FONT_EVENTS;
}

}  // namespace

std::vector<EventTextPiece> LayOutEventText(std::u16string_view text, int lineWidth, const TextMeasure& measure) {
  EventTextLayout layout(lineWidth, measure);
  for (char16_t c : text) layout.Take(c);
  return layout.Finish();
}

void AddEventText(int x, int y, std::u16string_view text, const EventTextStyle& style) {
  const TextMeasure measure = [](std::u16string_view word, bool bold, bool italic) {
    return TextWidth(word, SelectFont(EventFont(bold, italic), false));
  };
  for (const EventTextPiece& piece : LayOutEventText(text, style.lineWidth, measure)) {
    // Measuring has left some other font selected, so each piece selects its own again.
    SelectFont(EventFont(piece.bold, piece.italic));
    AddScrollText(x + piece.x, y + piece.line * style.lineStep, piece.text).Color(style.color);
  }
}

int LoadEventPicture(const std::u16string& file) {
  static std::u16string loaded;
  if (file.empty()) return 0;
  if (file != loaded) {
    // All event pictures share one image id, so the slot is freed when the name changes.
    FreeImageSlot(ProbeImageSlotById(kEventPictureImage));
    loaded = file;
  }
  // The name comes from the scenario, so it may not lead out of the pictures' folder.
  const std::string path = platform::ResolveInside(MakePath(Folder::Art, u"events"), ToUtf8(file));
  if (path.empty()) return 0;
  return LoadTextureFile(path, kMagentaKey, kEventPictureImage, true);
}

}  // namespace qv

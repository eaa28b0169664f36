/*
 * Fills the credits page from a text file and paints its frame. The build callback sets up the
 * menu page and its title, then has the reader pass statements to HandleCreditsTag, which adds
 * scrolling texts or changes how later ones look. The font is the globally selected one and the
 * colour is a local of the build, so the order of statements in the file decides the look of each
 * text. The draw callback paints only the page and its picture.
 */
#include "ui/screens/shell/credits_screen.h"

#include "engine/gfx/fonts.h"
#include "engine/gui/builders.h"
#include "engine/text/statement_reader.h"
#include "engine/theme/gui_fonts.h"
#include "game/data/sides.h"
#include "ui/screens/navigation.h"
#include "ui/screens/shell/menu_page.h"

namespace qv {
namespace {

constexpr int kCreditsImage = 79000;
// The right edge is 1280 - 20 = 1260, and the texts scroll between y 170 and y 740.
constexpr Rect kTextArea{0, 170, kMenuScreenWidth - 20, 740};
constexpr Point kFileOrigin{20, 50};  // the page's corner in the file's coordinates

// `color` is that of the texts that follow.
void HandleCreditsTag(EngText_c& reader, Color& color) {
  const std::u16string_view tag = reader.Keyword();
  if (tag == u"CreditText") {
    const int x = reader.GetIntParam(1);
    const int y = reader.GetIntParam(2);
    // Moves the text from the file's coordinates to the page's: 120, 250 in the file lands at 100,
    // 200.
    AddScrollText(x - kFileOrigin.x, y - kFileOrigin.y, reader.GetParam(3)).Color(color);
  } else if (tag == u"Font") {
    // Stays selected for the texts that follow, until another Font statement.
    SelectFont(reader.GetIntParam(1));
  } else if (tag == u"FontColor") {
    color = reader.GetHexParam(1);
  }
}

}  // namespace

void BuildCreditsWindow(int window) {
  BeginMenuPage(window, kSideAxis, u"@1132@Exit credit screen.");
  SelectFont(FONT_LARGE);
  AddText(378, 20, u"Credits");
  SelectFont(FONT_SMALL);
  // Texts that come before the first FontColor statement are white.
  Color color = kWhite;
  EngText_c reader;
  // Captured by reference, because a FontColor statement must still hold when the callback runs
  // for later statements.
  reader.SetCallback([&color](EngText_c& statement) { HandleCreditsTag(statement, color); });
  reader.ReadLanguageText(u"credits.txt");
  SetScrollArea(kScrollVertical, kTextArea.left, kTextArea.top, kTextArea.right, kTextArea.bottom);
}

void DrawCreditsWindow(int window) { DrawMenuPage(window, u"gui/CreditsMenu.bmp", kCreditsImage); }

}  // namespace qv

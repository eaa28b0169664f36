#pragma once

#include <optional>
#include <string_view>

#include "engine/gfx/geometry.h"
#include "engine/text/format.h"

// Text in the current font. A null clip is the whole screen, colour 0 is the font's own, and angles are radians,
// clockwise. Each call returns the x at which its text ends.
namespace qv {

// Unless 0, the box behind every text drawn is first filled with this colour.
inline Color gTextBackgroundColor = 0;

struct LastText {
  Point position;
  int endX = 0;
};
inline LastText gLastText;

// Draws the text as it is, with its top-left corner at (x, y).
int DrawGuiText(int x, int y, std::u16string_view text, const Rect* clip = nullptr, Color color = 0,
                std::optional<float> angle = std::nullopt);

// Where a text must start to be centred on a point.
Point CenteredTextOrigin(Point center, std::u16string_view text);
// Centres the text in the box. A negative left (top) instead puts it at x = -left (y = -top).
int DrawGuiTextInBox(const Rect& box, std::u16string_view text, const Rect* clip);

inline int DrawTextRotatedRaw(int x, int y, const Rect* clip, Color color, float angle, std::u16string_view text) {
  return DrawGuiText(x, y, text, clip, color, angle);
}

// The rest format their text first.

template <class... Args>
int DrawTextF(int x, int y, std::u16string_view format, const Args&... args) {
  return DrawGuiText(x, y, Format(format, args...));
}

template <class... Args>
int DrawTextAt(int x, int y, const Rect* clip, std::u16string_view format, const Args&... args) {
  return DrawGuiText(x, y, Format(format, args...), clip);
}

template <class... Args>
int DrawTextClipped(int x, int y, const Rect* clip, Color color, std::u16string_view format, const Args&... args) {
  return DrawGuiText(x, y, Format(format, args...), clip, color);
}

template <class... Args>
int DrawTextCentered(int x, int y, const Rect* clip, std::u16string_view format, const Args&... args) {
  const std::u16string text = Format(format, args...);
  const Point origin = CenteredTextOrigin({x, y}, text);
  return DrawGuiText(origin.x, origin.y, text, clip);
}

template <class... Args>
int DrawTextInBox(const Rect& box, const Rect* clip, std::u16string_view format, const Args&... args) {
  return DrawGuiTextInBox(box, Format(format, args...), clip);
}

template <class... Args>
int DrawTextRotated(int x, int y, const Rect* clip, Color color, float angle, std::u16string_view format,
                    const Args&... args) {
  return DrawGuiText(x, y, Format(format, args...), clip, color, angle);
}

template <class... Args>
int DrawTextCenteredRotated(int x, int y, const Rect* clip, Color color, float angle, std::u16string_view format,
                            const Args&... args) {
  const std::u16string text = Format(format, args...);
  const Point origin = CenteredTextOrigin({x, y}, text);
  return DrawGuiText(origin.x, origin.y, text, clip, color, angle);
}

}  // namespace qv

/*
 * Turns a string of path commands, much like those of SVG, into Cairo path segments on a canvas. A
 * reader hands out one command at a time, and the drawing loop then pulls as many numbers as that
 * command takes, so the two must agree on the count. Cairo's current point serves as the pen
 * between commands. Malformed input throws, and segments added before that stay in the path.
 */
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string>

#include "art/paint/canvas.h"

namespace qv::art {
namespace {

class PathReader {
 public:
  explicit PathReader(std::string_view data) : rest_(data) {}

  // The next command, or 0 at the end. Numbers without a letter repeat the last one; after a move they are lines.
  char Command() {
    SkipSeparators();
    if (rest_.empty()) return 0;
    if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
      command_ = rest_.front();
      rest_.remove_prefix(1);
    } else if (command_ == 'M' || command_ == 'm') {
      command_ = command_ == 'M' ? 'L' : 'l';
    } else if (command_ == 'Z' || command_ == 'z') {
      // A close takes no numbers. As the reader starts out with 'Z', data that begins with a
      // number fails here too.
      Fail();
    }
    return command_;
  }

  double Number() {
    SkipSeparators();
    double value = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{}) Fail();
    rest_.remove_prefix(end - rest_.data());
    return value;
  }

  // The braces guarantee that x is read before y.
  Point Pair() { return {Number(), Number()}; }

  [[noreturn]] void Fail() const { throw std::runtime_error("bad path data before \"" + std::string(rest_) + '"'); }

 private:
  void SkipSeparators() {
    while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == ',')) rest_.remove_prefix(1);
  }

  std::string_view rest_;
  char command_ = 'Z';
};

void CurveTo(cairo_t* cairo, Point first, Point second, Point end) {
  cairo_curve_to(cairo, first.x, first.y, second.x, second.y, end.x, end.y);
}

}  // namespace

Canvas& Canvas::Path(std::string_view data) {
  PathReader reader(data);
  cairo_t* const cairo = Cairo();
  cairo_new_sub_path(cairo);
  while (const char command = reader.Command()) {
    // Cairo reports (0, 0) when there is no current point, so a leading 'm' acts like 'M'. The pen
    // is read before case 'M' drops the current point, or a later 'm' would lose its origin.
    Point pen;
    cairo_get_current_point(cairo, &pen.x, &pen.y);
    const Point origin = std::islower(command) ? pen : Point{};
    const auto next = [&] { return origin + reader.Pair(); };
    switch (std::toupper(command)) {
      // With no current point, cairo_line_to acts as a move.
      case 'M': cairo_new_sub_path(cairo); [[fallthrough]];
      case 'L': {
        const Point end = next();
        cairo_line_to(cairo, end.x, end.y);
        break;
      }
      case 'H': cairo_line_to(cairo, origin.x + reader.Number(), pen.y); break;
      case 'V': cairo_line_to(cairo, pen.x, origin.y + reader.Number()); break;
      case 'C': {
        // Each point is read in its own statement, because the order in which function arguments
        // are evaluated is unspecified.
        const Point first = next();
        const Point second = next();
        CurveTo(cairo, first, second, next());
        break;
      }
      case 'Q': {
        const Point control = next();
        const Point end = next();
        // The cubic form of a quadratic curve has its controls two thirds of the way from each end
        // to the single control: pen (0, 0), control (3, 3) and end (6, 0) give (2, 2) and (4, 2).
        CurveTo(cairo, Between(pen, control, 2.0 / 3), Between(end, control, 2.0 / 3), end);
        break;
      }
      case 'O': {
        const Point centre = next();
        Circle(centre, reader.Number());
        break;
      }
      case 'Z': cairo_close_path(cairo); break;
      default: reader.Fail();
    }
  }
  return *this;
}

}  // namespace qv::art

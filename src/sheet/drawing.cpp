/*
 * Appends one primitive per call, so the order of calls is the drawing order. Corners are stored
 * as given, without sorting or clipping to width and height.
 */
#include "sheet/drawing.h"

namespace fundolo {

// A fill has no outline; the pen 0 only fills the field.
void Drawing::fill(int x1, int y1, int x2, int y2, Color brush) {
  items.push_back({PrimitiveKind::Fill, {{x1, y1}, {x2, y2}}, 0, brush, PenStyle::Solid, ""});
}
void Drawing::rect(int x1, int y1, int x2, int y2, Color pen, Color brush) {
  items.push_back({PrimitiveKind::Rect, {{x1, y1}, {x2, y2}}, pen, brush, PenStyle::Solid, ""});
}
void Drawing::polygon(std::vector<Point> pts, Color pen, Color brush) {
  items.push_back({PrimitiveKind::Polygon, std::move(pts), pen, brush, PenStyle::Solid, ""});
}
// The points are not closed into a loop here, and brush 0 is a placeholder, not a fill.
void Drawing::polyline(std::vector<Point> pts, Color pen, PenStyle style) {
  items.push_back({PrimitiveKind::Polyline, std::move(pts), pen, 0, style, ""});
}
void Drawing::ellipse(int x1, int y1, int x2, int y2, Color pen, Color brush) {
  items.push_back({PrimitiveKind::Ellipse, {{x1, y1}, {x2, y2}}, pen, brush, PenStyle::Solid, ""});
}
void Drawing::text(int x, int y, const std::string& t) {
  items.push_back({PrimitiveKind::Text, {{x, y}}, 0, 0, PenStyle::Solid, t});
}

}  // namespace fundolo

#pragma once
// A picture as the steps draw it: a list of primitives in drawing order. The view,
// the report and the tests all read the same list.
#include <string>
#include <vector>

#include "sheet/control.h"

namespace fundolo {

struct Point {
  int x, y;
  bool operator==(const Point&) const = default;
};

enum class PrimitiveKind { Fill, Rect, Polygon, Polyline, Ellipse, Text };
enum class PenStyle { Solid, Dot };

struct Primitive {
  PrimitiveKind kind;
  std::vector<Point> points;  // two corners for fill, rect and ellipse; one for text
  Color pen = 0;
  Color brush = 0;
  PenStyle style = PenStyle::Solid;
  std::string text;
};

class Drawing {
 public:
  int width = 0, height = 0;
  std::vector<Primitive> items;

  void clear() { items.clear(); }
  bool empty() const { return items.empty(); }
  void fill(int x1, int y1, int x2, int y2, Color brush);
  void rect(int x1, int y1, int x2, int y2, Color pen, Color brush);
  void polygon(std::vector<Point> pts, Color pen, Color brush);
  void polyline(std::vector<Point> pts, Color pen, PenStyle style = PenStyle::Solid);
  void ellipse(int x1, int y1, int x2, int y2, Color pen, Color brush);
  void text(int x, int y, const std::string& t);
};

}  // namespace fundolo

/*
 * Turns controls and figure drawings into JSON values and tests whether a control sits on a sheet.
 * StateJson starts from the keys shared by all kinds and adds others by kind, while DrawingJson
 * flattens each primitive into an array headed by its kind's name. Both only read what they are
 * given and keep no state.
 */
#include "cli/state_json.h"

#include "listing/text_view.h"
#include "mat/mat_names.h"
#include "strip/strip_names.h"

namespace fundolo {

using nlohmann::json;

json StateJson(const Control& c) {
  json j = {{"text", c.text()}, {"visible", c.visible()}, {"enabled", c.enabled()}};
  switch (c.kind()) {
    case ControlKind::Cell:
    case ControlKind::Panel:
      j["color"] = c.fontColor();
      break;
    case ControlKind::CheckBox:
      j["checked"] = c.checked();
      break;
    case ControlKind::Selector:
      j["index"] = c.index();
      break;
    case ControlKind::Memo:
      j["lines"] = MemoLines(c);
      j["height"] = c.height();
      break;
    case ControlKind::Window:
      j["width"] = c.width();
      j["height"] = c.height();
      break;
    default:
      break;
  }
  // A movable memo sets its height a second time here; assigning by key overwrites it, so no
  // duplicate appears.
  if (c.movable()) {
    j["left"] = c.left();
    j["top"] = c.top();
    j["height"] = c.height();
  }
  // The key is left out, not printed as a special number, when there is no background colour; a
  // window never gets it.
  if (c.background() != kNoColor && c.kind() != ControlKind::Window) j["background"] = c.background();
  return j;
}

namespace {

// Figures print their colours as 0xRRGGBB, unlike the cells and files.
int Rrggbb(Color c) {
  // Red sits in the lowest byte of a Color: 0x0000FF gives r = 255 and prints as 16711680
  // (0xFF0000).
  int r = c & 0xff, g = (c >> 8) & 0xff, b = (c >> 16) & 0xff;
  return (r << 16) | (g << 8) | b;
}

json Points(const std::vector<Point>& pts) {
  json a = json::array();
  for (const Point& p : pts) a.push_back({p.x, p.y});
  return a;
}

}  // namespace

json DrawingJson(const Drawing& d) {
  json out = json::array();
  for (const Primitive& p : d.items) {
    // The cases index points unchecked: text needs at least one, fill, rect and ellipse two
    // corners.
    const auto& q = p.points;
    switch (p.kind) {
      case PrimitiveKind::Fill:
        out.push_back({"fill", q[0].x, q[0].y, q[1].x, q[1].y, Rrggbb(p.brush)});
        break;
      case PrimitiveKind::Rect:
        out.push_back({"rect", q[0].x, q[0].y, q[1].x, q[1].y, Rrggbb(p.pen), Rrggbb(p.brush)});
        break;
      case PrimitiveKind::Polygon:
        out.push_back({"polygon", Points(q), Rrggbb(p.pen), Rrggbb(p.brush)});
        break;
      case PrimitiveKind::Polyline:
        out.push_back({"polyline", Points(q), Rrggbb(p.pen), p.style == PenStyle::Dot ? "dot" : "solid"});
        break;
      case PrimitiveKind::Ellipse:
        out.push_back({"ellipse", q[0].x, q[0].y, q[1].x, q[1].y, Rrggbb(p.pen), Rrggbb(p.brush)});
        break;
      case PrimitiveKind::Text:
        out.push_back({"text", q[0].x, q[0].y, p.text});
        break;
    }
  }
  return out;
}

bool OnSheet(const Model& m, const Control& c) {
  const Control* p = &c;
  // Climbs by parent name, starting at the control itself, so a sheet without a parent is not on a
  // sheet. The limit of 16 steps ends the walk even if parents form a loop.
  for (int depth = 0; p && depth < 16; ++depth) {
    std::string parent = p->spec().parent ? p->spec().parent : "";
    if (parent == strip_names::kSheet || parent == mat_names::kSheet) return true;
    if (parent.empty()) return false;
    p = m.controls.find(parent);
  }
  return false;
}

}  // namespace fundolo

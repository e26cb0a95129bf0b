// The two section sketches of the mat sheet that the printed report takes as its
// figures: the mat slab at the edge beam (Image3) and the beam itself (Image4).
#include "mat/mat_names.h"
#include "mat/mat_sheet.h"
#include "sheet/form_names.h"

namespace fundolo {

namespace n = mat_names;

namespace {

constexpr Color kSketchFill = Rgb(174, 253, 220);
constexpr Color kSketchPen = Rgb(4, 162, 95);
constexpr Color kBeamZone = Rgb(170, 213, 213);

void Frame(Drawing& d) {
  d.width = 150;
  d.height = 125;
  d.clear();
  d.fill(0, 0, 150, 125, kSketchFill);
  d.rect(0, 0, 150, 125, kSketchPen, kSketchFill);
}

// The slab with its thickened edge under the beam, cut across.
void Outline(Drawing& d) {
  // clang-format off
  d.polygon({{143, 70}, {83, 70}, {83, 40}, {71, 40}, {71, 110}, {91, 110}, {116, 85}, {143, 85},
             {143, 70}},
            kSketchPen, kWhite);
  // clang-format on
}

void Mark(Drawing& d, int x1, int y1) { d.ellipse(x1, y1, x1 + 5, y1 + 5, kSketchPen, kSketchPen); }

}  // namespace

void DrawMatSectionSketch(Drawing& d, const std::string& b, const std::string& Df,
                          const std::string& d_) {
  Frame(d);
  d.text(71, 8, b);
  d.text(24, 89, Df);
  d.text(130, 85, d_);
  d.text(7, 68, "GL");
  Outline(d);
  d.polyline({{7, 80}, {143, 80}}, kSketchPen);
  d.polyline({{71, 35}, {71, 20}, {83, 20}, {83, 35}}, kSketchPen);
  d.polyline({{36, 80}, {36, 110}, {66, 110}}, kSketchPen);
  for (Point p : {Point{69, 18}, Point{81, 18}, Point{34, 78}, Point{34, 108}, Point{141, 68},
                  Point{141, 83}})
    Mark(d, p.x, p.y);
}

void DrawMatBeamSketch(Drawing& d, const std::string& b, const std::string& h) {
  Frame(d);
  d.text(71, 8, b);
  d.text(24, 67, h);
  d.text(7, 68, "GL");
  Outline(d);
  d.polyline({{7, 80}, {143, 80}}, kSketchPen);
  // The slab runs on beyond the cut: its edge is drawn over in the background.
  d.polyline({{143, 70}, {143, 85}}, kSketchFill);
  d.polyline({{71, 35}, {71, 20}, {83, 20}, {83, 35}}, kSketchPen);
  d.polyline({{66, 40}, {36, 40}, {36, 110}, {66, 110}}, kSketchPen);
  for (Point p : {Point{69, 18}, Point{81, 18}, Point{34, 38}, Point{34, 108}}) Mark(d, p.x, p.y);
  d.rect(71, 40, 84, 111, kSketchPen, kBeamZone);
  d.polyline({{83, 70}, {83, 110}}, kSketchPen, PenStyle::Dot);
  d.polyline({{7, 80}, {143, 80}}, kSketchPen);
}

void MatSheet::DrawSectionSketches() {
  DrawMatSectionSketch(m_.drawings[form_names::kFootingSection], m_.text(n::kBeamB), m_.text(n::kDf),
                       m_.text(n::kSlabD));
  DrawMatBeamSketch(m_.drawings[form_names::kBeamSection], m_.text(n::kBeamB), m_.text(n::kBeamH));
  // Tells a view to repaint the pictures.
  if (m_.controls.onChanged) {
    m_.controls.onChanged(m_[form_names::kFootingSection]);
    m_.controls.onChanged(m_[form_names::kBeamSection]);
  }
}

}  // namespace fundolo

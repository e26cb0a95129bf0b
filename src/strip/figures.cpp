// The two report figures of the strip sheet: Image3 the section of the footing
// with its dimensions, Image4 the section of the beam. Each is a table of texts,
// the section polygon, lines and dots; the figure of the beam adds the beam zone,
// the wall inside the footing (dotted) and the ground line over it.
#include <vector>

#include "sheet/form_names.h"
#include "strip/strip_names.h"
#include "strip/strip_sheet.h"

namespace fundolo {

using namespace strip_names;

namespace {

constexpr Color kFrameFill = Rgb(174, 253, 220);
constexpr Color kPen = Rgb(4, 162, 95);
constexpr Color kBeamZone = Rgb(170, 213, 213);

// A text is a field's text as typed, or a fixed caption when field is null.
struct FigureText {
  const char* field;
  const char* caption;
  int x, y;
};

struct Box {
  int x1, y1, x2, y2;
};

struct Figure {
  std::vector<FigureText> texts;
  std::vector<Point> section;
  std::vector<std::vector<Point>> lines;
  std::vector<Box> dots;
};

// clang-format off
const std::vector<Point> kSectionOrdinary = {{86, 35},  {86, 85},  {67, 85}, {67, 100}, {117, 100},
                                             {117, 85}, {98, 85},  {98, 35}, {86, 35}};
const std::vector<Point> kSectionEccentric = {{67, 35},  {67, 100}, {117, 100}, {117, 85},
                                              {79, 85},  {79, 35},  {67, 35}};

const Figure kFootingOrdinary{
    {{kRiseWidthB, "", 86, 3}, {kDepthDf, "", 20, 79}, {kFootingThicknessD, "", 35, 86}, {kFootingWidthB, "", 86, 108},
     {nullptr, "GL", 7, 58}},
    kSectionOrdinary,
    {{{7, 70}, {143, 70}},
     {{86, 30}, {86, 15}, {98, 15}, {98, 30}},
     {{32, 70}, {32, 100}, {62, 100}},
     {{62, 85}, {47, 85}, {47, 100}},
     {{67, 105}, {67, 120}, {117, 120}, {117, 105}}},
    {{84, 13, 89, 18}, {96, 13, 101, 18}, {30, 68, 35, 73}, {30, 98, 35, 103},
     {45, 83, 50, 88}, {45, 98, 50, 103}, {65, 118, 70, 123}, {115, 118, 120, 123}},
};

const Figure kBeamOrdinary{
    {{kRiseWidthB, "", 86, 3}, {kBeamHeightH, "", 20, 57}, {nullptr, "GL", 7, 58}},
    kSectionOrdinary,
    {{{86, 30}, {86, 15}, {98, 15}, {98, 30}}, {{64, 35}, {32, 35}, {32, 100}, {62, 100}}},
    {{84, 13, 89, 18}, {96, 13, 101, 18}, {30, 33, 35, 38}, {30, 98, 35, 103}},
};

const Figure kFootingEccentric{
    {{kRiseWidthB, "", 67, 3}, {kDepthDf, "", 20, 79}, {kFootingThicknessD, "", 35, 86}, {kFootingWidthB, "", 86, 108},
     {nullptr, "GL", 7, 58}},
    kSectionEccentric,
    {{{7, 70}, {143, 70}},
     {{67, 30}, {67, 15}, {79, 15}, {79, 30}},
     {{32, 70}, {32, 100}, {62, 100}},
     {{62, 85}, {47, 85}, {47, 100}},
     {{67, 105}, {67, 120}, {117, 120}, {117, 105}}},
    {{65, 13, 70, 18}, {77, 13, 82, 18}, {30, 68, 35, 73}, {30, 98, 35, 103},
     {45, 83, 50, 88}, {45, 98, 50, 103}, {65, 118, 70, 123}, {115, 118, 120, 123}},
};

const Figure kBeamEccentric{
    {{kRiseWidthB, "", 67, 3}, {kBeamHeightH, "", 20, 57}, {nullptr, "GL", 7, 58}},
    kSectionEccentric,
    {{{67, 30}, {67, 15}, {79, 15}, {79, 30}}, {{64, 35}, {32, 35}, {32, 100}, {62, 100}}},
    {{65, 13, 70, 18}, {77, 13, 82, 18}, {30, 33, 35, 38}, {30, 98, 35, 103}},
};

// What the beam figure gets after its dots.
struct BeamAdditions {
  Box zone;
  std::vector<std::vector<Point>> wallLines;  // dotted
};
const BeamAdditions kBeamAdditionsOrdinary{{86, 35, 99, 101},
                                           {{{86, 85}, {86, 100}}, {{98, 85}, {98, 100}}}};
const BeamAdditions kBeamAdditionsEccentric{{67, 35, 80, 101}, {{{79, 85}, {79, 100}}}};
const std::vector<Point> kGroundLine = {{7, 70}, {143, 70}};
// clang-format on

void DrawFigure(Drawing& d, const Figure& f, const Model& m) {
  d.width = 150;
  d.height = 130;
  d.clear();
  d.rect(0, 0, 150, 125, kPen, kFrameFill);
  for (const FigureText& t : f.texts) d.text(t.x, t.y, t.field ? m.text(t.field) : t.caption);
  d.polygon(f.section, kPen, kWhite);
  for (const auto& line : f.lines) d.polyline(line, kPen);
  for (const Box& b : f.dots) d.ellipse(b.x1, b.y1, b.x2, b.y2, kPen, kPen);
}

}  // namespace

void StripSheet::DrawFigures() {
  const bool eccentricFooting = m_[kEccentric].checked();
  Drawing& footing = m_.drawings[form_names::kFootingSection];
  Drawing& beam = m_.drawings[form_names::kBeamSection];
  DrawFigure(footing, eccentricFooting ? kFootingEccentric : kFootingOrdinary, m_);
  DrawFigure(beam, eccentricFooting ? kBeamEccentric : kBeamOrdinary, m_);

  const BeamAdditions& add = eccentricFooting ? kBeamAdditionsEccentric : kBeamAdditionsOrdinary;
  beam.rect(add.zone.x1, add.zone.y1, add.zone.x2, add.zone.y2, kPen, kBeamZone);
  for (const auto& line : add.wallLines) beam.polyline(line, kPen, PenStyle::Dot);
  beam.polyline(kGroundLine, kPen);

  Repaint(m_, form_names::kFootingSection);
  Repaint(m_, form_names::kBeamSection);
}

}  // namespace fundolo

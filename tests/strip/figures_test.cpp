// The report figures of the strip sheet, primitive by primitive in drawing order,
// for the ordinary and the eccentric footing.
#include <cstdio>

#include "strip_fixture.h"

namespace fundolo::test {
namespace {

// Color keeps red in its lowest byte, so the bytes are printed from low to high to read as RRGGBB:
// 0x5FA204 gives "04A25F". Six digits and the terminating zero fit in the buffer.
std::string Hex(Color c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X%02X%02X", c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
  return buf;
}

// Points become "x,y" pairs with one space between them and none in front, as in "0,0 150,125";
// the expected lists depend on that spacing.
std::string Pts(const std::vector<Point>& pts) {
  std::string s;
  for (const Point& p : pts)
    s += (s.empty() ? "" : " ") + std::to_string(p.x) + "," + std::to_string(p.y);
  return s;
}

// One line per primitive, colours as RRGGBB.
std::vector<std::string> Describe(const Drawing& d) {
  std::vector<std::string> out;
  for (const Primitive& p : d.items) {
    // There is no default branch, so a kind not listed here would add no line and shift the later
    // indexes. Each line holds only what its branch prints: a fill has no pen, a text has no
    // colour, and a pen style shows only on polylines.
    switch (p.kind) {
      case PrimitiveKind::Fill:
        out.push_back("fill " + Pts(p.points) + " " + Hex(p.brush));
        break;
      case PrimitiveKind::Rect:
        out.push_back("rect " + Pts(p.points) + " " + Hex(p.pen) + "/" + Hex(p.brush));
        break;
      case PrimitiveKind::Polygon:
        out.push_back("polygon " + Pts(p.points) + " " + Hex(p.pen) + "/" + Hex(p.brush));
        break;
      case PrimitiveKind::Polyline:
        out.push_back(std::string(p.style == PenStyle::Dot ? "dotted " : "line ") + Pts(p.points) +
                      " " + Hex(p.pen));
        break;
      case PrimitiveKind::Ellipse:
        out.push_back("ellipse " + Pts(p.points) + " " + Hex(p.pen) + "/" + Hex(p.brush));
        break;
      case PrimitiveKind::Text:
        out.push_back("text " + Pts(p.points) + " " + p.text);
        break;
    }
  }
  return out;
}

// The rise, x 86 to 98, stands centred on the base, x 67 to 117, with 19 on either side. The
// outline repeats its first point to close. Each ellipse is a dot around the end of a dimension
// line, from 2 before to 3 past it: the end 86,15 gives 84,13 89,18.
const std::vector<std::string> kFootingOrdinary = {
    "rect 0,0 150,125 04A25F/AEFDDC",
    "text 86,3 b15",
    "text 20,79 Df24",
    "text 35,86 d16",
    "text 86,108 B45",
    "text 7,58 GL",
    "polygon 86,35 86,85 67,85 67,100 117,100 117,85 98,85 98,35 86,35 04A25F/FFFFFF",
    "line 7,70 143,70 04A25F",
    "line 86,30 86,15 98,15 98,30 04A25F",
    "line 32,70 32,100 62,100 04A25F",
    "line 62,85 47,85 47,100 04A25F",
    "line 67,105 67,120 117,120 117,105 04A25F",
    "ellipse 84,13 89,18 04A25F/04A25F",
    "ellipse 96,13 101,18 04A25F/04A25F",
    "ellipse 30,68 35,73 04A25F/04A25F",
    "ellipse 30,98 35,103 04A25F/04A25F",
    "ellipse 45,83 50,88 04A25F/04A25F",
    "ellipse 45,98 50,103 04A25F/04A25F",
    "ellipse 65,118 70,123 04A25F/04A25F",
    "ellipse 115,118 120,123 04A25F/04A25F",
};

// The beam rect reaches one past the rise's corner at 98,100. The dotted lines carry both sides of
// the rise down through the base, and the ground line comes last, over the beam.
const std::vector<std::string> kBeamOrdinary = {
    "rect 0,0 150,125 04A25F/AEFDDC",
    "text 86,3 b15",
    "text 20,57 h60",
    "text 7,58 GL",
    "polygon 86,35 86,85 67,85 67,100 117,100 117,85 98,85 98,35 86,35 04A25F/FFFFFF",
    "line 86,30 86,15 98,15 98,30 04A25F",
    "line 64,35 32,35 32,100 62,100 04A25F",
    "ellipse 84,13 89,18 04A25F/04A25F",
    "ellipse 96,13 101,18 04A25F/04A25F",
    "ellipse 30,33 35,38 04A25F/04A25F",
    "ellipse 30,98 35,103 04A25F/04A25F",
    "rect 86,35 99,101 04A25F/AAD5D5",
    "dotted 86,85 86,100 04A25F",
    "dotted 98,85 98,100 04A25F",
    "line 7,70 143,70 04A25F",
};

// The rise moves 19 to the left, flush with the base at x 67, so the whole projection of 38 lies
// on the right and the outline needs two corners fewer. The b text and its dimension line move
// along; the others stay.
const std::vector<std::string> kFootingEccentric = {
    "rect 0,0 150,125 04A25F/AEFDDC",
    "text 67,3 b15",
    "text 20,79 Df24",
    "text 35,86 d16",
    "text 86,108 B45",
    "text 7,58 GL",
    "polygon 67,35 67,100 117,100 117,85 79,85 79,35 67,35 04A25F/FFFFFF",
    "line 7,70 143,70 04A25F",
    "line 67,30 67,15 79,15 79,30 04A25F",
    "line 32,70 32,100 62,100 04A25F",
    "line 62,85 47,85 47,100 04A25F",
    "line 67,105 67,120 117,120 117,105 04A25F",
    "ellipse 65,13 70,18 04A25F/04A25F",
    "ellipse 77,13 82,18 04A25F/04A25F",
    "ellipse 30,68 35,73 04A25F/04A25F",
    "ellipse 30,98 35,103 04A25F/04A25F",
    "ellipse 45,83 50,88 04A25F/04A25F",
    "ellipse 45,98 50,103 04A25F/04A25F",
    "ellipse 65,118 70,123 04A25F/04A25F",
    "ellipse 115,118 120,123 04A25F/04A25F",
};

// Only the right side of the rise is dotted here, since the left one is already part of the
// outline.
const std::vector<std::string> kBeamEccentric = {
    "rect 0,0 150,125 04A25F/AEFDDC",
    "text 67,3 b15",
    "text 20,57 h60",
    "text 7,58 GL",
    "polygon 67,35 67,100 117,100 117,85 79,85 79,35 67,35 04A25F/FFFFFF",
    "line 67,30 67,15 79,15 79,30 04A25F",
    "line 64,35 32,35 32,100 62,100 04A25F",
    "ellipse 65,13 70,18 04A25F/04A25F",
    "ellipse 77,13 82,18 04A25F/04A25F",
    "ellipse 30,33 35,38 04A25F/04A25F",
    "ellipse 30,98 35,103 04A25F/04A25F",
    "rect 67,35 80,101 04A25F/AAD5D5",
    "dotted 79,85 79,100 04A25F",
    "line 7,70 143,70 04A25F",
};

class Figures : public StripTest {
 protected:
  // Texts that are no numbers show that the figures copy the fields as typed.
  void fields() {
    type("Edit15", "b15");
    type("Edit5", "Df24");
    type("Edit6", "d16");
    type("Edit3", "B45");
    type("Edit13", "h60");
  }
};

TEST_F(Figures, OrdinaryAndEccentric) {
  fields();
  struct Case {
    bool eccentric;
    const std::vector<std::string>& footing;
    const std::vector<std::string>& beam;
  } cases[] = {{false, kFootingOrdinary, kBeamOrdinary}, {true, kFootingEccentric, kBeamEccentric}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.eccentric);
    // The layout is read when the figures are drawn, so the switch must be set before the call.
    check("CheckBox5", k.eccentric);
    // Drawing directly avoids the calculation of step ③, which could not read these texts as
    // numbers. The second pass also shows that a redraw replaces the old primitives instead of
    // adding to them.
    form->strip.DrawFigures();
    const Drawing& footing = m().drawings["Image3"];
    const Drawing& beam = m().drawings["Image4"];
    // The size needs its own check: the background rect ends at 125, short of the height of 130.
    EXPECT_EQ(footing.width, 150);
    EXPECT_EQ(footing.height, 130);
    EXPECT_EQ(beam.width, 150);
    EXPECT_EQ(beam.height, 130);
    EXPECT_EQ(Describe(footing), k.footing);
    EXPECT_EQ(Describe(beam), k.beam);
  }
}

TEST_F(Figures, StepThreeDrawsThemInTheLayoutOfTheMoment) {
  steps123();
  EXPECT_EQ(Describe(m().drawings["Image3"])[1], "text 86,3 15");
  EXPECT_EQ(Describe(m().drawings["Image4"])[2], "text 20,57 60");
  // Only the count is compared, because the fields now hold plain numbers while the expected lists
  // carry texts such as "b15".
  EXPECT_EQ(Describe(m().drawings["Image3"]).size(), kFootingOrdinary.size());

  // Switching the footing alone redraws nothing; the next step ③ does.
  check("CheckBox5", true);
  EXPECT_EQ(Describe(m().drawings["Image3"])[1], "text 86,3 15");
  click("Button5");
  EXPECT_EQ(Describe(m().drawings["Image3"])[1], "text 67,3 15");
  // The ground line ends the list in both layouts, so this line checks the drawing order; the
  // shift from 86 to 67 above shows the new layout.
  EXPECT_EQ(Describe(m().drawings["Image4"]).back(), "line 7,70 143,70 04A25F");
}

}  // namespace
}  // namespace fundolo::test

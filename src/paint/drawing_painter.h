#pragma once
// Paints a Drawing the way the toolkit's canvas drew it: pixel coordinates, no
// antialiasing, rectangles and ellipses whose right and bottom edges are
// exclusive, lines that stop short of their last point, and texts placed by their
// top-left corner on the canvas's current fill colour.
#include <QColor>
#include <QFont>
#include <QImage>

#include "sheet/drawing.h"

class QPainter;

namespace fundolo::paint {

// A model colour (red + 256 green + 65536 blue) as a QColor. The toolkit's
// system colours (negative values) become `system`; kNoColor becomes an invalid
// colour, which callers read as "let the parent show through".
QColor ToQColor(Color c, const QColor& system = QColor(Qt::black));

// Paints the primitives in order onto p, whose origin is the drawing's top-left
// corner. Texts use `font` in black.
void PaintDrawing(QPainter& p, const Drawing& d, const QFont& font);

// The drawing as an image of its own size (the bounding box of its points when it
// has none), white where nothing is drawn.
QImage RenderDrawing(const Drawing& d, const QFont& font);

}  // namespace fundolo::paint

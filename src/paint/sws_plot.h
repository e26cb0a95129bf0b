#pragma once
// The plot of a screw-weight sounding survey: per point, depth downward, the load
// Wsw of each row in a narrow column (self-sinking rows in a colour of their own,
// with their Wsw written) and Nsw in a wide one (taken at most 150), the base and
// the 2 m below it drawn across. The window's dialog and the document's page paint
// the same plot.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>

#include "ground/sws.h"

class QPainter;

namespace fundolo::paint {

// The colours the plot and its legend use.
inline const QColor kSwsNswColour{70, 110, 180};
inline const QColor kSwsCappedColour{25, 50, 110};   // the bar of a row whose Nsw is over 150
inline const QColor kSwsSinkingColour{240, 150, 0};  // a self-sinking row
inline const QColor kSwsWarnedColour{215, 30, 30};   // one that asks for settlement
inline const QColor kSwsLoadColour{200, 200, 200};   // the full load of a turning row
inline const QColor kSwsBandColour{215, 232, 255};   // the 2 m below the base
inline const QColor kSwsBaseColour{0, 0, 200};

// Paints the plot into `area` of the painter's device (its units), with texts in
// `font`. `result` is ComputeSws of `survey`.
void PaintSwsPlot(QPainter& p, const QRectF& area, const SwsSurvey& survey, const SwsResult& result,
                  const QFont& font);

// The plot as an image of `width` x `height` pixels, on white.
QImage RenderSwsPlot(const SwsSurvey& survey, const SwsResult& result, int width, int height);

}  // namespace fundolo::paint

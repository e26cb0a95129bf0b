/*
 * Paints one pair of Wsw and Nsw columns per survey point, side by side on a shared depth scale,
 * with a legend below. The layout comes first, measured from the font, because the legend's line
 * count decides where the columns end. Each point is then painted from back to front: band, grid,
 * bars, frames, base line and scales. Survey and result are read in parallel by index, so both
 * must hold the same points and rows in the same order.
 */
#include "paint/sws_plot.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "paint/fonts.h"

namespace fundolo::paint {

namespace {

QString U(const std::string& s) { return QString::fromStdString(s); }

// Matches by exact equality of both depths, so a warning has to carry the row's own values; a
// recomputed depth that differs in the last digit would not match.
bool Warned(const SwsPointResult& r, const SwsRowResult& row) {
  return std::any_of(r.warnings.begin(), r.warnings.end(), [&](const SwsWarning& w) {
    return w.top == row.top && w.bottom == row.bottom;
  });
}

struct Key {
  QColor colour;
  const char* text;
};
const Key kKeys[] = {{kSwsNswColour, "Nsw (回/m)"},        {kSwsCappedColour, "150 超"},
                     {kSwsSinkingColour, "自沈 (Wsw kN)"}, {kSwsWarnedColour, "沈下の検討が必要"},
                     {kSwsBandColour, "基礎底面下 2 m"},   {kSwsBaseColour, "基礎底面"}};

// The lines the legend takes in a width.
int LegendLines(const QFontMetricsF& fm, double lh, double width) {
  int lines = 1;
  double x = 0;
  for (const Key& k : kKeys) {
    const double w = lh + fm.horizontalAdvance(QString::fromUtf8(k.text));
    if (x > 0 && x + w > width) {
      ++lines;
      x = 0;
    }
    x += w + lh * 0.8;
  }
  return lines;
}

}  // namespace

void PaintSwsPlot(QPainter& p, const QRectF& area, const SwsSurvey& survey, const SwsResult& result,
                  const QFont& font) {
  p.save();
  p.setFont(font);
  // Measured for the painter's device, so that the layout follows its resolution.
  const QFontMetricsF fm(font, p.device());
  const double lh = fm.height();
  const double base = result.baseDepth;
  // The depth shown: whole metres down to the deepest row, at least the 2 m band.
  double deepest = base + 2;
  for (const SwsPointResult& r : result.points)
    if (!r.rows.empty()) deepest = std::max(deepest, r.rows.back().bottom);
  // The small subtraction keeps rounding noise just above a whole metre from adding another: 6.25
  // gives 7, but 7.0000000001 stays 7. The minimum of 1 keeps the division in y() away from zero.
  const double maxDepth = std::max(1.0, std::ceil(deepest - 1e-9));

  const double labelW = fm.horizontalAdvance(QStringLiteral("10.0")) + lh * 0.3;
  const double top = area.top() + 3 * lh;
  // The legend starts 1.3 lh below the columns, under the scale numbers; the 1.4 leaves a tenth of
  // a line beneath it.
  const double bottom = area.bottom() - (1.4 + LegendLines(fm, lh, area.width() - labelW)) * lh;
  // Depth to device y: with top 60, bottom 460 and maxDepth 8, 2 m lies at 160. Depths outside the
  // scale stop at its ends.
  const auto y = [&](double d) {
    return top + std::clamp(d, 0.0, maxDepth) / maxDepth * (bottom - top);
  };
  const double thin = std::max(1.0, lh / 16);
  const int n = std::max<int>(1, static_cast<int>(result.points.size()));
  // One or two points take a half each rather than the whole width.
  const double pw = area.width() / std::max(n, 2);
  const double gap = lh * 0.3;

  for (int i = 0; i < static_cast<int>(result.points.size()); ++i) {
    const SwsPointResult& r = result.points[i];
    const double x0 = area.left() + i * pw;
    const double axis = x0 + labelW;
    // With pw 300, labelW 40 and gap 5, inner is 250, wswW 70 and nswW 175; two gaps stay free
    // before the next point.
    const double inner = pw - labelW - 2 * gap;
    const double wswW = inner * 0.28;
    const double nswLeft = axis + wswW + gap;
    const double nswW = inner - wswW - gap;
    const double right = nswLeft + nswW;

    // Title and qa.
    p.setPen(Qt::black);
    p.drawText(QRectF(axis, area.top(), right - axis, lh), Qt::AlignHCenter, U("地点 " + r.name));
    p.setPen(r.warnings.empty() ? QColor(Qt::black) : kSwsWarnedColour);
    p.drawText(QRectF(axis, area.top() + lh, right - axis, lh), Qt::AlignHCenter,
               r.qa ? U("qa = " + FormatSwsValue(*r.qa)) : QStringLiteral("qa なし"));
    p.setPen(Qt::black);
    p.drawText(QRectF(axis, area.top() + 2 * lh, wswW, lh), Qt::AlignHCenter,
               QStringLiteral("Wsw"));
    p.drawText(QRectF(nswLeft, area.top() + 2 * lh, nswW, lh), Qt::AlignHCenter,
               QStringLiteral("Nsw"));

    // The 2 m below the base.
    p.fillRect(QRectF(QPointF(axis, y(base)), QPointF(right, y(base + 2))), kSwsBandColour);
    // Grid lines of Nsw 50 and 100.
    p.setPen(QPen(QColor(190, 190, 190), thin, Qt::DotLine));
    for (int v : {50, 100}) {
      const double x = nswLeft + nswW * v / kSwsNswCap;
      p.drawLine(QPointF(x, top), QPointF(x, bottom));
    }

    // The rows.
    const std::vector<SwsRow>& rows = survey[static_cast<std::size_t>(i)].rows;
    // The result rows have no load of their own used here; Wsw is taken from the survey row of the
    // same index.
    for (std::size_t k = 0; k < r.rows.size(); ++k) {
      const SwsRowResult& row = r.rows[k];
      const double y1 = y(row.top), y2 = y(row.bottom);
      const double wsw = rows[k].wsw;
      QColor load = kSwsLoadColour;
      if (row.selfSinking) load = Warned(r, row) ? kSwsWarnedColour : kSwsSinkingColour;
      // The column's full width stands for 1 kN: 0.5 fills half, and more than 1 is cut at the
      // frame.
      p.fillRect(QRectF(QPointF(axis, y1), QPointF(axis + wswW * std::min(wsw, 1.0), y2)), load);
      if (row.selfSinking) {
        p.setPen(Qt::black);
        // One text line high and centred on the row, even where the row is thinner: y1 100, y2 110
        // and lh 16 start the box at 97.
        const QRectF box(axis, (y1 + y2 - lh) / 2, wswW, lh);
        p.drawText(box, Qt::AlignCenter, U(FormatSwsLoad(wsw)));
      }
      // Only the length is cut; the colour tests the uncut value, so a row exactly at the cap
      // keeps the plain colour.
      const double nsw = std::min(row.nsw, kSwsNswCap);
      if (nsw > 0)
        p.fillRect(QRectF(QPointF(nswLeft, y1), QPointF(nswLeft + nswW * nsw / kSwsNswCap, y2)),
                   row.nsw > kSwsNswCap ? kSwsCappedColour : kSwsNswColour);
    }

    // Frames, the base line, the scales.
    p.setPen(QPen(Qt::black, thin));
    // drawRect fills with the current brush, and one set by the caller would cover the bars.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(QPointF(axis, top), QPointF(axis + wswW, bottom)));
    p.drawRect(QRectF(QPointF(nswLeft, top), QPointF(right, bottom)));
    p.setPen(QPen(kSwsBaseColour, 2 * thin));
    p.drawLine(QPointF(axis - gap, y(base)), QPointF(right, y(base)));
    p.setPen(QPen(Qt::black, thin));
    // Counted in whole half metres, so no rounding adds up: a maxDepth of 7 runs from 0 to 14, odd
    // steps taking a short tick and even ones a long tick with a number.
    for (int half = 0; half <= 2 * static_cast<int>(maxDepth); ++half) {
      const double d = half / 2.0, yy = y(d);
      p.drawLine(QPointF(axis - (half % 2 ? gap : 2 * gap), yy), QPointF(axis, yy));
      if (half % 2 == 0)
        p.drawText(QRectF(x0, yy - lh / 2, labelW - 2 * gap, lh), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(half / 2) + QStringLiteral("m"));
    }
    for (int v : {0, 50, 100, 150}) {
      const double x = nswLeft + nswW * v / kSwsNswCap;
      p.drawText(QRectF(x - lh * 1.2, bottom, lh * 2.4, lh), Qt::AlignHCenter, QString::number(v));
    }
    p.drawText(QRectF(axis, bottom, wswW, lh), Qt::AlignHCenter, QStringLiteral("kN"));
  }

  // The legend below, in as many lines as it needs.
  double x = area.left() + labelW;
  double ly = bottom + 1.3 * lh;
  for (const Key& k : kKeys) {
    const QString t = QString::fromUtf8(k.text);
    const double w = lh + fm.horizontalAdvance(t);
    // Must wrap exactly as LegendLines does, or the legend outgrows the room reserved for it.
    if (x > area.left() + labelW && x + w > area.right()) {
      x = area.left() + labelW;
      ly += lh;
    }
    p.fillRect(QRectF(x, ly + lh * 0.2, lh * 0.8, lh * 0.6), k.colour);
    p.setPen(Qt::black);
    p.drawText(QPointF(x + lh, ly + fm.ascent()), t);
    x += w + lh * 0.8;
  }
  p.restore();
}

QImage RenderSwsPlot(const SwsSurvey& survey, const SwsResult& result, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds undefined pixels until filled.
  image.fill(Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  PaintSwsPlot(p, QRectF(4, 4, width - 8, height - 8), survey, result, SheetFont(12));
  p.end();
  return image;
}

}  // namespace fundolo::paint

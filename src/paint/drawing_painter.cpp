#include "paint/drawing_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>

namespace fundolo::paint {

QColor ToQColor(Color c, const QColor& system) {
  if (c == kNoColor) return QColor();
  if (c < 0) return system;
  return QColor(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
}

namespace {

QPen MakePen(Color c, PenStyle style) {
  QPen pen(ToQColor(c));
  pen.setWidth(0);  // cosmetic: one pixel whatever the transformation
  // A flat cap leaves a line's last point out, as a line to a point does on the
  // toolkit's canvas.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  if (style == PenStyle::Dot) pen.setStyle(Qt::DotLine);
  return pen;
}

// The two corners of a box primitive as the pixels it covers (right and bottom
// edges exclusive); empty when the corners do not span a pixel.
QRect Box(const Primitive& item) {
  if (item.points.size() < 2) return QRect();
  const Point a = item.points[0], b = item.points[1];
  return QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
               QPoint(std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1));
}

}  // namespace

void PaintDrawing(QPainter& p, const Drawing& d, const QFont& font) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // The canvas's fill colour: texts are drawn on it, whichever primitive set it last.
  QColor fill = Qt::white;
  for (const Primitive& item : d.items) {
    switch (item.kind) {
      case PrimitiveKind::Fill: {
        fill = ToQColor(item.brush);
        p.fillRect(Box(item), fill);
        break;
      }
      case PrimitiveKind::Rect: {
        fill = ToQColor(item.brush);
        const QRect r = Box(item);
        if (r.isEmpty()) break;
        p.fillRect(r, fill);
        p.setPen(MakePen(item.pen, item.style));
        p.setBrush(Qt::NoBrush);
        // A one-pixel outline on the covered pixels: drawRect adds one to each side.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        break;
      }
      case PrimitiveKind::Ellipse: {
        fill = ToQColor(item.brush);
        const QRect r = Box(item);
        if (r.isEmpty()) break;
        p.setPen(MakePen(item.pen, item.style));
        p.setBrush(fill);
        p.drawEllipse(r.adjusted(0, 0, -1, -1));
        break;
      }
      case PrimitiveKind::Polygon: {
        fill = ToQColor(item.brush);
        QPolygon poly;
        for (const Point& pt : item.points) poly << QPoint(pt.x, pt.y);
        p.setPen(MakePen(item.pen, item.style));
        p.setBrush(fill);
        p.drawPolygon(poly);
        break;
      }
      case PrimitiveKind::Polyline: {
        if (item.points.size() < 2) break;
        QPolygon line;
        for (const Point& pt : item.points) line << QPoint(pt.x, pt.y);
        p.setPen(MakePen(item.pen, item.style));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(line);
        break;
      }
      case PrimitiveKind::Text: {
        if (item.points.empty()) break;
        const QString text = QString::fromStdString(item.text);
        const QFontMetrics fm(font);
        const QPoint at(item.points[0].x, item.points[0].y);
        p.fillRect(QRect(at, QSize(fm.horizontalAdvance(text), fm.height())), fill);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(at + QPoint(0, fm.ascent()), text);
        break;
      }
    }
  }
  p.restore();
}

QImage RenderDrawing(const Drawing& d, const QFont& font) {
  int w = d.width, h = d.height;
  if (w <= 0 || h <= 0) {
    for (const Primitive& item : d.items)
      for (const Point& pt : item.points) {
        w = std::max(w, pt.x + 1);
        h = std::max(h, pt.y + 1);
      }
  }
  QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  PaintDrawing(p, d, font);
  return image;
}

}  // namespace fundolo::paint

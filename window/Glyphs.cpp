// The button glyphs and the window icon, painted as vectors.
#include "window/Glyphs.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <iterator>

namespace tablor {
namespace {

using PaintFunction = void (*)(QPainter& painter, bool enabled);

// Paints a glyph designed on a square grid of `design` units into whatever
// rectangle Qt asks for.
class GlyphEngine : public QIconEngine {
 public:
  GlyphEngine(PaintFunction paint, qreal design) : paint_(paint), design_(design) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    const qreal side = qMin(rect.width(), rect.height());
    painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
    painter->scale(side / design_, side / design_);
    paint_(*painter, mode != QIcon::Disabled);
    painter->restore();
  }

  // The last pixmap is kept: X11 asks for the window icon's twice, once as
  // the window is made and again as the widget gives the window its icon.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (last_.isNull() || last_.size() != size || lastMode_ != mode) {
      QPixmap pixmap(size);
      pixmap.fill(Qt::transparent);
      QPainter painter(&pixmap);
      paint(&painter, QRect(QPoint(0, 0), size), mode, state);
      painter.end();
      last_ = pixmap;
      lastMode_ = mode;
    }
    return last_;
  }

  // The design size only: a window system that asks for the sizes an icon
  // has (X11's window icon) would otherwise be given 16 to 128 pixels,
  // painted and copied at start-up although a panel shows one of them.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    const int side = qRound(design_);
    return {QSize(side, side)};
  }

  QIconEngine* clone() const override { return new GlyphEngine(paint_, design_); }

 private:
  PaintFunction paint_;
  qreal design_;
  QPixmap last_;
  QIcon::Mode lastMode_ = QIcon::Normal;
};

QColor Shade(const QColor& color, bool enabled) {
  if (enabled) return color;
  const int grey = qGray(color.rgb());
  return QColor(grey, grey, grey).lighter(130);
}

// One unit light grey, one unit white, in a checkerboard.
QBrush CheckeredBrush(bool enabled) {
  QImage tile(2, 2, QImage::Format_RGB32);
  tile.fill(Qt::white);
  const QRgb grey = Shade(QColor(0xC0, 0xC0, 0xC0), enabled).rgb();
  tile.setPixel(0, 0, grey);
  tile.setPixel(1, 1, grey);
  return QBrush(tile);
}

// An outlined bar shape with a light blue shadow to the right and below.
void PaintBars(QPainter& painter, const QPainterPath& shape, bool enabled) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Shade(QColor(0x99, 0xCC, 0xFF), enabled));
  painter.drawPath(shape.translated(2, 2));
  painter.setBrush(CheckeredBrush(enabled));
  painter.setPen(QPen(Shade(QColor(0x33, 0x33, 0xCC), enabled), 1.0));
  painter.drawPath(shape);
}

// The outline of a vertical bar (12.5, 5.5, 6 x 20) and a horizontal one
// (5.5, 12.5, 20 x 6) together, traced as one polygon.
void PaintPlus(QPainter& painter, bool enabled) {
  static const QPointF outline[] = {{12.5, 5.5},  {18.5, 5.5},  {18.5, 12.5}, {25.5, 12.5},
                                    {25.5, 18.5}, {18.5, 18.5}, {18.5, 25.5}, {12.5, 25.5},
                                    {12.5, 18.5}, {5.5, 18.5},  {5.5, 12.5},  {12.5, 12.5}};
  QPainterPath cross;
  cross.addPolygon(QPolygonF(std::begin(outline), std::end(outline)));
  cross.closeSubpath();
  PaintBars(painter, cross, enabled);
}

void PaintMinus(QPainter& painter, bool enabled) {
  QPainterPath bar;
  bar.addRect(5.5, 12.5, 20, 6);
  PaintBars(painter, bar, enabled);
}

void PaintMultiply(QPainter& painter, bool enabled) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Shade(QColor(0x33, 0x66, 0xCC), enabled));
  painter.drawRect(QRectF(12.5, 11.5, 11, 12));
  painter.setBrush(Shade(QColor(0xA0, 0xA0, 0xA0), enabled));
  painter.setPen(QPen(Shade(QColor(0x00, 0x00, 0xCC), enabled), 1.0));
  painter.drawRect(QRectF(10.5, 9.5, 11, 12));
}

void PaintCheck(QPainter& painter, bool enabled) {
  QPainterPath tick;
  tick.moveTo(2.5, 9.5);
  tick.lineTo(7.0, 14.0);
  tick.lineTo(15.5, 4.0);
  QPen pen(Shade(QColor(0x00, 0x80, 0x00), enabled), 3.0);
  pen.setCapStyle(Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(tick);
}

void PaintApplication(QPainter& painter, bool enabled) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor navy = Shade(QColor(0x00, 0x00, 0x80), enabled);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Shade(QColor(0x00, 0x80, 0x80), enabled));
  painter.drawRect(QRectF(1, 1, 30, 30));
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      painter.setBrush(c == r ? Shade(QColor(0xFF, 0xFF, 0x00), enabled) : QColor(Qt::white));
      painter.setPen(QPen(navy, 1.0));
      painter.drawRect(QRectF(7.5 + 6 * c, 7.5 + 6 * r, 5, 5));
    }
  }
  // The brackets of the matrix.
  painter.setPen(QPen(Qt::white, 2.0));
  painter.setBrush(Qt::NoBrush);
  const QPointF left[] = {{7, 4}, {4, 4}, {4, 28}, {7, 28}};
  const QPointF right[] = {{25, 4}, {28, 4}, {28, 28}, {25, 28}};
  painter.drawPolyline(left, 4);
  painter.drawPolyline(right, 4);
}

QIcon MakeIcon(PaintFunction paint, qreal design) { return QIcon(new GlyphEngine(paint, design)); }

}  // namespace

QIcon PlusGlyphIcon() { return MakeIcon(&PaintPlus, 32); }
QIcon MinusGlyphIcon() { return MakeIcon(&PaintMinus, 32); }
QIcon MultiplyGlyphIcon() { return MakeIcon(&PaintMultiply, 32); }
QIcon CheckGlyph() { return MakeIcon(&PaintCheck, 18); }
QIcon ApplicationIcon() { return MakeIcon(&PaintApplication, 32); }

}  // namespace tablor

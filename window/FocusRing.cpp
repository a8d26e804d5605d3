// The focus ring.
#include "window/FocusRing.h"

#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QRect>

namespace tablor {

void DrawFocusRing(QPainter* painter, const QRect& rect, const QPalette& palette) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  QPen pen(palette.color(QPalette::Text), 2);
  pen.setJoinStyle(Qt::MiterJoin);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  // A 2 px pen is centred on its line: one pixel in from the edge.
  painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
  painter->restore();
}

}  // namespace tablor

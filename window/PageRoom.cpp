// Laying a page out in the room beyond its designed size.
#include "window/PageRoom.h"

#include "window/StringGrid.h"

namespace tablor {

PageRoom::PageRoom(QWidget* page, QList<QWidget*> growing) : growing_(int(growing.size())) {
  for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    controls_.append({control, control->geometry().center().x(), int(growing.indexOf(control))});
  }
}

void PageRoom::apply(QSize extra) {
  if (growing_ == 0) return;
  // Each growing control's share of the width, the remainder to the first.
  const auto share = [&](int index) { return extra.width() / growing_ + (index == 0 ? extra.width() % growing_ : 0); };
  for (Placed& placed : controls_) {
    if (placed.control == nullptr) continue;
    int shift = 0;
    for (const Placed& other : controls_) {
      if (other.share >= 0 && &other != &placed && other.centre < placed.centre) shift += share(other.share);
    }
    QSize grown(0, 0);
    auto* grid = qobject_cast<TStringGrid*>(placed.control.data());
    if (placed.share >= 0) grown = QSize(share(placed.share), grid != nullptr ? extra.height() : 0);
    QRect place = placed.control->geometry();
    place.translate(shift - placed.shifted, 0);
    place.setSize(place.size() - placed.grown + grown);
    placed.shifted = shift;
    placed.grown = grown;
    if (grid != nullptr && placed.share >= 0) grid->setExtraRoom(grown);
    placed.control->setGeometry(place);
  }
}

}  // namespace tablor

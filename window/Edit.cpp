// The edit box: shown from its start, marked when cut, whole in a tip.
#include "window/Edit.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <string>
#include <string_view>

#include "engine/page/FitText.h"
#include "window/FocusRing.h"
#include "window/WholeTextTip.h"

namespace tablor {
namespace {

// QLineEdit's own margin between its contents and its text.
constexpr int kTextMargin = 2;

}  // namespace

// A user's edit comes with textEdited, before textChanged; a text the
// program sets comes with textChanged alone and goes to its first character.
TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textEdited, this, [this] { typing_ = true; });
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!typing_) setCursorPosition(0);
    typing_ = false;
    if (WholeTextTip* tip = WholeTextTip::Shown(); tip != nullptr && tip->owner() == this) {
      if (isCut()) showWholeText(hasFocus() ? WholeTextTip::ByFocus : WholeTextTip::ByHover);
      else WholeTextTip::HideFor(this);
    }
  });
}

QRect TEdit::textRoom() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
  const QMargins margins = textMargins();
  return contents.adjusted(kTextMargin + margins.left(), margins.top(), -kTextMargin - margins.right(),
                           -margins.bottom());
}

bool TEdit::isCut() const { return fontMetrics().horizontalAdvance(displayText()) > textRoom().width(); }

void TEdit::showWholeText(int reason) {
  WholeTextTip::ShowFor(this, rect(), text(), WholeTextTip::Reason(reason));
}

bool TEdit::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    if (isCut()) showWholeText(WholeTextTip::ByHover);
    return true;
  }
  return QLineEdit::event(event);
}

// The text a box shows while it is not being edited (engine/page/FitText.h).
QString TEdit::shownText() const {
  const QString whole = displayText();
  const int room = textRoom().width();
  const QFontMetrics metrics = fontMetrics();
  if (metrics.horizontalAdvance(whole) <= room) return whole;
  const std::string shown = FitText(whole.toStdString(), room, [&metrics](std::string_view part) {
    return double(metrics.horizontalAdvance(QString::fromUtf8(part.data(), qsizetype(part.size()))));
  });
  return QString::fromStdString(shown);
}

// Not being edited, a cut box shows the cut form in place of its text; being
// edited, it shows its text, marked at the right edge while the end is out
// of sight (the caret not at the end).
void TEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  QPainter painter(this);
  if (isCut()) {
    const QRect room = textRoom();
    if (!hasFocus()) {
      // The whole room the line edit draws its text in, to its edges.
      QStyleOptionFrame option;
      initStyleOption(&option);
      painter.fillRect(style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(0, 1, 0, -1),
                       palette().brush(QPalette::Base));
      painter.setPen(palette().color(QPalette::Text));
      painter.drawText(room, int(Qt::AlignLeft | Qt::AlignVCenter) | Qt::TextSingleLine, shownText());
    } else if (cursorPosition() < int(text().size())) {
      const QString mark = QString::fromUtf8(kCutMark.data(), qsizetype(kCutMark.size()));
      const int width = fontMetrics().horizontalAdvance(mark) + kTextMargin;
      const QRect markRect(room.right() - width + 1, room.top(), width + kTextMargin, room.height());
      painter.fillRect(markRect, palette().brush(QPalette::Base));
      painter.setPen(palette().color(QPalette::Text));
      painter.drawText(markRect.adjusted(0, 0, -kTextMargin, 0), Qt::AlignRight | Qt::AlignVCenter, mark);
    }
  }
  if (hasFocus()) DrawFocusRing(&painter, rect(), palette());
}

// Tab selects the whole text with the caret at its end, which would scroll
// the start (a minus) out of sight; the same selection with the caret at the
// start keeps the box showing its first character.
void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  const int length = int(text().size());
  if (length > 0 && selectionLength() == length) setSelection(length, -length);
  if (isCut()) showWholeText(WholeTextTip::ByFocus);
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  WholeTextTip::HideFor(this);
}

}  // namespace tablor

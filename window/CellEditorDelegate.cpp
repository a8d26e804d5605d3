// Drawing a grid's cells and the cell editor that stores every keystroke.
#include "window/CellEditorDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <limits>
#include <string>
#include <string_view>

#include "engine/page/FitText.h"
#include "window/EnterKey.h"
#include "window/FocusRing.h"
#include "window/GridAccessible.h"
#include "window/GridText.h"
#include "window/Keys.h"
#include "window/StringGrid.h"

namespace tablor {

CellEditorDelegate::CellEditorDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

namespace {

// A cell's editor: a frameless line edit with the focus ring of the current
// cell, so that a cell being typed into shows the focus as clearly as one
// that is not.
class CellEditor : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLineEdit::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    DrawFocusRing(&painter, rect(), palette());
  }
};

}  // namespace

QWidget* CellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
  auto* editor = new CellEditor(parent);
  editor->setFrame(false);
  // A screen reader lands on the editor, not on the cell under it.
  editor->setAccessibleName(grid_->accessibleName() + QStringLiteral(", ") + Place(index.row(), index.column()));
  connect(editor, &QLineEdit::textEdited, grid_, [grid = grid_, editor] { grid->storeEditorText(editor); });
  return editor;
}

namespace {

// A text wider than the style's room is drawn here, 1 px from the cell's
// edges, and cut to that same room: whatever is shown fits, whole or marked.
constexpr int kCutTextMargin = 1;

// Qt's item text margin, as its styles draw it.
int StyleTextMargin(const QWidget* view) {
  return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

int TextRoom(const QRect& rect) { return rect.width() - 2 * kCutTextMargin; }

// A text wider than its cell is cut and drawn condensed, so that a cell of
// the designed size still holds a digit, the mark and a power of ten.
QFont CondensedFont(const QFont& font) {
  QFont condensed(font);
  condensed.setStretch(QFont::Condensed);
  return condensed;
}

bool Condensed(const QRect& rect, const QString& text, const QFont& font) {
  return QFontMetrics(font).horizontalAdvance(text) > TextRoom(rect);
}

}  // namespace

QString CellEditorDelegate::ShownText(const QRect& rect, const QString& text, const QFont& font) {
  if (!Condensed(rect, text, font)) return text;
  // Measured in the cell's own font the whole text does not fit; it is cut
  // even where it would fit condensed, so that a text drawn condensed is
  // always a marked one, whose whole text is in its tip.
  const QFontMetrics metrics(CondensedFont(font));
  const std::string whole = text.toStdString();
  const std::string shown = FitText(whole, TextRoom(rect), [&metrics, &whole](std::string_view part) {
    if (part == whole) return std::numeric_limits<double>::infinity();
    return double(metrics.horizontalAdvance(QString::fromUtf8(part.data(), qsizetype(part.size()))));
  });
  return QString::fromStdString(shown);
}

void CellEditorDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  QStyledItemDelegate::initStyleOption(option, index);
  option->features &= ~QStyleOptionViewItem::WrapText;
  option->textElideMode = Qt::ElideNone;
}

// The style draws the cell; a text wider than the style's room is drawn
// here, closer to the edges, and condensed where it is wider than that.
void CellEditorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  const QString shown = ShownText(cell.rect, cell.text, cell.font);
  const bool condensed = Condensed(cell.rect, cell.text, cell.font);
  const bool tight =
      condensed || cell.fontMetrics.horizontalAdvance(cell.text) > cell.rect.width() - 2 * StyleTextMargin(grid_);
  if (tight) cell.text.clear();
  grid_->style()->drawControl(QStyle::CE_ItemViewItem, &cell, painter, grid_);
  if (tight) {
    painter->save();
    const bool selected = cell.state.testFlag(QStyle::State_Selected);
    painter->setPen(cell.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(condensed ? CondensedFont(cell.font) : cell.font);
    painter->drawText(cell.rect.adjusted(kCutTextMargin, 0, -kCutTextMargin, 0),
                      int(cell.displayAlignment) | Qt::TextSingleLine, shown);
    painter->restore();
  }
  if (grid_->hasFocus() && grid_->currentIndex() == index) DrawFocusRing(painter, option.rect, option.palette);
}

void CellEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* line = static_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  // Storing each keystroke echoes back here; leave the caret where it is.
  if (line->text() != text) line->setText(text);
}

bool CellEditorDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QLineEdit*>(object);
  if (editor != nullptr && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (EnterInCellEditor(editor, key)) return true;
    // A block pasted into one cell would hold tabs and line breaks; it goes
    // into the grid from this cell on instead, the editor closed as it stands.
    if (IsPasteKey(key) && IsBlockText(QGuiApplication::clipboard()->text())) {
      closeAndPaste(editor, QClipboard::Clipboard);
      return true;
    }
    bool forward = true;
    if (IsTabKey(key, &forward)) {
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      grid_->focusNeighbour(forward);
      return true;
    }
  }
  if (editor != nullptr && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
      IsBlockText(QGuiApplication::clipboard()->text(QClipboard::Selection))) {
    closeAndPaste(editor, QClipboard::Selection);
    return true;
  }
  if (editor != nullptr && event->type() == QEvent::ContextMenu) {
    return pasteByMenu(editor, static_cast<QContextMenuEvent*>(event)->globalPos());
  }
  if (editor != nullptr && menuOpen_ && event->type() == QEvent::FocusOut) return false;
  return QStyledItemDelegate::eventFilter(object, event);
}

void CellEditorDelegate::closeAndPaste(QLineEdit* editor, QClipboard::Mode mode) const {
  auto* self = const_cast<CellEditorDelegate*>(this);
  emit self->commitData(editor);
  emit self->closeEditor(editor, QAbstractItemDelegate::NoHint);
  grid_->pasteBlock(mode);
}

namespace {

// The Paste item of a line edit's standard menu, named in Qt's own
// (translated) words.
QAction* PasteAction(const QMenu& menu) {
  const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu.actions()) {
    if (action->objectName() == u"edit-paste" || action->text().section(u'\t', 0, 0) == paste) return action;
  }
  return nullptr;
}

}  // namespace

// The editor's own menu, its Paste taking a block as Ctrl+V does.
bool CellEditorDelegate::pasteByMenu(QLineEdit* editor, const QPoint& global) const {
  QMenu* menu = editor->createStandardContextMenu();
  QAction* paste = PasteAction(*menu);
  if (paste != nullptr) paste->disconnect();
  QPointer<QLineEdit> alive = editor;
  menuOpen_ = true;
  QAction* chosen = menu->exec(global);
  menuOpen_ = false;
  delete menu;
  if (chosen == nullptr || chosen != paste || alive == nullptr) return true;
  if (IsBlockText(QGuiApplication::clipboard()->text())) closeAndPaste(editor, QClipboard::Clipboard);
  else editor->paste();
  return true;
}

}  // namespace tablor

#include "window/Controls.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QShortcut>
#include <QVBoxLayout>

#include "window/Glyphs.h"
#include "window/GridText.h"

namespace tablor {

bool IsPlainEnter(const QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const auto held = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  return enter && held == Qt::NoModifier;
}

bool ClickDefaultButton(QWidget* window) {
  if (window == nullptr) return false;
  // A button on a hidden page is not visible, so only the shown page's counts.
  for (TBitBtn* button : window->findChildren<TBitBtn*>()) {
    if (button->isDefault() && button->isVisible() && button->isEnabled()) {
      button->click();
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// TStringGrid

namespace {

// Qt draws a grid line inside its section; the form's cell widths exclude it.
constexpr int kGridLine = 1;

bool IsTypingKey(const QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  if (event->key() == Qt::Key_Backspace) return true;
  const QString text = event->text();
  return !text.isEmpty() && text.at(0).isPrint();
}

// Exactly these modifiers held; the keypad flag does not count.
bool Held(const QKeyEvent* event, Qt::KeyboardModifiers modifiers) {
  return (event->modifiers() & ~Qt::KeypadModifier) == modifiers;
}

bool IsCopyKey(const QKeyEvent* event) {
  return (Held(event, Qt::ControlModifier) && (event->key() == Qt::Key_C || event->key() == Qt::Key_Insert)) ||
         event->matches(QKeySequence::Copy);
}

bool IsPasteKey(const QKeyEvent* event) {
  return (Held(event, Qt::ControlModifier) && event->key() == Qt::Key_V) ||
         (Held(event, Qt::ShiftModifier) && event->key() == Qt::Key_Insert) ||
         event->matches(QKeySequence::Paste);
}

}  // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(2, 2, parent) {
  horizontalHeader()->hide();
  verticalHeader()->hide();
  horizontalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setMinimumSectionSize(1);
  setDefaultColWidth(36);
  setDefaultRowHeight(36);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // Tab leaves the grid for the next control, as in the rest of the window.
  setTabKeyNavigation(false);
  setItemDelegate(new CellEditorDelegate(this));
  setEditing(false);
  keepCurrentCell();
  connect(model(), &QAbstractItemModel::rowsInserted, this, &TStringGrid::labelSections);
  connect(model(), &QAbstractItemModel::columnsInserted, this, &TStringGrid::labelSections);
  labelSections();
}

// The headers stay hidden; Qt still offers their sections to screen readers,
// which name a cell's column and row by them.
void TStringGrid::labelSections() {
  const auto label = [](QTableWidgetItem* item, const QString& name) {
    if (item->data(Qt::AccessibleTextRole).toString() != name) item->setData(Qt::AccessibleTextRole, name);
  };
  for (int c = 0; c < columnCount(); ++c) {
    if (horizontalHeaderItem(c) == nullptr) setHorizontalHeaderItem(c, new QTableWidgetItem(QString::number(c + 1)));
    label(horizontalHeaderItem(c), QStringLiteral("Столбец ") + QString::number(c + 1));
  }
  for (int r = 0; r < rowCount(); ++r) {
    if (verticalHeaderItem(r) == nullptr) setVerticalHeaderItem(r, new QTableWidgetItem(QString::number(r + 1)));
    label(verticalHeaderItem(r), QStringLiteral("Строка ") + QString::number(r + 1));
  }
}

void TStringGrid::copyBlock() const {
  QRect area;  // x counts columns, y rows
  for (const QTableWidgetSelectionRange& range : selectedRanges()) {
    area |= QRect(QPoint(range.leftColumn(), range.topRow()), QPoint(range.rightColumn(), range.bottomRow()));
  }
  if (area.isEmpty()) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    area = QRect(current.column(), current.row(), 1, 1);
  }
  CellBlock rows;
  for (int r = area.top(); r <= area.bottom(); ++r) {
    QStringList cells;
    for (int c = area.left(); c <= area.right(); ++c) cells.append(cell(c, r));
    rows.append(cells);
  }
  auto* data = new QMimeData;
  data->setText(JoinCells(rows));
  // Beside the text, not instead of it: a spreadsheet takes SYLK first and
  // pastes numbers without its import dialog. No HTML, which it would prefer.
  const QByteArray sylk = SylkCells(rows);
  if (!sylk.isEmpty()) data->setData(QString::fromLatin1(kSylkMimeType), sylk);
  QGuiApplication::clipboard()->setMimeData(data);
}

void TStringGrid::pasteBlock() {
  keepCurrentCell();
  const QModelIndex start = currentIndex();
  if (!start.isValid()) return;
  const QString text = QGuiApplication::clipboard()->text();
  const CellBlock rows = SplitCells(text, rowCount() - start.row(), columnCount() - start.column());
  for (int r = 0; r < rows.size(); ++r) {
    for (int c = 0; c < rows[r].size(); ++c) setCell(start.column() + c, start.row() + r, rows[r][c]);
  }
}

QString TStringGrid::cell(int col, int row) const {
  const QTableWidgetItem* cell = item(row, col);
  return cell != nullptr ? cell->text() : QString();
}

void TStringGrid::setCell(int col, int row, const QString& text) {
  if (QTableWidgetItem* cell = item(row, col)) {
    cell->setText(text);
  } else {
    setItem(row, col, new QTableWidgetItem(text));
  }
}

// There is always a current cell to type into, so typing never goes nowhere.
void TStringGrid::keepCurrentCell() {
  if (!currentIndex().isValid() && rowCount() > 0 && columnCount() > 0) {
    setCurrentCell(0, 0, QItemSelectionModel::NoUpdate);
  }
}

void TStringGrid::setEditing(bool editing) {
  editing_ = editing;
  setEditTriggers(editing ? (QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed)
                          : QAbstractItemView::NoEditTriggers);
}

int TStringGrid::defaultColWidth() const {
  return horizontalHeader()->defaultSectionSize() - kGridLine;
}

int TStringGrid::defaultRowHeight() const {
  return verticalHeader()->defaultSectionSize() - kGridLine;
}

void TStringGrid::setDefaultColWidth(int width) {
  horizontalHeader()->setDefaultSectionSize(width + kGridLine);
}

void TStringGrid::setDefaultRowHeight(int height) {
  verticalHeader()->setDefaultSectionSize(height + kGridLine);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
  if (state() != QAbstractItemView::EditingState) {
    if (IsCopyKey(event)) {
      copyBlock();
      event->accept();
      return;
    }
    if (IsPasteKey(event)) {
      if (editing_) pasteBlock();
      event->accept();
      return;
    }
    if (editing_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      keepCurrentCell();
      edit(currentIndex());
      event->accept();
      return;
    }
    if (IsTypingKey(event)) {
      keepCurrentCell();
      // A result grid swallows typing; Qt would otherwise jump to a cell
      // whose text starts with the key.
      if (editing_) edit(currentIndex(), QAbstractItemView::AnyKeyPressed, event);
      event->accept();
      return;
    }
  }
  QTableWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// CellEditorDelegate

CellEditorDelegate::CellEditorDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* CellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setFrame(false);
  // A screen reader lands on the editor, not on the cell under it.
  editor->setAccessibleName(grid_->accessibleName() + QStringLiteral(", строка ") +
                            QString::number(index.row() + 1) + QStringLiteral(", столбец ") +
                            QString::number(index.column() + 1));
  connect(editor, &QLineEdit::textEdited, this, [this, editor] {
    emit const_cast<CellEditorDelegate*>(this)->commitData(editor);
  });
  return editor;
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
    if (IsPlainEnter(key) && ClickDefaultButton(editor->window())) return true;
    // A block pasted into one cell would hold tabs and line breaks; it goes
    // into the grid from this cell on instead, the editor closed as it stands.
    if (IsPasteKey(key) && IsBlockText(QGuiApplication::clipboard()->text())) {
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      grid_->pasteBlock();
      return true;
    }
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
      emit commitData(editor);
      emit closeEditor(editor, QAbstractItemDelegate::NoHint);
      grid_->focusNeighbour(forward);
      return true;
    }
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

// ---------------------------------------------------------------------------
// TUpDown

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
  setFocusPolicy(Qt::NoFocus);
  for (QToolButton* button : {up_, down_}) {
    button->setFocusPolicy(Qt::NoFocus);
    // Held down, the arrow repeats one step at a time.
    button->setAutoRepeat(true);
  }
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  up_->setObjectName(QStringLiteral("up"));
  down_->setObjectName(QStringLiteral("down"));
  up_->setAccessibleName(QStringLiteral("Увеличить"));
  down_->setAccessibleName(QStringLiteral("Уменьшить"));
  connect(up_, &QToolButton::clicked, this, [this] { step(+1); });
  connect(down_, &QToolButton::clicked, this, [this] { step(-1); });
}

void TUpDown::resizeEvent(QResizeEvent*) {
  const int upper = height() / 2;
  up_->setGeometry(0, 0, width(), upper);
  down_->setGeometry(0, upper, width(), height() - upper);
}

void TUpDown::setPosition(int position) {
  position_ = position;
  showPosition();
}

void TUpDown::setAssociate(QLineEdit* box) {
  if (associate_ != nullptr) associate_->removeEventFilter(this);
  associate_ = box;
  if (associate_ == nullptr) return;
  associate_->installEventFilter(this);
  showPosition();
}

void TUpDown::showPosition() {
  if (associate_ != nullptr) associate_->setText(QString::number(position_));
}

void TUpDown::step(int delta) {
  int next = position_ + delta;
  if (next < min_ || next > max_) {
    if (!wrap_) return;
    next = next < min_ ? max_ : min_;
  }
  setPosition(next);
  emit clicked(delta > 0 ? TUDBtnType::btNext : TUDBtnType::btPrev);
}

bool TUpDown::eventFilter(QObject* object, QEvent* event) {
  // Test the event first: while the box is being destroyed it is no longer
  // a QLineEdit, and comparing it with the QPointer would cast it to one.
  if (event->type() == QEvent::KeyPress && object == associate_) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
      step(key->key() == Qt::Key_Up ? +1 : -1);
      return true;
    }
  }
  return QWidget::eventFilter(object, event);
}

// ---------------------------------------------------------------------------
// TBitBtn

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
  // Only a page's own default button is ever clicked by Enter (see
  // ClickDefaultButton); keep Qt's dialog logic out of it.
  setAutoDefault(false);
}

void TBitBtn::setKind(Kind kind) {
  kind_ = kind;
  setDefault(kind == bkOK);
  if (kind == bkOK) {
    setIcon(CheckGlyph());
    setIconSize(QSize(18, 18));
  }
}

void TBitBtn::setGlyph(Glyph glyph) {
  glyph_ = glyph;
  switch (glyph) {
    case NoGlyph: setIcon(QIcon()); return;
    case PlusGlyph: setIcon(PlusGlyphIcon()); break;
    case MinusGlyph: setIcon(MinusGlyphIcon()); break;
    case MultiplyGlyph: setIcon(MultiplyGlyphIcon()); break;
  }
  setIconSize(QSize(32, 32));
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
  if (IsPlainEnter(event)) {
    click();
    event->accept();
    return;
  }
  QPushButton::keyPressEvent(event);
}

// ---------------------------------------------------------------------------
// TTabSheet

TTabSheet::TTabSheet(QWidget* parent) : QWidget(parent) {}

bool TTabSheet::event(QEvent* event) {
  // Polish comes once, before the page is first shown, when the form
  // definition has placed every child.
  if (event->type() == QEvent::Polish && !placed_) {
    placed_ = true;
    if (borderWidth_ != 0) {
      for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow()) child->move(child->pos() + QPoint(borderWidth_, borderWidth_));
      }
    }
  }
  return QWidget::event(event);
}

// ---------------------------------------------------------------------------
// TPageControl

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
  const auto bind = [this](QKeyCombination keys, bool forward) {
    auto* shortcut = new QShortcut(QKeySequence(keys), this);
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, forward] { selectNextPage(forward); });
  };
  bind(Qt::CTRL | Qt::Key_Tab, true);
  bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, false);
  bind(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, false);
  // Qt names the tab strip's scroll arrows in English.
  for (QToolButton* arrow : tabBar()->findChildren<QToolButton*>()) {
    if (arrow->objectName() == u"ScrollLeftButton") arrow->setAccessibleName(QStringLiteral("Прокрутить влево"));
    if (arrow->objectName() == u"ScrollRightButton") arrow->setAccessibleName(QStringLiteral("Прокрутить вправо"));
  }
  // Qt moves the focus off a hidden page to the control last focused on the
  // new page; the calculator wants the first one in tab order instead.
  connect(this, &QTabWidget::currentChanged, this, &TPageControl::focusFirstControl);
}

void TPageControl::selectNextPage(bool forward) {
  if (count() == 0) return;
  setCurrentIndex((currentIndex() + (forward ? 1 : count() - 1)) % count());
}

void TPageControl::focusFirstControl(int index) {
  QWidget* page = widget(index);
  QWidget* focus = QApplication::focusWidget();
  if (page == nullptr || focus == nullptr || (focus != page && !page->isAncestorOf(focus))) return;
  QWidget* start = window();
  for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
    if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
        w->isVisibleTo(page) && w->focusProxy() == nullptr) {
      w->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

// ---------------------------------------------------------------------------
// TStatusBar

TStatusBar::TStatusBar(QWidget* parent) : QStatusBar(parent), panel_(new QLabel(this)) {
  // The bar keeps the system's font, not the window's.
  QFont system = QApplication::font(this);
  system.setResolveMask(QFont::AllPropertiesResolved);
  setFont(system);
  panel_->setTextFormat(Qt::PlainText);
  panel_->setObjectName(QStringLiteral("panel"));
  addWidget(panel_, 1);
}

QString TStatusBar::panelText() const { return panel_->text(); }

void TStatusBar::setPanelText(const QString& text) { panel_->setText(text); }

}  // namespace tablor

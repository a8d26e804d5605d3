// What assistive tools are told about the boxes, the pages and the
// announcements, and the factory that gives each control its interface.
#include "window/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLineEdit>
#include <QStackedWidget>

#include "window/GridAccessible.h"
#include "window/PageControl.h"
#include "window/StringGrid.h"
#include "window/TabSheet.h"
#include "window/UpDown.h"
#include "window/WholeTextTip.h"

namespace tablor {
namespace {

// The spinner bound to `box`, if it is an order box.
TUpDown* SpinnerOf(const QLineEdit* box) {
  if (box->parentWidget() == nullptr) return nullptr;
  for (TUpDown* spinner : box->parentWidget()->findChildren<TUpDown*>(Qt::FindDirectChildrenOnly)) {
    if (spinner->associate() == box) return spinner;
  }
  return nullptr;
}

// A box on a page. Its text is one run with no attributes, from 0 to the
// end, whatever offset is asked; an order box is also a spin button.
class BoxAccessible : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface,
                      public QAccessibleValueInterface {
 public:
  explicit BoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {
    // Qt tells of the text change; a spin button's reader wants the value.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
      if (TUpDown* spinner = SpinnerOf(box)) {
        QAccessibleValueChangeEvent event(box, spinner->position());
        QAccessible::updateAccessibility(&event);
      }
    });
  }

  QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

  void* interface_cast(QAccessible::InterfaceType type) override {
    switch (type) {
      case QAccessible::TextInterface: return static_cast<QAccessibleTextInterface*>(this);
      case QAccessible::EditableTextInterface:
        return box()->isReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
      case QAccessible::ValueInterface:
        return SpinnerOf(box()) != nullptr ? static_cast<QAccessibleValueInterface*>(this) : nullptr;
      default: return QAccessibleWidget::interface_cast(type);
    }
  }

  QAccessible::Role role() const override {
    return SpinnerOf(box()) != nullptr ? QAccessible::SpinBox : QAccessible::EditableText;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = true;
    // An order box takes no typing, but Up and Down change it.
    s.readOnly = box()->isReadOnly() && SpinnerOf(box()) == nullptr;
    s.selectableText = true;
    return s;
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return box()->text();
    return QAccessibleWidget::text(t);
  }

  // Text
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index == 0 && box()->hasSelectedText()) {
      *start = box()->selectionStart();
      *end = *start + int(box()->selectedText().size());
    }
  }
  int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int) override { box()->deselect(); }
  void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
  int cursorPosition() const override { return box()->cursorPosition(); }
  void setCursorPosition(int position) override { box()->setCursorPosition(position); }
  QString text(int start, int end) const override { return box()->text().mid(start, end - start); }
  int characterCount() const override { return int(box()->text().size()); }
  QRect characterRect(int) const override { return QRect(box()->mapToGlobal(QPoint(0, 0)), box()->size()); }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // Editable text, for a box that takes typing.
  void deleteText(int start, int end) override { replaceText(start, end, {}); }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override {
    if (box()->isReadOnly()) return;
    QString all = box()->text();
    all.replace(start, end - start, text);
    box()->setText(all);
  }

  // Value, for an order box.
  QVariant currentValue() const override { return SpinnerOf(box())->position(); }
  void setCurrentValue(const QVariant&) override {}  // the arrows and keys step it
  QVariant maximumValue() const override { return SpinnerOf(box())->max(); }
  QVariant minimumValue() const override { return SpinnerOf(box())->min(); }
  QVariant minimumStepSize() const override { return 1; }
};

// A page of the page control: a panel named after its tab.
class PageAccessible : public QAccessibleWidget {
 public:
  explicit PageAccessible(QWidget* page) : QAccessibleWidget(page, QAccessible::Pane) {}
};

// The stack that holds the pages: nothing to say, so a plain filler.
class PageStackAccessible : public QAccessibleWidget {
 public:
  explicit PageStackAccessible(QWidget* stack) : QAccessibleWidget(stack, QAccessible::Client) {}
};

// A notification that a screen reader speaks when it is shown. It has no
// widget: it lives beside the window's other children on the bus only.
class AnnouncementAccessible : public QAccessibleObject {
 public:
  explicit AnnouncementAccessible(QObject* holder) : QAccessibleObject(holder) {}
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(object()->parent());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? object()->property("text").toString() : QString();
  }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.invisible = object()->property("text").toString().isEmpty();
    return s;
  }
};

// The whole-text tip: a tool tip whose name is the text it shows. The text
// view inside is how the tip draws that text, not a control of its own.
class TipAccessible : public QAccessibleWidget {
 public:
  explicit TipAccessible(WholeTextTip* tip) : QAccessibleWidget(tip, QAccessible::ToolTip) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name || t == QAccessible::Value) return static_cast<WholeTextTip*>(widget())->text();
    return QAccessibleWidget::text(t);
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == u"tablor::WholeTextTip") return new TipAccessible(static_cast<WholeTextTip*>(object));
  if (className == u"tablor::TStringGrid") return MakeGridAccessible(static_cast<TStringGrid*>(object));
  if (className == u"QLineEdit" && qobject_cast<TTabSheet*>(object->parent()) != nullptr) {
    return new BoxAccessible(static_cast<QLineEdit*>(object));
  }
  if (className == u"tablor::TTabSheet") return new PageAccessible(static_cast<QWidget*>(object));
  if (className == u"QStackedWidget" && qobject_cast<TPageControl*>(object->parent()) != nullptr) {
    return new PageStackAccessible(static_cast<QWidget*>(object));
  }
  if (className == u"QObject" && object->objectName() == u"announcement") {
    return new AnnouncementAccessible(object);
  }
  return nullptr;
}

// A cell editor gains the focus together with the key that opened it, and
// Orca takes the key's echo for the focus change: it never speaks the
// editor's name. So the name, which holds the cell's place, is announced.
void AnnounceCellEditor(QWidget*, QWidget* now) {
  auto* editor = qobject_cast<QLineEdit*>(now);
  if (editor == nullptr || editor->parentWidget() == nullptr) return;
  if (qobject_cast<TStringGrid*>(editor->parentWidget()->parentWidget()) == nullptr) return;
  Announce(editor, editor->accessibleName());
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
  static bool watching = false;
  if (!watching && qApp != nullptr) {
    watching = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, &AnnounceCellEditor);
  }
}

void Announce(QWidget* source, const QString& text) {
  if (source == nullptr || text.isEmpty()) return;
  QWidget* window = source->window();
  auto* holder = window->findChild<QObject*>(QStringLiteral("announcement"), Qt::FindDirectChildrenOnly);
  if (holder == nullptr) {
    holder = new QObject(window);
    holder->setObjectName(QStringLiteral("announcement"));
  }
  holder->setProperty("text", text);
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(holder);
  if (iface == nullptr) return;
  QAccessibleEvent shown(iface, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace tablor

// The key predicates of the controls.
#include "window/Keys.h"

#include <QKeySequence>

namespace tablor {
namespace {

constexpr Qt::KeyboardModifiers kCtrlOrAlt = Qt::ControlModifier | Qt::AltModifier;

bool HoldsAny(const QKeyEvent* event, Qt::KeyboardModifiers modifiers) {
  return (event->modifiers() & modifiers) != Qt::NoModifier;
}

// Exactly these modifiers held; the keypad flag does not count.
bool Held(const QKeyEvent* event, Qt::KeyboardModifiers modifiers) {
  return (event->modifiers() & ~Qt::KeypadModifier) == modifiers;
}

}  // namespace

bool IsEnterKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool IsPlainEnter(const QKeyEvent* event) {
  return IsEnterKey(event) && !HoldsAny(event, Qt::ShiftModifier | kCtrlOrAlt);
}

bool IsEditEnter(const QKeyEvent* event) {
  return IsEnterKey(event) && !HoldsAny(event, kCtrlOrAlt);
}

bool IsTabKey(const QKeyEvent* event, bool* forward) {
  const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
  if (!tab || HoldsAny(event, kCtrlOrAlt)) return false;
  if (forward != nullptr) *forward = event->key() == Qt::Key_Tab && !HoldsAny(event, Qt::ShiftModifier);
  return true;
}

bool IsTypingKey(const QKeyEvent* event) {
  if (HoldsAny(event, kCtrlOrAlt | Qt::MetaModifier)) return false;
  if (event->key() == Qt::Key_Backspace) return true;
  const QString text = event->text();
  return !text.isEmpty() && text.at(0).isPrint();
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

}  // namespace tablor

// The keys the controls react to, tested one way everywhere: Enter, Tab,
// the typing keys and the clipboard keys.
#pragma once

#include <QKeyEvent>

namespace tablor {

// Return or the keypad's Enter, whatever is held with it.
bool IsEnterKey(const QKeyEvent* event);

// Enter with no Shift, Ctrl or Alt held. Where each Enter goes is EnterKey.h.
bool IsPlainEnter(const QKeyEvent* event);

// Enter with neither Ctrl nor Alt held; Shift may be.
bool IsEditEnter(const QKeyEvent* event);

// Tab or Shift+Tab with neither Ctrl nor Alt: moves to the next or previous
// control. `forward` tells which.
bool IsTabKey(const QKeyEvent* event, bool* forward = nullptr);

// A printable character or Backspace, with no Ctrl, Alt or Meta: typing.
bool IsTypingKey(const QKeyEvent* event);

// Ctrl+C, Ctrl+Insert or the platform's copy key.
bool IsCopyKey(const QKeyEvent* event);

// Ctrl+V, Shift+Insert or the platform's paste key.
bool IsPasteKey(const QKeyEvent* event);

}  // namespace tablor

// Where Enter goes, for both windows: the shown page, the focused control
// and the key; what the page's result shows afterwards and whether the
// focused grid's editor is open. Before each row the input grids hold
// kEnterInputs and every result is as at start-up. Grids in the tests'
// notation (GridNotation.h), numbers in point notation.
#pragma once

namespace tablor::test {

struct EnterInput {
  const char* grid;
  const char* rows;
};

inline constexpr EnterInput kEnterInputs[] = {
    {"A1", "1 2 / 3 4"}, {"A2", "1 1 / 1 1"}, {"O", "1 2 / 3 4"}, {"M1", "1 0 / 0 4"}};

struct EnterCase {
  const char* why;
  int page;           // 0 arithmetic, 1 determinant, 2 inverse
  const char* focus;  // a control's name; "tabs" the tab strip; a grid with
                      // its first cell current; "<grid> editor" its editor open
  const char* key;    // "Enter", "Shift+Enter" or "Ctrl+Enter"
  const char* shown;  // afterwards: A3, Edit1 or M2, the shown page's result
  bool editorOpen;    // afterwards, where a grid has the focus
};

inline constexpr EnterCase kEnterCases[] = {
    {"page 2, Edit1", 1, "Edit1", "Enter", "-2", false},
    {"page 2, Edit3", 1, "Edit3", "Enter", "-2", false},
    {"page 2, tab bar", 1, "tabs", "Enter", "-2", false},
    {"page 2, BitBtn4 itself", 1, "BitBtn4", "Enter", "-2", false},
    {"page 2, O editor stays open", 1, "O editor", "Enter", "-2", true},
    {"page 2, O opens its editor", 1, "O", "Enter", "Ответ", true},
    {"page 2, Shift+Enter in Edit1", 1, "Edit1", "Shift+Enter", "Ответ", false},
    {"page 2, Ctrl+Enter in Edit3", 1, "Edit3", "Ctrl+Enter", "Ответ", false},
    {"page 3, Edit4", 2, "Edit4", "Enter", "1 0 / 0 0.25", false},
    {"page 3, M2", 2, "M2", "Enter", "1 0 / 0 0.25", false},
    {"page 3, M1 editor stays open", 2, "M1 editor", "Enter", "1 0 / 0 0.25", true},
    {"page 3, M1 opens its editor", 2, "M1", "Enter", "0 0 / 0 0", true},
    {"page 3, tab bar", 2, "tabs", "Enter", "1 0 / 0 0.25", false},
    {"page 1, Edit2", 0, "Edit2", "Enter", "0 0 / 0 0", false},
    {"page 1, A3", 0, "A3", "Enter", "0 0 / 0 0", false},
    {"page 1, tab bar", 0, "tabs", "Enter", "0 0 / 0 0", false},
    {"page 1, A1 editor closes", 0, "A1 editor", "Enter", "0 0 / 0 0", false},
    {"page 1, BitBtn1 focused", 0, "BitBtn1", "Enter", "2 3 / 4 5", false},
    {"page 1, BitBtn3 focused", 0, "BitBtn3", "Enter", "3 3 / 7 7", false},
};

}  // namespace tablor::test

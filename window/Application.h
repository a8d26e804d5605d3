// The application object: the application title, the decimal separator
// fed to the engine from the system locale, and the one dispatch boundary
// that every event handler runs through.
//
// No exception may travel through Qt's event loop (Qt does not support it),
// so each handler is wrapped in Dispatch, which catches inside the slot and
// shows the error box there; notify() only backstops a handler wired
// without Dispatch, and counts it.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>

namespace tablor {

// The executable's file name cut at its first ".", every character after the
// first in lower case: "/usr/bin/tablor" -> "tablor", "CALC.V2.EXE" -> "Calc".
// The application title is made by it.
QString TitleFromExecutable(const QString& path);

// The first character of the system locale's decimal separator, "." if the
// locale gives none.
char32_t SystemDecimalSeparator();

// Shows an error that ended a handler in the error box, with the text the
// page layer gives it (none for a silent error). Never throws.
void ShowEscapedError(std::exception_ptr error) noexcept;

// Runs one event handler; an error it raises ends it there and is shown.
template <typename Handler>
void Dispatch(Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    ShowEscapedError(std::current_exception());
  }
}

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);

  // The application title: every box the program shows has it as caption.
  // Set once, from the executable's name, as the application object is made.
  static QString title();
  // Exceptions that reached notify() because a handler bypassed Dispatch.
  static int unguardedExceptions();

  // The entry function's guard around creating and running the window: 0
  // when the window has been closed; 1 when start-up failed and the error
  // has been shown, so a launcher is not told that a failed start worked.
  int runGuarded(const std::function<void()>& start) noexcept;

  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  bool event(QEvent* event) override;

 private:
  // SIGTERM, SIGINT and SIGHUP (a session ending, Ctrl+C in a terminal) end
  // the program like closing its window: the loop quits and the exit code is 0.
  void quitOnTerminationSignals();
  void useFormFontFamily();
  // Qt's own texts (the cell editor's menu, standard buttons) in the
  // user's language, from Debian's qt6-translations-l10n where installed.
  void loadQtTranslations();

  int unguarded_ = 0;
};

}  // namespace tablor

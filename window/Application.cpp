#include "window/Application.h"

#include <QFileInfo>
#include <QLocale>
#include <QWidget>
#include <string>

#include "engine/Errors.h"
#include "engine/FloatEnv.h"
#include "engine/NumberText.h"
#include "window/Display.h"
#include "window/Glyphs.h"

namespace tablor {

QString TitleFromExecutable(const QString& path) {
  QString name = QFileInfo(path).fileName();
  const qsizetype point = name.indexOf(u'.');
  if (point >= 0) name.truncate(point);
  if (name.isEmpty()) return name;
  return name.left(1) + name.mid(1).toLower();
}

char32_t SystemDecimalSeparator() {
  const QList<uint> point = QLocale::system().decimalPoint().toUcs4();
  return point.isEmpty() ? U'.' : static_cast<char32_t>(point.front());
}

void ShowEscapedError(std::exception_ptr error) noexcept {
  try {
    ResetFloatingPoint();
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    try {
      std::rethrow_exception(error);
    } catch (const EAbort&) {
      return;
    } catch (const Exception& e) {
      ShowErrorBox(e);
    } catch (...) {
      ShowErrorBox(Exception(std::string()));
    }
  } catch (...) {
    // The box itself could not be shown (out of memory): nothing more to do.
  }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  ResetFloatingPoint();
  SetDecimalSeparator(SystemDecimalSeparator());
  title_ = TitleFromExecutable(applicationFilePath());
  setWindowIcon(ApplicationIcon());
}

QString TApplication::title() {
  if (auto* app = qobject_cast<TApplication*>(QCoreApplication::instance())) return app->title_;
  return TitleFromExecutable(QCoreApplication::applicationFilePath());
}

int TApplication::unguardedExceptions() {
  auto* app = qobject_cast<TApplication*>(QCoreApplication::instance());
  return app != nullptr ? app->unguarded_ : 0;
}

int TApplication::runGuarded(const std::function<void()>& start) noexcept {
  try {
    try {
      start();
      return 0;
    } catch (const Exception& e) {
      ResetFloatingPoint();
      ShowErrorBox(e);
    } catch (...) {
      ResetFloatingPoint();
      ShowErrorBox(Exception(std::string()));
    }
  } catch (...) {
    // The box could not be shown either.
  }
  return 1;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ++unguarded_;
    ShowEscapedError(std::current_exception());
    return false;
  }
}

bool TApplication::event(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) SetDecimalSeparator(SystemDecimalSeparator());
  return QApplication::event(event);
}

}  // namespace tablor

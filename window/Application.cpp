// The application object: the decimal separator from the locale, the title
// of the boxes, the dispatch boundary and the ending on termination signals.
#include "window/Application.h"

#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTranslator>
#include <QWidget>
#include <csignal>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/DecimalSeparator.h"
#include "engine/page/ErrorText.h"
#include "window/Display.h"
#include "window/Glyphs.h"
#include "window/ApplicationStyle.h"

namespace tablor {
namespace {

QString g_title;

}  // namespace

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
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    const std::optional<std::string> text = ErrorBoxTextOf(error);
    if (text) ShowErrorBox(QString::fromStdString(*text));
  } catch (...) {
    // The box itself could not be shown (out of memory): nothing more to do.
  }
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setStyle(new ApplicationStyle);
  SetDecimalSeparator(SystemDecimalSeparator());
  g_title = TitleFromExecutable(applicationFilePath());
  useFormFontFamily();
  loadQtTranslations();
  setWindowIcon(ApplicationIcon());
  quitOnTerminationSignals();
}

void TApplication::loadQtTranslations() {
  auto* translator = new QTranslator(this);
  if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    installTranslator(translator);
  } else {
    delete translator;
  }
}

// The form is drawn in Liberation Sans. The status bar and the boxes keep the
// system font's size but take that family too, so that start-up loads one
// font family rather than two.
void TApplication::useFormFontFamily() {
  QFont system = font();
  system.setFamily(QStringLiteral("Liberation Sans"));
  setFont(system);
}

namespace {

// A signal handler may only write to a descriptor; the loop reads the other
// end. Both ends are non-blocking: a burst of signals that fills the socket
// loses only bytes that would say the same thing.
int g_signalSockets[2] = {-1, -1};

void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_signalSockets[1], &byte, 1);
}

}  // namespace

void TApplication::quitOnTerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalSockets) != 0) {
    return;
  }
  auto* notifier = new QSocketNotifier(g_signalSockets[0], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [] {
    char bytes[64];
    while (::read(g_signalSockets[0], bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::quit();
  });
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

QString TApplication::title() { return g_title; }

int TApplication::unguardedExceptions() {
  auto* app = qobject_cast<TApplication*>(QCoreApplication::instance());
  return app != nullptr ? app->unguarded_ : 0;
}

int TApplication::runGuarded(const std::function<void()>& start) noexcept {
  try {
    start();
    return 0;
  } catch (...) {
    ShowEscapedError(std::current_exception());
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

// The command-line options, read before Qt starts.
#include "window/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <string>
#include <string_view>

#include "window/WindowSystem.h"

namespace tablor {
namespace {

std::string ProgramName(const char* argv0) {
  const std::string_view path = argv0 != nullptr ? argv0 : "tablor";
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The options QApplication reads itself; they pass through untouched.
constexpr const char* kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "display", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "style", "stylesheet", "session"};
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount"};

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv) {
  const std::string program = ProgramName(argc > 0 ? argv[0] : nullptr);
  std::string platform = qgetenv("QT_QPA_PLATFORM").toStdString();
  std::string xDisplay = qgetenv("DISPLAY").toStdString();
  if (argc > 1) {
    // The parser wants an application object for the program's name; this
    // one ends before the real one starts. A start without arguments skips it.
    int coreArgc = argc;
    QCoreApplication core(coreArgc, argv);
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "A calculator for square matrices of order 2 to 4: sum, difference, product,\n"
        "determinant and inverse, in the decimal notation of the locale.\n"
        "Qt's display options (-platform, -display, -style...) are also accepted."));
    // Not addHelpOption(): its --help-all would promise Qt's options, which
    // the parser keeps hidden.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    parser.addOption(help);
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(version);
    for (const char* name : kQtValueOptions) {
      QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
    for (const char* name : kQtFlagOptions) {
      QCommandLineOption option(QString::fromLatin1(name));
      option.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(option);
    }
    const auto fail = [&](const QString& why) {
      std::fprintf(stderr, "%s: %s\nTry '%s --help' for the options.\n", program.c_str(),
                   why.toLocal8Bit().constData(), program.c_str());
      return 2;
    };
    if (!parser.parse(QCoreApplication::arguments())) return fail(parser.errorText());
    if (!parser.positionalArguments().isEmpty()) {
      return fail(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().front()));
    }
    if (parser.isSet(help)) {
      std::fputs(parser.helpText().toLocal8Bit().constData(), stdout);
      return 0;
    }
    if (parser.isSet(version)) {
      std::printf("%s %s\n", program.c_str(), TABLOR_VERSION);
      return 0;
    }
    if (parser.isSet(QStringLiteral("platform"))) platform = parser.value(QStringLiteral("platform")).toStdString();
    if (parser.isSet(QStringLiteral("display"))) xDisplay = parser.value(QStringLiteral("display")).toStdString();
  }
  const std::string problem = WindowSystemProblem(platform, xDisplay);
  if (problem.empty()) return std::nullopt;
  std::fprintf(stderr, "%s: %s\n", program.c_str(), problem.c_str());
  return 1;
}

}  // namespace tablor

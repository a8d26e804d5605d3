// The entry function: the application object, the window, the message loop.
#include "window/Application.h"
#include "window/CommandLine.h"
#include "window/Unit1.h"
#include "window/WindowSystem.h"

int main(int argc, char* argv[]) {
  if (const std::optional<int> ended = tablor::HandleCommandLine(argc, argv)) return *ended;
  tablor::TApplication app(argc, argv);
  tablor::CloseWindowSystemProbe();
  return app.runGuarded([] {
    tablor::TForm1 form;
    form.show();
    tablor::TApplication::exec();
  });
}

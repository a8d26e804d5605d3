// The entry function: the application object, the window, the message loop.
#include "window/Application.h"
#include "window/Unit1.h"

int main(int argc, char* argv[]) {
  tablor::TApplication app(argc, argv);
  return app.runGuarded([] {
    tablor::TForm1 form;
    form.show();
    tablor::TApplication::exec();
  });
}

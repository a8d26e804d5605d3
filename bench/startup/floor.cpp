// The toolkit's floor: the least Qt 6 Widgets window of Tablor's shape (menu
// bar, status bar, four tabs with a 2 x 2 table each). Tablor is measured
// against it.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.menuBar()->addAction("Exit");
  window.statusBar()->showMessage("status");
  auto* tabs = new QTabWidget;
  for (int i = 0; i < 4; ++i) tabs->addTab(new QTableWidget(2, 2), QString("Page %1").arg(i + 1));
  window.setCentralWidget(tabs);
  window.resize(600, 291);
  window.show();
  return app.exec();
}

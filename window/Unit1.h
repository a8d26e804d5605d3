// The calculator window: its controls, loaded from Unit1.ui, and its ten
// event handlers. A handler runs its row of the page layer's table over the
// form's controls (PageTable.h); every handler runs through the
// application's dispatch boundary (Application.h).
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTextEdit>
#include <memory>
#include <vector>

#include "engine/page/PageTable.h"
#include "window/BitBtn.h"
#include "window/Edit.h"
#include "window/PageControl.h"
#include "window/PageRoom.h"
#include "window/StatusBar.h"
#include "window/StringGrid.h"
#include "window/TabSheet.h"
#include "window/UpDown.h"

namespace Ui {
class TForm1;
}

namespace tablor {

// The form's plain controls are Qt's own widgets under the names the
// handlers use.
using TObject = QObject;
using TLabel = QLabel;
using TMainMenu = QMenuBar;
using TMenuItem = QAction;
using TRichEdit = QTextEdit;

// Throws an Exception naming the first order spinner in `form` that has no
// order box bound, so a form that lost a binding fails at start-up instead
// of stepping nothing.
void RequireBoundSpinners(const QWidget& form);

// Where a window's client area of `client` goes so that, with its frame
// around it, it lies inside `area`: as designed if it fits there, else moved
// in, and shrunk only where it is larger than the area.
QRect FitInside(const QRect& client, const QRect& area, const QMargins& frame);
// The frame a window manager is expected to draw around `window`.
QMargins FrameAllowance(const QWidget& window);

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls, owned by the window.
  TStatusBar* StatusBar1;
  TMainMenu* MainMenu1;
  TPageControl* PageControl1;
  TTabSheet* TabSheet1;
  TTabSheet* TabSheet2;
  TTabSheet* TabSheet3;
  TTabSheet* TabSheet4;
  TStringGrid* A1;
  TStringGrid* A2;
  TStringGrid* A3;
  TStringGrid* O;
  TStringGrid* M1;
  TStringGrid* M2;
  TBitBtn* BitBtn1;
  TBitBtn* BitBtn2;
  TBitBtn* BitBtn3;
  TLabel* Label1;
  TBitBtn* BitBtn4;
  TEdit* Edit1;
  TBitBtn* BitBtn5;
  TEdit* Edit2;
  TUpDown* UpDown1;
  TEdit* Edit3;
  TUpDown* UpDown2;
  TEdit* Edit4;
  TUpDown* UpDown3;
  TMenuItem* N2;
  TRichEdit* RichEdit1;

  // The event handlers.
  void N2Click(TObject* Sender);
  void BitBtn1Click(TObject* Sender);
  void BitBtn2Click(TObject* Sender);
  void BitBtn3Click(TObject* Sender);
  void BitBtn4Click(TObject* Sender);
  void BitBtn5Click(TObject* Sender);
  void UpDown1Click(TObject* Sender, TUDBtnType Button);
  void UpDown2Click(TObject* Sender, TUDBtnType Button);
  void UpDown3Click(TObject* Sender, TUDBtnType Button);
  void FormCreate(TObject* Sender);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Controls;

  void loadForm();
  void nameControls();
  TStringGrid* grid(Grid grid) const;
  TEdit* box(Box box) const;
  void runPage(Handler handler);
  void bindSpinners();
  void placeWindow();
  void giveRoomToGrids();
  void bindEvents();

  std::unique_ptr<Ui::TForm1> ui_;
  QSize designedSize_;
  std::vector<PageRoom> rooms_;
};

}  // namespace tablor

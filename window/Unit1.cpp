// The calculator window: loading the form, binding its events, and the ten
// event handlers.
#include "window/Unit1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/Errors.h"
#include "engine/page/PageTable.h"
#include "engine/page/RunHandler.h"
#include "window/ui_Unit1.h"  // the form, its details filled in by the build
#include "window/Accessibility.h"
#include "window/Application.h"
#include "window/DialogMessenger.h"
#include "window/EnterKey.h"

namespace tablor {
namespace {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The form's controls as the page layer names them.
class TForm1::Controls final : public PageControls {
 public:
  explicit Controls(TForm1& form) : form_(form) {}

  std::string Text(Box box) const override { return form_.box(box)->text().toStdString(); }
  std::string Cell(Grid grid, int c, int r) const override { return form_.grid(grid)->cell(c, r).toStdString(); }
  void Resize(Grid grid, int n) override {
    form_.grid(grid)->setColCount(n);
    form_.grid(grid)->setRowCount(n);
  }
  void SetCell(Grid grid, int c, int r, std::string_view text) override {
    form_.grid(grid)->setCell(c, r, ToQString(text));
  }
  void SetText(Box box, std::string_view text) override { form_.box(box)->setText(ToQString(text)); }

 private:
  TForm1& form_;
};

QMargins FrameAllowance(const QWidget& window) {
  const int border = window.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window);
  const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
  return QMargins(border, title + border, border, border);
}

QRect FitInside(const QRect& client, const QRect& area, const QMargins& frame) {
  const QRect room = area.marginsRemoved(frame);
  QRect fitted(client.topLeft(), client.size().boundedTo(room.size()));
  fitted.moveLeft(std::clamp(fitted.left(), room.left(), room.right() + 1 - fitted.width()));
  fitted.moveTop(std::clamp(fitted.top(), room.top(), room.bottom() + 1 - fitted.height()));
  return fitted;
}

void RequireBoundSpinners(const QWidget& form) {
  for (const TUpDown* spinner : form.findChildren<TUpDown*>()) {
    if (spinner->associate() == nullptr) {
      throw Exception("The order spinner " + spinner->objectName().toStdString() +
                      " has no order box");
    }
  }
}

TForm1::TForm1(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::TForm1>()) {
  InstallAccessibleInterfaces();
  loadForm();
  bindSpinners();
  giveRoomToGrids();
  placeWindow();
  bindEvents();
  Dispatch([this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::loadForm() {
  ui_->setupUi(this);
  StatusBar1 = ui_->StatusBar1;
  MainMenu1 = ui_->MainMenu1;
  PageControl1 = ui_->PageControl1;
  TabSheet1 = ui_->TabSheet1;
  TabSheet2 = ui_->TabSheet2;
  TabSheet3 = ui_->TabSheet3;
  TabSheet4 = ui_->TabSheet4;
  A1 = ui_->A1;
  A2 = ui_->A2;
  A3 = ui_->A3;
  O = ui_->O;
  M1 = ui_->M1;
  M2 = ui_->M2;
  BitBtn1 = ui_->BitBtn1;
  BitBtn2 = ui_->BitBtn2;
  BitBtn3 = ui_->BitBtn3;
  Label1 = ui_->Label1;
  BitBtn4 = ui_->BitBtn4;
  Edit1 = ui_->Edit1;
  BitBtn5 = ui_->BitBtn5;
  Edit2 = ui_->Edit2;
  UpDown1 = ui_->UpDown1;
  Edit3 = ui_->Edit3;
  UpDown2 = ui_->UpDown2;
  Edit4 = ui_->Edit4;
  UpDown3 = ui_->UpDown3;
  N2 = ui_->N2;
  RichEdit1 = ui_->RichEdit1;
  nameControls();
}

TStringGrid* TForm1::grid(Grid grid) const {
  TStringGrid* const grids[] = {A1, A2, A3, O, M1, M2};
  return grids[static_cast<int>(grid)];
}

TEdit* TForm1::box(Box box) const {
  TEdit* const boxes[] = {Edit1, Edit2, Edit3, Edit4};
  return boxes[static_cast<int>(box)];
}

// The grids and boxes take their accessible names from the page layer,
// which announces results under the same names.
void TForm1::nameControls() {
  for (const Grid g : kGrids) grid(g)->setAccessibleName(ToQString(AccessibleName(g)));
  for (const Box b : kBoxes) box(b)->setAccessibleName(ToQString(AccessibleName(b)));
}

// Each spinner drives its page's order box.
void TForm1::bindSpinners() {
  UpDown1->setAssociate(Edit2);
  UpDown2->setAssociate(Edit3);
  UpDown3->setAssociate(Edit4);
  RequireBoundSpinners(*this);
}

// The designed place and client size, the menu bar's height the style's
// and the status bar's its font's, where they fit the screen's available
// area; otherwise moved, and only if need be shrunk, to lie inside it with
// the window manager's frame. The first key typed goes to the first cell of
// the shown page.
void TForm1::placeWindow() {
  // 19 px hold the bar's top spacing and a line of the designed font; a
  // larger desktop font makes the bar as much taller.
  const int statusHeight = std::max(19, QFontMetrics(StatusBar1->font()).height() + 5);
  StatusBar1->setFixedHeight(statusHeight);
  const QRect designed(QPoint(264, 103), QSize(592, menuBar()->sizeHint().height() + 222 + statusHeight));
  designedSize_ = designed.size();
  const QScreen* screen = QGuiApplication::primaryScreen();
  setGeometry(screen != nullptr ? FitInside(designed, screen->availableGeometry(), FrameAllowance(*this)) : designed);
  A1->setFocus();
}

// A window larger than designed gives the extra room to the grids and the
// answer box (PageRoom.h).
void TForm1::giveRoomToGrids() {
  rooms_.emplace_back(TabSheet1, QList<QWidget*>{A1, A2, A3});
  rooms_.emplace_back(TabSheet2, QList<QWidget*>{O, Edit1});
  rooms_.emplace_back(TabSheet3, QList<QWidget*>{M1, M2});
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  const QSize extra = (size() - designedSize_).expandedTo(QSize(0, 0));
  for (PageRoom& room : rooms_) room.apply(extra);
}

void TForm1::bindEvents() {
  connect(N2, &QAction::triggered, this, [this] { Dispatch([this] { N2Click(N2); }); });
  const auto click = [this](TBitBtn* button, void (TForm1::*handler)(TObject*)) {
    connect(button, &QPushButton::clicked, this,
            [this, button, handler] { Dispatch([&] { (this->*handler)(button); }); });
  };
  click(BitBtn1, &TForm1::BitBtn1Click);
  click(BitBtn2, &TForm1::BitBtn2Click);
  click(BitBtn3, &TForm1::BitBtn3Click);
  click(BitBtn4, &TForm1::BitBtn4Click);
  click(BitBtn5, &TForm1::BitBtn5Click);
  const auto spin = [this](TUpDown* spinner, void (TForm1::*handler)(TObject*, TUDBtnType)) {
    connect(spinner, &TUpDown::clicked, this, [this, spinner, handler](TUDBtnType button) {
      Dispatch([&] { (this->*handler)(spinner, button); });
    });
  };
  spin(UpDown1, &TForm1::UpDown1Click);
  spin(UpDown2, &TForm1::UpDown2Click);
  spin(UpDown3, &TForm1::UpDown3Click);
}

// Enter that no control used reaches the window (EnterKey.h).
void TForm1::keyPressEvent(QKeyEvent* event) {
  if (EnterOnWindow(this, event)) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TForm1::N2Click(TObject*) { close(); }

// Every computing handler runs its row of the page table, then has the
// result announced.
void TForm1::runPage(Handler handler) {
  Controls controls(*this);
  DialogMessenger messenger;
  Announce(this, ToQString(RunHandler(handler, controls, messenger)));
}

void TForm1::BitBtn1Click(TObject*) { runPage(Handler::BitBtn1Click); }
void TForm1::BitBtn2Click(TObject*) { runPage(Handler::BitBtn2Click); }
void TForm1::BitBtn3Click(TObject*) { runPage(Handler::BitBtn3Click); }
void TForm1::BitBtn4Click(TObject*) { runPage(Handler::BitBtn4Click); }
void TForm1::BitBtn5Click(TObject*) { runPage(Handler::BitBtn5Click); }
void TForm1::UpDown1Click(TObject*, TUDBtnType) { runPage(Handler::UpDown1Click); }
void TForm1::UpDown2Click(TObject*, TUDBtnType) { runPage(Handler::UpDown2Click); }
void TForm1::UpDown3Click(TObject*, TUDBtnType) { runPage(Handler::UpDown3Click); }

void TForm1::FormCreate(TObject*) {
  Controls controls(*this);
  FillAtStart(controls);
}

}  // namespace tablor

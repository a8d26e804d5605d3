// The calculator window: loading the form, binding its events, and the ten
// event handlers.
#include "window/Unit1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <string>

#include "engine/Arithmetic.h"
#include "engine/Errors.h"
#include "engine/Inverse.h"
#include "engine/Matrix.h"
#include "engine/NumberText.h"
#include "window/ui_Unit1.h"  // the form, its details filled in by the build
#include "window/Accessibility.h"
#include "window/Application.h"
#include "window/Display.h"
#include "window/Keys.h"

namespace tablor {
namespace {

// The order shown in an order box. The box is read-only and its spinner stays
// within 2..4, so anything else means the form is broken; it is reported like
// any text that is not an order rather than read past a matrix's end.
int ReadOrder(const TEdit* box) {
  const std::string text = box->text().toStdString();
  const int n = ParseInteger(text);
  if (n < 2 || n > 4) RaiseInvalidInteger(text);
  return n;
}

auto CellsOf(const TStringGrid* grid) {
  return [grid](int c, int r) { return grid->cell(c, r).toStdString(); };
}

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

auto WriteInto(TStringGrid* grid) {
  return [grid](int c, int r, const NumberText& text) { grid->setCell(c, r, ToQString(text.View())); };
}

void Resize(std::initializer_list<TStringGrid*> grids, int n) {
  for (TStringGrid* grid : grids) grid->setColCount(n);
  for (TStringGrid* grid : grids) grid->setRowCount(n);
  for (int c = 0; c < n; ++c) {
    for (int r = 0; r < n; ++r) {
      for (TStringGrid* grid : grids) grid->setCell(c, r, QStringLiteral("0"));
    }
  }
}

}  // namespace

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
}

// Each spinner drives its page's order box.
void TForm1::bindSpinners() {
  UpDown1->setAssociate(Edit2);
  UpDown2->setAssociate(Edit3);
  UpDown3->setAssociate(Edit4);
  RequireBoundSpinners(*this);
}

// The designed place and client size, the menu bar's height the style's,
// where they fit the screen's available area; otherwise moved, and only if
// need be shrunk, to lie inside it with the window manager's frame. The
// first key typed goes to the first cell of the shown page.
void TForm1::placeWindow() {
  StatusBar1->setFixedHeight(19);
  const QRect designed(QPoint(264, 103), QSize(592, menuBar()->sizeHint().height() + 241));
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

// Enter that no control used clicks the default button of the shown page.
void TForm1::keyPressEvent(QKeyEvent* event) {
  if (IsPlainEnter(event) && ClickDefaultButton(this)) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TForm1::N2Click(TObject*) { close(); }

void TForm1::BitBtn1Click(TObject*) {
  const int n = ReadOrder(Edit2);
  CombineElementwise(ElementOp::Add, n, CellsOf(A1), CellsOf(A2), WriteInto(A3));
  AnnounceResultGrid(A3);
}

void TForm1::BitBtn2Click(TObject*) {
  const int n = ReadOrder(Edit2);
  CombineElementwise(ElementOp::Subtract, n, CellsOf(A1), CellsOf(A2), WriteInto(A3));
  AnnounceResultGrid(A3);
}

void TForm1::BitBtn3Click(TObject*) {
  const int n = ReadOrder(Edit2);
  MultiplyMatrices(n, CellsOf(A1), CellsOf(A2), WriteInto(A3));
  AnnounceResultGrid(A3);
}

void TForm1::BitBtn4Click(TObject*) {
  const int n = ReadOrder(Edit3);
  TMatrix m;  // only the leading n × n block is written and read
  LoadMatrix(m, n, CellsOf(O));
  const Extended det = n == 2 ? Det2(m) : n == 3 ? Det3(m) : Det4(m);
  Edit1->setText(ToQString(FormatNumber(ToDoubleChecked(det)).View()));
  AnnounceAnswer(Edit1);
}

void TForm1::BitBtn5Click(TObject*) {
  const int n = ReadOrder(Edit4);
  TMatrix in;
  TMatrix out;
  ClearMatrix(in);
  ClearMatrix(out);
  LoadMatrix(in, n, CellsOf(M1));
  DialogMessenger messenger;
  if (n == 2) Inverse2(in, out, messenger);
  else if (n == 3) Inverse3(in, out, messenger);
  else Inverse4(in, out, messenger);
  // out[i][j] goes to column j, row i; a singular matrix leaves zeros.
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) M2->setCell(j, i, ToQString(FormatNumber(out[i][j]).View()));
  }
  AnnounceResultGrid(M2);
}

void TForm1::UpDown1Click(TObject*, TUDBtnType) {
  Resize({A1, A2, A3}, ReadOrder(Edit2));
  AnnounceReset(A1);
}

void TForm1::UpDown2Click(TObject*, TUDBtnType) {
  Resize({O}, ReadOrder(Edit3));
  AnnounceReset(O);
}

void TForm1::UpDown3Click(TObject*, TUDBtnType) {
  Resize({M1, M2}, ReadOrder(Edit4));
  AnnounceReset(M1);
}

void TForm1::FormCreate(TObject*) {
  for (int c = 0; c < 2; ++c) {
    for (int r = 0; r < 2; ++r) {
      for (TStringGrid* grid : {A1, A2, A3, M1, M2, O}) grid->setCell(c, r, QStringLiteral("0"));
    }
  }
}

}  // namespace tablor

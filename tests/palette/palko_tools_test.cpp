// The palette's tool row: the reset before every button, the tools and commands, the grid,
// printing, opening a stamp, exit and the hover.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include "palette/ttt.h"
#include "platform/services/dialog.h"
#include "platform/services/msgbox.h"
#include "platform/services/printer.h"
#include "plotter_fixture.h"

namespace tool = palette::tool;

namespace {

using ds_test::Mouse;

constexpr platform::Colour kWhite = 0xFFFFFFu;
constexpr QRgb kGreyPx = 0xFF404040u;

class Tools : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    services::SetDialogUi(&dialogs);
    services::SetPrinter(&printer);
    services::SetMsgBox(&boxes);
  }
  void TearDown() override {
    WindowFixture::TearDown();
    services::SetDialogUi(nullptr);
    services::SetPrinter(nullptr);
    services::SetMsgBox(nullptr);
  }

  // A left press and release on the button, as a teacher's click.
  static void Click(QWidget* w) {
    Mouse(w, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, Qt::LeftButton);
    Mouse(w, QEvent::MouseButtonRelease, {3, 3}, Qt::LeftButton, Qt::NoButton);
  }
  void ClickTool(palko& p, int index) { Click(p.Label4[index]); }

  // Every flag that a reset turns off is on, and the four it leaves alone too.
  static void EveryToolOn() {
    BoardState& s = board::State();
    s.FillTool = kTrue16;
    s.SprayTool = true;
    s.CircleTool = true;
    s.TriangleTool = true;
    s.LineTool = kTrue16;
    s.RegionMode = kTrue16;
    s.StampMode = kTrue16;
    s.FileStampMode = kTrue16;
    s.EraserLocked = true;
    s.SelectMode = 2;
    s.PencilMode = false;
    s.RectangleTool = true;
    s.PickPenColor = true;
    s.PickFillColor = true;
    s.SaveRegionMode = true;
    s.TextBuffer = QStringLiteral("س");
    s.TextState = kTextWaiting;
  }
  static std::vector<QWidget*> ResetHides(ds& b) {
    return {b.Shape1, b.lbltxt, b.Shp, b.Line1, b.Line2, b.Line3, b.Label1, b.Image1, b.lblMove, b.shpTemp};
  }

  services::FakeDialogUi dialogs;
  services::FakePrinter printer;
  services::FakeMessageBoxes boxes;
};

// What a button leaves beyond the reset.
struct After {
  int16_t FillTool = kFalse16;
  bool SprayTool = false;
  bool CircleTool = false;
  int16_t LineTool = kFalse16;
  int16_t RegionMode = kFalse16;
  int16_t SelectMode = 0;
  bool PencilMode = true;
};

TEST_F(Tools, EveryButtonResetsTheToolsBeforeItsOwnAction) {
  palko& p = Start();
  ds& b = board::Board();
  std::map<int, After> own;
  own[tool::Circle].CircleTool = true, own[tool::Circle].PencilMode = false;
  own[tool::Move].SelectMode = 1;
  own[tool::SaveRegion].RegionMode = kTrue16;
  own[tool::BrokenLines].LineTool = kTrue16, own[tool::BrokenLines].PencilMode = false;
  own[tool::Rectangle].PencilMode = false;
  own[tool::Fill].FillTool = kTrue16;
  own[tool::Spray].SprayTool = true;
  own[tool::RepeatRegion].RegionMode = kTrue16;
  for (int i : p.Label4.Indices()) {
    SCOPED_TRACE(i);
    b.setForeColor(0x0000FFu);
    EveryToolOn();
    for (QWidget* w : ResetHides(b)) w->show();
    b.setMousePointer(forms::kPointerDefault);
    p.setMousePointer(forms::kPointerDefault);
    b.setDrawWidth(5);

    ClickTool(p, i);

    const BoardState& s = board::State();
    const After want = own[i];
    EXPECT_EQ(s.FillTool, want.FillTool);
    EXPECT_EQ(s.SprayTool, want.SprayTool);
    EXPECT_EQ(s.CircleTool, want.CircleTool);
    EXPECT_FALSE(s.TriangleTool);
    EXPECT_EQ(s.LineTool, want.LineTool);
    EXPECT_EQ(s.RegionMode, want.RegionMode);
    EXPECT_EQ(s.StampMode, kFalse16);
    EXPECT_EQ(s.FileStampMode, kFalse16);
    EXPECT_FALSE(s.EraserLocked);
    EXPECT_EQ(s.SelectMode, want.SelectMode);
    EXPECT_EQ(s.PencilMode, want.PencilMode);
    // Ended by the board after their own use.
    EXPECT_TRUE(s.RectangleTool);
    EXPECT_TRUE(s.PickPenColor);
    EXPECT_TRUE(s.PickFillColor);
    EXPECT_TRUE(s.SaveRegionMode);
    // The text being composed, the pen and the width are not the reset's.
    EXPECT_EQ(s.TextBuffer, QStringLiteral("س"));
    EXPECT_EQ(s.TextState, kTextWaiting);
    if (i != tool::Grid) {
      EXPECT_EQ(b.ForeColor(), 0x0000FFu);
      EXPECT_EQ(b.DrawWidth(), 5);
    }
    for (QWidget* w : ResetHides(b)) EXPECT_FALSE(w->isVisibleTo(&b)) << w->objectName().toStdString();
    EXPECT_EQ(b.MousePointer(), forms::kPointerCustom);
    EXPECT_EQ(p.MousePointer(), forms::kPointerCross);
  }
  // The program is still running after the exit question's default answer.
  EXPECT_EQ(board::BoardSlot().peek(), &b);
  EXPECT_EQ(board::PalettePeek(), &p);
}

TEST_F(Tools, PencilButtonLeavesExactlyTheResetState) {
  palko& p = Start();
  EveryToolOn();
  BoardState& s = board::State();
  s.RectangleTool = s.PickPenColor = s.PickFillColor = s.SaveRegionMode = false;
  ClickTool(p, tool::Pencil);
  EXPECT_TRUE(s.PencilMode);
  EXPECT_FALSE(s.RectangleTool || s.PickPenColor || s.PickFillColor || s.SaveRegionMode || s.SprayTool ||
               s.CircleTool || s.TriangleTool);
  EXPECT_EQ(s.FillTool | s.LineTool | s.RegionMode | s.StampMode | s.FileStampMode | s.SelectMode, 0);
}

TEST_F(Tools, ShapeButtonsTurnAPenOfTheBackgroundsColourWhite) {
  palko& p = Start();
  ds& b = board::Board();
  struct Case {
    int button;
    platform::Colour back, fore, want;
  };
  const Case cases[] = {{tool::Circle, 0x000000, 0x000000, kWhite},
                        {tool::BrokenLines, 0x000000, 0x000000, kWhite},
                        {tool::Rectangle, 0x000000, 0x000000, kWhite},
                        {tool::Circle, 0x000000, 0x0000FF, 0x0000FF},
                        {tool::BrokenLines, 0x808080, 0x808081, 0x808081},
                        {tool::Rectangle, kWhite, 0x000000, 0x000000},
                        {tool::Fill, 0x000000, 0x000000, 0x000000}};
  for (const Case& c : cases) {
    b.setBackColor(c.back);
    b.setForeColor(c.fore);
    ClickTool(p, c.button);
    EXPECT_EQ(b.ForeColor(), c.want) << c.button << " on " << c.back;
  }
}

TEST_F(Tools, ButtonsThatActOnTheBoardsPicture) {
  palko& p = Start();
  ds& b = board::Board();
  b.SetClientSize(100 * 15, 80 * 15);
  b.setBackColor(kWhite);
  const QRgb black = 0xFF000000u, white = 0xFFFFFFFFu;

  // The rectangle button paints a 2 x 2 box of the background and leaves the drawing
  // position at (1, 1).
  b.setDrawWidth(1);
  b.Line(0, 0, 5, 5, 0, forms::LineKind::BoxFill);
  ClickTool(p, tool::Rectangle);
  EXPECT_EQ(b.image().pixel(0, 0), white);
  EXPECT_EQ(b.image().pixel(1, 1), white);
  EXPECT_EQ(b.image().pixel(2, 2), black);
  EXPECT_EQ(b.CurrentX(), 1);
  EXPECT_EQ(b.CurrentY(), 1);

  // Clear, then undo brings the undo copy back.
  const forms::Picture drawn = b.Image();
  b.Picture4->setPicture(drawn);
  ClickTool(p, tool::ClearBoard);
  EXPECT_TRUE(b.picture().isEmpty());
  EXPECT_EQ(b.image().pixel(2, 2), white);
  ClickTool(p, tool::Undo);
  EXPECT_EQ(b.image().pixel(2, 2), black);

  // Two frames: the frame picture becomes the background.
  ClickTool(p, tool::TwoFrames);
  const forms::Picture frames = forms::LoadPicture(board::CursorsFile("dodo1.jpg"));
  ASSERT_FALSE(frames.isEmpty());
  EXPECT_EQ(b.picture().image(), frames.image());

  // Move and repeat select the board's option button.
  for (int button : {tool::Move, tool::RepeatRegion}) {
    b.Option3->setValue(false);
    ClickTool(p, button);
    EXPECT_TRUE(b.Option3->Value()) << button;
  }
}

TEST_F(Tools, TwoFramesWithoutItsPictureLeavesTheBoard) {
  palko& p = Start();
  ds& b = board::Board();
  const forms::Picture before = b.picture();
  paths.programFolder = root.path();  // no Cursors folder here
  ClickTool(p, tool::TwoFrames);
  EXPECT_EQ(b.picture().image(), before.image());
}

TEST_F(Tools, GridStepsAcrossAndDownOnA1024By740Board) {
  palko& p = Start();
  ds& b = board::Board();
  b.SetClientSize(1024 * 15, 740 * 15);
  b.setBackColor(kWhite);
  board::State().PenColor = 0x0000FFu;
  b.setFontBold(true);
  ClickTool(p, tool::Grid);
  const QImage& im = b.image();
  auto greyIn = [&](QRect box) {
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) n += im.pixel(x, y) == kGreyPx;
    return n;
  };
  // Vertical lines at x = 0, 73, ..., 1022, each dash-dot-dot: grey pixels along it with
  // gaps between, and nothing grey in the columns beside it away from the rows.
  for (int i = 0; i <= 14; ++i) {
    const int x = i * 73;
    const QRect between(x, 10, 1, 40);  // rows 10 .. 49 lie between two horizontal lines
    EXPECT_GT(greyIn(between), 10) << "x = " << x;
    EXPECT_LT(greyIn(between), 40) << "x = " << x << " is not dashed";
    if (x > 0) {
      EXPECT_EQ(greyIn(QRect(x - 1, 10, 1, 40)), 0) << x - 1;
    }
    EXPECT_EQ(greyIn(QRect(x + 1, 10, 1, 40)), 0) << x + 1;
  }
  // Horizontal lines at y = 0, 52, ..., 728.
  for (int i = 0; i <= 14; ++i) {
    const int y = i * 52;
    const QRect between(5, y, 60, 1);  // columns 5 .. 64 lie between two vertical lines
    EXPECT_GT(greyIn(between), 15) << "y = " << y;
    EXPECT_LT(greyIn(between), 60) << "y = " << y;
    if (y > 0) {
      EXPECT_EQ(greyIn(QRect(5, y - 1, 60, 1)), 0) << y - 1;
    }
    EXPECT_EQ(greyIn(QRect(5, y + 1, 60, 1)), 0) << y + 1;
  }
  // Beyond the last line inside the board: nothing.
  EXPECT_EQ(greyIn(QRect(1023, 10, 1, 40)), 0);
  EXPECT_EQ(greyIn(QRect(5, 729, 60, 11)), 0);
  // Afterwards: the pen again, solid, one pixel, and no bold text.
  EXPECT_EQ(b.ForeColor(), 0x0000FFu);
  EXPECT_EQ(b.DrawStyle(), 0);
  EXPECT_EQ(b.DrawWidth(), 1);
  EXPECT_FALSE(b.FontBold());
}

TEST_F(Tools, PrintCancelledPrintsNothingAndOkPrintsTheBoard) {
  palko& p = Start();
  ds& b = board::Board();
  b.SetClientSize(120 * 15, 90 * 15);
  b.Line(10, 10, 50, 50, 0x0000FFu, forms::LineKind::BoxFill);

  dialogs.printers = {std::nullopt};
  ClickTool(p, tool::Print);
  EXPECT_TRUE(printer.documents.isEmpty());
  EXPECT_TRUE(printer.paintings.isEmpty());

  dialogs.printers = {services::PrinterAnswer{2, {}}};
  ClickTool(p, tool::Print);
  ASSERT_EQ(dialogs.calls.size(), 2);
  EXPECT_EQ(dialogs.calls[1].kind, services::FakeDialogUi::Printer);
  EXPECT_EQ(printer.copies, 2);
  ASSERT_EQ(printer.documents.size(), 1);
  ASSERT_EQ(printer.documents[0].size(), 1);
  EXPECT_EQ(printer.documents[0][0].picture, b.image());
}

// The board printed whole with its shape: across an A4 page when wider than tall, as large
// as the page allows and centred; a tall board on an upright page.
TEST_F(Tools, PrintKeepsTheBoardsShapeCentredOnThePage) {
  palko& p = Start();
  ds& b = board::Board();
  const double a4Long = 16838, a4Short = 11906;  // twips
  const struct {
    int w, h;
    bool landscape;
    QRectF place;  // twips on the page
  } cases[] = {
      // 1920 x 1059 across 16838 x 11906: the width fills the page, the height is
      // 16838 * 1059 / 1920 and the rest is split above and below.
      {1920, 1059, true, QRectF(0, (a4Short - a4Long * 1059 / 1920) / 2, a4Long, a4Long * 1059 / 1920)},
      // 300 x 600 upright on 11906 x 16838: the height limits it, to 16838 / 2 wide.
      {300, 600, false, QRectF((a4Short - a4Long / 2) / 2, 0, a4Long / 2, a4Long)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    printer.landscape = false;
    printer.width = a4Short;
    printer.height = a4Long;
    b.SetClientSize(c.w * 15, c.h * 15);
    dialogs.printers = {services::PrinterAnswer{1, {}}};
    ClickTool(p, 11);
    ASSERT_FALSE(printer.documents.isEmpty());
    EXPECT_EQ(printer.landscape, c.landscape);
    const QRectF got = printer.documents.back()[0].rect;
    EXPECT_NEAR(got.x(), c.place.x(), 1e-6);
    EXPECT_NEAR(got.y(), c.place.y(), 1e-6);
    EXPECT_NEAR(got.width(), c.place.width(), 1e-6);
    EXPECT_NEAR(got.height(), c.place.height(), 1e-6);
  }
}

TEST_F(Tools, TwoCopiesPrintTwoPagesOfTheBoardIntoAPdf) {
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty()) << "pdftoppm (poppler-utils) is needed";
  QTemporaryDir dir;
  const QString pdf = QDir(dir.path()).filePath("board.pdf");
  services::QtPrinter pdfPrinter;
  pdfPrinter.SetOutputPdf(pdf);
  services::SetPrinter(&pdfPrinter);
  palko& p = Start();
  ds& b = board::Board();
  b.SetClientSize(200 * 15, 100 * 15);
  b.setBackColor(kWhite);
  b.Line(0, 0, 99, 99, 0x0000FFu, forms::LineKind::BoxFill);  // the left half red

  dialogs.printers = {services::PrinterAnswer{2, {}}};
  ClickTool(p, tool::Print);
  services::SetPrinter(&printer);

  QProcess render;
  render.start("pdftoppm", {"-r", "20", "-png", pdf, QDir(dir.path()).filePath("page")});
  ASSERT_TRUE(render.waitForFinished(30000));
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  const QStringList pages = QDir(dir.path()).entryList({"page*.png"});
  ASSERT_EQ(pages.size(), 2) << pages.join(",").toStdString();
  // The board is twice as wide as tall: a landscape page, the picture in its shape.
  const QImage first(QDir(dir.path()).filePath(pages[0]));
  EXPECT_GT(first.width(), first.height());
  QRect ink;
  for (int y = 0; y < first.height(); ++y)
    for (int x = 0; x < first.width(); ++x)
      if (first.pixelColor(x, y).blue() < 128) ink |= QRect(x, y, 1, 1);  // the red half
  EXPECT_NEAR(double(ink.width()) / ink.height(), 1.0, 0.05) << "the red half is square on the board";
  for (const QString& name : pages) {
    const QImage page(QDir(dir.path()).filePath(name));
    ASSERT_FALSE(page.isNull());
    const QColor left = page.pixelColor(page.width() / 4, page.height() / 2);
    const QColor right = page.pixelColor(page.width() * 3 / 4, page.height() / 2);
    EXPECT_GT(left.red(), 200) << name.toStdString();
    EXPECT_LT(left.blue(), 60) << name.toStdString();
    EXPECT_GT(right.blue(), 200) << name.toStdString();
    EXPECT_GT(right.green(), 200) << name.toStdString();
  }
}

TEST_F(Tools, AFullHdBoardPrintsToOneLandscapePageInItsShape) {
  ASSERT_FALSE(QStandardPaths::findExecutable("pdftoppm").isEmpty()) << "pdftoppm (poppler-utils) is needed";
  QTemporaryDir dir;
  const QString pdf = QDir(dir.path()).filePath("board.pdf");
  services::QtPrinter pdfPrinter;
  pdfPrinter.SetOutputPdf(pdf);
  services::SetPrinter(&pdfPrinter);
  palko& p = Start();
  ds& b = board::Board();
  b.SetClientSize(1920 * 15, 1059 * 15);
  b.setBackColor(0);  // black, to find the picture on the white paper
  dialogs.printers = {services::PrinterAnswer{1, {}}};
  ClickTool(p, 11);
  services::SetPrinter(&printer);

  QProcess render;
  render.start("pdftoppm", {"-r", "72", "-png", pdf, QDir(dir.path()).filePath("page")});
  ASSERT_TRUE(render.waitForFinished(30000));
  ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
  const QStringList pages = QDir(dir.path()).entryList({"page*.png"});
  ASSERT_EQ(pages.size(), 1) << pages.join(",").toStdString();
  const QImage page(QDir(dir.path()).filePath(pages[0]));
  EXPECT_GT(page.width(), page.height());
  QRect ink;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (page.pixelColor(x, y).lightness() < 128) ink |= QRect(x, y, 1, 1);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR((double(ink.width()) / ink.height()) / (1920.0 / 1059.0), 1.0, 0.01);
  // Centred: as much paper above the picture as below it.
  EXPECT_NEAR(ink.top(), page.height() - 1 - ink.bottom(), 2);
}

TEST_F(Tools, OpenAStampSetsTheFlagsEvenForAFileThatIsNoPicture) {
  palko& p = Start();
  ds& b = board::Board();
  BoardState& s = board::State();
  QTemporaryDir dir;
  const QString good = QDir(dir.path()).filePath("stamp.bmp");
  QImage stamp(30, 20, QImage::Format_RGB32);
  stamp.fill(Qt::green);
  ASSERT_TRUE(stamp.save(good, "BMP"));
  const QString bad = QDir(dir.path()).filePath("notes.bmp");
  {
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
  }

  dialogs.files = {services::FileAnswer{good, 0}};
  ClickTool(p, tool::OpenStamp);
  EXPECT_EQ(b.Image5->picture().image(), forms::LoadPicture(good).image());
  EXPECT_EQ(s.FileStampMode, kTrue16);
  EXPECT_EQ(s.RegionMode, kTrue16);
  EXPECT_TRUE(b.Image5->Stretch());

  // A cancel does nothing, though the dialog still holds the earlier name.
  b.Image5->setStretch(false);
  dialogs.files = {std::nullopt};
  ClickTool(p, tool::OpenStamp);
  EXPECT_EQ(b.cd.FileName, good);
  EXPECT_EQ(s.FileStampMode, kFalse16);
  EXPECT_EQ(s.RegionMode, kFalse16);
  EXPECT_FALSE(b.Image5->Stretch());

  dialogs.files = {services::FileAnswer{bad, 0}};
  ClickTool(p, tool::OpenStamp);
  EXPECT_EQ(b.Image5->picture().image(), forms::LoadPicture(good).image());
  EXPECT_EQ(s.FileStampMode, kTrue16);
  EXPECT_EQ(s.RegionMode, kTrue16);
  EXPECT_TRUE(b.Image5->Stretch());
}

TEST_F(Tools, ExitAsksWithNoAsTheDefaultAndYesEndsEveryWindow) {
  palko& p = Start();
  palette::TttSlot()->Show();
  ClickTool(p, tool::Exit);
  ASSERT_EQ(boxes.calls.size(), 1);
  EXPECT_EQ(boxes.calls[0].prompt, QStringLiteral("هل حقا تريد الخروج"));
  EXPECT_EQ(boxes.calls[0].title, QStringLiteral("الخروج من البرنامج"));
  EXPECT_EQ(boxes.calls[0].style, 276);
  EXPECT_EQ(services::DefaultAnswer(boxes.calls[0].style), services::vbNo);
  EXPECT_NE(board::PalettePeek(), nullptr);
  EXPECT_NE(board::BoardSlot().peek(), nullptr);

  boxes.answers = {services::vbYes};
  ClickTool(p, tool::Exit);
  EXPECT_EQ(board::PalettePeek(), nullptr);
  EXPECT_EQ(board::BoardSlot().peek(), nullptr);
  EXPECT_EQ(palette::TttSlot().peek(), nullptr);
}

TEST_F(Tools, HoverGivesTheTooltipAndMovesTheFrame) {
  palko& p = Start();
  const int opacity = Opacity(&p);
  struct Case {
    int button;
    QString tip;
  };
  const Case cases[] = {{tool::Rectangle, QStringLiteral("مستطيل")},
                        {tool::About, QStringLiteral("المبرمج")},
                        {tool::Idle, QString()},
                        {tool::Ink, QStringLiteral("تحبير الصورة")},
                        {tool::TwoFrames, QStringLiteral("بروازين")}};
  for (const Case& c : cases) {
    forms::Label* l = p.Label4[c.button];
    ds_test::MoveOver(l);
    EXPECT_EQ(l->ToolTipText(), c.tip) << c.button;
    EXPECT_EQ(p.Shape1->Left(), l->Left()) << c.button;
    EXPECT_EQ(p.Shape1->Top(), l->Top()) << c.button;
    EXPECT_EQ(p.Shape1->Width(), l->Width()) << c.button;
    EXPECT_EQ(p.Shape1->Height(), 285) << c.button;
  }
  EXPECT_EQ(Opacity(&p), opacity);
}

}  // namespace

namespace {

// The teacher works on the board, so the palette is shown and left inactive: hovering a
// tool must still show its name.
TEST_F(Tools, TheToolsNameShowsWhileTheBoardIsTheActiveWindow) {
  palko& p = Start();
  ds& b = board::Board();
  b.Show();
  p.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
  b.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
  ASSERT_FALSE(p.isActiveWindow());
  forms::Label* grid = p.Label4[tool::Grid];
  QTest::mouseMove(p.windowHandle(), grid->mapTo(&p, QPoint(4, 4)));
  QTest::mouseMove(p.windowHandle(), grid->mapTo(&p, QPoint(6, 6)));
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 5000));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("شبكة"));
  QToolTip::hideText();
}

}  // namespace

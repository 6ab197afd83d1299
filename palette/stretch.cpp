#include "palette/stretch.h"

#include "board/ds.h"
#include "platform/gdi/gdi.h"
#include "platform/services/clipboard.h"

namespace {

constexpr platform::Colour kBlack = 0x000000u;

}  // namespace

stretch::stretch() : forms::Form(QStringLiteral("stretch")) {
  setCaption(QStringLiteral("Form1"));
  setWindowState(forms::kWindowMaximized);
  setBackColor(kBlack);
  setAutoRedraw(true);
  Move(60, 450);
  SetClientSize(10020, 7665);

  bigsmoll = new forms::PictureBox(this, QStringLiteral("bigsmoll"));
  bigsmoll->Move(-405, 105, 15210, 10860);
  bigsmoll->setBorderStyle(0);
  bigsmoll->setBackColor(0x80000007u);
  bigsmoll->setAutoRedraw(true);
  bigsmoll->setScaleMode(forms::kScalePixels);
  bigsmoll->setVisible(false);

  Frame1 = new forms::Frame(this, QStringLiteral("Frame1"));
  Frame1->Move(-60, 6285, 14385, 435);
  Frame1->setCaption(QString());
  Frame1->setBorderStyle(0);
  Frame1->setBackColor(kBlack);

  struct Button {
    forms::CommandButton** member;
    const char* name;
    const char* caption;
    double left, width;
  };
  const Button buttons[] = {
      {&Command2, "Command2", "حرك لاسفل", 15, 1215},       {&Command1, "Command1", "حرك لاعلى", 1230, 1380},
      {&Command9, "Command9", "حرك شمال", 2610, 1215},      {&Command8, "Command8", "حرك يمين", 3825, 1380},
      {&Command7, "Command7", "نقص الطول", 5205, 1215},     {&Command6, "Command6", "زود الطول", 6435, 1365},
      {&Command5, "Command5", "نقص العرض", 7785, 1650},     {&Command4, "Command4", "زود العرض", 9435, 1425},
      {&Command3, "Command3", "النصف الايسر", 10845, 1155}, {&Command10, "Command10", "النصف الايمن", 11985, 1155},
      {&Command11, "Command11", "نصفين", 13140, 1215},
  };
  for (const Button& b : buttons) {
    auto* c = new forms::CommandButton(Frame1, QString::fromLatin1(b.name));
    c->Move(b.left, 0, b.width, 405);
    c->setCaption(QString::fromUtf8(b.caption));
    *b.member = c;
  }

  // The moves up and down and the left half act at the press of any mouse button.
  Command1->MouseDown = [this](int b, int s, float x, float y) { Command1_MouseDown(b, s, x, y); };
  Command2->MouseDown = [this](int b, int s, float x, float y) { Command2_MouseDown(b, s, x, y); };
  Command3->MouseDown = [this](int b, int s, float x, float y) { Command3_MouseDown(b, s, x, y); };
  Command4->Click = [this] { Command4_Click(); };
  Command5->Click = [this] { Command5_Click(); };
  Command6->Click = [this] { Command6_Click(); };
  Command7->Click = [this] { Command7_Click(); };
  Command8->Click = [this] { Command8_Click(); };
  Command9->Click = [this] { Command9_Click(); };
  Command10->Click = [this] { Command10_Click(); };
  Command11->Click = [this] { Command11_Click(); };

  // The layout is in twips; the window draws in pixels.
  setScaleMode(forms::kScalePixels);
}

void stretch::Form_Load() {
  ZoomWidth = 1600;
  ZoomHeight = 1800;
  ZoomX = 0;
  ZoomY = 0;
  platform::TryStep([&] { setPicture(board::Board().Image()); });
  // The copy is as large as the board, whatever screen the board fills, so every button
  // works on the whole board; the stored box held only a 1024 x 768 screen's board.
  platform::TryStep([&] {
    const ds& b = board::Board();
    // In the window's own unit, pixels by now.
    bigsmoll->Move(bigsmoll->Left(), bigsmoll->Top(), ScaleX(b.PixelWidth(), forms::kScalePixels, ScaleMode()),
                   ScaleY(b.PixelHeight(), forms::kScalePixels, ScaleMode()));
  });
}

void stretch::StretchAndHand(int left, int top, int width, int height, Handed handed, bool clear) {
  // An empty picture leaves the image in the background colour.
  if (clear) setPicture(forms::Picture());
  // The source square reaches past bigsmoll's image; what lies beyond stays black.
  gdi::StretchBlt(hDC(), left, top, width, height, bigsmoll->hDC(), 0, 0, kSourceSide, kSourceSide, gdi::SRCCOPY);
  Refresh();
  // The board takes the very picture the clipboard is given, so another program
  // cannot swap it in between.
  const forms::Picture handedOver = handed == Handed::Source ? bigsmoll->Image() : Image();
  platform::TryStep([&] {
    services::Clipboard& cb = services::clipboard();
    cb.Clear();
    cb.SetPicture(handedOver);
  });
  if (handed == Handed::Window) platform::TryStep([&] { board::Board().setPicture(handedOver); });
}

void stretch::StretchToZoom(Handed handed) { StretchAndHand(ZoomX, ZoomY, ZoomWidth, ZoomHeight, handed); }

void stretch::Command1_MouseDown(int, int, float, float) {
  ZoomY -= 10;
  StretchToZoom(Handed::Source);
}

void stretch::Command2_MouseDown(int, int, float, float) {
  ZoomY += 10;
  StretchToZoom(Handed::Source);
}

void stretch::Command8_Click() {
  ZoomX += 40;
  StretchToZoom();
}

void stretch::Command9_Click() {
  ZoomX -= 40;
  StretchToZoom();
}

void stretch::Command4_Click() {
  ZoomWidth += 80;
  StretchToZoom();
}

void stretch::Command5_Click() {
  ZoomWidth -= 80;
  StretchToZoom();
}

void stretch::Command6_Click() {
  ZoomHeight += 80;
  StretchToZoom();
}

void stretch::Command7_Click() {
  ZoomHeight -= 80;
  StretchToZoom();
}

void stretch::Command3_MouseDown(int, int, float, float) {
  StretchAndHand(0, 0, kSourceSide / 2, kSourceSide, Handed::Window);
}

void stretch::Command10_Click() { StretchAndHand(500, 0, 1400, kSourceSide, Handed::Window); }

// The right copy is drawn over the left one where they overlap.
void stretch::Command11_Click() {
  StretchAndHand(0, 0, kSourceSide / 2, kSourceSide, Handed::Window);
  StretchAndHand(500, 0, 1400, kSourceSide, Handed::Window, false);
}

namespace palette {

forms::WindowSlot<stretch>& StretchSlot() {
  static forms::WindowSlot<stretch> slot;
  return slot;
}

}  // namespace palette

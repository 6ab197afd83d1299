#pragma once

// The zoom window: stretches a hidden copy of the board's picture (bigsmoll) into itself at
// an adjustable size and place, or squeezes it into one or both halves, and after each
// step makes the result the board's background picture.

#include "platform/forms/controls.h"
#include "platform/forms/window.h"

class stretch : public forms::Form {
  Q_OBJECT

 public:
  stretch();

  // The source of every stretch: a square of this side from bigsmoll's top-left corner.
  static constexpr int kSourceSide = 2600;

  forms::PictureBox* bigsmoll;
  forms::Frame* Frame1;
  forms::CommandButton* Command2;   // move down
  forms::CommandButton* Command1;   // move up
  forms::CommandButton* Command9;   // move left
  forms::CommandButton* Command8;   // move right
  forms::CommandButton* Command7;   // less height
  forms::CommandButton* Command6;   // more height
  forms::CommandButton* Command5;   // less width
  forms::CommandButton* Command4;   // more width
  forms::CommandButton* Command3;   // left half
  forms::CommandButton* Command10;  // right half
  forms::CommandButton* Command11;  // both halves

  // The destination of the stretched copy, in pixels; unbounded.
  int ZoomWidth = 0;
  int ZoomHeight = 0;
  int ZoomX = 0;
  int ZoomY = 0;

  void Form_Load() override;
  void Command1_MouseDown(int Button, int Shift, float X, float Y);
  void Command2_MouseDown(int Button, int Shift, float X, float Y);
  void Command3_MouseDown(int Button, int Shift, float X, float Y);
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void Command8_Click();
  void Command9_Click();
  void Command10_Click();
  void Command11_Click();

 private:
  enum class Handed { Source, Window };
  // What every button does after choosing its rectangle: clear (unless told not to),
  // stretch into the rectangle, hand a picture to the clipboard and, for the window's own
  // image, to the board.
  void StretchAndHand(int left, int top, int width, int height, Handed handed, bool clear = true);
  void StretchToZoom(Handed handed = Handed::Window);
};

namespace palette {

forms::WindowSlot<stretch>& StretchSlot();

}  // namespace palette

#pragma once

// The palette: a borderless, always-on-top strip that floats over the board, nearly
// invisible while the pointer works on the board and clearly visible over itself. It can be
// dragged by its background with any button and widened or folded by three buttons.
//
// The constructor builds the stored layout (palko.cpp). The tool buttons, colours, widths
// and text entry attach their handlers in their own files.

#include <QTimer>

#include <functional>
#include <vector>

#include "board/PaletteWindow.h"
#include "platform/basic.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/gdi/gdi.h"
#include "platform/services/dialog.h"

namespace palette::tool {

// The tool row's buttons by their Label4 index. 9, 29 and 30 were never made; Covered lies
// under KeepPage and NextKeptPage, and neither it nor Idle has an action.
enum Button : int {
  About = 0,
  FontList = 1,
  Plotter = 2,
  Grid = 3,
  Pencil = 4,
  Circle = 5,
  ClearBoard = 6,
  Zoom = 7,
  Move = 8,
  Undo = 10,
  Print = 11,
  SaveRegion = 12,
  OpenStamp = 13,
  TwoFrames = 14,
  Covered = 15,
  BrokenLines = 16,
  Rectangle = 17,
  Phrases = 18,
  Fill = 19,
  Spray = 20,
  KeepPage = 21,
  NextKeptPage = 22,
  Exit = 23,
  RepeatRegion = 24,
  Idle = 25,
  PickPenColour = 26,
  PickFillColour = 27,
  Ink = 28,
  Snapshot = 31,
};

}  // namespace palette::tool

class palko : public PaletteWindow {
  Q_OBJECT

 public:
  palko();
  ~palko() override;

  // ---------------------------------------------------------------- controls
  forms::PictureBox* Picture2;  // the colour box
  forms::Label* Label1;         // the pen-colour indicator
  // Label2 (the fill-colour indicator), lblFillColor and lblColor come with PaletteWindow.
  forms::Label* lblForeColor;   // a swatch in the colour box; nothing changes it
  forms::PictureBox* Picture1;  // the tool box
  forms::ControlArray<forms::Label> Label4{"Label4"};  // the tool buttons, by palette::tool::Button
  forms::Image* Image1;  // the triangle tool
  forms::Image* Image2;  // shows the board's eraser square
  forms::Image* Image3;  // shows the board's clock
  forms::Image* Image4;  // the file stamp wider
  forms::Image* Image5;  // the file stamp narrower
  forms::Shape* Shape1;  // the highlight frame
  forms::ControlArray<forms::Label> Lfont{"Lfont"};  // 0 .. 11, the thickness row
  // The width buttons step the palette's width (palko.cpp, StepWidth).
  forms::CommandButton* Command27;  // wider, until past 10100 twips
  forms::CommandButton* Command1;   // wider, until past 14480 twips
  forms::CommandButton* Command15;  // narrower, until under 360 twips
  forms::CommandButton* Command18;  // "R": shows or hides the board's toolbar
  // Combo1 (the font list) comes with PaletteWindow.
  forms::ComboBox* Combo2;                            // the ready phrases
  forms::ControlArray<forms::Label> Label20{"Label20"};  // 1 .. 36, the letter keys
  forms::ControlArray<forms::Label> Label13{"Label13"};  // 0 .. 9, the digit keys
  services::CommonDialog cdlPrint{this};  // the print dialog of the tool row's print button

  // ---------------------------------------------------------------- members
  bool ColorTarget = false;  // True: the swatches set the pen colour
  float DragStartX = 0, DragStartY = 0;
  int16_t Dragging = 0;

  // ---------------------------------------------------------------- handlers
  void Form_Load() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Form_MouseUp(int Button, int Shift, float X, float Y) override;

  void pin() override;

  // The tool row's buttons by index (palko_windows.cpp: the buttons that open windows).
  void Label4_Click(int Index);

  // ---------------------------------------------------------------- text entry (palko_text.cpp)
  void Label20_Click(int Index);
  void Label13_Click(int Index);
  void Combo2_KeyPress(int& KeyAscii);
  void Combo2_LostFocus();
  void Combo1_Click();
  // The code the letter key adds; 0 for the space and backspace keys.
  static int LetterCode(int Index);
  // What Combo2 holds until a phrase is chosen.
  static QString PhrasePlaceholder();

  // ---------------------------------------------------------------- window and page buttons (palko_pages.cpp)
  void ShowAbout();
  void ShowFontList();
  void ShowPhrases();
  void NextKeptPage();
  void TakeSnapshot();
  // Takes every snapshot whose wait is over; a timer runs it while any wait is pending.
  void CheckSnapshots();
  int PendingSnapshots() const { return int(snapshotDeadlines_.size()); }

  // ---------------------------------------------------------------- width, toolbar and image buttons (palko.cpp)
  void Command1_Click();
  void Command27_Click();
  void Command15_Click();
  void Command18_Click();
  void Image1_Click();
  void Image2_Click();
  void Image3_Click();
  void Image4_Click();
  void Image5_Click();
  void Image1_MouseMove(int Button, int Shift, float X, float Y);
  void Image2_MouseMove(int Button, int Shift, float X, float Y);
  void Image3_MouseMove(int Button, int Shift, float X, float Y);
  void Image4_MouseMove(int Button, int Shift, float X, float Y);
  void Image5_MouseMove(int Button, int Shift, float X, float Y);
  void Command1_MouseMove(int Button, int Shift, float X, float Y);
  void Command15_MouseMove(int Button, int Shift, float X, float Y);
  void Command27_MouseMove(int Button, int Shift, float X, float Y);
  void Picture1_MouseMove(int Button, int Shift, float X, float Y);
  void Picture2_MouseMove(int Button, int Shift, float X, float Y);
  void Command18_MouseMove(int Button, int Shift, float X, float Y);

  // The highlight frame onto a control of the tool box (the tool buttons use it too).
  void HighlightOver(const forms::Control& c);
  // Opacity 120 and the pencil pointer: the pointer is over the palette's larger parts.
  void Brighten();

  // ---------------------------------------------------------------- tool buttons (palko_tools.cpp)
  // Every drawing tool of the board off, pencil mode on; the rectangle, the two colour
  // picks and the region save end on the board with their own use and are left alone.
  void ResetTools();
  void Label4_MouseMove(int Index, int Button, int Shift, float X, float Y);
  // The tool button's tooltip; empty for the buttons that have none.
  static QString ToolTipOf(int Index);

  // ---------------------------------------------------------------- colours and widths (palko_colours.cpp)
  void Label1_Click();
  void Label2_Click();
  void lblColor_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void lblColor_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void Lfont_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Lfont_MouseMove(int Index, int Button, int Shift, float X, float Y);

  // ---------------------------------------------------------------- pictures (palko_pictures.cpp)
  // The Width x Height pixels of hdc from (0, 0) become black ink on white paper: a pixel
  // turns black when it or the pixel below it is dark.
  void ClearPicture(gdi::HDC hdc, int32_t Width, int32_t Height);
  // True when the colour counts as dark.
  static bool CheckColor(platform::Colour Color);

 private:
  void BuildColourBox();
  void BuildToolBox();
  void BuildKeys();
  void BindEvents();
  void BindTextEvents();
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The phrase list or the font list, which keep the focus while the teacher types.
  bool InTextEntry(const QWidget* w) const;
  void GiveActivationBack();
  // Shows the waiting text in the board's label under the toolbar, sized to the text.
  void ShowWaitingLabel(const QString& text);
  std::vector<qint64> snapshotDeadlines_;
  QTimer* snapshotTimer_ = nullptr;
  // Resizes in steps of 200 twips while keepGoing(width) holds, letting events run after
  // each step; the number of steps is worked out first, so a window that does not take the
  // new width cannot keep the loop going.
  void StepWidth(double step, const std::function<bool(double)>& keepGoing);
  double askedWidth_ = 0;  // twips: the width the width loops last asked for
  int widthLoops_ = 0;     // width loops running, one inside another's step
  void StampTemplateBy(double delta);

  // The tool buttons' own actions (palko_tools.cpp, palko_pictures.cpp).
  void BindToolEvents();
  void DrawGrid();
  void PrintBoard();
  void OpenStamp();
  void AskExit();
  void TwoFrames();
  void KeepAndClear();
  void KeepPage();
  void InkBoard();
};

namespace palette {

// Makes the board load this palette.
void Install();

// The program's palette.
palko& Palko();

}  // namespace palette

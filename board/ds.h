#pragma once

// The board window: the program's start-up window and its main surface, a maximised window
// whose persistent image takes everything drawn on it.
//
// The constructor builds the stored layout (ds.cpp); the handlers live in one file per
// feature: ds.cpp (start-up, close, click, pointers), ds_mouse.cpp (the mouse tools), and
// the files later features add (ds_toolbar.cpp, ds_pages.cpp, ds_files.cpp, ...). Every
// handler is public so the palette, the key commands and tests can run it as the user's
// action would.
//
// Key commands and typing belong to a layer above the board: that layer installs them as
// KeyDownHook / KeyPressHook (inherited from forms::Form), which see every key first,
// since the board previews keys.

#include <array>
#include <memory>

#include "board/BoardState.h"
#include "board/graphics/cMemDC.h"
#include "board/graphics/clsRandomSelect.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/file_lists.h"
#include "platform/forms/window.h"
#include "platform/services/dialog.h"

class ds : public forms::Form {
  Q_OBJECT

 public:
  ds();
  ~ds() override;

  // ---------------------------------------------------------------- controls, stored order
  forms::PictureBox* NPB;  // the stamp picture as it turns, column by column
  forms::PictureBox* Picture3;  // the floating toolbar
  forms::CommandButton* Command22;  // "N", tipped as the ready phrases; a click does nothing
  forms::CommandButton* Command24;  // "RT": the stamp picture a quarter turn
  forms::CommandButton* Command23;  // "A": the normal font back
  forms::CommandButton* Command20;  // "S": the grid on a cleared board
  forms::CommandButton* Command16;  // "exit": hides the toolbar
  forms::CommandButton* Command15;  // "R": the last text waits again (hidden)
  forms::CommandButton* Command14;  // "رموز": the last text waits again in the symbol face
  forms::CommandButton* Command6;  // the preview's resize handle
  forms::CommandButton* Command5;  // the line tool
  forms::CommandButton* Command4;  // the triangle tool
  forms::CommandButton* Command3;  // the rectangle tool
  forms::CommandButton* Command2;  // the ellipse tool
  forms::OptionButton* Option3;  // a press draws, it fills nothing
  forms::OptionButton* Option1;  // every press fills with the fill colour
  forms::OptionButton* Option2;  // every press fills with the background colour
  forms::ControlArray<forms::Label> Label13{"Label13"};  // 10 .. 15, the digit keys
  forms::Label* Label22;  // the stamp template: lower
  forms::Label* Label21;  // the stamp template: narrower
  forms::Label* Label19;  // the stamp template: taller
  forms::Label* Label18;  // the stamp template: wider
  forms::ControlArray<forms::Label> lrmoz{"lrmoz"};  // 0 .. 72, the symbol keys
  forms::Image* Image4;  // the toolbar's collapse and expand arrows
  forms::ControlArray<forms::Label> Label20{"Label20"};  // 0 only, hidden; nothing uses it
  forms::Label* Label17;  // "عبئ": shapes left empty (left button) or cross-hatched
  forms::Label* Label16;  // "عادى": the caption under the drawing option
  forms::Label* Label15;  // "مسح": the undo copy back
  // pic[1] .. pic[20], the page slots "pic1" .. "pic20". Their pages are held packed, not
  // in these boxes: read and write them through PagePicture / SetPagePicture.
  std::array<forms::PictureBox*, 21> pic{};
  forms::Frame* clockk;  // the clock
  forms::Timer* Timer1;  // the clock's second tick
  forms::Shape* Shape4;  // the clock's face
  forms::Shape* Shape3;  // the clock's centre
  forms::Line* LH;  // the hour hand
  forms::Line* LM;  // the minute hand
  forms::Line* LS;  // the second hand
  forms::Label* Label9;  // the clock's hour
  forms::Label* Label10;  // the clock's minute
  forms::Label* Label11;  // the clock's second
  forms::Label* Label12;  // the clock's date
  forms::PictureBox* Picture4;  // the undo snapshot
  forms::Frame* Frame1;         // the drawing panel
  forms::CheckBox* Check1;  // "ملئ": shapes cross-hatched or left empty
  forms::Shape* Shape5;  // the custom colour's sample
  forms::Image* Image3;  // the custom colour: opens the colour dialog
  forms::ControlArray<forms::Label> lblalwan{"lblalwan"};  // 0 .. 39, the pen colour swatches
  forms::Label* Label8;  // "اخفاء": hides the panel
  forms::ControlArray<forms::Label> Label7{"Label7"};  // 0 .. 5, the hatched fill styles
  forms::Label* Label6;  // the colour hint; a click hides the panel
  forms::Label* Label5;  // "كتابة": the writing sizes' heading
  forms::Label* Label4;  // "رسم": the pen widths' heading
  forms::ControlArray<forms::Label> label3{"label3"};  // 0 .. 5, the pen widths
  forms::ControlArray<forms::Label> lblkat{"lblkat"};  // 0 .. 3, the writing sizes
  services::CommonDialog CommonDialog1{this};  // stored; nothing uses it
  services::CommonDialog cdlPrint3{this};  // stored; nothing uses it
  services::CommonDialog cd{this};  // colour, save and open dialogs
  forms::PictureBox* pich;  // the captured region, and a list entry's partner pictures
  forms::DirListBox* Dir2;  // the saved pages' folder (Up, Down)
  forms::DriveListBox* Drive2;  // the saved pages' drive
  forms::FileListBox* File2;  // the saved pages (Up, Down)
  forms::VScrollBar* VScroll1;  // the viewer's vertical offset
  forms::HScrollBar* HScroll1;  // the viewer's horizontal offset
  forms::HScrollBar* HScroll4;  // the background's blue
  forms::HScrollBar* HScroll2;  // the background's red
  forms::HScrollBar* HScroll3;  // the background's green
  forms::TextBox* Text1;  // the text that waits to be printed
  forms::DriveListBox* Drive1;  // the picture list's drive
  forms::FileListBox* File1;  // the picture list (PgUp, PgDn, Enter)
  forms::DirListBox* Dir1;  // the picture list's folder
  forms::PictureBox* Picture2;  // the picture viewer
  forms::PictureBox* Picture1;  // the picture list's preview
  forms::PictureBox* OPB;  // the stamp picture before it turns
  forms::Image* Image5;  // the opened picture that the file stamp paints
  forms::Image* Image6;  // the stamp template: its size is the file stamp's
  forms::Image* Original;  // the stamp picture as it was before a turn
  forms::Image* NewImage;  // the turned stamp picture
  forms::Shape* Shape7;  // the ellipse's rubber band
  forms::Shape* Shape6;  // the rectangle's rubber band
  forms::Label* lbltxt;  // the waiting text, trailing the pointer
  forms::Line* Line7;  // stored; nothing uses it
  forms::Image* Image2;  // never shown; a double-click hides it
  forms::Shape* shpTemp;  // the cut-out piece's box
  forms::Label* lblMove;  // the cut-out piece's handle
  forms::Shape* Shp;  // the region's outline
  forms::Image* Image1;  // the stamp trailing the pointer
  forms::Line* Line4;  // a side of the triangle preview
  forms::Line* Line5;  // a side of the triangle preview
  forms::Line* Line6;  // a side of the triangle preview
  forms::Shape* Shape2;  // stored; nothing uses it
  forms::Shape* Shape1;  // the eraser square
  forms::Line* Line3;  // the vertical guide
  forms::Line* Line2;  // the horizontal guide
  forms::Label* Label1;  // the length read-out
  forms::Line* Line1;  // the shape tools' rubber line
  forms::Label* Label2;  // never shown; a click hides it

  // ---------------------------------------------------------------- members
  double ToolbarFullWidth = 0, ToolbarFullHeight = 0;
  int16_t ToolbarDragging = 0;
  float ToolbarGripX = 0, ToolbarGripY = 0;
  int32_t RotateX = 0, RotateY = 0;
  int16_t RotationAngle = 0;
  int16_t GridDivisions = 0;
  int16_t FillPress = 0;
  struct Box {
    int Left = 0, Right = 0, Top = 0, Bottom = 0;
  } MarkerBox;
  int16_t PreviewResizing = 0;
  int16_t MarkerHot = 0;
  intptr_t FillBrush = 0;
  int16_t RegionDragging = 0;
  int32_t SelectStartX = 0, SelectStartY = 0;
  int32_t DragCursorX = 0, DragCursorY = 0, DragStartLeft = 0, DragStartTop = 0;
  std::unique_ptr<cMemDC> CutBuffer;   // the cut-out piece of a rectangular selection
  std::unique_ptr<cMemDC> BoardCopy;   // the whole board, copied when a selection starts
  std::unique_ptr<clsRandomSelect> LassoSelection;  // none until the free-form selection starts
  int16_t LassoMode = 0;
  int16_t LassoDrawing = 0;
  int16_t File1Index = 0;
  int16_t File2Index = 0;
  int16_t JpegCounter = 0;
  int16_t JpegFolderSet = 0;
  QString JpegBaseName, JpegFolder;
  int16_t AltColorIndex = 0;

  // ---------------------------------------------------------------- window events (ds.cpp)
  void Form_Load() override;
  void Form_Unload(int& Cancel) override;
  void Form_Click() override;

  // The path of the Windows folder.
  QString GetWindowsPath();
  // The pencil pointer.
  void pin();

  // Pointer handlers of the toolbar and the picture list.
  void Command2_MouseMove(int Button, int Shift, float X, float Y);
  void Command3_MouseMove(int Button, int Shift, float X, float Y);
  void Command4_MouseMove(int Button, int Shift, float X, float Y);
  void Command5_MouseMove(int Button, int Shift, float X, float Y);
  void Command15_MouseMove(int Button, int Shift, float X, float Y);
  void Command16_MouseMove(int Button, int Shift, float X, float Y);
  void Command20_MouseMove(int Button, int Shift, float X, float Y);
  void Command22_MouseMove(int Button, int Shift, float X, float Y);
  void Command23_MouseMove(int Button, int Shift, float X, float Y);
  void Command24_MouseMove(int Button, int Shift, float X, float Y);
  void Option1_MouseMove(int Button, int Shift, float X, float Y);
  void Option2_MouseMove(int Button, int Shift, float X, float Y);
  void Option3_MouseMove(int Button, int Shift, float X, float Y);
  void Image4_MouseMove(int Button, int Shift, float X, float Y);
  void Label13_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void lrmoz_MouseMove(int Index, int Button, int Shift, float X, float Y);
  void File1_MouseMove(int Button, int Shift, float X, float Y);
  void Image2_DblClick();

  // The toolbar's collapse and expand; start-up runs it once.
  void Image4_Click();

  // ---------------------------------------------------------------- mouse tools (ds_mouse.cpp)
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;
  void Form_MouseUp(int Button, int Shift, float X, float Y) override;

 private:
  // Looks of the rubber bands, guides, read-out and eraser square (the constructor).
  void LayOutMouseTools();
  // Steps of the press, the move and the release, in the handlers' order.
  void DrawingPress(int Button, int Shift, float X, float Y);
  void FloodFillAt(platform::Colour colour, float X, float Y);
  void ChoosePointer();
  void PlaceGuides(float X, float Y);
  void Spray(float X, float Y);
  void DrawingMove(int Button, int Shift, float X, float Y);
  void Pencil(int Button, int Shift, float X, float Y);
  void LengthReadout(float X, float Y);
  void TrianglePreview(float X, float Y);
  void EraseBox(int Button, int Shift, float X, float Y);
  void DrawEllipse();
  void DrawingRelease(int Button, int Shift, float X, float Y);
  void DrawTriangle(int Shift, float X, float Y);
  // The pen width as a drawing width; a width the surface cannot take leaves it as it was.
  void PenDrawWidth();
  bool AnyShapeTool() const;

  // Steps that the region, stamp, paste, text and selection tools carry out
  // (ds_regions.cpp, ds_select.cpp).
  void PaintOpenedPicture(float X, float Y);                         // press, left button
  void LassoPress(int Button, int Shift, float X, float Y);          // press, then it ends
  void SelectionPress(int Button, int Shift, float X, float Y);      // press, then it ends
  void DropCutOut(float X, float Y);                                 // press, then it ends
  void PaintStamp(float X, float Y);                                 // press, left button
  void StartStamping();                                              // press, Image1 shown
  void PastePicture(const forms::Picture& picture, float X, float Y, double scale);  // press, right button
  forms::Picture PictureBeforeChord();                                // press, right button
  void StampFollows(float X, float Y);                               // move
  void SelectionRubberBand(int Button, int Shift, float X, float Y); // move
  void RegionOutlineFollows(int Button, float X, float Y);           // move
  void LassoSegment(float X, float Y);                               // move, left button
  void OpenedPictureFollows(float X, float Y);                       // move
  void LassoRelease(int Button, int Shift, float X, float Y);        // release
  void SelectionRelease(int Button, int Shift, float X, float Y);    // release
  void PrintWaitingText();                                           // release
  void CaptureRegion(int Button, bool again);                        // release
  void SaveRegion(int Button);                                       // release, then it ends

 public:

  // ---------------------------------------------------------------- regions, stamps, selections (ds_regions.cpp, ds_select.cpp)
  // The key actions of the selections and the tools' end, for the key commands.
  void StartRectangularSelection();  // F9
  void StartFreeFormSelection();     // F10
  // Esc. With pointerRequired, an unreadable pencil pointer fails the step right after the
  // pointer is chosen, so the rest of the tools stay as they are.
  void EndTools(bool pointerRequired = false);
  // The handle of a cut-out: a press takes hold of it, a left drag moves the piece.
  void lblMove_MouseDown(int Button, int Shift, float X, float Y);
  void lblMove_MouseMove(int Button, int Shift, float X, float Y);

  // The free-form outline's first point, from its press to its release.
  int32_t LassoFirstX = 0, LassoFirstY = 0;
  bool LassoHasFirstPoint = false;
  // The free-form outline while it is drawn, shown over the board but never drawn into it.
  QWidget* LassoTrail = nullptr;

 private:
  void LayOutRegionTools();
  // Region capture: Shp's box of the background picture into pich, the
  // clipboard and Image1.
  void CaptureShpIntoImage1();
  void ResetAfterSave();
  void ShowCutOutBox(double left, double top, double width, double height);
  void CopyWholeBoard();
  QPoint PointerOnBoard(const forms::Control& control, float X, float Y) const;

 public:

  // ---------------------------------------------------------------- pages and undo (ds_pages.cpp)
  // Keeps the board as the next page and clears it. Past the last slot nothing changes
  // but the clipboard, and a notice says the pages are full. Without setTitle the title
  // stays (the palette's erase-and-keep).
  void KeepAndClear(bool setTitle = true);
  // The page in slot n (1 .. 20), pixel for pixel as it was kept; the empty picture for
  // an empty slot or any other n. Unpacking takes a few milliseconds on a full-HD page,
  // so HasPage answers whether a slot holds one without it.
  forms::Picture PagePicture(int n) const;
  bool HasPage(int n) const;
  // Keeps a picture in slot n; the empty picture empties the slot. Other n do nothing.
  void SetPagePicture(int n, const forms::Picture& page);
  // One undo copy of the whole board image in Picture4; the restore puts it back.
  void TakeUndoSnapshot();
  void RestoreUndoSnapshot();
  // The Ctrl key's undo copy. Ctrl also begins the Shift+Ctrl paste chord, so the picture
  // that this copy pushes off the clipboard is kept for the chord's paste.
  void TakeKeyUndoSnapshot();
  // "S": the grid on a cleared board, after an undo copy; "مسح": the undo copy back.
  void Command20_Click();
  void Label15_Click();

  // ---------------------------------------------------------------- toolbar and panel (ds_toolbar.cpp)
  // A drag on the toolbar's own surface moves it.
  void Picture3_MouseDown(int Button, int Shift, float X, float Y);
  void Picture3_MouseMove(int Button, int Shift, float X, float Y);
  void Picture3_MouseUp(int Button, int Shift, float X, float Y);
  void Command16_Click();
  // The shape tools: ellipse, rectangle, triangle, line.
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void WhiteTest();
  // The resize handle of the preview Picture1.
  void Command6_Click();
  // The stamp template Image6: wider, narrower, lower, taller.
  void Label18_Click();
  void Label21_Click();
  void Label22_Click();
  void Label19_Click();
  void ResizeStampTemplate(double dWidth, double dHeight);
  void Label18_MouseMove(int Button, int Shift, float X, float Y);
  void Label19_MouseMove(int Button, int Shift, float X, float Y);
  void Label21_MouseMove(int Button, int Shift, float X, float Y);
  void Label22_MouseMove(int Button, int Shift, float X, float Y);
  void PencilIcon();
  void Label17_MouseDown(int Button, int Shift, float X, float Y);
  // The panel: pen colour, custom colour, pen width, fill style, fill, hide.
  void lblalwan_MouseDown(int Index, int Button, int Shift, float X, float Y);
  void Image3_Click();
  void label3_Click(int Index);
  void Label7_Click(int Index);
  void Check1_Click();
  void Label6_Click();
  void Label8_Click();

  // ---------------------------------------------------------------- grid, rotation, clock (ds_grid.cpp)
  // A numbered dotted grid with red middle axes, over what the board shows.
  void DrawLinearGrid();
  // "RT": the stamp picture Image1 a quarter turn anticlockwise.
  void Command24_Click();
  void RotateIt();
  bool Rotating = false;  // a turn is running (it yields after every column)
  void Timer1_Timer();
  void clockk_MouseDown(int Button, int Shift, float X, float Y);
  // The three sliders give the board its background colour (red, green, blue).
  void HScroll2_Change();
  void HScroll2_Scroll();
  void HScroll3_Change();
  void HScroll3_Scroll();
  void HScroll4_Change();
  void HScroll4_Scroll();
  void BackgroundSliderMoved();
  void Label2_Click();

  // ---------------------------------------------------------------- symbol keys and font buttons (ds_symbols.cpp)
  // A symbol key puts its character in front of the composed text and makes it wait.
  void lrmoz_Click(int Index);
  void lrmoz_MouseDown(int Index, int Button, int Shift, float X, float Y);
  // A digit key writes the code of its caption + 80.
  void Label13_Click(int Index);
  // "رموز", "R": the last text waits again, in the symbol face or in the typing font.
  void Command14_Click();
  void Command15_Click();
  // "A": the normal font for the board, the label and the palette's font list.
  void Command23_Click();
  // The writing size from the label's caption.
  void lblkat_Click(int Index);
  // The text waits: Text1 holds it, the label shows it sized by the board's font.
  void ShowTextWaiting(const QString& text);

  // ---------------------------------------------------------------- browsers and viewer (ds_files.cpp)
  // The picture file the title names, "" when the title names none. The picture keys
  // rewrite this file, never whatever the title text says.
  QString CurrentPictureFile;
  // The title becomes a picture file's path and that file the current one.
  void SetPictureTitle(const QString& path);
  // Any other title: no picture file is current.
  void SetPlainTitle(const QString& title);
  // The full path of a list entry, as titles show it.
  static QString ListedFile(const QString& folder, const QString& name);
  // The title names the entry's file, or only its folder while no entry is chosen; gives
  // the path.
  QString TitleForEntry(const QString& folder, const QString& name);

  void Drive1_Change();
  void Dir1_Change();
  void File1_Click();
  void File1_DblClick();
  void File1_MouseDown(int Button, int Shift, float X, float Y);
  void Drive2_Change();
  void Dir2_Change();
  void File2_Click();
  void HScroll1_Change();
  void HScroll1_Scroll();
  void VScroll1_Change();
  void VScroll1_Scroll();
  void Picture2_Resize();
  void Picture2_LostFocus();
  void Picture2_MouseDown(int Button, int Shift, float X, float Y);
  void Picture2_MouseMove(int Button, int Shift, float X, float Y);
  void Picture2_KeyDown(int& KeyCode, int& Shift);
  void Picture2_Click();
  // The viewer's part of its picture, from the bars' offsets, into the viewer and onto the
  // board's top-left corner; each skipped while it cannot be done.
  void ViewerRepaint();
  void PaintViewerPart();
  void PaintViewerPartOnBoard();

 private:
  void BuildToolbar();
  void BuildClock();
  void BuildPanel();
  void BuildLists();
  void SetUpBrowsers();  // ds_files.cpp
  void BindEvents();

  std::array<QImage, 21> pages_{};  // the packed pages, slot n at [n]
  // The Ctrl key's last undo copy (its image's cache key) and what the clipboard held
  // before that key's copies began.
  qint64 keyUndoCopy_ = 0;
  forms::Picture beforeKeyUndoCopy_;
};

namespace board {

// The program's board: made and loaded on first use, so reading it runs the start-up.
ds& Board();
// The slot that holds it (tests unload it to start afresh).
forms::WindowSlot<ds>& BoardSlot();

// "<program folder>/Cursors" and a file in it: the cursors, the symbol font, pictures.
QString CursorsFolder();
QString CursorsFile(const QString& name);

// The window's pointer becomes the custom one read from Cursors/<cursorName> now (nothing
// is cached). A missing or unreadable file leaves the pointer as it was and gives false.
bool CustomPointer(forms::Form& window, const QString& cursorName);

}  // namespace board

#pragma once

// The base of the seven trigonometry solvers: a question with default givens, one Solve
// that computes and reveals the whole worked solution and hands the window to the board,
// and the events they share (double-click and right press back to the question, given
// boxes blanked by a click, guide lines on hover, the sine-rule ratios marked in colour).
//
// A Solve first runs the window's guard over its givens: the first failing check refuses
// with its notice and nothing is computed. Otherwise the steps run guarded; a step without
// a value refuses in the same way. A refusal returns to the question view, so no result of
// an earlier Solve stays on show beside the new givens, and hands nothing over.

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/basic.h"
#include "topics/common/boxes.h"
#include "topics/common/colours.h"
#include "topics/common/exercise.h"
#include "topics/common/guide_lines.h"
#include "topics/common/row_cursor.h"
#include "topics/common/topic_window.h"

namespace topics::trig {

using topics::kBlack;
using topics::kWhite;
using topics::kRed;
using topics::kYellow;
using topics::kLightYellow;
using topics::kGreen;
using topics::kCyan;
using topics::kMagenta;

inline constexpr platform::Colour kLightGreen = platform::RGB(192, 255, 192);
inline constexpr platform::Colour kButtonGreen = platform::RGB(0, 192, 0);
inline constexpr platform::Colour kPink = platform::RGB(255, 128, 192);
inline constexpr platform::Colour kLightBlue = platform::RGB(128, 192, 255);
inline constexpr platform::Colour kLightGrey = platform::RGB(192, 192, 192);

inline QString U8(const char* s) { return QString::fromUtf8(s); }

// A step that has no value, refused with the solver's own notice.
struct Refusal : platform::StepFailure {
  explicit Refusal(const QString& notice) : platform::StepFailure("refused"), text(notice) {}
  QString text;
};

// The value, or a refusal with the notice when there is none.
double Need(std::optional<double> value, const QString& notice);

// The sine-rule ratio, the refusal "cannot solve" when its divisor's sine is 0.
double SineRule(double knownSide, double soughtOpposite, double knownOpposite);

// n / d, the refusal "cannot solve" when d is 0.
double Quotient(double n, double d);

// A box's number cut to its first n characters in place; a cut that would drop a digit
// before the point is refused as a number too large to show.
void CutBox(BoxRef box, int n);

// An angle in degrees written as whole degrees and minutes, minutes cut.
void WriteDegMin(BoxRef degrees, BoxRef minutes, double d);

// A row's cursor that leaves a small gap after every control.
struct RowCursor : topics::RowCursor {
  explicit RowCursor(double right) : topics::RowCursor(right, 60) {}
};

// The ratio letters' colouring: a right press marks the listed controls, any other press
// makes them all white again.
struct RatioColours {
  std::vector<forms::TextLook*> green, red;
};
void ColourRatios(const RatioColours& table, int Button);

// The area row: "مساحة المثلث" = ½ × first × second × "جا" angle = value; a parallelogram's
// row puts a factor "4" before the half.
struct AreaRowSpec {
  QString title = QString::fromUtf8("مساحة المثلث");
  double titleWidth = 3000;
  const char* equalsName = "Label10";
  // The factor box and its cross, when the row has them.
  const char *fourName = nullptr, *fourCrossA = nullptr, *fourCrossB = nullptr;
};
struct AreaRow {
  forms::Label *title, *equals;
  forms::TextBox* four = nullptr;
  forms::Line *cross0a = nullptr, *cross0b = nullptr;
  forms::TextBox* one;
  forms::Line* bar;
  forms::Label* two;
  forms::Line *cross1a, *cross1b;
  forms::TextBox* first;
  forms::Line *cross2a, *cross2b;
  forms::TextBox* second;
  forms::Line *cross3a, *cross3b;
  forms::Label* sine;
  forms::TextBox* angle;
  forms::Label* equals2;
  forms::TextBox* value;
  std::vector<forms::Control*> Controls() const;
};

// "فى المثلث ..." ق( name ) = 180 − ( first + second ) = third, on one line or with the
// subtraction on a second line below the name.
struct ThirdAngleRow {
  forms::Label* Label45;  // the heading
  forms::Label* Label50;  // "ق"
  forms::Label* Label48;  // ")"
  forms::Label* Label54;  // the third angle's name
  forms::Label* Label49;  // "("
  forms::Label* Label53;  // "="
  forms::Label* Label52;  // "-"
  forms::Label* Label13;  // ")"
  forms::Label* Label14;  // "+"
  forms::Label* Label12;  // "("
  forms::Label* Label15;  // "="
  forms::TextBox* Text29;  // "180"
  forms::TextBox* Text7;   // the first given angle
  forms::TextBox* Text8;   // the second given angle
  forms::TextBox* Text9;   // the third angle
};
struct ThirdAngleLook {
  QString heading, name;
  double nameWidth = 450;
  bool twoLines = false;
  platform::Colour copies = kLightGreen, third = kWhite;
};

// A side or a letter over "جا" and an angle box.
struct SineFraction {
  forms::Label* letter = nullptr;
  forms::TextBox* box = nullptr;
  forms::Line* bar;
  forms::Label* sine;
  forms::TextBox* angle;
};

// The sine rule as three ratios: X / جا X = known / جا K = Y / جا Y, the letters X and Y in
// labels, the known side in a box.
struct RatioRow {
  forms::Label* Label19;  // X
  forms::Label* Label18;  // "جا" under X
  forms::Label* Label17;  // "="
  forms::Label* Label16;  // "جا" under the known side
  forms::Label* Label28;  // "="
  forms::Label* Label29;  // Y
  forms::Label* Label27;  // "جا" under Y
  forms::TextBox* Text12;  // X's angle
  forms::TextBox* Text10;  // the known side
  forms::TextBox* Text11;  // K, its angle
  forms::TextBox* Text17;  // Y's angle
  forms::Line* Line5;   // X's fraction bar
  forms::Line* Line6;   // the known side's fraction bar
  forms::Line* Line24;  // Y's fraction bar
};

// A side by the sine rule: letter = known × جا up / جا down = value, the letter framed
// unless the row has no frame.
struct SideRowNames {
  const char *letter, *frame, *stroke, *equals, *given, *crossA, *crossB, *sineUp, *angleUp, *bar, *sineDown,
      *angleDown, *equals2, *value;
};
struct SideRow {
  forms::Label* letter;
  forms::Shape* frame;
  forms::Line* stroke;  // a cyan stroke over the letter, or none
  forms::Label* equals;
  forms::TextBox* given;
  forms::Line *crossA, *crossB;
  forms::Label* sineUp;
  forms::TextBox* angleUp;
  forms::Line* bar;
  forms::Label* sineDown;
  forms::TextBox* angleDown;
  forms::Label* equals2;
  forms::TextBox* value;
};
// The two side rows that follow the ratios, named as the windows name them; a window
// without the letters' strokes clears `stroke`.
inline constexpr SideRowNames kFirstSideRow{"Label23", "Shape1", "Line35", "Label21", "Text15", "Line8",  "Line9",
                                            "Label22", "Text14", "Line7",  "Label20", "Text13", "Label24", "Text16"};
inline constexpr SideRowNames kSecondSideRow{"Label31", "Shape2", "Line36", "Label33", "Text21", "Line10", "Line11",
                                             "Label32", "Text22", "Line12", "Label34", "Text23", "Label35", "Text20"};

class SolverWindow : public TopicWindow {
  Q_OBJECT

 public:
  explicit SolverWindow(const QString& name);

  forms::CommandButton* Command1 = nullptr;  // "الحل": Solve
  forms::CommandButton* Command2 = nullptr;  // "ثانيا": the second part of the solution
  forms::CommandButton* Command3 = nullptr;  // "ثالثا": the third part

  // Back to the question view: every control hidden, the question list shown.
  void ResetQuestion();

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Form_MouseMove(int Button, int Shift, float X, float Y) override;

 protected:
  // Runs at load before the first return to the question (a window that sizes its boxes).
  virtual void BeforeFirstQuestion() {}
  // The layouts are drawn for a full-HD screen; on a smaller one every control and font is
  // scaled down at load so the whole question and solution stay on the screen.
  void FitToScreen();
  // Whether a right press on the window returns to the question.
  bool rightPressResets = true;

  GuideLines guides;

  // The height of a row of the solution, the width of a sign and of a raised exponent.
  static constexpr double kRow = 720;
  // Arabic letters in the Arial face reach further down: their labels stand taller.
  static constexpr double kLetterRow = 900;
  static constexpr double kSignWidth = 420;
  static constexpr double kExponentWidth = 300;

  // A multiplication cross of two short white lines, centred at (x, y); hidden.
  std::pair<forms::Line*, forms::Line*> AddCross(const char* first, const char* second, double x, double y);
  // A small "2" raised at the upper left of where the cursor stands; hidden.
  forms::Label* AddSquare(const char* name, RowCursor& row, double top);
  // The area row from the right edge at the given top, its factor boxes in that colour; hidden.
  AreaRow AddAreaRow(double right, double top, const char* firstName, const char* secondName,
                     platform::Colour factors, const AreaRowSpec& spec = {});

  // The three ratios from the right edge at the given top, two rows high; hidden.
  // One fraction of the sine rule at the cursor, its numerator a letter label or a box.
  SineFraction AddSineFraction(RowCursor& r, double top, const char* numeratorName, bool letter, const char* barName,
                               const char* sineName, const char* angleName, double letterWidth = 600,
                               double letterHeight = kRow);
  ThirdAngleRow AddThirdAngleRow(double right, double top, const ThirdAngleLook& how);
  // Letters of more than one character take wider, taller labels.
  RatioRow AddRatioRow(double right, double top, double letterWidth = 600, double letterHeight = kRow);
  // A side row from the right edge at the given top, two rows high; hidden.
  SideRow AddSideRow(const SideRowNames& n, double right, double top, double letterWidth = 700,
                     double letterHeight = kRow);

  // The one Solve: the guard's first refusal, or the steps; a good run hands over last.
  void SolveFrame(const std::function<std::optional<QString>()>& guard, std::vector<BoxRef> targets,
                  const std::function<void()>& steps);
  void Refuse(const QString& notice);

  // A given box, green on black unless the window gives other colours; a click blanks it.
  forms::TextBox* AddGiven(const QString& name, const QString& text, double left, double top, double width,
                           double height, platform::Colour fore = kGreen, platform::Colour back = kBlack);
  // The buttons: bold Arial 18 on a coloured face. Solve and Erase carry the dedication as
  // tooltip; "ثانيا" and "ثالثا" have no action.
  forms::CommandButton* AddSolve(double left, double top, double width, double height);
  forms::CommandButton* AddErase(const QString& name, double left, double top, double width, double height);
  void AddStepButtons(double left, double top, double width, double height);
  // Solve above Erase at the question's left.
  forms::CommandButton* AddSolveAndErase(const QString& eraseName);
  // The small degree mark "ه" raised after an angle box, white.
  forms::Label* AddDegreeMark(const QString& name, RowCursor& row, double top);
  forms::CommandButton* AddFourth(double left, double top, double width, double height);

 private:
  forms::CommandButton* AddSolverButton(const QString& name, const QString& caption, platform::Colour face,
                                        double left, double top, double width, double height);
};

}  // namespace topics::trig

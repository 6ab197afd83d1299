#pragma once

// What the two cosine-rule solvers share (the triangle from three sides and the one from
// two sides and the included angle): the question's first row up to the second side, the
// figure, the rows of cos A and cos B, the angle rows of A and B, the radius and the area
// rows, their guide lines and the Erase button, under the same names in both.

#include <tuple>
#include <utility>
#include <vector>

#include "topics/trigonometry/solver_window.h"

namespace topics::trig {

// Whole degrees with their mark and minutes with their stroke, after a framed letter.
struct AngleRow {
  forms::Label* letter;
  forms::Shape* frame;
  forms::Label* equals;
  forms::TextBox* degrees;
  forms::Label* degreeMark;
  forms::TextBox* minutes;
  forms::Line* minuteMark;
  std::vector<forms::Control*> Controls() const;
};

class CosineRuleWindow : public SolverWindow {
  Q_OBJECT

 public:
  explicit CosineRuleWindow(const QString& name);

  // Question: a in Text2, b in Text1.
  forms::TextBox *Text1, *Text2, *Text3;
  forms::Label *Label2, *Label43, *Label4, *Label60, *Label59, *Label58, *Label6, *Label44, *Label1, *Label46;
  forms::Line *Line25, *Line15;
  forms::Shape *Shape5, *Shape6;
  forms::CommandButton *Command4, *Command5;  // "رابعا" the fourth part of the solution, "امسح" back to the question

  // The figure: A at the top, B at the lower right, C at the lower left.
  forms::Line *Line2, *Line3, *Line30;
  forms::Label *Label11, *Label9, *Label8;
  forms::TextBox *Text14, *Text6;

  // cos A = (b² + c² − a²) / (2 × b × c)
  forms::Label *Label19, *Label17, *Label12, *Label23, *Label13, *Label14, *Label22, *Label15, *Label16, *Label24;
  forms::Line* Line5;
  forms::Label* Label18;
  forms::Line *Line4, *Line6;
  forms::Label* Label20;
  forms::Line *Line1, *Line24;
  forms::Label *Label21, *Label28;
  forms::TextBox* Text4;

  // cos B = (c² + a² − b²) / (2 × c × a)
  forms::Label *Label25, *Label26, *Label27, *Label45, *Label30, *Label32, *Label39, *Label33, *Label34, *Label48;
  forms::Line* Line8;
  forms::Label* Label35;
  forms::Line *Line10, *Line11;
  forms::Label* Label36;
  forms::Line *Line7, *Line9;
  forms::Label *Label37, *Label29;
  forms::TextBox* Text5;

  // A and B in degrees and minutes.
  forms::Label *Label31, *Label49, *Label7, *Label50, *Label53, *Label52;
  forms::Shape *Shape2, *Shape1;
  forms::TextBox *Text7, *Text8, *Text9, *Text10;
  forms::Line *Line12, *Line16;

  // The radius.
  forms::Label *Label56, *Label57;
  forms::Shape* Shape4;
  forms::TextBox* Text13;

  // The area: ½ × Text27 × Text26 × sin Text28.
  forms::Label *Label38, *Label10, *Label41, *Label42, *Label40;
  forms::TextBox *Text25, *Text27, *Text26, *Text28, *Text30;
  forms::Line *Line31, *Line13, *Line14, *Line28, *Line29, *Line26, *Line27;

  // From the area row to the figure, shown while the pointer is on Label38.
  forms::Line *Line32, *Line33, *Line34;

  // Angles A and B in degrees, read back from their full texts before the cut to whole
  // degrees; they keep their values across refusals and returns to the question.
  MaybeNumber AngleA, AngleB;

  void Label38_MouseMove(int Button, int Shift, float X, float Y);
  void Command5_Click();

 protected:
  // Where the question's first row goes on after the second given, leftward.
  double questionRowLeft = 0;
  static constexpr double kQuestionTop = 330;
  static constexpr double kRight = 27900;

  // A given side of the question's row: its letter with a stroke, "=", its box and its unit.
  std::tuple<forms::Label*, forms::Line*, forms::Label*, forms::TextBox*, forms::Label*> AddSideGiven(
      RowCursor& row, const char* letterName, const QString& letter, const char* strokeName, const char* equalsName,
      const char* boxName, const char* unitName, const QString& unit);
  // The solution rows below the given top, in the order cos A, cos B, A, B; returns the
  // top below them.
  double LayOutCosineRows(double top, double cWidth);
  // Radius and area rows from the given top.
  void LayOutRadiusAndArea(double top);
  // An angle row at the given top, from the right edge.
  AngleRow AddAngleRow(const char* letterName, const QString& letter, const char* frameName,
                       const char* equalsName, const char* degreesName, const char* markName,
                       const char* minutesName, const char* strokeName, double top);

  // The figure's controls, the cos rows' and the angle rows', for the steps that show them.
  std::vector<forms::Control*> FigureControls() const;
  std::vector<forms::Control*> CosARow() const;
  std::vector<forms::Control*> CosBRow() const;
  std::vector<forms::Control*> RadiusRow() const;
  std::vector<forms::Control*> AreaControls() const;
  // The cosine rows shown with the givens' texts in their captions.
  void ShowCosARow(const QString& b, const QString& c, const QString& a);
  void ShowCosBRow(const QString& c, const QString& a, const QString& b);
  // The rows of A and B from the full cosines in Text4 and Text5; an arc cosine without a
  // value refuses with the notice.
  void AnglesFromCosines(const QString& notice);
  // The question's controls shared by both windows.
  std::vector<forms::Control*> SharedQuestion() const;
};

}  // namespace topics::trig

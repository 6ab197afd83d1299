#pragma once

// What the four normal distribution windows share: a small fixed window on dark blue
// without minimise and maximise buttons, the formula row P(x1 < X < x2) = p, the hidden
// step count, the density and the trapezoid area on the window's fixed-point sum, and the
// hand-over of the window's picture to the board. The two drills share more: the mean
// row, the hidden answer and the question, answer and exit buttons.

#include <QString>
#include <utility>

#include "platform/forms/controls.h"
#include "topics/common/topic_window.h"

namespace forms {
class Surface;
}

namespace topics {

class NormalWindow : public TopicWindow {
  Q_OBJECT

 public:
  NormalWindow(const QString& name, const QString& caption, double clientWidth, double clientHeight);

  // The formula row, read from the right: Label1 "ل", Label2 "(", Text1 (lower bound),
  // Label7 ">", Label3 (the variable), Label6 ">", Text2 (upper bound), Label4 ")",
  // Label5 "=", Text4 (the probability).
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
  forms::TextBox *Text1, *Text2, *Text4;
  // The step count of the layout's integration; hidden, never changed, and no longer read:
  // the probabilities come from the distribution function itself.
  forms::TextBox* Text3;

  // The last probability, a four-place fixed-point value.
  double AreaSum = 0;


  double tkeeb(double z) const;
  // AreaSum := the area from the standardised bound a to b, to four places as the tables.
  void TrapezoidArea(double a, double b);

 protected:
  struct Row {
    double shift;  // twips right of the row of the standard calculator
    double top;
    QString variable, lower, upper, result;
    double resultLeft, resultWidth;
    double labelSize;
  };
  void AddFormulaRow(const Row& row);

  // Looks of the window's parts.
  void UseLabelLook(double size = 16);
  void UseBoxLook(double size = 16);
  void UseButtonLook();
};

// The two calculators: compute, exit, the two infinity labels and the bound boxes whose
// every change empties the result.
class NormalCalculator : public NormalWindow {
  Q_OBJECT

 public:
  using NormalWindow::NormalWindow;

  forms::CommandButton *Command1, *Command2;  // "احسب" compute, "خروج" exit

  void Command1_Click();
  void Command2_Click();
  virtual void Label6_Click() = 0;
  virtual void Label7_Click() = 0;
  void Text1_Change();
  void Text2_Change();

 protected:
  // The buttons at their places, and the handlers of the buttons, labels and bound boxes.
  void AddButtons(double computeLeft, double exitLeft, double top);
  // The standardised bounds; a failing step when there are none.
  virtual std::pair<double, double> StandardBounds() = 0;
};

class NormalDrill : public NormalWindow {
  Q_OBJECT

 public:
  // `answerLabel` asks for the value to find; `answerLeft` is where the hidden answer stands.
  NormalDrill(const QString& name, const QString& caption, const QString& upper, const QString& answerLabel,
              double answerLabelLeft);

  // Label9 "اذا كان الوسط الحسابى", Label8 "=", Label12 "وكان", Label11 the value asked
  // for, Label10 the "=" before the hidden answer.
  forms::Label *Label8, *Label9, *Label10, *Label11, *Label12;
  forms::TextBox *Text5, *Text6;                        // the mean, the hidden answer
  forms::CommandButton *Command1, *Command2, *Command3;  // "جواب" answer, "خروج" exit, "سؤال" question

  // The current exercise.
  double Mean = 0;
  double StdDev = 0;

  virtual void Command3_Click() = 0;
  virtual void Command1_Click() = 0;
  void Command2_Click();
  void Form_Click() override;

 protected:
  // Writes the answer into Text6, shows it and hands the window over.
  void ShowAnswer(double answer);
  void HideAnswer();

  static constexpr double kRow1 = 150, kRow2 = 975, kRow3 = 1800, kRowHeight = 600;
};

}  // namespace topics

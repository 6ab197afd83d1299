#pragma once

// What the two sum-and-term windows share: the question "an arithmetic sequence, the sum
// of its first n terms is S, ... find the sequence" framed by Shape1, whose second row
// each window writes itself, and the answer line framed by Shape2 that shows the first
// three terms of the sequence last drawn. There is no worked derivation: the teacher works
// the exercise out on the board, which gets a picture of the window.

#include <QString>
#include <QStringList>

#include "topics/algebra/sequence_window.h"

namespace topics::algebra {

class SumQuestionWindow : public SequenceWindow {
  Q_OBJECT

 public:
  explicit SumQuestionWindow(const QString& name);

  // The question's first row.
  forms::Label *Label1, *Label7;  // the words before n and after it
  forms::TextBox *Text8, *Text7;  // n, S
  forms::Shape* Shape1;           // around the question
  // The answer line.
  forms::Label *Label14, *Label11, *Label10, *Label12, *Label13;  // "المتتابعة هى", the commas, "...."
  forms::TextBox *Text1, *Text2, *Text3;  // the first three terms
  forms::Shape* Shape2;                   // around the answer line
  forms::CommandButton *Command3, *Command1, *Command2;  // "مسألة" new question, "الحل" Solve, "مساعدة" help

  // The exercise last drawn, whole numbers held in single precision.
  float FirstTerm = 0;
  float CommonDiff = 0;
  float TermCount = 0;

  // The help box's lines.
  static QStringList HelpLines();

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Command3_Click();
  void Command1_Click();
  void Command2_Click();

  virtual void NewProblem() = 0;

 protected:
  // Where the question's second row starts and stands.
  static constexpr double kRowRight = 18600;
  static constexpr double kRow1Top = 600;
  // Below the first row in the words' font.
  double Row2Top() const;
  // Styles of the question's parts for the second row.
  void UseWordLook();
  void UseLetterLook();
  void UseIndexLook();
  void UseGivenLook();
  // Frames the question round both rows, the second ending at `row2Left`, and lays out the
  // answer line and the buttons below it.
  void FinishLayout(double row2Left);
  void BlankAnswers();
  // The first row, for a window whose first row goes on past S.
  ReadingRow row1_{kRowRight};
};

}  // namespace topics::algebra

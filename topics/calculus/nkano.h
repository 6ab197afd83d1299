#pragma once

// The limit by factoring: the limit, as x tends to a, of (x² − b·x ± c)/(x² − a²), where
// c makes x = a a root of the numerator. The solution factors out (x − a), cancels it and
// substitutes x = a, ending with a fraction equal to (2a − b)/(2a).

#include <tuple>

#include "platform/forms/controls.h"
#include "topics/calculus/limit_word.h"
#include "topics/common/exercise.h"
#include "topics/common/topic_window.h"

class nkano : public topics::TopicWindow {
  Q_OBJECT

 public:
  nkano();

  // The question.
  forms::Frame* Frame1;
  forms::Shape *Shape1, *Shape2;
  forms::Label *Label2, *Label1;
  forms::Line *Line2, *Line3, *Line4;
  forms::TextBox* Text1;  // a
  forms::Label *Label37, *Label36, *Label31, *Label35, *Label34, *Label33, *Label38;
  forms::TextBox* Text5;  // b
  forms::TextBox* Text4;  // c
  forms::Line* Line1;
  forms::Label *Label79, *Label30, *Label75;
  forms::TextBox* Text19;  // a²
  forms::CommandButton *Command1, *Command2;

  // The factorised limit.
  forms::Shape* Shape3;
  forms::Label *Label28, *Label15, *Label16;
  forms::Line *Line6, *Line7, *Line8, *Line5;
  forms::TextBox* Text7;
  forms::Label *Label13, *Label12, *Label11, *Label14;
  forms::TextBox* Text6;  // k
  forms::Label *Label5, *Label4, *Label3, *Label6;
  forms::TextBox* Text2;
  forms::Label *Label39, *Label40, *Label41, *Label32;
  forms::TextBox* Text13;
  forms::Label *Label9, *Label8, *Label7, *Label10;
  forms::TextBox* Text3;
  forms::Line *Line13, *Line14;

  // After cancelling.
  forms::Label *Label27, *Label25, *Label26;
  forms::Line *Line10, *Line11, *Line12, *Line9;
  forms::TextBox* Text10;
  forms::Label *Label19, *Label18, *Label17, *Label20;
  forms::TextBox* Text8;
  forms::Label *Label52, *Label22, *Label21, *Label24;
  forms::TextBox* Text9;

  // The substitution and the result.
  forms::Label *Label29, *Label44, *Label45, *Label42, *Label43, *Label51;
  forms::Line *Line15, *Line17;
  forms::TextBox *Text12, *Text11, *Text16, *Text17;

  topics::SignCounter SignCounter;

  void Form_Load() override;
  void Form_DblClick() override;
  void Command2_Click();
  void Command1_Click();
  void Text1_Change();
  void Text5_Change();
  void Text5_MouseMove(int Button, int Shift, float X, float Y);
  void Label33_Click();
  void Label35_Click();

 private:
  // ")" "س" sign number "(", as the row reads.
  struct Factor {
    forms::Label *right, *x, *sign, *left;
    forms::TextBox* number;
    std::tuple<forms::Label*, forms::Label*, forms::Label*, forms::TextBox*, forms::Label*> Parts() const {
      return {right, x, sign, number, left};
    }
  };
  Factor AddFactor(const char* right, const char* x, const char* sign, const char* number, const char* left,
                   const QString& signCaption, double rightEdge, double top);

  void NewProblem();
  // Works out c and the signs from a and b.
  void CRule();
  void Refuse(const QString& notice);

  std::vector<forms::Control*> solution_;
};

#pragma once

// How many terms, from T_k on, give the sum S: the worked solution finds a, d and T_k,
// writes n/2 (2T_k + (n - 1)d) = S, turns it into d n² + (2T_k - d) n - 2S = 0 and gives
// its roots by the quadratic formula (a negative root is not shown) and the factored form.

#include <QStringList>
#include <vector>

#include "topics/algebra/sequence_window.h"
#include "topics/common/exercise.h"

class three : public topics::algebra::SequenceWindow, public topics::algebra::BracketedTerms {
  Q_OBJECT

 public:
  three();

  // The question.
  // The sequence's terms and brackets are the BracketedTerms members.
  forms::Label* Label1;
  forms::Label *Label11, *Label13, *Label12;
  forms::TextBox *Text4, *Text5;  // k, S
  forms::Shape* Shape5;
  forms::CommandButton *Command2, *Command1;

  // Step 1: a and d.
  forms::Label *Label14, *Label15, *Label16, *Label17;
  forms::TextBox *Text6, *Text7;
  forms::Shape *Shape6, *Shape1;
  // Step 2: T_k, in its frame.
  forms::Frame* Frame1;
  forms::Label *Label50, *Label55, *Label52, *Label53, *Label54, *Label51;
  forms::TextBox *Text18, *Text20, *Text19;
  // Step 3: the sum formula, with the frame that turns 2a into 2T_k.
  forms::Label *Label18, *Label20, *Label28, *Label19, *Label29, *Label21, *Label22, *Label25, *Label23;
  forms::Label *Label24, *Label26, *Label27, *Label30, *Label31;
  forms::TextBox *Text11, *Text9, *Text10, *Text8, *Text12;
  forms::Line* Line1;
  forms::Frame* Frame2;
  forms::Label* Label49;
  forms::TextBox* Text15;
  // Step 4: the numbers put in.
  forms::Label *Label34, *Label33, *Label35, *Label37, *Label38, *Label36, *Label32;
  forms::TextBox *Text16, *Text14, *Text17, *Text21, *Text13;
  forms::Line* Line2;
  // Step 5: times 2, n taken out.
  forms::Label *Label42, *Label43, *Label41, *Label40, *Label39, *Label45, *Label44;
  forms::TextBox *Text23, *Text22, *Text24;
  // Step 6: the quadratic and its roots.
  forms::Label *Label47, *Label48, *Label56, *Label57, *Label46, *Label58;
  forms::TextBox *Text26, *Text28, *Text27, *Text25, *Text29, *Text30, *Text31;
  // Step 7: the factored form.
  forms::Label *Label61, *Label64, *Label63, *Label65, *Label66, *Label67, *Label62, *Label59, *Label60;
  forms::TextBox *Text34, *Text32, *Text33;

  // The exercise last drawn, and a and d as the solve read them.
  topics::MaybeNumber a, d, k, n, T_k, S;

  void Form_Load() override;
  void Form_DblClick() override;
  void Form_MouseDown(int Button, int Shift, float X, float Y) override;
  void Command2_Click();
  void Command1_Click();
  void Text2_Change();

  void ResetQuestion();
  // zeroFirst takes the place of a first term drawn as 0.
  void NewProblem(int zeroFirst);

 private:
  std::vector<forms::Control*> framed_;
  std::vector<forms::Control*> step1_, step3_, step4_, step5_, step6_, step7_;
};

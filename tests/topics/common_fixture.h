#pragma once

// A small exercise window for the skeleton's tests: two given boxes, a result box, a
// fraction with its bar and a whole box prepared in its place, two sign labels sharing one
// counter, a hidden solution label and a Solve button that divides the givens strictly.

#include <QString>

#include "platform/basic.h"
#include "platform/forms/control_array.h"
#include "platform/forms/input.h"
#include "platform/settings.h"
#include "topics/common/boxes.h"
#include "topics/common/exercise.h"
#include "topics/common/hand_over.h"
#include "topics/common/steps.h"
#include "topics/common/topic_window.h"
#include "tests/topics/fake_board.h"

class practice : public topics::TopicWindow {
 public:
  explicit practice(topics::SignCounter::Order order = topics::SignCounter::Order::SetThenAdvance)
      : TopicWindow(QStringLiteral("practice"), QString::fromUtf8("تمرين القسمة")), signs(order) {
    SetClientSize(12000, 4500);
    setWindowState(forms::kWindowNormal);
    Text1 = AddBox("Text1", "6", 10965, 300, 735, 495);
    Text2 = AddBox("Text2", "3", 10965, 900, 735, 495);
    Label7.Add(0, AddLabel("Label7", "-", 10200, 300, 400, 495, nullptr, 0));
    Label7.Add(1, AddLabel("Label7", "+", 10200, 900, 400, 495, nullptr, 1));
    Label7.On(&forms::Label::Click, [this](int Index) { Label7_Click(Index); });
    look.fore = platform::RGB(255, 255, 0);
    Label9 = Hidden(AddLabel("Label9", QString::fromUtf8("الناتج"), 7500, 300, 1500, 495));
    Text3 = Hidden(AddBox("Text3", "", 6000, 300, 1400, 495));
    Text4 = Hidden(AddBox("Text4", "", 4000, 200, 900, 450));
    Line1 = Hidden(AddLine("Line1", 4000, 700, 4900, 700));
    Text5 = Hidden(AddBox("Text5", "", 4000, 750, 900, 450));
    Text6 = Hidden(AddBox("Text6", "", 4000, 450, 900, 495));
    look.back = platform::RGB(255, 255, 192);
    look.fore = platform::RGB(0, 0, 0);
    Command1 = AddButton("Command1", QString::fromUtf8("الحل"), 600, 3600, 1500, 600);
    Command1->setToolTipText(platform::DedicationCaption());
    Command1->Click = [this] { Command1_Click(); };
    views.question = {Text1, Text2, Label7[0], Label7[1]};
    views.buttons = {Command1};
    views.solution = {Label9, Text3, Text4, Line1, Text5, Text6};
    board = &standIn;
  }

  forms::TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6;
  forms::ControlArray<forms::Label> Label7{"Label7"};
  forms::Label* Label9;
  forms::Line* Line1;
  forms::CommandButton* Command1;

  topics::SignCounter signs;
  int loads = 0;
  bool lastSolveOk = false;
  // Whether Solve goes on at its hand-over after a failed step.
  bool handOverOnFailure = false;
  // What the hand-over paints: a stand-in unless a test asks for the program's board (null).
  SurfaceBoard standIn;

  void Form_Load() override {
    ++loads;
    SetTextBoxesLeftToRight();
  }
  void Form_DblClick() override { ResetTo(topics::ResetKind::HideSolution); }
  void Form_MouseDown(int Button, int Shift, float X, float Y) override {
    if (Button == forms::kRightButton) ResetTo(topics::ResetKind::HideAllShowQuestion);
  }

  void Label7_Click(int Index) { Label7[Index]->setCaption(signs.StepSign()); }

  // Quotient of the givens, read strictly; the quotient also as a reduced fraction.
  void Command1_Click() {
    auto steps = [this] {
      Label9->setVisible(true);
      const double a = topics::ReadStrict(Text1);
      const double b = topics::ReadStrict(Text2);
      topics::WriteBox(Text3, platform::Div(a, b));
      Text3->setVisible(true);
      double n = a, d = b;
      topics::ReduceFraction(n, d);
      topics::WriteBox(Text4, n);
      topics::WriteBox(Text5, d);
      ShowControls({Text4, Line1, Text5});
      topics::ShowWholeIfExact(n, d, {Text4, Line1, Text5}, Text6);
    };
    const std::vector<topics::BoxRef> targets{Text3, Text4, Text5, Text6};
    lastSolveOk = topics::RunSteps(targets, steps);
    if (!lastSolveOk && !handOverOnFailure) return;
    HandOverNow();
  }
};

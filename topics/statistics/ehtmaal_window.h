#pragma once

// The design the three two-event windows share: the question strip with the six given
// boxes, the ten answer labels in two columns, the ten step frames and their circles, and
// the handlers. Each window is this design with its own givens and colours.

#include <QString>
#include <map>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "topics/common/topic_window.h"
#include "topics/statistics/ehtmaal_math.h"

namespace forms {
class Surface;
}

namespace topics {

class EhtmaalWindow : public TopicWindow {
  Q_OBJECT

 public:
  // What one window of the design has of its own.
  struct Design {
    QString name;
    QString caption;
    ehtmaal::Given given;
    platform::Colour strip;
    QString label4Tip;   // the third given's tooltip
    QString third[2];    // designed texts of Text1(5) and Text1(6)
    ehtmaal::Ranges questionRanges;
  };

  explicit EhtmaalWindow(const Design& design);

  // The question strip.
  forms::Shape* Shape7;  // the strip's frame
  // "اذا كان", "ل( أ ) =", "ل( ب ) =", the third given's caption, the two commas, "أوجد".
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label11;
  forms::Label* Label10 = nullptr;  // "A" in the third given's gap (ehtmaal1)
  forms::ControlArray<forms::TextBox> Text1{"Text1"};  // the givens' fractions (1 .. 6), then the answers'
  forms::CommandButton *Command1, *Command2;  // "سؤال" a new question, "انتهاء" finish

  // The answers, their frames and circles.
  forms::Label *Label13, *Label12, *Label15, *Label26, *Label28, *Label52, *Label67, *Label20, *Label79,
      *Label88, *Label87;
  std::map<int, forms::Frame*> Frames;  // Frame2 .. Frame11 by number
  std::map<int, forms::Shape*> Circles;  // Shape1 .. Shape6, Shape8 .. Shape11 by number

  // Scratch space, never shown.
  forms::TextBox *tempmkaam, *tempbast;
  forms::TextBox* alftemp = nullptr;
  forms::TextBox* baatemp = nullptr;

  // The fraction fields of the last reading or drawing.
  ehtmaal::Fractions fields;


  // P(A) and the rest reduced in place from 37 down.
  void ektaser(double& n, double& d) { ehtmaal::ektaser(n, d); }
  void ReadGivens();
  void HideSteps();

  void Command1_Click();
  void Command2_Click();
  void Form_DblClick() override;
  void Label13_Click() { ShowAnswer(ehtmaal::Answer::Label13); }
  void Label12_Click() { ShowAnswer(ehtmaal::Answer::Label12); }
  void Label15_Click() { ShowAnswer(ehtmaal::Answer::Label15); }
  void Label26_Click() { ShowAnswer(ehtmaal::Answer::Label26); }
  void Label28_Click() { ShowAnswer(ehtmaal::Answer::Label28); }
  void Label52_Click() { ShowAnswer(ehtmaal::Answer::Label52); }
  void Label67_Click() { ShowAnswer(ehtmaal::Answer::Label67); }
  void Label20_Click() { ShowAnswer(ehtmaal::Answer::Label20); }
  void Label79_Click() { ShowAnswer(ehtmaal::Answer::Label79); }
  void Label88_Click() { ShowAnswer(ehtmaal::Answer::Label88); }

  // The answer label of each answer.
  forms::Label* LabelOf(ehtmaal::Answer answer) const;

 protected:
  // The drawing with the given ranges, written into the boxes; no hand-over.
  void Draw(const ehtmaal::Ranges& ranges);
  const Design& design() const { return design_; }

 private:
  void BuildStrip();
  void BuildAnswers();
  void BuildFrames();
  void ShowAnswer(ehtmaal::Answer answer);
  ehtmaal::GivenTexts Givens() const;

  // A short line over characters first..last of a label (a complement stroke), a short
  // line in the middle of a gap (minus), or a label in the gap (the union and
  // intersection letters).
  void Stroke(forms::Label* label, int first, int last, const QString& name);
  void MinusIn(forms::Label* label, int gapStart, int gapEnd, const QString& name);
  forms::Label* LetterIn(forms::Label* label, int gapStart, int gapEnd, const QString& letter,
                         const QString& name);
  // Horizontal twips, in the label's container, of the cursor before character i.
  double CharX(forms::Label* label, int i) const;

  Design design_;
};

}  // namespace topics

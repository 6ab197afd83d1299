#pragma once

// The exponential-equation drills: seven ready-made questions of a group, shown one at a
// time by the question-number button, each with its fixed answer behind the answer button.
// Nothing is computed. The three drill windows differ only in their group, the name of
// their number label, their group button and where their pictures go.

#include <QString>
#include <array>
#include <vector>

#include "topics/common/exercise.h"
#include "topics/common/topic_window.h"

namespace topics {
class TopicRegistry;
}

namespace topics::algebra {

// One question as its frame shows it. Rows are written in reading order (from the right),
// one token per label, separated by blanks:
//   "د" "ر" "س"      letters; digits are a number
//   "(" ")"          a group's opening and closing bracket
//   "+" "-" "=" "،"  operators and the separator of two definitions
//   "*"              the times sign
//   "^س" "^{س,+,1}"  an exponent of one token or several, raised at the upper left of the token before
//   "^[2/3]"         a fractional exponent
struct DrillQuestion {
  const char* definition;  // nullptr: the instruction heads the frame
  const char* equation;
  const char* instruction;
  bool smallInstruction;  // between the rows, where the definition holds two functions
  const char* answer;
};

// The seven questions of group 1 or 2.
const std::array<DrillQuestion, 7>& DrillGroup(int group);

class ExponentialDrill : public TopicWindow {
  Q_OBJECT

 public:
  struct Options {
    int group = 1;
    QString numberName;    // the question number's label
    QString groupCaption;  // the group button's caption
    bool handsOverEachQuestion = false;
    bool answerRightToLeft = true;
  };
  ExponentialDrill(const QString& name, const QString& caption, const Options& options);

  // Where the other drills are found; the program's registry when null.
  TopicRegistry* registry = nullptr;

  forms::CommandButton* Command3;  // switches to the other drill group
  forms::CommandButton* Command1;  // "سؤال رقم": the next question
  forms::CommandButton* Command2;  // "الجواب": the answer
  forms::Shape *Shape2, *Shape1;   // around the question number, around the answer
  forms::Label* Label5;            // the answer
  // Frame[1] to Frame[7], "Frame1" to "Frame7": one question each, all at one place.
  std::array<forms::Frame*, 8> Frame{};
  // The question last drawn, 1 to 7; empty until the first.
  MaybeNumber CurrentQuestion;

  void Form_Load() override;
  void Command1_Click();
  void Command1_MouseDown(int Button, int Shift, float X, float Y);
  void Command2_Click();
  virtual void Command3_Click() = 0;

  void ResetQuestion();

 protected:
  forms::Label* QuestionNumber() const { return number_; }
  TopicRegistry& Registry() const;

 private:
  void BuildFrame(int question, const DrillQuestion& q);
  // Lays out one row from the right end of the frame; returns its left end.
  double BuildRow(forms::Frame* frame, const QString& tokens, double right, double top, platform::Colour numbers);

  Options options_;
  forms::Label* number_ = nullptr;
  int parts_ = 0;
};

}  // namespace topics::algebra

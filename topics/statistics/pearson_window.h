#pragma once

// The design the two Pearson table windows share: eight data pairs, the rectangle around
// the pairs in use, the table frame with its sums and the seven clickable results.

#include <QString>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "topics/common/topic_window.h"
#include "topics/statistics/correlation_math.h"

namespace forms {
class Surface;
}

namespace topics {

class PearsonWindow : public TopicWindow {
  Q_OBJECT

 public:
  // What one window of the design has of its own, in twips.
  struct Design {
    QString name;
    QString caption;
    double xLeft0, xLeft7, yLeft0, yLeft7;  // data boxes of pair 0 and pair 7
    double xTop0, xTop, yTop;               // pair 0's x box stands a little lower
    double shapeTop, shapeLeft, shapeWidth;
    double frameLeft, frameTop;
    double buttonTop, buttonHeight;  // the row of buttons
    QString backToTable;  // Command1
    // Width / left of Shape1 for 5, 6, 7 and 8 pairs.
    double spans[4][2];
  };

  explicit PearsonWindow(const Design& design);

  forms::ControlArray<forms::TextBox> text1{"text1"}, text2{"text2"};  // 0 .. 7, the x and y data
  forms::Label *Label21, *Label22;  // "س", "ص" beside the data rows
  forms::Shape* Shape1;             // around the pairs in use
  forms::CommandButton* Command6;   // "الجدول": Solve, the table and its sums

  forms::Frame* Frame1;  // the table and the results; a double-click hides it
  // The table's columns x, y, xy, x², y², rows 0 .. 7.
  forms::ControlArray<forms::TextBox> Text3{"Text3"}, Text4{"Text4"}, Text5{"Text5"}, Text6{"Text6"},
      Text7{"Text7"};
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label7;   // the columns' headings
  forms::Label *Label10, *Label9, *Label6, *Label5, *Label8;  // the columns' sums
  // The results' captions, each clicked to show its result: r, the regression of y on x, b,
  // the regression of x on y, d, y for a given x, x for a given y.
  forms::Label *Label11, *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
  // The results in the same order; Text15 and Text16 hold the given x and y, Text13 and
  // Text14 what they give.
  forms::TextBox *Text8, *Text9, *Text10, *Text11, *Text12, *Text13, *Text14, *Text15, *Text16;
  forms::CommandButton* Command1;  // back to the table's data (hides Frame1)

  // The sums of the last table build.
  double SumX = 0, SumY = 0, SumXY = 0, SumX2 = 0, SumY2 = 0;
  // The last table build could not sum its data: until the next build every result stays
  // empty, as the sums it would be computed from are.
  bool TableFailed = false;


  void Command6_Click();
  void Command1_Click() { Frame1->setVisible(false); }
  void Frame1_DblClick() { Frame1->setVisible(false); }
  void Label11_Click();
  void Label12_Click();
  void Label13_Click();
  void Label14_Click();
  void Label15_Click();
  void Label16_Click();
  void Label17_Click();
  void Text15_Change() { Text13->setText(QString()); }
  void Text16_Change() { Text14->setText(QString()); }

  // Every text box of the window gets the empty text.
  void EmptyAllBoxes();

 protected:
  // The last index of the pairs in use.
  virtual int LastIndex() const = 0;
  // Pairs 5 to 7 shown up to `last`, Shape1 around pairs 0 to `last` (4 to 7).
  void ShowPairs(int last);
  // A button of the row at the top left.
  forms::CommandButton* TopButton(const char* name, const QString& caption, double left, double width);

 private:
  void BuildData();
  void BuildFrame();
  correlation::Sums Sums() const { return {SumX, SumY, SumXY, SumX2, SumY2}; }
  int N() const { return LastIndex() + 1; }
  // One result click: the value written, read back and written rounded; an empty box
  // where the result has no value or a step fails.
  void ShowResult(forms::TextBox* box, int places, const std::function<std::optional<double>()>& value);

  Design design_;
};

}  // namespace topics

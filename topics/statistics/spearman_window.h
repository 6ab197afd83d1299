#pragma once

// The design the two Spearman windows share: eight data pairs with a rank label over each
// x box and under each y box, the three steps (ranking, ties, table) one button after the
// other, more or fewer pairs, and the table frame that ends in r.

#include <QString>
#include <QStringList>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "topics/common/topic_window.h"

namespace forms {
class Surface;
}

namespace topics {

class SpearmanWindow : public TopicWindow {
  Q_OBJECT

 public:
  // What one window of the design has of its own, in twips.
  struct Design {
    QString name;
    QString caption;
    double clientWidth, clientHeight;
    bool maximized;
    double boxWidth, boxHeight, boxFont;
    double left0, pitch;  // pair 0 at the right, each next pair `pitch` further left
    double xTop, yTop, lblxTop, lblyTop;
    double buttonTop, buttonHeight, buttonWidth;
    double buttonLeft[6];  // Command1, Command4, Command6, Command2, Command3, Command5
    double frameLeft, frameTop;
    QString finish;     // Command5
    QString hideTable;  // Command7
  };

  explicit SpearmanWindow(const Design& design);

  forms::ControlArray<forms::TextBox> text1{"text1"}, text2{"text2"};  // the x and y data
  forms::ControlArray<forms::Label> lblx{"lblx"}, lbly{"lbly"};        // the ranks under the data
  forms::Label *Label21, *Label22;  // "س", "ص" beside the data rows
  // "رتب تصاعدى" sort, "الرتب" ranks, "الجدول" the table, "زود,نقص" more or fewer pairs,
  // "عشوائى" random data, and the window's finish button.
  forms::CommandButton *Command1, *Command4, *Command6, *Command2, *Command3, *Command5;

  forms::Frame* Frame1;  // the table and r; a double-click hides it
  // The table's columns: the ranks of x and of y, d, d².
  forms::ControlArray<forms::TextBox> Text3{"Text3"}, Text4{"Text4"}, Text5{"Text5"}, Text6{"Text6"};
  // The columns' headings, then the sum of d ("صفر") and of d².
  forms::Label *Label1, *Label2, *Label3, *Label4, *Label6, *Label5;
  // r = 1 - 6 Σd² / (n (n² - 1)): "ر", "=", "1", "-", "6", then Σd², n and n² - 1.
  forms::Label *Label7, *Label8, *Label10, *Label11, *Label12, *Label14, *Label15, *Label17;
  forms::Line* Line1;  // the fraction's bar
  forms::Label *Label18, *Label19, *Label20;  // "ر", "=" and r's value, framed by Shape2
  forms::Shape* Shape2;
  forms::CommandButton* Command7;  // hides the table

  // The texts of the data boxes in sorted order, as the ranking step left them.
  QStringList SortedX = QStringList(11, QString()), SortedY = QStringList(11, QString());
  int PairStep = 0;  // empty until the first more/less click


  void Command1_Click();
  virtual void Command4_Click() { TiesStep(); }
  void Command6_Click();
  virtual void Command2_Click() { MoreLess(); }
  virtual void Command3_Click() = 0;
  void Command5_Click() { Hide(); }
  void Command7_Click() { Frame1->setVisible(false); }
  void Frame1_DblClick() { Frame1->setVisible(false); }

 protected:
  // The last index N of the pairs in use, 4 to 7.
  virtual int Last() const = 0;
  virtual void SetLast(int last) = 0;
  // Shows or hides the boxes of pair i.
  virtual void ShowPair(int i, bool on);

  void TiesStep();
  void MoreLess();
  // Every text box of the window gets the empty text.
  void EmptyAllBoxes();
  // Back to the data view after new data: rank labels of pairs 0 to N hidden, the ranking
  // button the only step shown.
  void BackToData();
  forms::CommandButton* Button(const char* name, const QString& caption, double left);
  const Design& design() const { return design_; }

 private:
  void BuildData();
  void BuildFrame();
  int N() const;
  // The rank labels of pairs 0 to N, emptied when a step cannot rank the data.
  void EmptyRanks();

  Design design_;
};

}  // namespace topics

#include "palette/plotter.h"

#include <QFontMetrics>
#include <QPointF>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>
#include <cmath>
#include <vector>

#include "platform/services/clipboard.h"
#include "platform/services/layouts.h"
#include "platform/services/msgbox.h"

namespace {

using platform::TryStep;

constexpr platform::Colour kGreen = 0x00FF00u;
constexpr platform::Colour kRed = 0x0000FFu;

// Takes only what the box shows whole: a longer number would show just its end ("000" for
// -100000, "200" for 1e200), which the teacher would take for the range drawn.
class WholeTextValidator : public QValidator {
 public:
  explicit WholeTextValidator(QLineEdit* box) : QValidator(box), box_(box) {}
  State validate(QString& input, int& /*pos*/) const override {
    return QFontMetrics(box_->font()).horizontalAdvance(input) <= Room() ? Acceptable : Invalid;
  }

 private:
  int Room() const {
    QStyleOptionFrame frame;
    frame.initFrom(box_);
    frame.lineWidth = box_->hasFrame() ? box_->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box_) : 0;
    const QRect contents = box_->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box_);
    const QMargins margins = box_->textMargins();
    // The line edit keeps 2 pixels either side of its text, and the cursor takes one more.
    return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
  }
  QLineEdit* box_;
};

}  // namespace

namespace plotter_layout {

forms::FontSpec Font(const char* name, double size, bool bold) {
  forms::FontSpec f;
  f.name = QString::fromLatin1(name);
  f.size = size;
  f.bold = bold;
  f.charset = 178;
  return f;
}

forms::FontSpec FormulaFont() { return Font("Arabic Transparent", 14.25); }
forms::FontSpec RangeFont() { return Font("Arabic Transparent", 12); }

void Place(forms::TextBox* box, double left, double top, double width, double height, platform::Colour back,
           const forms::FontSpec& font) {
  box->Move(left, top, width, height);
  if (back != forms::kDefaultColour) box->setBackColor(back);
  box->setFontSpec(font);
}

void RangeBox(forms::TextBox* box, const char* text) {
  // As laid out a box shows three characters ("-2." of -2.5); 240 twips more show a range
  // to two decimals across the plotting square ("-9.75", "10.25").
  box->setWidth(box->Width() + 240);
  box->setValidator(new WholeTextValidator(box));
  box->setText(QString::fromLatin1(text));
  box->setAlignment(forms::kAlignCenter);
  box->setRightToLeft(true);
}

void PlaceOption(forms::OptionButton* option, double left, double top, double width, platform::Colour back,
                 platform::Colour fore) {
  option->Move(left, top, width, 225);
  option->setBackColor(back);
  option->setForeColor(fore);
  option->setFontSpec(Font("Arabic Transparent", 8.25));
}

void PlaceButton(forms::CommandButton* button, double left, double top, double width, double height,
                 const forms::FontSpec& font) {
  button->Move(left, top, width, height);
  button->setFontSpec(font);
}

}  // namespace plotter_layout

std::int64_t PlotPointBudget(double from, double to, double step) {
  if (!(from <= to) || !(step > 0)) return 0;
  const double steps = std::floor((to - from) / step);
  if (!std::isfinite(steps) || steps >= double(kMaxPlotPoints)) return kMaxPlotPoints;
  return std::min<std::int64_t>(kMaxPlotPoints, std::int64_t(steps) + 2);
}

std::int64_t WalkRange(double from, double to, double step, const std::function<void(double)>& point) {
  const std::int64_t budget = PlotPointBudget(from, to, step);
  double x = from;
  std::int64_t n = 0;
  while (n < budget && x <= to) {
    point(x);
    ++n;
    const double next = x + step;
    if (next == x) break;  // x too large for the step to move it
    x = next;
  }
  return n;
}

PlotterWindow::PlotterWindow(const QString& name, const PlotLook& look) : forms::Form(name), look_(look) {
  Text1 = new forms::TextBox(this, QStringLiteral("Text1"));
  Text2 = new forms::TextBox(this, QStringLiteral("Text2"));
  Text3 = new forms::TextBox(this, QStringLiteral("Text3"));
  Text4 = new forms::TextBox(this, QStringLiteral("Text4"));
  Text5 = new forms::TextBox(this, QStringLiteral("Text5"));
  Text6 = new forms::TextBox(this, QStringLiteral("Text6"));
  Option1 = new forms::OptionButton(this, QStringLiteral("Option1"));
  Option2 = new forms::OptionButton(this, QStringLiteral("Option2"));
  Command1 = new forms::CommandButton(this, QStringLiteral("Command1"));
  Command2 = new forms::CommandButton(this, QStringLiteral("Command2"));

  Text1->setText(QStringLiteral("(x-1)^2 - 3"));
  Text4->setText(QStringLiteral("abs(x+1)"));
  Option1->setCaption(QStringLiteral("قاعدةواحدة"));
  Option2->setCaption(QStringLiteral("قاعدتين"));
  Command1->setCaption(QStringLiteral("ابدأ الرسم"));
  Command2->setCaption(QStringLiteral("امسح"));

  Command1->Click = [this] { Command1_Click(); };
  Command2->Click = [this] { Command2_Click(); };
  Option1->Click = [this] { Option1_Click(); };
  Option2->Click = [this] { Option2_Click(); };
  Text1->GotFocus = [this] { Text1_GotFocus(); };
  Text1->LostFocus = [this] { Text1_LostFocus(); };
}

void PlotterWindow::Form_Resize() {
  TryStep([&] {
    Scale(-10, 10, 10, -10);
    Refresh();
  });
}

void PlotterWindow::Command2_Click() { TryStep([&] { Cls(); }); }

void PlotterWindow::Option1_Click() {
  if (!Option2->Value()) {
    Text4->setVisible(false);
    Text5->setVisible(false);
    Text6->setVisible(false);
  }
}

void PlotterWindow::Option2_Click() {
  if (Option2->Value()) {
    Text4->setVisible(true);
    Text5->setVisible(true);
    Text6->setVisible(true);
  }
}

// The formula is typed in Latin letters: the keyboard goes to the previous layout while the
// box has the focus and on to the next one when it leaves, unless it already is US English.
void PlotterWindow::Text1_GotFocus() {
  services::KeyboardLayouts& kl = services::layouts();
  if (kl.Current() != services::kLayoutUsEnglish) kl.Previous();
}

void PlotterWindow::Text1_LostFocus() {
  services::KeyboardLayouts& kl = services::layouts();
  if (kl.Current() != services::kLayoutUsEnglish) kl.Next();
}

void PlotterWindow::Command1_Click() {
  if (Option2->Value()) {
    Text4->setVisible(true);
    Text5->setVisible(true);
    Text6->setVisible(true);
  }
  // From here on a failing step is skipped.
  TryStep([&] { setDrawWidth(1); });
  TryStep([&] { setDrawStyle(look_.gridStyle); });
  // Grid.
  for (int i = -10; i <= 10; ++i) TryStep([&] { Line(i, -10, i, 10, look_.gridColour); });
  for (int i = -10; i <= 10; ++i) TryStep([&] { Line(-10, i, 10, i, look_.gridColour); });
  // Axes.
  TryStep([&] { setDrawStyle(0); });
  TryStep([&] { setDrawWidth(1); });
  TryStep([&] { Line(-10, 0, 10, 0, kGreen); });
  TryStep([&] { Line(0, 10, 0, -10, kGreen); });
  // Ticks, each labelled with its own coordinate.
  if (look_.ticks) {
    TryStep([&] { setDrawWidth(5); });
    for (int i = 10; i >= -10; --i) {
      TryStep([&] { PSet(i, 0, kRed); });
      TryStep([&] { Print(double(i)); });
    }
    for (int i = -10; i <= 10; ++i) {
      TryStep([&] { PSet(0, i, kRed); });
      TryStep([&] { Print(double(i)); });
    }
  }
  SetCurveWidth();
  // y starts empty at each click and carries over from the first rule to the second.
  double y = 0;
  DrawRule(*Text1, *Text2, *Text3, y);
  if (Option2->Value()) DrawRule(*Text4, *Text5, *Text6, y);
  // Hand-over.
  TryStep([&] {
    services::Clipboard& cb = services::clipboard();
    cb.Clear();
    cb.SetPicture(Image());
  });
  HandOverMore();
}

void PlotterWindow::DrawRule(const forms::TextBox& formula, const forms::TextBox& fromBox,
                             const forms::TextBox& toBox, double& y) {
  double from = 0, to = 0;
  if (!TryStep([&] {
        from = platform::Val(fromBox.Text());
        to = platform::Val(toBox.Text());
      })) {
    return;
  }
  const QString text = formula.Text().trimmed();
  const QString assign = QStringLiteral("X = ");
  // A failing statement or formula keeps the previous y and the point is still drawn; but
  // a formula that does not parse, or has a value nowhere in its range, is no curve, and a
  // flat run along the axis would pass for one: it is said so and nothing is drawn.
  const bool parses = script::Formula::Compile(text).valid();
  std::vector<QPointF> points;
  bool anyValue = false;
  double last = y;
  if (parses) {
    WalkRange(from, to, look_.step, [&](double x) {
      ScriptControl1.ExecuteStatement(assign + platform::NumText(x));
      if (const script::Result r = ScriptControl1.Eval(text)) {
        last = r.value;
        anyValue = true;
      }
      points.emplace_back(x, last);
    });
  }
  if (!parses || (!points.empty() && !anyValue)) {
    TryStep([] { services::msgbox().MsgBox(QStringLiteral("الصيغة غير صحيحة"), services::vbExclamation); });
    return;
  }
  y = last;
  for (const QPointF& p : points) {
    setForeColor(look_.curveColour);
    TryStep([&] { PSet(platform::CSng(p.x()), platform::CSng(p.y())); });
  }
}

#pragma once

// The base of every exercise window.
//
// A topic window is a forms window laid out in twips (15 to a pixel) with every control
// of its question and of its worked solution made in the constructor; the solution's
// controls start hidden and are only shown, filled and hidden again, never made or
// destroyed later. The window reads right to left as a whole, on a dark background with
// large bold Arabic text, and opens maximised unless the window says otherwise.
// Positions stay left edges counted from the left: nothing is mirrored.
//
//   class nkano : public topics::TopicWindow {
//    public:
//     nkano() : TopicWindow("nkano", QString::fromUtf8("...")) {
//       SetClientSize(11880, 6600);
//       Text1 = AddBox("Text1", "3", 10965, 600, 735, 495);
//       look.fore = platform::RGB(255, 255, 0);
//       Label7 = AddLabel("Label7", "+", 9800, 600, 300, 495);
//       Label9 = Hidden(AddLabel("Label9", "", 600, 3000, 3000, 495));
//       views.question = {Text1, Label7};
//       views.solution = {Label9};
//       Command1 = AddButton("Command1", QString::fromUtf8("الحل"), 600, 5800, 1500, 600);
//       Command1->Click = [this] { Command1_Click(); };
//     }
//    ...
//   };

#include <QRectF>
#include <QString>
#include <map>
#include <vector>

#include "platform/basic.h"
#include "platform/forms/controls.h"
#include "platform/forms/window.h"
#include "topics/common/boxes.h"
#include "topics/common/hand_over.h"

namespace topics {

// Arabic character set of the stored fonts.
inline constexpr int kArabicCharset = 178;

// The windows' usual font: bold, in the Arabic character set.
inline forms::FontSpec ArabicBold(double size, const QString& name = QStringLiteral("Arabic Transparent")) {
  return forms::FontSpec{name, size, true, false, false, kArabicCharset};
}

// The three ways back to the question view.
enum class ResetKind {
  HideAllShowQuestion = 1,  // every control hidden, then the question and its buttons shown
  HideSolution = 2,         // the solution hidden one by one, then the buttons shown
  HideFrames = 3,           // only the frames and highlight shapes of the solution hidden
};

class Relation;

// A fraction laid out as numerator box, bar and denominator box, with the whole-number box
// at the same place: opaque and above the bar, so it shows one number even where a bar is
// left shown under it.
struct Fraction {
  forms::TextBox* numerator = nullptr;
  forms::Line* bar = nullptr;
  forms::TextBox* denominator = nullptr;
  forms::TextBox* whole = nullptr;

  // Numerator, bar and denominator shown, the whole box hidden; ShowWhole the reverse.
  void ShowFraction() const;
  void ShowWhole() const;
  // Numerator, bar and denominator, as ShowWholeIfExact and ShowWholeOrFraction take them.
  std::vector<forms::Control*> Controls() const;
};

// Where a raised exponent and a lowered index stand beside their base, in the base's
// container units, when a layout gives them no place: the exponent half as high as the
// base at its upper left, the index smaller at its lower left.
QRectF ExponentPlace(const forms::Control* base);
QRectF IndexPlace(const forms::Control* base);

class TopicWindow : public forms::Form {
  Q_OBJECT

 public:
  TopicWindow(const QString& name, const QString& caption);

  // The look that the Add helpers give the controls they make; change it between calls.
  struct Look {
    forms::FontSpec font{QStringLiteral("Arabic Transparent"), 18, true, false, false, kArabicCharset};
    platform::Colour fore = platform::RGB(255, 255, 255);
    platform::Colour back = platform::RGB(0, 0, 0);
    // Right to left, as the window reads; numeric boxes are switched by
    // SetTextBoxesLeftToRight where a window does so at load.
    bool rightToLeft = true;
    int alignment = forms::kAlignCenter;
  };
  Look look;

  // The controls of each view, as the window declares them for ResetTo.
  struct Views {
    std::vector<forms::Control*> question;  // boxes, question labels, sign labels, figure
    std::vector<forms::Control*> buttons;   // shown again by kinds 1 and 2
    std::vector<forms::Control*> solution;  // hidden by kind 2
    std::vector<forms::Control*> frames;    // hidden by kind 3
  };
  Views views;

  // Back to the question view in the given way, over the declared views.
  void ResetTo(ResetKind kind);

  // Every control of the window, frames' contents included, in creation order.
  std::vector<forms::Control*> AllControls() const;
  void HideAllControls();
  static void ShowControls(const std::vector<forms::Control*>& controls);
  static void HideControls(const std::vector<forms::Control*>& controls);

  // Numbers read left to right inside the right-to-left window: every text box of the
  // window is switched to left-to-right reading order.
  void SetTextBoxesLeftToRight();
  // Every text box of the window read right to left again.
  void SetTextBoxesRightToLeft();

  // Where hand-overs go: the program's board while null.
  BoardSink* board = nullptr;
  // Sends the window's picture to its board now.
  void HandOverNow();

  // Every handler of the window runs guarded: a step that fails in it (a number beyond the
  // double range typed into a box, say) never ends the program. The boxes it would have
  // written are emptied: those it wrote before the failure and those the same control's
  // handler wrote the last time it ran through. A button's handler (Solve, Random) also
  // shows OverflowNotice; the others say nothing.
  bool DeliverEvent(forms::Control* source, QEvent* e, const std::function<bool()>& deliver) override;

 protected:
  // Controls made in `container` (the window itself when null) with the current look,
  // placed in the container's twips.
  forms::Label* AddLabel(const QString& name, const QString& caption, double left, double top,
                         double width, double height, QWidget* container = nullptr, int index = -1);
  // A borderless box with centred text, as the given boxes are.
  forms::TextBox* AddBox(const QString& name, const QString& text, double left, double top,
                         double width, double height, QWidget* container = nullptr, int index = -1);
  // A button with a coloured face (the look's back colour).
  forms::CommandButton* AddButton(const QString& name, const QString& caption, double left, double top,
                                  double width, double height, QWidget* container = nullptr,
                                  int index = -1);
  forms::Frame* AddFrame(const QString& name, double left, double top, double width, double height,
                         QWidget* container = nullptr, int index = -1);
  // A line in the look's fore colour, e.g. a fraction bar.
  forms::Line* AddLine(const QString& name, double x1, double y1, double x2, double y2,
                       QWidget* container = nullptr, int index = -1);
  forms::Shape* AddShape(const QString& name, int shape, double left, double top, double width,
                         double height, QWidget* container = nullptr, int index = -1);

  // A label of one sign or bracket ("+", "-", "=", "<", ">", "(", ")", "[", "]") drawn left
  // to right whatever the window's reading order, so it shows its caption as it stands:
  // drawn right to left, "<" would show as ">" and "(" as ")".
  forms::Label* AddGlyph(const QString& name, const QString& caption, double left, double top,
                         double width, double height, QWidget* container = nullptr, int index = -1);
  // A bracket glyph whose font fills the height it spans (several rows of a formula).
  forms::Label* AddTallBracket(const QString& name, const QString& caption, double left, double top,
                               double width, double height, QWidget* container = nullptr,
                               int index = -1);
  // A relation glyph with its or-equal stroke (a Line named strokeName), off at first.
  Relation* AddRelation(const QString& name, const QString& strokeName, const QString& caption,
                        double left, double top, double width, double height,
                        QWidget* container = nullptr);
  // A fraction of width `width` whose boxes are `rowHeight` high each, its top at `top`.
  Fraction AddFraction(const QString& numerator, const QString& bar, const QString& denominator,
                       const QString& whole, double left, double top, double width, double rowHeight,
                       QWidget* container = nullptr);
  // A box raised at the upper left of its base, smaller, at ExponentPlace.
  forms::TextBox* AddExponent(forms::Control* base, const QString& name, const QString& text,
                              QWidget* container = nullptr, int index = -1);
  // A box lowered at the lower left of its base, smaller, at IndexPlace.
  forms::TextBox* AddIndex(forms::Control* base, const QString& name, const QString& text,
                           QWidget* container = nullptr, int index = -1);

  // Applies the look to a text control made by hand (an array member, say).
  void ApplyLook(forms::TextLook* control) const;

 private:
  // The boxes each control's handler (the window's own: null) wrote when it last ran through.
  std::map<forms::Control*, std::vector<BoxRef>> lastWrites_;

 public:
  // Marks a control hidden at construction and hands it back.
  template <class T>
  static T* Hidden(T* control) {
    control->widget()->hide();
    return control;
  }
};

}  // namespace topics

#pragma once

// Relation signs and interval brackets of the absolute-value windows.
//
// A relation label holds "<" or ">" exactly as shown, drawn left to right so it is never
// mirrored; its or-equal form is a short stroke under the sign's lower arm, a Line of its
// own placed from the label's rectangle and caption. The stroke shows and hides with its
// label, and follows its caption.

#include <QObject>

#include "platform/forms/controls.h"
#include "topics/common/exercise.h"

namespace topics {

class Relation : public QObject {
  Q_OBJECT

 public:
  // Takes over the label's Change (a Change bound before is kept and runs first). The
  // stroke lies in the label's container.
  Relation(forms::Label* label, forms::Line* stroke);

  forms::Label* label() const { return label_; }
  forms::Line* stroke() const { return stroke_; }

  bool OrEqual() const { return orEqual_; }
  // The stroke shows whenever the label does.
  void SetOrEqual(bool on);
  // The or-equal form of another relation (a solution's copy of the question's).
  void TakeStrokeOf(const Relation& other) { SetOrEqual(other.OrEqual()); }
  // A click on the relation: at 0 the counter shows the stroke, at 1 hides it; then the
  // counter advances. The counter is the one the window's sign labels share.
  void ToggleOrEqual(SignCounter& counter);

  // Places the stroke under the lower arm of the caption shown.
  void Place();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void Sync();
  forms::Label* label_;
  forms::Line* stroke_;
  bool orEqual_ = false;
};

// The brackets of an interval whose smaller end stands at the right: closed gives "]" at
// the right and "[" at the left, open "[" at the right and "]" at the left.
void SetInterval(forms::Label* rightBracket, forms::Label* leftBracket, bool closed);

}  // namespace topics

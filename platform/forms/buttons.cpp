/*
 * Wraps Qt's push, radio and check buttons so that their own signals, and not the mouse release,
 * lead to FireClick; this way the keyboard counts as well. Each constructor therefore switches the
 * click on release off, or one mouse click would run Click twice. LookChanged puts the current
 * font and colours on the widget, and each constructor runs it once.
 */
#include "platform/forms/controls.h"

#include <QAbstractItemView>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/forms/controls_internal.h"
#include "platform/forms/twips.h"

namespace forms {

using namespace detail;

CommandButton::CommandButton(QWidget* container, const QString& name, int index)
    : ControlWidget<QPushButton>(container), TextLook(kButtonFace, kButtonText) {
  SetName(name, index);
  setText(name);
  setClickOnRelease(false);
  setAutoDefault(false);
  LookChanged();
  connect(this, &QPushButton::clicked, this, [this] { FireClick(); });
}

void CommandButton::setStyle(int style) {
  style_ = style;
  LookChanged();
}

void CommandButton::LookChanged() {
  setFont(QtFontOf(fontSpec()));
  QPalette pal = palette();
  pal.setColor(QPalette::ButtonText, ForeQColor());
  // The back colour shows only with style 1. With other styles the standard button face is used,
  // and the chosen colour waits for a change of style.
  pal.setColor(QPalette::Button, style_ == 1 ? BackQColor() : platform::ToQColor(kButtonFace));
  setPalette(pal);
}

OptionButton::OptionButton(QWidget* container, const QString& name, int index)
    : ControlWidget<QRadioButton>(container), TextLook(kButtonFace, kButtonText) {
  SetName(name, index);
  setText(name);
  setClickOnRelease(false);
  setAutoFillBackground(true);
  // As for the check box: the back colour sits in Window, not in the Button role.
  setBackgroundRole(QPalette::Window);
  // Qt would group every option button below the container, frames included.
  setAutoExclusive(false);
  LookChanged();
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    // Switching off runs no Click. This also ends the nested call that setChecked(false) below
    // sets off in a sibling.
    if (!on) return;
    // Only direct children of the same container form a group, so options inside a frame are left
    // alone.
    for (QObject* o : parentWidget()->children()) {
      if (auto* other = qobject_cast<OptionButton*>(o); other && other != this) other->setChecked(false);
    }
    // Fired last, so that a Click handler finds the other options of the group already off.
    FireClick();
  });
}

void OptionButton::LookChanged() { ApplyTo(this, QPalette::Window, QPalette::WindowText); }

CheckBox::CheckBox(QWidget* container, const QString& name, int index)
    : ControlWidget<QCheckBox>(container), TextLook(kButtonFace, kButtonText) {
  SetName(name, index);
  setText(name);
  setClickOnRelease(false);
  setAutoFillBackground(true);
  // A button fills with its Button role; the check box's back colour sits in Window.
  setBackgroundRole(QPalette::Window);
  LookChanged();
  // The signal follows setValue too, so code that sets a new value runs Click, while setting the
  // present value again does not.
  connect(this, &QCheckBox::stateChanged, this, [this] { FireClick(); });
}

int CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}

void CheckBox::setValue(int v) {
  if (v < 0 || v > 2) throw platform::StepFailure("check box value");
  // The third state needs tristate, which stays on afterwards, so user clicks then step through
  // all three states.
  if (v == 2) setTristate(true);
  setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

void CheckBox::LookChanged() { ApplyTo(this, QPalette::Window, QPalette::WindowText); }

}  // namespace forms

#pragma once

// The controls of a window. Each is made with its container (the window, a frame or a
// picture box) and its established name:
//
//   auto* Command1 = new forms::CommandButton(this, "Command1");
//   Command1->Move(120, 240, 1215, 495);          // twips on a twips window
//   Command1->Click = [this] { Command1_Click(); };
//
// Colours are &H00BBGGRR values; system colours (&H8000000x) resolve on use. Fonts are
// named as the layouts name them; the substitutions made at start-up pick the face.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include "platform/basic.h"
#include "platform/forms/control.h"
#include "platform/forms/picture.h"
#include "platform/forms/surface.h"

namespace forms {

// Background, text colour and font of the controls that show text.
class TextLook {
 public:
  virtual ~TextLook() = default;

  platform::Colour BackColor() const { return back_; }
  void setBackColor(platform::Colour c);
  platform::Colour ForeColor() const { return fore_; }
  void setForeColor(platform::Colour c);

  const FontSpec& fontSpec() const { return font_; }
  void setFontSpec(const FontSpec& f);
  QString FontName() const { return font_.name; }
  void setFontName(const QString& name);
  double FontSize() const { return font_.size; }
  void setFontSize(double points);
  bool FontBold() const { return font_.bold; }
  void setFontBold(bool on);
  bool FontItalic() const { return font_.italic; }
  void setFontItalic(bool on);
  bool FontUnderline() const { return font_.underline; }
  void setFontUnderline(bool on);

 protected:
  TextLook(platform::Colour back, platform::Colour fore) : back_(back), fore_(fore) {}
  // The owner shows the new colours and font.
  virtual void LookChanged() = 0;
  QColor BackQColor() const { return platform::ToQColor(back_); }
  QColor ForeQColor() const { return platform::ToQColor(fore_); }
  // Applies font and colours to a Qt widget through its palette roles.
  void ApplyTo(QWidget* w, QPalette::ColorRole backRole, QPalette::ColorRole foreRole) const;

 private:
  platform::Colour back_;
  platform::Colour fore_;
  FontSpec font_;
};

// The Qt font for a font as layouts name it: the size in points at 96 pixels to the inch.
QFont QtFontOf(const FontSpec& spec);

// Alignment values of labels and text boxes.
inline constexpr int kAlignLeft = 0;
inline constexpr int kAlignRight = 1;
inline constexpr int kAlignCenter = 2;

// --- lightweight controls

class Label : public ControlWidget<QWidget>, public TextLook {
  Q_OBJECT
 public:
  Label(QWidget* container, const QString& name, int index = -1);

  QString Caption() const { return caption_; }
  // Runs Change when the caption differs from the one shown.
  void setCaption(const QString& caption);
  int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void setBackStyle(int style);
  int Alignment() const { return alignment_; }
  void setAlignment(int a);
  bool RightToLeft() const { return rtl_; }
  void setRightToLeft(bool on);
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on);
  bool WordWrap() const { return wordWrap_; }
  void setWordWrap(bool on);
  int BorderStyle() const { return border_; }  // 0 none, 1 fixed single
  void setBorderStyle(int style);

  std::function<void()> Change;

 protected:
  void paintEvent(QPaintEvent*) override;
  void LookChanged() override;

 private:
  QString Shown() const;
  void Fit();

  QString caption_;
  int backStyle_ = 1;
  int alignment_ = kAlignLeft;
  bool rtl_ = false;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  int border_ = 0;
};

class Image : public ControlWidget<QWidget> {
  Q_OBJECT
 public:
  Image(QWidget* container, const QString& name, int index = -1);

  const Picture& picture() const { return picture_; }
  // Without Stretch the control takes the picture's own size.
  void setPicture(const Picture& p);
  bool Stretch() const { return stretch_; }
  void setStretch(bool on);
  int BorderStyle() const { return border_; }
  void setBorderStyle(int style);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void Fit();
  Picture picture_;
  bool stretch_ = false;
  int border_ = 0;
};

// Shape values.
inline constexpr int kShapeRectangle = 0;
inline constexpr int kShapeSquare = 1;
inline constexpr int kShapeOval = 2;
inline constexpr int kShapeCircle = 3;
inline constexpr int kShapeRoundedRectangle = 4;
inline constexpr int kShapeRoundedSquare = 5;

// Border and fill of Shape and Line. The mouse passes through both.
class Outline {
 public:
  virtual ~Outline() = default;
  platform::Colour BorderColor() const { return borderColor_; }
  void setBorderColor(platform::Colour c);
  int BorderWidth() const { return borderWidth_; }
  void setBorderWidth(int pixels);
  // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
  int BorderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);

 protected:
  virtual void OutlineChanged() = 0;
  QPen Pen() const;

 private:
  platform::Colour borderColor_ = 0x80000008u;
  int borderWidth_ = 1;
  int borderStyle_ = 1;
};

class Shape : public ControlWidget<QWidget>, public Outline {
  Q_OBJECT
 public:
  Shape(QWidget* container, const QString& name, int index = -1);

  int ShapeKind() const { return shape_; }
  void setShape(int shape);
  int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
  void setBackStyle(int style);
  platform::Colour BackColor() const { return backColor_; }
  void setBackColor(platform::Colour c);
  platform::Colour FillColor() const { return fillColor_; }
  void setFillColor(platform::Colour c);
  int FillStyle() const { return fillStyle_; }  // 0 solid, 1 transparent, 2..7 hatchings
  void setFillStyle(int style);

 protected:
  void paintEvent(QPaintEvent*) override;
  void OutlineChanged() override { update(); }

 private:
  int shape_ = kShapeRectangle;
  int backStyle_ = 0;
  platform::Colour backColor_ = 0x80000005u;
  platform::Colour fillColor_ = 0;
  int fillStyle_ = 1;
};

// A line between two points in the container's units.
class Line : public ControlWidget<QWidget>, public Outline {
  Q_OBJECT
 public:
  Line(QWidget* container, const QString& name, int index = -1);

  double X1() const { return x1_; }
  double Y1() const { return y1_; }
  double X2() const { return x2_; }
  double Y2() const { return y2_; }
  void setX1(double v);
  void setY1(double v);
  void setX2(double v);
  void setY2(double v);
  void SetPoints(double x1, double y1, double x2, double y2);

 protected:
  void paintEvent(QPaintEvent*) override;
  void OutlineChanged() override { Place(); }

 private:
  void Place();
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  QPoint p1_, p2_;  // container pixels
};

// --- windowed controls

class TextBox : public ControlWidget<QLineEdit>, public TextLook {
  Q_OBJECT
 public:
  TextBox(QWidget* container, const QString& name, int index = -1);

  QString Text() const { return text(); }
  // Runs Change when the text differs, as typing does.
  void setText(const QString& t);
  int SelStart() const;
  void setSelStart(int pos);
  int SelLength() const;
  void setSelLength(int length);
  QString SelText() const { return selectedText(); }
  void setSelText(const QString& t);
  int Alignment() const { return alignment_; }
  void setAlignment(int a);
  bool RightToLeft() const { return layoutDirection() == Qt::RightToLeft; }
  void setRightToLeft(bool on);
  int BorderStyle() const { return hasFrame() ? 1 : 0; }
  void setBorderStyle(int style) { setFrame(style != 0); }
  bool Locked() const { return isReadOnly(); }
  void setLocked(bool on) { setReadOnly(on); }

  std::function<void()> Change;

 protected:
  void LookChanged() override;

 private:
  int alignment_ = kAlignLeft;
};

class CommandButton : public ControlWidget<QPushButton>, public TextLook {
  Q_OBJECT
 public:
  CommandButton(QWidget* container, const QString& name, int index = -1);

  QString Caption() const { return text(); }
  void setCaption(const QString& c) { setText(c); }
  // 0 standard, 1 graphical: only a graphical button shows its BackColor.
  int Style() const { return style_; }
  void setStyle(int style);

 protected:
  void LookChanged() override;

 private:
  int style_ = 0;
};

class OptionButton : public ControlWidget<QRadioButton>, public TextLook {
  Q_OBJECT
 public:
  // The option buttons of one container form one group.
  OptionButton(QWidget* container, const QString& name, int index = -1);

  QString Caption() const { return text(); }
  void setCaption(const QString& c) { setText(c); }
  bool Value() const { return isChecked(); }
  // Turning it on runs Click.
  void setValue(bool on) { setChecked(on); }

 protected:
  void LookChanged() override;
};

class CheckBox : public ControlWidget<QCheckBox>, public TextLook {
  Q_OBJECT
 public:
  CheckBox(QWidget* container, const QString& name, int index = -1);

  QString Caption() const { return text(); }
  void setCaption(const QString& c) { setText(c); }
  int Value() const;  // 0 unchecked, 1 checked, 2 grayed
  // A change runs Click.
  void setValue(int v);

 protected:
  void LookChanged() override;
};

// A container whose controls are placed in twips from its top-left corner.
class Frame : public ControlWidget<QWidget>, public TextLook {
  Q_OBJECT
 public:
  Frame(QWidget* container, const QString& name, int index = -1);

  QString Caption() const { return caption_; }
  void setCaption(const QString& c);
  int BorderStyle() const { return border_; }
  void setBorderStyle(int style);

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent*) override;
  void LookChanged() override;

 private:
  friend class FrameCaptionInk;
  // The band the border leaves clear for the caption, and the caption's baseline in it.
  QRect CaptionBand(int* baseline = nullptr) const;
  void PlaceCaption();

  QString caption_;
  int border_ = 1;
  // The caption's letters lie above the frame's controls, which stored layouts often put
  // close under a caption whose marks reach below the font's line.
  QWidget* ink_ = nullptr;
};

// A container with its own persistent image and scale.
class PictureBox : public ControlWidget<QWidget>, public Surface {
  Q_OBJECT
 public:
  PictureBox(QWidget* container, const QString& name, int index = -1);

  using Surface::font;
  using Surface::setFont;

  // 0 none, 1 a sunken border around the drawing area.
  int BorderStyle() const { return border_; }
  void setBorderStyle(int style);
  int BorderPixels() const { return border_ ? 2 : 0; }
  // With AutoSize a new picture resizes the box to it.
  bool AutoSize() const { return autoSize_; }
  void setAutoSize(bool on) { autoSize_ = on; }
  void setPicture(const Picture& p);

  std::function<void()> Resize;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  QPointF ToOwnUnits(QPointF px) const override;
  void GeometryChanged() override;

 private:
  void SyncImage();
  int border_ = 1;
  bool autoSize_ = false;
};

class ScrollBar : public ControlWidget<QScrollBar> {
  Q_OBJECT
 public:
  ScrollBar(QWidget* container, const QString& name, Qt::Orientation orientation, int index = -1);

  int Min() const { return min_; }
  int Max() const { return max_; }
  void setMin(int v);
  void setMax(int v);
  int Value() const;
  // Outside Min..Max is a failed step. A different value runs Change.
  void setValue(int v);
  int SmallChange() const { return singleStep(); }
  void setSmallChange(int v) { setSingleStep(v); }
  int LargeChange() const { return pageStep(); }
  void setLargeChange(int v) { setPageStep(v); }

  // Change after a new value (set, a click, the end of a drag); Scroll while the thumb moves.
  std::function<void()> Change;
  std::function<void()> Scroll;

 private:
  void SetRange();
  int min_ = 0;
  int max_ = 32767;
  int dragStart_ = 0;
};

class HScrollBar : public ScrollBar {
  Q_OBJECT
 public:
  HScrollBar(QWidget* container, const QString& name, int index = -1)
      : ScrollBar(container, name, Qt::Horizontal, index) {}
};

class VScrollBar : public ScrollBar {
  Q_OBJECT
 public:
  VScrollBar(QWidget* container, const QString& name, int index = -1)
      : ScrollBar(container, name, Qt::Vertical, index) {}
};

class ComboBox : public ControlWidget<QComboBox>, public TextLook {
  Q_OBJECT
 public:
  // Style 0: an edit field with a list; 2: a list only.
  ComboBox(QWidget* container, const QString& name, int style = 0, int index = -1);

  QString Text() const { return currentText(); }
  // Runs Change when the text differs; a list-only box selects the matching entry.
  void setText(const QString& t);
  int SelStart() const;
  void setSelStart(int pos);
  int SelLength() const;
  void setSelLength(int length);
  QString SelText() const;
  void setSelText(const QString& t);

  // The edit field and the drop-down list read from the right.
  void setRightToLeft(bool on);

  void AddItem(const QString& item, int at = -1);
  void RemoveItem(int at);
  void Clear();
  QString List(int i) const { return itemText(i); }
  int ListCount() const { return count(); }
  int ListIndex() const { return currentIndex(); }
  // A different entry runs Click.
  void setListIndex(int i);

  std::function<void()> Change;

 protected:
  void LookChanged() override;

 private:
  int style_;
};

// A timer of the window: Timer runs every Interval milliseconds while Enabled and
// Interval > 0.
class Timer : public QObject {
  Q_OBJECT
 public:
  Timer(QObject* container, const QString& name, int index = -1);

  int Interval() const { return interval_; }
  void setInterval(int ms);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);

  std::function<void()> Tick;

 private:
  void Update();
  QTimer timer_;
  int interval_ = 0;
  bool enabled_ = true;
};

}  // namespace forms

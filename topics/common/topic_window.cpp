#include "topics/common/topic_window.h"

namespace topics {

TopicWindow::TopicWindow(const QString& name, const QString& caption) : forms::Form(name) {
  setCaption(caption);
  setBackColor(platform::RGB(0, 0, 0));
  setForeColor(platform::RGB(255, 255, 255));
  setFont(look.font);
  // The window reads right to left; controls keep their left edges all the same, since
  // child positions are never mirrored.
  setLayoutDirection(Qt::RightToLeft);
  setWindowState(forms::kWindowMaximized);
}

void TopicWindow::ApplyLook(forms::TextLook* control) const {
  control->setFontSpec(look.font);
  control->setForeColor(look.fore);
  control->setBackColor(look.back);
}

namespace {
QWidget* Into(QWidget* container, QWidget* self) { return container ? container : self; }
}  // namespace

forms::Label* TopicWindow::AddLabel(const QString& name, const QString& caption, double left, double top,
                                    double width, double height, QWidget* container, int index) {
  auto* c = new forms::Label(Into(container, this), name, index);
  ApplyLook(c);
  c->setRightToLeft(look.rightToLeft);
  c->setAlignment(look.alignment);
  c->setCaption(caption);
  c->Move(left, top, width, height);
  return c;
}

forms::TextBox* TopicWindow::AddBox(const QString& name, const QString& text, double left, double top,
                                    double width, double height, QWidget* container, int index) {
  auto* c = new forms::TextBox(Into(container, this), name, index);
  ApplyLook(c);
  c->setBorderStyle(0);
  c->setRightToLeft(look.rightToLeft);
  c->setAlignment(look.alignment);
  c->setText(text);
  c->Move(left, top, width, height);
  return c;
}

forms::CommandButton* TopicWindow::AddButton(const QString& name, const QString& caption, double left,
                                             double top, double width, double height, QWidget* container,
                                             int index) {
  auto* c = new forms::CommandButton(Into(container, this), name, index);
  ApplyLook(c);
  c->setStyle(1);
  c->setCaption(caption);
  c->Move(left, top, width, height);
  return c;
}

forms::Frame* TopicWindow::AddFrame(const QString& name, double left, double top, double width,
                                    double height, QWidget* container, int index) {
  auto* c = new forms::Frame(Into(container, this), name, index);
  ApplyLook(c);
  c->setCaption(QString());
  c->Move(left, top, width, height);
  return c;
}

forms::Line* TopicWindow::AddLine(const QString& name, double x1, double y1, double x2, double y2,
                                  QWidget* container, int index) {
  auto* c = new forms::Line(Into(container, this), name, index);
  c->setBorderColor(look.fore);
  c->SetPoints(x1, y1, x2, y2);
  return c;
}

forms::Shape* TopicWindow::AddShape(const QString& name, int shape, double left, double top, double width,
                                    double height, QWidget* container, int index) {
  auto* c = new forms::Shape(Into(container, this), name, index);
  c->setShape(shape);
  c->setBorderColor(look.fore);
  c->Move(left, top, width, height);
  return c;
}

std::vector<forms::Control*> TopicWindow::AllControls() const {
  std::vector<forms::Control*> out;
  for (QWidget* w : findChildren<QWidget*>()) {
    if (auto* c = dynamic_cast<forms::Control*>(w); c && c->widget() == w) out.push_back(c);
  }
  return out;
}

void TopicWindow::ShowControls(const std::vector<forms::Control*>& controls) {
  for (auto* c : controls) c->widget()->setVisible(true);
}

void TopicWindow::HideControls(const std::vector<forms::Control*>& controls) {
  for (auto* c : controls) c->widget()->setVisible(false);
}

void TopicWindow::HideAllControls() { HideControls(AllControls()); }

void TopicWindow::ResetTo(ResetKind kind) {
  switch (kind) {
    case ResetKind::HideAllShowQuestion:
      HideAllControls();
      ShowControls(views.question);
      ShowControls(views.buttons);
      break;
    case ResetKind::HideSolution:
      HideControls(views.solution);
      ShowControls(views.buttons);
      break;
    case ResetKind::HideFrames:
      HideControls(views.frames);
      break;
  }
}

void TopicWindow::SetTextBoxesLeftToRight() {
  for (auto* box : findChildren<forms::TextBox*>()) box->setRightToLeft(false);
}

}  // namespace topics

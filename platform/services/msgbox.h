#pragma once

#include <QString>
#include <QVector>
#include <deque>
#include <optional>

namespace services {

// Button sets, icons and default button of a message box; added together into one style.
enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton2 = 256,
};

// What the user answered.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// Modal questions and notices. The windows' texts are Arabic and read right to left.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // An empty title stands for the program's own title.
  virtual int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {}) = 0;
  // The typed text, or "" when the user cancels.
  virtual QString InputBox(const QString& prompt, const QString& title = {},
                           const QString& defaultText = {}) = 0;
};

// The button that answers when the user just presses Enter.
int DefaultAnswer(int style);

// Qt dialogs over the active window.
class QtMessageBoxes : public MessageBoxes {
 public:
  int MsgBox(const QString& prompt, int style, const QString& title) override;
  QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
};

// Records every question; answers from a script, else as Enter would (a message box)
// or as a cancel would (an input box).
class FakeMessageBoxes : public MessageBoxes {
 public:
  struct Call {
    bool input = false;  // InputBox rather than MsgBox
    QString prompt;
    int style = 0;
    QString title;
    QString defaultText;
  };
  QVector<Call> calls;
  std::deque<int> answers;                       // for MsgBox
  std::deque<std::optional<QString>> inputs;     // for InputBox; nullopt = cancel

  int MsgBox(const QString& prompt, int style, const QString& title) override;
  QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
};

MessageBoxes& msgbox();
// nullptr brings the Qt dialogs back.
void SetMsgBox(MessageBoxes* boxes);

}  // namespace services

/*
 * Checks message and input boxes in three ways: DefaultAnswer works out the button for Enter from
 * the style bits, the installed fake answers from its script and records each question, and
 * QtMessageBoxes opens real boxes. For the real ones WhenModal is armed first, since MsgBox and
 * InputBox block until the callback closes the box. What the callback saw is kept in locals and
 * compared after the call returns.
 */
#include <QAbstractButton>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/services/msgbox.h"
#include "services_fixture.h"

using namespace services;

namespace {

// Compares the whole text of a button and gives null when none has it, for example when an
// accelerator mark is in the text.
QAbstractButton* ButtonTitled(QMessageBox* box, const QString& text) {
  for (QAbstractButton* b : box->buttons()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

const QString kYes = QString::fromUtf8("نعم");
const QString kNo = QString::fromUtf8("لا");

}  // namespace

TEST(ServicesMsgBox, EnterAnswersWithTheDefaultButton) {
  struct Case {
    int style;
    int answer;
  };
  // A style is a sum of a button set, an icon and a default-button bit. Without the last the first
  // button answers, so vbYesNo + vbQuestion gives vbYes, while vbDefaultButton2 picks the second,
  // vbNo or vbCancel.
  const Case cases[] = {
      {vbOKOnly, vbOK},
      {vbOKOnly + vbInformation, vbOK},
      {vbYesNo + vbQuestion, vbYes},
      {vbYesNo + vbCritical + vbDefaultButton2, vbNo},
      {vbOKCancel + vbDefaultButton2, vbCancel},
  };
  for (const Case& c : cases) EXPECT_EQ(DefaultAnswer(c.style), c.answer) << c.style;
}

TEST(ServicesMsgBox, FakeRecordsQuestionsAndAnswersFromItsScript) {
  Installed<FakeMessageBoxes, SetMsgBox> fake;
  fake.answers = {vbYes};
  fake.inputs = {QString::fromUtf8("دروس"), std::nullopt};
  const QString ask = QString::fromUtf8("هل حقا تريد الخروج");
  // 276 is 4 + 16 + 256: Yes and No, the critical icon, and the second button as default, which is
  // why the next call falls back to vbNo.
  EXPECT_EQ(msgbox().MsgBox(ask, 276, QString::fromUtf8("الخروج من البرنامج")), vbYes);
  EXPECT_EQ(msgbox().MsgBox(ask, 276), vbNo);  // script used up: Enter on the default
  EXPECT_EQ(msgbox().InputBox(QString::fromUtf8("ادخل اسم المجلد")), QString::fromUtf8("دروس"));
  // A cancel gives empty text, not the default text "last".
  EXPECT_EQ(msgbox().InputBox("b", "", "last"), "");  // cancelled
  EXPECT_EQ(msgbox().InputBox("c"), "");              // script used up: cancelled
  ASSERT_EQ(fake.calls.size(), 5);
  EXPECT_FALSE(fake.calls[0].input);
  EXPECT_EQ(fake.calls[0].prompt, ask);
  EXPECT_EQ(fake.calls[0].style, 276);
  EXPECT_EQ(fake.calls[0].title, QString::fromUtf8("الخروج من البرنامج"));
  EXPECT_TRUE(fake.calls[3].input);
  EXPECT_EQ(fake.calls[3].defaultText, "last");
}

TEST(ServicesMsgBox, QtBoxShowsTheStyleRightToLeftAndReportsTheButton) {
  QtMessageBoxes boxes;
  const QString ask = QString::fromUtf8("هل حقا تريد الخروج");
  QString text, title, defaultText;
  Qt::LayoutDirection dir = Qt::LeftToRight;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttonCount = 0;
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    title = box->windowTitle();
    dir = box->layoutDirection();
    icon = box->icon();
    buttonCount = int(box->buttons().size());
    defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
    // Clicks Yes although No is the default, so the result proves which button was pressed.
    ButtonTitled(box, kYes)->click();
  });
  EXPECT_EQ(boxes.MsgBox(ask, vbYesNo + vbCritical + vbDefaultButton2, QString::fromUtf8("الخروج من البرنامج")), vbYes);
  EXPECT_EQ(text, ask);
  EXPECT_EQ(title, QString::fromUtf8("الخروج من البرنامج"));
  EXPECT_EQ(dir, Qt::RightToLeft);
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(buttonCount, 2);
  EXPECT_EQ(defaultText, kNo);

  WhenModal<QMessageBox>([&](QMessageBox* box) {
    icon = box->icon();
    title = box->windowTitle();
    // No default bit is set here, so the default button is the first one, Yes.
    box->defaultButton()->click();
  });
  EXPECT_EQ(boxes.MsgBox("x", vbYesNo + vbQuestion, {}), vbYes);
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(title, QString::fromUtf8("السبورة")) << "an empty title stands for the program's";
}

TEST(ServicesMsgBox, QtInputBoxGivesTheTextOrEmptyWhenCancelled) {
  QtMessageBoxes boxes;
  QString label, shown;
  WhenModal<QInputDialog>([&](QInputDialog* d) {
    label = d->labelText();
    shown = d->textValue();
    d->setTextValue(QString::fromUtf8("جبر"));
    d->accept();
  });
  EXPECT_EQ(boxes.InputBox(QString::fromUtf8("ادخل نص"), {}, "old"), QString::fromUtf8("جبر"));
  EXPECT_EQ(label, QString::fromUtf8("ادخل نص"));
  EXPECT_EQ(shown, "old");

  WhenModal<QInputDialog>([&](QInputDialog* d) {
    shown = d->windowTitle();
    d->setTextValue("typed");
    // Rejected after typing, to show that a cancel drops the typed text.
    d->reject();
  });
  EXPECT_EQ(boxes.InputBox("p", {}, {}), "");
  EXPECT_EQ(shown, QString::fromUtf8("السبورة")) << "an empty title stands for the program's";
}

// A short question under a long title: the box is wide enough for the title to be read.
TEST(ServicesMsgBox, QtBoxIsWideEnoughForItsTitle) {
  QtMessageBoxes boxes;
  const QString title = QString::fromUtf8("الخروج من البرنامج");
  int width = 0, needed = 0;
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    // The title is measured in bold, as a title bar may draw it wider than the box's own text.
    QFont bold = box->font();
    bold.setBold(true);
    needed = QFontMetrics(bold).horizontalAdvance(title);
    width = box->width();
    box->defaultButton()->click();
  });
  boxes.MsgBox(QString::fromUtf8("لا"), vbYesNo + vbCritical + vbDefaultButton2, title);
  EXPECT_GT(width, needed + 100);  // the title and the title bar's buttons
}

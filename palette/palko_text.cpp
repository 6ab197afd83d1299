#include <QAbstractItemView>
#include <QApplication>

#include "board/BoardState.h"
#include "board/ds.h"
#include "palette/completion.h"
#include "palette/palko.h"
#include "palette/phrases.h"
#include "platform/basic.h"
#include "platform/fonts.h"
#include "platform/forms/input.h"
#include "platform/services/clipboard.h"
#include "platform/services/events.h"

namespace {

constexpr int kSpaceKey = 35;
constexpr int kBackspaceKey = 36;

// The windows-1256 code of the letter each key adds, by key index. Key 1 shows the alef
// with hamza but adds the bare alef, the letter the abbreviations are written with.
constexpr int kLetterCodes[35] = {
    0,   199, 200, 204, 211, 213, 218, 225, 227, 228, 221, 222, 203, 212, 229, 206, 207, 205,
    219, 236, 217, 230, 209, 196, 193, 201, 237, 198, 202, 223, 216, 210, 191, 208, 214,
};

}  // namespace

int palko::LetterCode(int Index) { return Index >= 1 && Index <= 34 ? kLetterCodes[Index] : 0; }

QString palko::PhrasePlaceholder() { return QString::fromUtf8("نصوص رياضيات"); }

void palko::BindTextEvents() {
  Combo1->setBackColor(0x80FFFFu);
  Combo1->setFontSpec(forms::FontSpec{QStringLiteral("Arabic Transparent"), 9.75, true, false, false, 178});
  Combo1->setText(QStringLiteral("Arabic Transparent"));
  for (const QString& phrase : palette::ReadyPhrases()) Combo2->AddItem(phrase);
  // The list completes by its own rule (KeyPress), not by the toolkit's.
  Combo2->setCompleter(nullptr);

  Label20.On(&forms::Label::Click, [this](int Index) { Label20_Click(Index); });
  Label13.On(&forms::Label::Click, [this](int Index) { Label13_Click(Index); });
  Label20.On(&forms::Label::MouseMove, [this](int, int, int, float, float) { pin(); });
  Label13.On(&forms::Label::MouseMove, [this](int, int, int, float, float) { pin(); });
  Combo2->GotFocus = [this] { pin(); };
  Combo2->KeyPress = [this](int& KeyAscii) { Combo2_KeyPress(KeyAscii); };
  Combo2->LostFocus = [this] { Combo2_LostFocus(); };
  Combo1->GotFocus = [this] { pin(); };
  Combo1->Click = [this] { Combo1_Click(); };
}

void palko::ShowWaitingLabel(const QString& text) {
  ds& b = board::Board();
  b.lbltxt->setVisible(true);
  b.lbltxt->setCaption(text);
  b.lbltxt->setWidth(b.TextWidth(b.Text1->Text()));
  b.lbltxt->setTop(b.Picture3->Top() - 50);
  b.lbltxt->setLeft(20);
}

void palko::Label20_Click(int Index) {
  ds& b = board::Board();
  BoardState& s = board::State();
  // Sized by the text as it stood before this key.
  b.lbltxt->setFontName(Combo1->Text());
  b.lbltxt->setFontSize(b.FontSize());
  b.lbltxt->setHeight(b.TextHeight(b.Text1->Text()));
  if (Index == kSpaceKey) {
    s.TextBuffer += QLatin1Char(' ');
  } else if (Index == kBackspaceKey) {
    s.TextBuffer.chop(1);
  } else if (const int code = LetterCode(Index); code != 0) {
    s.TextBuffer += platform::FromCodePage1256(code);
  }
  s.TextBuffer = palette::CompleteTyped(s.TextBuffer);
  s.LastText = s.TextBuffer;
  s.TextState = kTextWaiting;
  b.Text1->setText(s.TextBuffer);
  ShowWaitingLabel(s.TextBuffer);
}

void palko::Label13_Click(int Index) {
  ds& b = board::Board();
  BoardState& s = board::State();
  const int d = static_cast<int>(platform::Val(Label13[Index]->Caption()));
  s.TextState = kTextWaiting;
  b.setFontName(platform::kSymbolFace);
  // The digit goes in front.
  s.TextBuffer = platform::FromCodePage1256(80 + d) + s.TextBuffer;
  s.LastText = s.TextBuffer;
  b.Text1->setText(s.TextBuffer);
  b.lbltxt->setFontName(platform::kSymbolFace);
  ShowWaitingLabel(s.TextBuffer);
  b.lbltxt->setFontSize(b.FontSize());
  b.lbltxt->setHeight(b.TextHeight(b.Text1->Text()));
}

void palko::Combo2_KeyPress(int& KeyAscii) {
  forms::ComboBox& box = *Combo2;
  // A Tab, the one Enter sends among them, moves the focus on; it is no character of a phrase.
  if (KeyAscii == 9) return;
  // Leaving the box takes the phrase.
  if (KeyAscii == 13) {
    KeyAscii = 0;
    services::events().SendKeys(QStringLiteral("{TAB}"));
    return;
  }
  if (KeyAscii == 8) {
    // At the start the box handles the key itself.
    if (box.SelStart() == 0) return;
    box.setSelStart(box.SelStart() - 1);
    box.setSelLength(32000);
    box.setSelText(QString());
  } else {
    box.setSelText(forms::TextOfKeyAscii(KeyAscii));
  }
  KeyAscii = 0;
  // The search starts at the second entry and comes to the first one last.
  const QString text = box.Text();
  const int n = box.ListCount();
  int found = -1;
  for (int k = 0; k < n && found < 0; ++k) {
    const int i = (k + 1) % n;
    if (box.List(i).startsWith(text, Qt::CaseInsensitive)) found = i;
  }
  if (found < 0) return;
  // The completion shows selected, so the next key replaces it.
  const QString item = box.List(found);
  const int p = box.SelStart();
  const int c = int(item.size() - text.size());
  box.setSelText(item.right(c));
  box.setSelStart(p);
  box.setSelLength(c);
}

void palko::Combo2_LostFocus() {
  // Opening its own list moves the focus to the list; the user has not left yet.
  if (QApplication::activePopupWidget() != nullptr &&
      QApplication::activePopupWidget() == Combo2->view()->window())
    return;
  ds& b = board::Board();
  BoardState& s = board::State();
  const QString t = Combo2->Text();
  // Leaving the list without a phrase in it takes nothing.
  if (t.isEmpty() || t == PhrasePlaceholder()) {
    Combo2->setVisible(false);
    return;
  }
  s.TextState = kTextWaiting;
  platform::TryStep([&] {
    services::Clipboard& cb = services::clipboard();
    cb.Clear();
    cb.SetText(t);
  });
  s.LastText = t;
  b.Text1->setText(t);
  b.lbltxt->setVisible(true);
  b.lbltxt->setWidth(b.TextWidth(b.Text1->Text()));
  b.lbltxt->setHeight(b.TextHeight(b.Text1->Text()));
  b.lbltxt->setFontSize(b.FontSize());
  b.lbltxt->setCaption(t);
  Combo2->setVisible(false);
}

void palko::Combo1_Click() {
  ds& b = board::Board();
  const QString name = Combo1->Text();
  b.setFontName(name);
  b.lbltxt->setFontName(name);
  Combo1->setVisible(false);
}

// Sign, bracket and relation labels, term rules and the fraction block.

#include <QImage>
#include <gtest/gtest.h>

#include "tests/topics/kit_window.h"
#include "topics/common/boxes.h"
#include "topics/common/relation.h"

namespace {

// A label as it renders on its own.
QImage Rendered(forms::Label* l) { return l->grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(AddGlyph, ShowsItsCaptionUnmirroredInARightToLeftWindow) {
  kitwindow w;
  ASSERT_EQ(w.layoutDirection(), Qt::RightToLeft);
  // The reference: each glyph drawn left to right in a left-to-right container.
  QWidget plainPage;
  plainPage.setLayoutDirection(Qt::LeftToRight);
  auto reference = [&](const QString& caption) {
    auto* l = new forms::Label(&plainPage, "ref");
    l->setFontSpec(w.look.font);
    l->setForeColor(w.look.fore);
    l->setBackColor(w.look.back);
    l->setAlignment(forms::kAlignCenter);
    l->setCaption(caption);
    l->setGeometry(0, 0, 40, 33);
    return Rendered(l);
  };
  int i = 0;
  for (const QString caption : {"<", "(", "]", ">", "+"}) {
    auto* g = w.AddGlyph(QString("Glyph%1").arg(i++), caption, 600, 600, 600, 495);
    EXPECT_EQ(Rendered(g), reference(caption)) << caption.toStdString();
  }
  // What the glyph label avoids: a plain label of the right-to-left window mirrors "<".
  auto* plain = w.AddLabel("Plain", "<", 600, 1200, 600, 495);
  EXPECT_EQ(Rendered(plain), reference(">"));
  EXPECT_NE(Rendered(plain), reference("<"));
}

TEST(Relation, StrokeFollowsTheLabelAndItsCaption) {
  kitwindow w;
  topics::Relation* r = w.AddRelation("Label5", "Line5", "<", 3000, 600, 600, 700);
  w.views.question = {r->label()};
  w.show();
  EXPECT_FALSE(r->stroke()->isVisible());
  r->SetOrEqual(true);
  EXPECT_TRUE(r->stroke()->isVisible());

  // Under "<" the stroke runs down to the right, as the lower arm does; under ">" down to
  // the left. Both lie below the middle of the label.
  auto* s = r->stroke();
  EXPECT_LT(s->Y1(), s->Y2());
  EXPECT_GT(s->Y1(), 600 + 700 / 4.0);
  r->label()->setCaption(">");
  EXPECT_GT(s->Y1(), s->Y2());
  EXPECT_GT(std::min(s->X1(), s->X2()), 3000);
  EXPECT_LT(std::max(s->X1(), s->X2()), 3600);

  // Hidden and shown with its label, also through the window's reset.
  r->label()->setVisible(false);
  EXPECT_FALSE(s->isVisible());
  w.ResetTo(topics::ResetKind::HideAllShowQuestion);
  EXPECT_TRUE(r->label()->isVisible());
  EXPECT_TRUE(s->isVisible());
  r->SetOrEqual(false);
  EXPECT_FALSE(s->isVisible());

  // A solution's copy takes the or-equal form.
  topics::Relation* copy = w.AddRelation("Label25", "Line25", "<", 3000, 2000, 600, 700);
  r->SetOrEqual(true);
  copy->TakeStrokeOf(*r);
  EXPECT_TRUE(copy->OrEqual());
  EXPECT_TRUE(copy->stroke()->isVisible());
}

// The stroke stands clear of the sign it marks, in the large bold faces the windows use
// (whose "<" and ">" come from a fallback face with a taller line): some of its ink shows,
// and none of it touches the sign's.
TEST(Relation, StrokeInkStandsClearOfTheSign) {
  const platform::Colour sign = platform::RGB(255, 255, 255), stroke = platform::RGB(255, 0, 0);
  for (const char* face : {"Arabic Transparent", "Arial"}) {
    for (double size : {24.0, 39.75, 48.0}) {
      for (const char* caption : {"<", ">"}) {
        SCOPED_TRACE(testing::Message() << face << " " << size << " " << caption);
        kitwindow w;
        w.look.font = topics::ArabicBold(size, QString::fromUtf8(face));
        w.look.fore = sign;
        w.look.back = platform::RGB(0, 0, 0);
        topics::Relation* r = w.AddRelation("Label5", "Line5", caption, 3000, 300, 1000, 1500);
        r->stroke()->setBorderColor(stroke);
        r->stroke()->setBorderWidth(3);
        r->SetOrEqual(true);
        w.show();
        const QImage img = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        auto is = [&](int x, int y, platform::Colour c) {
          return x >= 0 && y >= 0 && x < img.width() && y < img.height() &&
                 (img.pixel(x, y) & 0xFFFFFF) == (platform::ToQColor(c).rgb() & 0xFFFFFF);
        };
        int strokeInk = 0, touching = 0;
        for (int y = 0; y < img.height(); ++y) {
          for (int x = 0; x < img.width(); ++x) {
            if (!is(x, y, stroke)) continue;
            ++strokeInk;
            // The sign's ink is antialiased: any pixel that is neither background nor stroke.
            for (int dy = -1; dy <= 1; ++dy) {
              for (int dx = -1; dx <= 1; ++dx) {
                const int px = x + dx, py = y + dy;
                if (px < 0 || py < 0 || px >= img.width() || py >= img.height()) continue;
                const QRgb p = img.pixel(px, py) & 0xFFFFFF;
                if (p != 0 && !is(px, py, stroke)) ++touching;
              }
            }
          }
        }
        EXPECT_GT(strokeInk, 10);
        EXPECT_EQ(touching, 0);
      }
    }
  }
}

TEST(Relation, ToggleSharesTheSignCounter) {
  kitwindow w;
  topics::Relation* r = w.AddRelation("Label5", "Line5", "<", 3000, 600, 600, 700);
  w.show();
  r->SetOrEqual(true);
  topics::SignCounter fresh;
  r->ToggleOrEqual(fresh);
  EXPECT_TRUE(r->stroke()->isVisible());
  r->ToggleOrEqual(fresh);
  EXPECT_FALSE(r->stroke()->isVisible());
  r->ToggleOrEqual(fresh);
  EXPECT_TRUE(r->stroke()->isVisible());

  // A sign click at 0 moves the counter on, so the next relation click hides the stroke.
  topics::SignCounter shared;
  EXPECT_EQ(shared.StepSign(), "+");
  r->ToggleOrEqual(shared);
  EXPECT_FALSE(r->OrEqual());
}

TEST(SetInterval, BracketsOfClosedAndOpenIntervals) {
  kitwindow w;
  auto* right = w.AddGlyph("Label30", "", 6000, 600, 300, 495);
  auto* left = w.AddGlyph("Label31", "", 3000, 600, 300, 495);
  struct Case {
    bool closed;
    const char *right, *left;
  };
  for (const Case c : {Case{true, "]", "["}, {false, "[", "]"}}) {
    topics::SetInterval(right, left, c.closed);
    EXPECT_EQ(right->Caption(), c.right);
    EXPECT_EQ(left->Caption(), c.left);
  }
}

TEST(ApplyTerm, CoefficientAndExponentRules) {
  struct Case {
    const char *coefficient, *exponent;
    bool coefficientShown, letterShown, exponentShown;
  };
  const Case cases[] = {
      {"0", "2", false, false, false},  // no term
      {"1", "2", false, true, true},    // x^2
      {"3", "1", true, true, false},    // 3x
      {"3", "0", true, false, false},   // 3
      {"12", "12", true, true, true},
      {"1", "1", false, true, false},
      {" 1", "1.0", true, true, true},  // texts compare exactly, not as numbers
  };
  kitwindow w;
  auto* coefficient = w.AddBox("Text1", "", 6000, 600, 600, 495);
  auto* letter = w.AddLabel("Label1", QString::fromUtf8("س"), 5500, 600, 400, 495);
  auto* exponent = w.AddExponent(letter, "Text2", "");
  w.show();
  for (const Case& c : cases) {
    coefficient->setText(c.coefficient);
    exponent->setText(c.exponent);
    topics::ApplyTerm(coefficient, letter, exponent);
    EXPECT_EQ(coefficient->isVisible(), c.coefficientShown) << c.coefficient << " " << c.exponent;
    EXPECT_EQ(letter->isVisible(), c.letterShown) << c.coefficient << " " << c.exponent;
    EXPECT_EQ(exponent->isVisible(), c.exponentShown) << c.coefficient << " " << c.exponent;
    EXPECT_EQ(coefficient->Text(), c.coefficient);  // hidden boxes keep their texts
  }
  // Raised at the upper left of its base, smaller than it.
  EXPECT_LT(exponent->Left() + exponent->Width(), letter->Left() + 1);
  EXPECT_LT(exponent->Top(), letter->Top());
  EXPECT_LT(exponent->FontSize(), letter->FontSize());
  auto* index = w.AddIndex(letter, "Text3", "");
  EXPECT_GT(index->Top() + index->Height(), letter->Top() + letter->Height());
}

TEST(DisplayRules, ShowUnlessTextIsAndTakingVisibility) {
  kitwindow w;
  auto* box = w.AddBox("Text1", "1", 6000, 600, 600, 495);
  auto* sign = w.AddGlyph("Label1", "+", 5500, 600, 400, 495);
  auto* copy = w.AddBox("Text9", "", 6000, 1600, 600, 495);
  w.show();
  EXPECT_FALSE(topics::ShowUnlessTextIs(box, "1", {sign}));
  EXPECT_FALSE(box->isVisible() || sign->isVisible());
  topics::TakeTextAndVisibility(copy, box);
  EXPECT_EQ(copy->Text(), "1");
  EXPECT_FALSE(copy->isVisible());
  box->setText("-1");
  EXPECT_TRUE(topics::ShowUnlessTextIs(box, "1", {sign}));
  topics::TakeTextAndVisibility(copy, box);
  EXPECT_EQ(copy->Text(), "-1");
  EXPECT_TRUE(copy->isVisible());
  topics::TakeVisibility(sign, copy);
  EXPECT_TRUE(sign->isVisible());
}

TEST(AddFraction, WholeAndFractionViews) {
  kitwindow w;
  const topics::Fraction f = w.AddFraction("Text4", "Line1", "Text5", "Text6", 3000, 600, 900, 450);
  w.show();
  for (const bool whole : {true, false, true}) {
    if (whole) f.ShowWhole();
    else f.ShowFraction();
    EXPECT_EQ(f.numerator->isVisible(), !whole);
    EXPECT_EQ(f.bar->isVisible(), !whole);
    EXPECT_EQ(f.denominator->isVisible(), !whole);
    EXPECT_EQ(f.whole->isVisible(), whole);
  }
  // The whole box covers the bar, so a bar left shown under it shows one number.
  const QRect bar = f.bar->geometry();
  EXPECT_TRUE(f.whole->geometry().contains(bar.center()));
  EXPECT_LT(f.numerator->Top() + f.numerator->Height(), f.bar->Y1());
  EXPECT_GT(f.denominator->Top(), f.bar->Y1());
  f.bar->setVisible(true);
  f.whole->setText("7");
  const QImage shown = w.grab(f.whole->geometry()).toImage();
  const QImage alone = f.whole->grab().toImage();
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), alone.convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(f.Controls(), (std::vector<forms::Control*>{f.numerator, f.bar, f.denominator}));
}

TEST(AddTallBracket, FontFillsTheRowsItSpans) {
  kitwindow w;
  auto* small = w.AddGlyph("Label1", ")", 600, 600, 300, 495);
  auto* tall = w.AddTallBracket("Label2", ")", 1200, 600, 300, 495 * 3);
  EXPECT_FALSE(tall->RightToLeft());
  const QFontMetrics fm(tall->font());
  EXPECT_LE(fm.height(), tall->height() + 2);
  EXPECT_GE(fm.height(), tall->height() * 3 / 4);
  EXPECT_GT(tall->FontSize(), small->FontSize() * 1.5);
}

}  // namespace

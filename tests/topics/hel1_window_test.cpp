// The triangle from two angles and a side, driven through its handlers.

#include <gtest/gtest.h>

#include <QImage>
#include <QLocale>
#include <QPixmap>

#include "tests/topics/trig_fixture.h"
#include "topics/trigonometry/hel1.h"
#include "topics/trigonometry/refusals.h"

namespace {

using Fixture = SolverOnFakes<hel1>;
using Texts = std::vector<std::pair<const char*, const char*>>;

QString U8(const char* s) { return QString::fromUtf8(s); }

// One question and the texts its solution must show. The givens are two angles in degrees and
// minutes and one side; the last three fields name the marker shapes on which the angle boxes must
// land.
struct Case {
  std::vector<const char*> clicks;  // letter labels clicked from a fresh window
  const char *deg1, *min1, *deg2, *min2, *side;
  Texts expected;
  const char *text5On, *text4On, *text6On;
};

// Texts are cut, not rounded: 70°45' is 70.75 and shows as "70.7", and the first radius, 5.338,
// shows as "5.33". Text5 and Text4 hold minutes before degrees, so 50°30' is "30 50". In the
// second case the third angle is 69 and the side of 9 lies opposite it.
const Case kCases[] = {
    {{}, "50", "30", "60", "0", "10",
     {{"Text5", "30 50"}, {"Text4", "60"}, {"Text7", "50.5"}, {"Text8", "60"}, {"Text9", "69.5"}, {"Label54", "ج"},
      {"Label19", "ب"}, {"Label29", "أ"}, {"Text16", "9.24"}, {"Text20", "8.237"}, {"Text18", "5.33"},
      {"Text30", "35.668"}, {"Text19", "27.4"}, {"Text26", "8.23"}, {"Text27", "9.245"}, {"Text28", "69.5"}},
     "Shape5", "Shape6", "Shapegeem"},
    {{"Label1", "Label1", "Label4", "Label43", "Label43"}, "40", "15", "70", "45", "9",
     {{"Text5", "15 40"}, {"Text4", "45 70"}, {"Text7", "40.2"}, {"Text8", "70.7"}, {"Text9", "69"}, {"Label54", "ب"},
      {"Label19", "أ"}, {"Label29", "ج"}, {"Text14", "70.75"}, {"Text16", "9.10"}, {"Text20", "6.222"},
      {"Text18", "4.81"}, {"Text30", "26.461"}, {"Text19", "24.3"}, {"Text26", "9.10"}, {"Text27", "9"},
      {"Text28", "40.25"}},
     "Shape7", "Shape5", "Shapebaa"},
};

// The angle at each vertex and the side opposite it, from the letters the labels name.
struct Triangle {
  double A, B, C, a, b, c;
};

// The sine rule worked in full precision, apart from the window's cut steps. For the first case
// the ratio is 10 / sin 69.5° = 10.68, so the side opposite 50.5° is 8.24. The two angle letters
// must differ and the side must be one of the three letters; an unknown letter would be added to
// the map with angle 0 and the ratio would divide by zero.
Triangle Textbook(const QString& first, double firstAngle, const QString& second, double secondAngle,
                  const QString& side, double length) {
  std::map<QString, double> angle{{U8("أ"), 0}, {U8("ب"), 0}, {U8("ج"), 0}};
  angle[first] = firstAngle;
  angle[second] = secondAngle;
  for (auto& [letter, value] : angle) {
    // The vertex that neither angle label names takes what is left of 180 degrees.
    if (letter != first && letter != second) value = 180 - firstAngle - secondAngle;
  }
  const double ratio = length / std::sin(textbook::Rad(angle[side]));
  auto sideOf = [&](const char* l) { return ratio * std::sin(textbook::Rad(angle[U8(l)])); };
  return {angle[U8("أ")], angle[U8("ب")], angle[U8("ج")], sideOf("أ"), sideOf("ب"), sideOf("ج")};
}

// In "ق( أ )=" the letter stands fourth, after "ق", the bracket and a space, so a change to the
// caption's spacing would break this.
QString LetterIn(const QString& angleName) { return angleName.mid(3, 1); }

// Solves one case from a fresh window and checks its texts, places and the textbook values.
void SolveCase(const Case& k, const QString& locale) {
  SCOPED_TRACE(locale.toStdString() + " " + std::to_string(k.clicks.size()));
  Fixture f;
  // The letters are chosen before the numbers are typed, because a click on a letter label acts on
  // the window as well: it returns it to the question.
  for (const char* label : k.clicks) QTest::mouseClick(f.Label(label), Qt::LeftButton);
  f.Type({{"Text3", k.deg1}, {"Text24", k.min1}, {"Text1", k.deg2}, {"Text31", k.min2}, {"Text2", k.side}});
  f.Mark();
  f.Solve();
  ASSERT_TRUE(f.notices.calls.empty());
  for (auto [name, text] : k.expected) EXPECT_EQ(f.TextOf(name), U8(text)) << name;
  // An angle's box has no fixed place: it is moved to the marker of the vertex its letter names,
  // so the same box lands on different shapes in the two cases.
  auto on = [&](const char* box, const char* marker) {
    auto* m = f.w.template findChild<forms::Shape*>(marker);
    EXPECT_EQ(f.Box(box)->Left(), m->Left()) << box << " on " << marker;
    EXPECT_EQ(f.Box(box)->Top(), m->Top()) << box << " on " << marker;
  };
  on("Text5", k.text5On);
  on("Text4", k.text4On);
  on("Text6", k.text6On);
  EXPECT_TRUE(f.w.Command3->isVisible());
  EXPECT_FALSE(f.w.Command2->isVisible());
  EXPECT_TRUE(f.w.Shape9->isVisible());
  EXPECT_TRUE(f.HandedOver());

  // Minutes are sixtieths of a degree: 50°30' becomes 50 + 30/60 = 50.5.
  const double first = std::atof(k.deg1) + std::atof(k.min1) / 60;
  const double second = std::atof(k.deg2) + std::atof(k.min2) / 60;
  const Triangle t = Textbook(LetterIn(f.w.Label1->Caption()), first, LetterIn(f.w.Label4->Caption()), second,
                              f.w.Label43->Caption(), std::atof(k.side));
  // Which two sides get worked out depends on the letters chosen, so the expected length is looked
  // up by the letter the window shows beside each result.
  std::map<QString, double> sides{{U8("أ"), t.a}, {U8("ب"), t.b}, {U8("ج"), t.c}};
  ExpectShown(f.TextOf("Text9"), 180 - first - second, "third angle");
  ExpectShown(f.TextOf("Text16"), sides[f.TextOf("Label23")], "side X");
  ExpectShown(f.TextOf("Text20"), sides[f.TextOf("Label31")], "side Y");
  // The radius of the circumscribed circle is half the sine-rule ratio, so any side with its
  // opposite angle would serve.
  ExpectShown(f.TextOf("Text18"), t.a / (2 * std::sin(textbook::Rad(t.A))), "radius");
  ExpectShown(f.TextOf("Text30"), 0.5 * t.a * t.b * std::sin(textbook::Rad(t.C)), "area");
  ExpectShown(f.TextOf("Text19"), t.a + t.b + t.c, "perimeter");
}

TEST(Hel1, SolvesTheTableAndAgreesWithTheTextbook) {
  // The cut texts are read back by later steps, so they keep "." in a comma locale too.
  const QLocale before;
  for (auto language : {QLocale::C, QLocale::German, QLocale::Arabic}) {
    QLocale::setDefault(QLocale(language));
    for (const Case& k : kCases) SolveCase(k, QLocale::languageToString(language));
  }
  // The default locale belongs to the whole process, so it is put back for the tests that follow.
  // A failed assertion leaves only SolveCase, so this line is still reached.
  QLocale::setDefault(before);
}

TEST(Hel1, LetterLabelsStepOneSharedCounter) {
  Fixture f;
  // Solved first so that the last two checks can see a click take the window back to the question.
  f.Solve();
  QTest::mouseClick(f.w.Label1, Qt::LeftButton);
  EXPECT_EQ(f.w.Label1->Caption(), U8("ق( ب )="));
  // Both angles now name the same vertex. Clicking allows this, and it is the solve that refuses
  // it.
  EXPECT_EQ(f.w.Label4->Caption(), U8("ق( ب )="));
  QTest::mouseClick(f.w.Label43, Qt::LeftButton);
  EXPECT_EQ(f.w.Label43->Caption(), U8("ب"));
  QTest::mouseClick(f.w.Label4, Qt::LeftButton);
  EXPECT_EQ(f.w.Label4->Caption(), U8("ق( أ )="));
  QTest::mouseClick(f.w.Label43, Qt::LeftButton);
  // Label43 started at "ج" and showed "ب" two clicks earlier; it reaches "أ" without showing "ج"
  // again, because the click on Label4 used up that step of the counter.
  EXPECT_EQ(f.w.Label43->Caption(), U8("أ"));
  // Each click returns to the question.
  EXPECT_FALSE(f.w.Text16->isVisible());
  EXPECT_TRUE(f.w.Text31->isVisible());
}

TEST(Hel1, RefusesAndAFollowingSolveStillWorks) {
  // The second sum of angles is exactly 180: 100°30' and 79°30' leave nothing for the third, so
  // the limit itself is refused. The tiny angle with the tiny side is positive in both values and
  // so gets past those checks, only to be refused as unsolvable. A side of 100000 is far inside
  // the double range, so the overflow notice has a much lower limit here.
  struct Refused {
    std::vector<const char*> clicks;
    Texts typed;
    std::vector<const char*> blanked;
    QString notice;
  } cases[] = {
      {{"Label1"}, {}, {}, topics::trig::SameVertex()},
      {{}, {{"Text3", "100"}, {"Text1", "80"}}, {}, topics::trig::AnglesTooLarge()},
      {{}, {{"Text3", "100"}, {"Text24", "30"}, {"Text1", "79"}, {"Text31", "30"}}, {}, topics::trig::AnglesTooLarge()},
      {{}, {{"Text24", "0"}}, {"Text3"}, topics::trig::AngleNotPositive()},
      {{}, {}, {"Text2"}, topics::trig::SideNotPositive()},
      {{"Label43"}, {{"Text3", "0.004"}, {"Text24", "0"}, {"Text1", "50"}, {"Text31", "0"}, {"Text2", "0.001"}}, {},
       topics::trig::CannotSolve()},
      {{}, {{"Text3", "50"}, {"Text24", "30"}, {"Text1", "60"}, {"Text31", "0"}, {"Text2", "100000"}}, {},
       topics::OverflowNotice()},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.notice.toStdString());
    Fixture f;
    for (const char* label : k.clicks) QTest::mouseClick(f.Label(label), Qt::LeftButton);
    std::vector<std::pair<const char*, QString>> typed;
    for (auto [box, text] : k.typed) typed.emplace_back(box, text);
    f.Type(typed);
    // Clicking a box blanks it to a single space, so this comes after the typing, and the blank is
    // what the solve gets to read.
    for (const char* box : k.blanked) f.ClickBox(box);
    f.Mark();
    f.Solve();
    f.ExpectNotice(k.notice);
    EXPECT_FALSE(f.HandedOver());
    for (const char* hidden : {"Text9", "Text16", "Text19", "Text4"}) EXPECT_FALSE(f.Box(hidden)->isVisible()) << hidden;
    EXPECT_FALSE(f.w.Command3->isVisible());
    EXPECT_TRUE(f.w.Text2->isVisible());
    for (auto [box, text] : k.typed) EXPECT_EQ(f.TextOf(box), QString(text));
    for (const char* box : k.blanked) EXPECT_EQ(f.TextOf(box), " ");

    // The first table's givens, named as designed, solve as before.
    f.w.Label1->setCaption(U8("ق( أ )="));
    f.w.Label4->setCaption(U8("ق( ب )="));
    f.w.Label43->setCaption(U8("ج"));
    f.Type({{"Text3", "50"}, {"Text24", "30"}, {"Text1", "60"}, {"Text31", "0"}, {"Text2", "10"}});
    f.Solve();
    EXPECT_TRUE(f.notices.calls.empty());
    EXPECT_EQ(f.TextOf("Text30"), "35.668");
    EXPECT_EQ(f.TextOf("Text19"), "27.4");
    EXPECT_TRUE(f.HandedOver());
  }
}

TEST(Hel1, GuideLinesAndRatioColours) {
  Fixture f;
  for (const char* label : {"Label1", "Label1", "Label4", "Label43", "Label43"})
    QTest::mouseClick(f.Label(label), Qt::LeftButton);
  f.Type({{"Text3", "40"}, {"Text24", "15"}, {"Text1", "70"}, {"Text31", "45"}, {"Text2", "9"}});
  f.Solve();
  // The guide line's end depends on which vertex this label names, so the coordinates below mean
  // something only for "ب".
  ASSERT_EQ(f.w.Label54->Caption(), U8("ب"));
  f.w.Label54->MouseMove(0, 0, 10, 10);
  EXPECT_TRUE(f.w.Line16->isVisible());
  // Shape6 marks the vertex "ب"; the line ends at a fixed offset inside that marker, not at its
  // corner.
  EXPECT_EQ(f.w.Line16->X2(), f.w.Shape6->Left() + 500);
  EXPECT_EQ(f.w.Line16->Y2(), f.w.Shape6->Top() + 200);
  f.w.Label45->MouseMove(0, 0, 10, 10);
  f.w.area.title->MouseMove(0, 0, 10, 10);
  for (auto* l : {f.w.Line18, f.w.Line23, f.w.Line1, f.w.Line32, f.w.Line4}) EXPECT_TRUE(l->isVisible());
  // Moving over the bare form is what puts the guide lines away, and all six have to go at once.
  f.w.Form_MouseMove(0, 0, 75, 13500);
  for (auto* l : {f.w.Line16, f.w.Line18, f.w.Line23, f.w.Line1, f.w.Line32, f.w.Line4}) EXPECT_FALSE(l->isVisible());

  const std::vector<forms::TextLook*> green{f.w.Label18, f.w.Text12, f.w.Text10, f.w.Label22, f.w.Text15, f.w.Text14};
  const std::vector<forms::TextLook*> red{f.w.Label16, f.w.Text11, f.w.Label20, f.w.Text13};
  // The right button colours the parts of the ratio, green for one group and red for the other;
  // the left button turns both back to white. Each press is released before the next so that the
  // presses stay separate.
  QTest::mousePress(f.w.Label19, Qt::RightButton);
  for (auto* c : green) EXPECT_EQ(c->ForeColor(), platform::RGB(0, 255, 0));
  for (auto* c : red) EXPECT_EQ(c->ForeColor(), platform::RGB(255, 0, 0));
  QTest::mouseRelease(f.w.Label19, Qt::RightButton);
  QTest::mousePress(f.w.Label19, Qt::LeftButton);
  for (auto* c : green) EXPECT_EQ(c->ForeColor(), platform::RGB(255, 255, 255));
  for (auto* c : red) EXPECT_EQ(c->ForeColor(), platform::RGB(255, 255, 255));
  QTest::mouseRelease(f.w.Label19, Qt::LeftButton);
  QTest::mousePress(f.w.Label29, Qt::RightButton);
  EXPECT_EQ(f.w.Text22->ForeColor(), platform::RGB(0, 255, 0));
  EXPECT_EQ(f.w.Label34->ForeColor(), platform::RGB(255, 0, 0));
  QTest::mouseRelease(f.w.Label29, Qt::RightButton);

  // Back to the question and solved again, with the same texts.
  const QString area = f.TextOf("Text30");
  QTest::mouseDClick(&f.w, Qt::LeftButton, {}, QPoint(5, 900));
  EXPECT_FALSE(f.Box("Text30")->isVisible());
  // Going back to the question keeps the givens, so solving again without typing must give the
  // same area.
  EXPECT_EQ(f.TextOf("Text2"), "9");
  f.Mark();
  f.Solve();
  EXPECT_EQ(f.TextOf("Text30"), area);
  EXPECT_TRUE(f.HandedOver());
  QTest::mousePress(&f.w, Qt::RightButton, {}, QPoint(5, 900));
  EXPECT_FALSE(f.Box("Text30")->isVisible());
  EXPECT_FALSE(f.w.Command3->isVisible());
}

TEST(Hel1, BracketsEncloseWhatTheyBracket) {
  Fixture f;
  f.Solve();
  // The pairs stand in right-to-left order, so the first label of each pair shows ")" and the
  // second "(".
  for (auto [name, shape] : {std::pair{"Label48", ")"}, {"Label49", "("}, {"Label13", ")"}, {"Label12", "("}}) {
    EXPECT_EQ(Render(f.Label(name)), RenderedLeftToRight(f.Label(name), shape)) << name;
  }
  // The angle name reads right to left: from the left "=", "(", the letter, ")", "ق", as a
  // left-to-right label shows those characters held in that order.
  EXPECT_EQ(Render(f.w.Label1), RenderedLeftToRight(f.w.Label1, QChar(0x202D) + U8("=( أ )ق") + QChar(0x202C)));
  // The fixture tells the shapes apart.
  EXPECT_NE(RenderedLeftToRight(f.w.Label48, ")"), RenderedLeftToRight(f.w.Label48, "("));
}

}  // namespace

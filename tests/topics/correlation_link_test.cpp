// The linked Spearman and Pearson windows through a registry of their own: the Pearson
// button, the pair count they share, the pairs copied on every activation, the way back,
// and the Pearson window opened first.

#include <gtest/gtest.h>

#include <QTest>

#include "tests/topics/correlation_fixture.h"
#include "topics/common/registry.h"
#include "topics/statistics/ber.h"
#include "topics/statistics/sber.h"

namespace {

struct Link {
  topics::TopicRegistry registry;
  MarkedBoard board;
  Link() {
    registry.Add("sber", "s", "s", [this] {
      auto* w = new sber;
      w->registry = &registry;
      w->board = &board;
      return w;
    });
    registry.Add("ber", "s", "b", [this] {
      auto* w = new ber;
      w->registry = &registry;
      w->board = &board;
      return w;
    });
  }
  ~Link() {
    for (const char* kind : {"sber", "ber"})
      if (auto* w = registry.peek(kind)) w->Hide();
  }
  sber* S() { return registry.get<sber>("sber"); }
  ber* B() { return registry.get<ber>("ber"); }
  static bool Active(QWidget* w) { return QTest::qWaitForWindowActive(w); }
  int PairsShown() {
    int n = 0;
    for (int i = 0; i < 8; ++i) n += B()->text1[i]->Visible();
    return n;
  }
  QStringList Pairs(bool x) {
    QStringList out;
    for (int i = 0; i < 8; ++i) out << (x ? B()->text1[i] : B()->text2[i])->Text();
    return out;
  }
};

TEST(CorrelationLink, PearsonButtonSwitchesWithThePairsAndHandsOverSpearman) {
  Link l;
  l.registry.show("sber");
  ASSERT_TRUE(Link::Active(l.S()));
  l.S()->Command8->Click();
  EXPECT_FALSE(l.S()->Visible());
  EXPECT_TRUE(l.B()->Visible());
  ASSERT_TRUE(Link::Active(l.B()));
  EXPECT_EQ(l.Pairs(true), (QStringList{"5", "7", "8", "2", "7", "9", "10", "5"}));
  EXPECT_EQ(l.Pairs(false), (QStringList{"7", "6", "12", "4", "9", "2", "7", "5"}));
  // The board got the Spearman window's own picture, not the Pearson window's.
  EXPECT_EQ(l.board.surface.picture().width(), l.S()->width());
  EXPECT_EQ(l.board.surface.picture().height(), l.S()->height());
  // Every other box of the Pearson window was emptied.
  EXPECT_EQ(l.B()->Text15->Text(), "");

  // The table of the Spearman data, with no prediction inputs.
  l.B()->Command6->Click();
  EXPECT_EQ(l.B()->Label10->Caption(), "53");
  EXPECT_EQ(l.B()->Label9->Caption(), "52");
  EXPECT_EQ(l.B()->Label6->Caption(), "357");
  EXPECT_EQ(l.B()->Label5->Caption(), "397");
  EXPECT_EQ(l.B()->Label8->Caption(), "404");
  QStringList results;
  for (auto* label : {l.B()->Label11, l.B()->Label12, l.B()->Label13, l.B()->Label14, l.B()->Label15,
                      l.B()->Label16, l.B()->Label17}) {
    label->Click();
  }
  for (auto* b : {l.B()->Text8, l.B()->Text9, l.B()->Text10, l.B()->Text11, l.B()->Text12, l.B()->Text13,
                  l.B()->Text14})
    results << b->Text();
  EXPECT_EQ(results, (QStringList{"0.227", "0.272", "4.698", "0.189", "5.396", "4.698", "5.396"}));

  // Only the table goes to the board from here; the way back hands nothing over.
  l.board.Mark();
  l.B()->Label11->Click();
  l.B()->Command5->Click();
  EXPECT_FALSE(l.board.HandedOver());
  EXPECT_TRUE(l.S()->Visible());
  EXPECT_FALSE(l.B()->Visible());
}

TEST(CorrelationLink, PairCountAndPairsFollowOnEveryActivation) {
  Link l;
  l.registry.show("sber");
  ASSERT_TRUE(Link::Active(l.S()));
  l.S()->Command2->Click();  // 5 pairs
  l.S()->text1[0]->setText("11");
  l.S()->Command8->Click();
  ASSERT_TRUE(Link::Active(l.B()));
  EXPECT_EQ(l.PairsShown(), 5);
  EXPECT_NEAR(l.B()->Shape1->Width(), 6975, 7.5);
  EXPECT_NEAR(l.B()->Shape1->Left(), 4600, 7.5);
  EXPECT_EQ(l.B()->text1[0]->Text(), "11");

  // What the user types into the Pearson window gives way to the Spearman data.
  l.B()->text1[0]->setText("99");
  l.B()->Command5->Click();
  ASSERT_TRUE(Link::Active(l.S()));
  l.S()->Command2->Click();  // 6 pairs, every box emptied
  l.S()->text1[5]->setText("3");
  l.B()->Show();
  ASSERT_TRUE(Link::Active(l.B()));
  EXPECT_EQ(l.PairsShown(), 6);
  EXPECT_EQ(l.B()->text1[0]->Text(), "");
  EXPECT_EQ(l.B()->text1[5]->Text(), "3");
  // The table counts the six pairs in use.
  l.B()->Command6->Click();
  EXPECT_EQ(l.B()->Label10->Caption(), "3");
  EXPECT_EQ(l.B()->Text3[5]->Text(), "3");
  EXPECT_EQ(l.B()->Text3[6]->Text(), "");  // emptied by the switch, untouched by the build
}

TEST(CorrelationLink, PearsonOpenedFirstLoadsSpearmanUnseen) {
  topics::PairCount = 4;  // left behind by an earlier Spearman window
  Link l;
  l.registry.show("ber");
  ASSERT_TRUE(Link::Active(l.B()));
  ASSERT_NE(l.registry.peek("sber"), nullptr);
  EXPECT_FALSE(l.S()->Visible());
  EXPECT_EQ(topics::PairCount, 7);
  EXPECT_EQ(l.PairsShown(), 8);
  EXPECT_NEAR(l.B()->Shape1->Width(), 10600, 7.5);
  EXPECT_EQ(l.Pairs(true), (QStringList{"5", "7", "8", "2", "7", "9", "10", "5"}));
}

}  // namespace

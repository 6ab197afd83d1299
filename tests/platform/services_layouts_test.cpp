/*
 * Checks the keyboard layout numbers, the list that Next and Previous walk round inside the
 * process, and the fake that records its calls.
 */
#include <gtest/gtest.h>

#include "platform/services/layouts.h"
#include "services_fixture.h"

using namespace services;

TEST(ServicesLayouts, LayoutNumbersByName) {
  EXPECT_EQ(LayoutNumber("us"), 67699721);
  EXPECT_EQ(LayoutNumber("US"), 67699721);
  EXPECT_EQ(LayoutNumber("ara"), kLayoutArabic);
  const int fr = LayoutNumber("fr");
  EXPECT_EQ(fr, LayoutNumber("fr"));
  // Names other than us and ara get numbers of their own, which must not collide with these two
  // constants.
  for (const char* other : {"fr", "de", "ir", "gb"}) {
    EXPECT_NE(LayoutNumber(other), kLayoutUsEnglish) << other;
    EXPECT_NE(LayoutNumber(other), kLayoutArabic) << other;
  }
  EXPECT_NE(LayoutNumber("fr"), LayoutNumber("de"));
}

TEST(ServicesLayouts, InProcessStartsOnUsEnglishAndCycles) {
  InProcessLayouts l;
  EXPECT_EQ(l.Current(), 67699721);
  l.Next();
  EXPECT_NE(l.Current(), 67699721);
  l.Previous();
  EXPECT_EQ(l.Current(), 67699721);
  l.Previous();  // from the first of the list round to the last
  EXPECT_EQ(l.Current(), kLayoutArabic);
  l.Next();
  EXPECT_EQ(l.Current(), 67699721);
}

TEST(ServicesLayouts, OffTheXDesktopTheStateStaysInTheProcess) {
  // The tests run offscreen: the desktop's layouts must never be switched from here.
  auto l = MakeSystemLayouts();
  // A cast that fails gives null, so this shows that the in-process kind was made.
  EXPECT_NE(dynamic_cast<InProcessLayouts*>(l.get()), nullptr);
  EXPECT_EQ(l->Current(), 67699721);
}

TEST(ServicesLayouts, FakeRecordsCallsAndWalksItsList) {
  Installed<FakeKeyboardLayouts, SetLayouts> fake;
  fake.index = 1;  // the user starts on Arabic
  if (layouts().Current() != kLayoutUsEnglish) layouts().Previous();
  EXPECT_EQ(layouts().Current(), kLayoutUsEnglish);
  layouts().Next();
  // The if reads Current first, then Previous goes from index 1 to 0; the check reads Current
  // again and Next returns to 1.
  EXPECT_EQ(fake.calls, QStringList({"Current", "Previous", "Current", "Next"}));
  EXPECT_EQ(fake.index, 1);
}

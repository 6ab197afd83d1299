// The limit, tangent-slope and rate windows in the topics list: their list texts under the
// calculus heading in the order of their topics, each opening its window.

#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "platform/basic.h"
#include "platform/forms/controls.h"
#include "platform/services/msgbox.h"
#include "platform/settings.h"
#include "topics/common/registry.h"
#include "topics/common/topic_list.h"

namespace {

// Works the calculus column of the topics list as a user would, from registration to the opened
// window. The wanted rows stand in display order, so row i is matched with the i-th label from the
// top. Each label is clicked, and the window it opens is then fetched from the registry by its
// kind and compared with that row.
TEST(CalculusCatalog, LimitAndSlopeWindowsOpenFromTheList) {
  services::FakeMessageBoxes messages;
  services::SetMsgBox(&messages);
  {
    topics::TopicRegistry registry;
    topics::RegisterCalculusWindows(registry);
    // Registration has to come first: the headings and entries are read straight after
    // construction, before Show.
    topics::TopicList list(registry);
    // The calculus heading's column, top to bottom.
    const auto heading = std::find_if(list.headings.begin(), list.headings.end(),
                                      [](forms::Label* h) { return h->Caption() == topics::CalculusSubject(); });
    ASSERT_NE(heading, list.headings.end());
    std::vector<forms::Label*> column;
    // An entry is taken as belonging to the heading when it has the same x.
    for (auto* e : list.entries)
      if (e->x() == (*heading)->x()) column.push_back(e);
    std::sort(column.begin(), column.end(), [](auto* a, auto* b) { return a->y() < b->y(); });

    // A window without a caption of its own shows the dedication caption.
    const struct {
      const char *kind, *text, *caption = nullptr;
      // Rows that stop after the text keep these defaults; "haaseldrb" spells them out only to
      // reach the last field.
      Qt::LayoutDirection direction = Qt::RightToLeft;
      platform::Colour back = platform::RGB(0, 0, 0);
      // False skips the tooltip check; it does not demand that a tooltip be missing.
      bool everyButtonTipped = true;  // every button has the dedication tooltip
    } want[] = {{"nkano", "النهاية بالتحليل"},
                {"nkanoon", "النهاية بالقانون"},
                {"mylmmaas", "ميل المماس لكثيرة حدود"},
                {"kesmah", "ميل المماس لخارج قسمة دالتين"},
                {"anm", "اوجد النقط الواقعة على ... ميل المماس معلوم", "اوجد النقط الواقعة على ... ميل المماس معلوم",
                 Qt::LeftToRight, platform::ResolveColour(platform::SystemColour(platform::kDesktop)), false},
                {"aaab", "أوجد أ ، ب", "أوجد أ ، ب", Qt::RightToLeft, platform::RGB(0, 0, 0), false},
                {"haaseldrb", "مشتقة حاصل ضرب دالتين", nullptr, Qt::RightToLeft, platform::RGB(0, 0, 0), false},
                {"dalehtgh", "التغير فى الدالة"},
                {"mtwsett", "متوسط التغير"},
                {"mtkesmh", "متوسط التغير لدالة كسرية"}};
    // Entries beyond the ten rows are allowed, but fewer would make column[i] run past the end.
    ASSERT_GE(column.size(), std::size(want));
    list.Show();
    for (size_t i = 0; i < std::size(want); ++i) {
      SCOPED_TRACE(want[i].kind);
      EXPECT_EQ(column[i]->Caption(), QString::fromUtf8(want[i].text));
      QTest::mouseClick(column[i], Qt::LeftButton, {}, QPoint(5, 5));
      forms::Form* w = registry.peek(want[i].kind);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(w->Caption(), want[i].caption ? QString::fromUtf8(want[i].caption) : platform::DedicationCaption());
      EXPECT_EQ(w->layoutDirection(), want[i].direction);
      EXPECT_EQ(w->WindowState(), forms::kWindowMaximized);
      // Both sides are resolved because the "anm" row expects a system colour, the desktop's, not
      // a fixed RGB value.
      EXPECT_EQ(platform::ResolveColour(w->BackColor()), want[i].back);
      if (want[i].everyButtonTipped) {
        for (auto* b : w->findChildren<forms::CommandButton*>())
          EXPECT_EQ(b->ToolTipText(), platform::DedicationCaption()) << b->Name().toStdString();
      }
      w->Hide();
    }
  }
  // Comes after the inner block, so the list and registry are destroyed while the fake is still
  // installed.
  services::SetMsgBox(nullptr);
}

}  // namespace

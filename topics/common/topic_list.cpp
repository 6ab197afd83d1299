/*
 * Builds a window with a column of clickable labels for each subject, laid out from the right out
 * of the registry's entries. Build runs once, from the constructor: it gathers and measures the
 * columns, sizes a page, puts it in a scroll area, fits the window to the screen and then places
 * the labels. Kinds registered later do not appear in a list already built. entries and kinds_
 * grow together, so a label's index finds the kind that Entry_Click asks the registry to show.
 */
#include "topics/common/topic_list.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "platform/forms/twips.h"
#include "topics/common/topic_window.h"

namespace topics {

namespace {

constexpr int kMarginPx = 16;
constexpr int kRowPx = 34;
constexpr int kHeadingGapPx = 10;
constexpr int kColumnGapPx = 24;
constexpr int kMinColumnPx = 160;
// Room left on the screen around the list for its title bar and frame.
constexpr int kScreenRoomPx = 48;

forms::FontSpec HeadingFont() { return {QStringLiteral("Arabic Transparent"), 16, true, false, false, kArabicCharset}; }
forms::FontSpec EntryFont() { return {QStringLiteral("Arabic Transparent"), 13, true, false, false, kArabicCharset}; }

// Build reckons in pixels, as Qt does; the forms calls Move and SetClientSize take twips, so
// values are converted at those calls.
double Tw(int px) { return forms::PixelsToTwips(px); }

constexpr platform::Colour kListBack = platform::RGB(0, 0, 64);

forms::Label* Text(QWidget* in, const QString& name, int index, const forms::FontSpec& font,
                   platform::Colour fore, int alignment, const QString& caption) {
  auto* l = new forms::Label(in, name, index);
  l->setFontSpec(font);
  l->setForeColor(fore);
  l->setBackColor(kListBack);
  l->setRightToLeft(true);
  l->setAlignment(alignment);
  l->setCaption(caption);
  return l;
}

}  // namespace

TopicList::TopicList() : TopicList(Topics()) {}

// The registry is kept by reference and used at each click, so it must outlive the list.
TopicList::TopicList(TopicRegistry& registry) : forms::Form(QStringLiteral("TopicList")), registry_(registry) {
  setCaption(QString::fromUtf8("التمارين"));
  setBackColor(kListBack);
  setLayoutDirection(Qt::RightToLeft);
  setBorderStyle(forms::kBorderFixedSingle);
  Build();
}

// One column per subject, the first at the right, as the list reads right to left.
void TopicList::Build() {
  const QStringList subjects = Subjects();
  const QFontMetrics headingMetrics(forms::QtFontOf(HeadingFont()));
  const QFontMetrics entryMetrics(forms::QtFontOf(EntryFont()));

  std::vector<std::vector<const TopicRegistry::Entry*>> columns(subjects.size());
  std::vector<int> widths(subjects.size(), kMinColumnPx);
  for (int s = 0; s < subjects.size(); ++s) {
    widths[s] = std::max(widths[s], headingMetrics.horizontalAdvance(subjects[s]) + 12);
  }
  for (int s = 0; s < subjects.size(); ++s) columns[s] = SubjectEntries(registry_, subjects[s]);
  // A window of no known subject goes under the last heading.
  for (const auto& e : registry_.Entries()) {
    // These follow the sorted entries of the last subject, in registration order.
    if (!subjects.contains(e.subject)) columns.back().push_back(&e);
  }
  for (int s = 0; s < subjects.size(); ++s) {
    for (const auto* e : columns[s]) {
      // A column fits its widest text plus 12 pixels but never drops below the minimum: a widest
      // text of 200 gives 212, one of 100 stays at 160.
      widths[s] = std::max(widths[s], entryMetrics.horizontalAdvance(e->listText) + 12);
    }
  }

  int total = kMarginPx;
  for (int w : widths) total += w + kColumnGapPx;
  // The loop added a gap after the last column too; it is exchanged for the closing margin. Two
  // columns of 160 give 16 + 184 + 184 + 16 - 24 = 376.
  total += kMarginPx - kColumnGapPx;
  size_t longest = 0;
  for (const auto& c : columns) longest = std::max(longest, c.size());
  // At least one row is counted, so a list without entries is still 32 + 34 + 10 + 34 = 110 pixels
  // high.
  const int height = kMarginPx * 2 + kRowPx + kHeadingGapPx + static_cast<int>(std::max<size_t>(longest, 1)) * kRowPx;

  // The columns lie on a page of their own that scrolls when it is larger than the screen.
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TopicPage"));
  page->setFixedSize(total, height);
  auto* area = new QScrollArea(this);
  area->setObjectName(QStringLiteral("TopicScroll"));
  area->setFrameShape(QFrame::NoFrame);
  QPalette back = area->palette();
  back.setColor(QPalette::Window, platform::ToQColor(kListBack));
  area->setPalette(back);
  area->viewport()->setAutoFillBackground(true);
  page->setAutoFillBackground(true);
  page->setPalette(back);
  // The scroll area takes ownership of the page here, and the page goes with it.
  area->setWidget(page);

  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry().adjusted(0, 0, -kScreenRoomPx, -kScreenRoomPx) : QRect();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  int shownWidth = total, shownHeight = height;
  if (!room.isEmpty()) {
    const bool tall = height > room.height();
    // The vertical bar takes width from the page, so it counts here: a page of 990 with a bar of
    // 17 no longer fits in a room of 1000.
    const bool wide = total + (tall ? bar : 0) > room.width();
    shownHeight = std::min(height + (wide ? bar : 0), room.height());
    shownWidth = std::min(total + (tall ? bar : 0), room.width());
  }
  SetClientSize(Tw(shownWidth), Tw(shownHeight));
  area->setGeometry(0, 0, shownWidth, shownHeight);

  // right is the right edge of the current column and moves left. At a total of 376 with two
  // columns of 160, the first spans 200 to 360 and the second 16 to 176.
  int right = total - kMarginPx;
  for (int s = 0; s < subjects.size(); ++s) {
    const int left = right - widths[s];
    auto* h = Text(page, QStringLiteral("Heading"), s, HeadingFont(), platform::RGB(255, 255, 0),
                   forms::kAlignCenter, subjects[s]);
    h->Move(Tw(left), Tw(kMarginPx), Tw(widths[s]), Tw(kRowPx));
    headings.push_back(h);

    int top = kMarginPx + kRowPx + kHeadingGapPx;
    for (const auto* e : columns[s]) {
      // Taken before the push, so it is the label's place in entries and kinds_, counted on across
      // all columns.
      const int index = static_cast<int>(entries.size());
      auto* l = Text(page, QStringLiteral("Entry"), index, EntryFont(), platform::RGB(255, 255, 255),
                     forms::kAlignLeft, e->listText);  // left of a right-to-left label: its right
      l->setMouseIcon(QCursor(Qt::PointingHandCursor));
      l->setMousePointer(forms::kPointerCustom);
      // Four pixels less than the row pitch keep neighbouring entries apart.
      l->Move(Tw(left), Tw(top), Tw(widths[s]), Tw(kRowPx - 4));
      l->Click = [this, index] { Entry_Click(index); };
      entries.push_back(l);
      kinds_.push_back(e->kind);
      top += kRowPx;
    }
    right = left - kColumnGapPx;
  }
}

void TopicList::Entry_Click(int Index) {
  if (Index < 0 || Index >= static_cast<int>(kinds_.size())) return;
  registry_.show(kinds_[Index]);
}

forms::WindowSlot<TopicList>& TopicListSlot() {
  static forms::WindowSlot<TopicList> slot;
  return slot;
}

void ShowTopicList() { TopicListSlot()->Show(); }

void AddTopicListKey(forms::Form& board) {
  auto before = board.KeyDownHook;
  board.KeyDownHook = [before](int& KeyCode, int& Shift) {
    // The earlier hook receives KeyCode by reference and may change it, so the key is compared
    // first; the list then opens even if that hook alters the code.
    const bool listKey = KeyCode == kTopicListKey;
    if (before) before(KeyCode, Shift);
    if (listKey) ShowTopicList();
  };
}

}  // namespace topics

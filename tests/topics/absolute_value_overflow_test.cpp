// Givens whose arithmetic leaves the double range, clicked through the windows' own
// events: the overflow notice, nothing handed over, no box showing "inf".

#include <QTest>

#include "tests/topics/absolute_value_fixture.h"
#include "topics/algebra/akber.h"
#include "topics/algebra/asgher.h"
#include "topics/algebra/mkyas1.h"
#include "topics/algebra/mkyas2.h"

namespace {

// -c - b with b = c = 1e308 is below the double range.
template <class W>
void ExpectOverflowNotice(W& w, const abs_test::Fixture<W>& f) {
  QTest::mouseClick(w.Command1, Qt::LeftButton);
  abs_test::ExpectRefused(f, "الاعداد كبيرة جدا او صغيرة جدا");
  abs_test::ExpectNoBadNumber(w);
}

TEST(AbsoluteValueOverflow, SolveSaysTheNumbersAreTooLarge) {
  {
    abs_test::Fixture<asgher> f;
    abs_test::Type(f.w.Text1, "1e308");
    abs_test::Type(f.w.Text2, "1e308");
    ExpectOverflowNotice(f.w, f);
  }
  {
    abs_test::Fixture<akber> f;
    abs_test::Type(f.w.Text1, "1e308");
    abs_test::Type(f.w.Text2, "1e308");
    ExpectOverflowNotice(f.w, f);
  }
  {
    abs_test::Fixture<mkyas1> f;
    abs_test::Type(f.w.Text4, "1e308");
    abs_test::Type(f.w.Text6, "1e308");
    ExpectOverflowNotice(f.w, f);
  }
  {
    abs_test::Fixture<mkyas2> f;
    abs_test::Type(f.w.Text1, "1e308");
    abs_test::Type(f.w.Text3, "1e308");
    ExpectOverflowNotice(f.w, f);
  }
}

}  // namespace

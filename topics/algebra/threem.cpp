/*
 * A click copies the twelve typed numbers from the boxes into the member arrays, reduces them
 * there, and writes three results or shows a message. The solver works on whatever arrays it is
 * handed and overwrites them, so the click handler has to refill the coefficients and right sides
 * from the boxes before each solve. Unknowns is read after a true return. The constructor lays
 * everything out from the right edge leftwards, matching the reading direction of the Arabic
 * captions, and box numbering there must agree with the numbering the click handler walks through.
 */
#include "topics/algebra/threem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/basic.h"
#include "platform/forms/layout.h"
#include "platform/services/msgbox.h"
#include "topics/common/boxes.h"

namespace topics::algebra {

namespace {
// A pivot this small against its equation's own scale counts as zero.
constexpr double kPivotTolerance = 1e-10;

// Loops start at 1 because member 0 of these arrays is padding. Infinity and NaN both fail here,
// and a single bad entry is enough to refuse the system.
bool AllFinite(const Matrix3& c, const Vector3& r) {
  for (int i = 1; i <= 3; ++i) {
    if (!std::isfinite(r[i])) return false;
    for (int j = 1; j <= 3; ++j)
      if (!std::isfinite(c[i][j])) return false;
  }
  return true;
}
}  // namespace

// Traced on 2x+y+z=7, x+3y+z=10, x+y+4z=15: the first pass subtracts half of row 1 and leaves
// 2.5y+0.5z=6.5 and 0.5y+3.5z=11.5. The second uses the factor 0.2 and leaves 3.4z=10.2. Back
// substitution then gives z=3, y=2, x=1. A false return can come halfway, with the matrix partly
// reduced.
bool SolveByElimination(Matrix3& Coefficients, Vector3& RightSides, Matrix3& Multipliers, Vector3& Unknowns) {
  Matrix3& c = Coefficients;
  Vector3& r = RightSides;
  if (!AllFinite(c, r)) return false;
  // Each equation's scale as given travels with its row through the exchanges.
  Vector3 scale{};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) scale[i] = std::max(scale[i], std::fabs(c[i][j]));
  // The comparison must include equality: an equation whose coefficients are all 0 has scale 0 and
  // pivot 0, and 0 <= 0 refuses it before any division.
  auto isZeroPivot = [&](int k) { return std::fabs(c[k][k]) <= kPivotTolerance * scale[k]; };

  for (int k = 1; k <= 2; ++k) {
    int best = k;
    // Taking the largest entry in the column keeps every factor at or below 1 in size, which
    // limits the growth of rounding errors. On a tie the earlier row stays.
    for (int i = k + 1; i <= 3; ++i)
      if (std::fabs(c[i][k]) > std::fabs(c[best][k])) best = i;
    if (best != k) {
      // The row, its right side and its scale must move together; otherwise an equation would be
      // paired with another's constant or judged against another's size.
      std::swap(c[best], c[k]);
      std::swap(r[best], r[k]);
      std::swap(scale[best], scale[k]);
    }
    if (isZeroPivot(k)) return false;
    for (int i = k + 1; i <= 3; ++i) {
      // The factor is stored before the inner loop because that loop changes c[i][k] itself.
      // Rounding may leave a tiny remainder below the diagonal, which does no harm since back
      // substitution reads only entries to the right of it.
      Multipliers[i][k] = c[i][k] / c[k][k];
      for (int j = 1; j <= 3; ++j) c[i][j] -= Multipliers[i][k] * c[k][j];
      r[i] -= Multipliers[i][k] * r[k];
    }
    // A NaN compares false with everything, so the pivot test would let it through; overflow
    // therefore has to be caught after each pass.
    if (!AllFinite(c, r)) return false;
  }
  // The elimination loop stops at column 2, so the last pivot gets its test here, before it
  // divides.
  if (isZeroPivot(3)) return false;
  Unknowns[3] = r[3] / c[3][3];
  // Runs upwards because each row needs the unknowns found below it. In the traced system, row 2
  // gives (6.5 - 0.5 * 3) / 2.5 = 2.
  for (int i = 2; i >= 1; --i) {
    double s = 0;
    for (int j = i + 1; j <= 3; ++j) s += c[i][j] * Unknowns[j];
    if (isZeroPivot(i)) return false;
    Unknowns[i] = (r[i] - s) / c[i][i];
  }
  // These divisions can still overflow even when the reduced coefficients are finite.
  return std::isfinite(Unknowns[1]) && std::isfinite(Unknowns[2]) && std::isfinite(Unknowns[3]);
}

QString InvalidSystemMessage() { return QStringLiteral("Invalid or Inconplete set of equations"); }

}  // namespace topics::algebra

namespace {

QString U8(const char* s) { return QString::fromUtf8(s); }

constexpr platform::Colour kRed = platform::RGB(200, 0, 0);
constexpr platform::Colour kYellow = platform::RGB(255, 255, 0);
constexpr platform::Colour kWhite = platform::RGB(255, 255, 255);
constexpr platform::Colour kBlack = platform::RGB(0, 0, 0);
constexpr platform::Colour kLightBlue = platform::RGB(128, 192, 255);

// A row just fits: from 7600, three letters and boxes with their gaps take 3 * 1840, then "="
// takes 450 and the last gap and box 1360, leaving the leftmost box at 270.
constexpr double kClientWidth = 7800, kClientHeight = 5400;
constexpr double kLetterWidth = 420, kBoxWidth = 1300, kEqualsWidth = 450, kGap = 60;
constexpr double kRowHeight = 540;
constexpr double kRight = kClientWidth - 200;

}  // namespace

threem::threem() : TopicWindow(QStringLiteral("threem"), U8("فرلك")) {
  setWindowState(forms::kWindowNormal);
  // A fixed single border has no maximise box.
  setBorderStyle(forms::kBorderFixedSingle);
  setBackColor(kRed);
  setIcon(forms::Resource(":/topics/threem.png"));
  SetClientSize(kClientWidth, kClientHeight);

  look.back = kRed;
  look.fore = kYellow;
  look.font = topics::ArabicBold(15.75);
  Label19 = AddLabel("Label19", U8("ثلاث معادلات فى ثلاث مجاهيل"), 300, 120, kClientWidth - 600, 560);
  look.fore = kLightBlue;
  Line1 = AddLine("Line1", 600, 760, kClientWidth - 600, 760);
  Line1->setBorderWidth(3);

  const forms::FontSpec letterFont = topics::ArabicBold(13.5, "MS Sans Serif");
  // Sets font and both colours every time, since the box helper changes them between one letter
  // and the next.
  auto letter = [&](const char* name, const char* caption, double left, double top) {
    look.font = letterFont;
    look.fore = kYellow;
    look.back = kRed;
    return AddLabel(name, U8(caption), left, top, kLetterWidth, kRowHeight);
  };
  auto equals = [&](const char* name, double left, double top, double size) {
    look.font = topics::ArabicBold(size, "MS Sans Serif");
    look.fore = kYellow;
    look.back = kRed;
    return AddGlyph(name, "=", left, top - 60, kEqualsWidth, kRowHeight + 60);
  };
  auto box = [&](const QString& name, int index, double left, double top) {
    look.font = topics::ArabicBold(18);
    look.fore = kBlack;
    look.back = kWhite;
    return AddBox(name, "", left, top, kBoxWidth, kRowHeight, nullptr, index);
  };

  // Each row from the right: letter, its coefficient box to the left, then "=" and the
  // right side.
  struct RowNames {
    const char* x;
    const char* y;
    const char* z;
    const char* eq;
  };
  const RowNames names[3] = {{"Label4", "Label7", "Label11", "Label1"},
                             {"Label5", "Label8", "Label12", "Label3"},
                             {"Label6", "Label9", "Label13", "Label2"}};
  forms::Label** letters[3][4] = {{&Label4, &Label7, &Label11, &Label1},
                                  {&Label5, &Label8, &Label12, &Label3},
                                  {&Label6, &Label9, &Label13, &Label2}};
  for (int i = 0; i < 3; ++i) {
    const double top = 1000 + i * (kRowHeight + 180);
    double x = kRight;
    const char* ln[3] = {names[i].x, names[i].y, names[i].z};
    for (int j = 0; j < 3; ++j) {
      x -= kLetterWidth;
      *letters[i][j] = letter(ln[j], j == 0 ? "س" : j == 1 ? "ص" : "ع", x, top);
      x -= kGap + kBoxWidth;
      // Four numbers per row, the last one unused: row i = 1 with j = 2 gives member 7, and the
      // next row starts at 9.
      const int member = i * 4 + j + 1;
      Text1[static_cast<size_t>(member)] = box("Text1", member, x, top);
      x -= kGap;
    }
    x -= kEqualsWidth;
    *letters[i][3] = equals(names[i].eq, x, top, 24);
    x -= kGap + kBoxWidth;
    b[static_cast<size_t>(i + 1)] = box("b", i + 1, x, top);
  }

  look.font = topics::ArabicBold(24, "MS Sans Serif");
  look.fore = kBlack;
  look.back = platform::RGB(224, 224, 224);
  Command1 = AddButton("Command1", U8("الحل"), (kClientWidth - 1800) / 2, 3200, 1800, 700);
  Command1->Click = [this] { Command1_Click(); };

  // The results from the right: x, y, z.
  const double resultTop = 4250;
  forms::Label** results[3][2] = {{&Label10, &Label14}, {&Label15, &Label16}, {&Label17, &Label18}};
  const char* resultNames[3][2] = {{"Label10", "Label14"}, {"Label15", "Label16"}, {"Label17", "Label18"}};
  double x = kRight;
  for (int i = 0; i < 3; ++i) {
    x -= kLetterWidth;
    *results[i][0] = letter(resultNames[i][0], i == 0 ? "س" : i == 1 ? "ص" : "ع", x, resultTop);
    x -= kEqualsWidth;
    *results[i][1] = equals(resultNames[i][1], x, resultTop, 18);
    x -= kBoxWidth;
    ans[static_cast<size_t>(i + 1)] = box("ans", i + 1, x, resultTop);
    x -= 2 * kGap + 60;
  }

  std::vector<QWidget*> order;
  // Lists the filled members by number, because 0, 4 and 8 are null and cannot take part in the
  // tab chain.
  for (int m : {1, 2, 3, 5, 6, 7, 9, 10, 11}) order.push_back(Text1[static_cast<size_t>(m)]);
  order.push_back(Command1);
  for (int i = 1; i <= 3; ++i) order.push_back(b[static_cast<size_t>(i)]);
  for (int i = 1; i <= 3; ++i) order.push_back(ans[static_cast<size_t>(i)]);
  for (size_t i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);

  // Opens in the middle of the screen.
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

// The arrays are refilled in full on each click, as the last solve left them in reduced form.
void threem::Command1_Click() {
  BoxIndex = 1;
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 3; ++j) {
      Coefficients[static_cast<size_t>(i)][static_cast<size_t>(j)] =
          topics::ReadBox(Text1[static_cast<size_t>(BoxIndex)]);
      ++BoxIndex;
    }
    // Skips the null member between rows: after boxes 1 to 3 the index is 4, and this makes it 5.
    ++BoxIndex;
  }
  for (int i = 1; i <= 3; ++i) RightSides[static_cast<size_t>(i)] = topics::ReadBox(b[static_cast<size_t>(i)]);

  // On refusal the result boxes are not written and the handover below is not reached.
  if (!topics::algebra::SolveByElimination(Coefficients, RightSides, Multipliers, Unknowns)) {
    services::msgbox().MsgBox(topics::algebra::InvalidSystemMessage(), services::vbOKOnly);
    return;
  }
  for (int i = 1; i <= 3; ++i)
    topics::WriteText(ans[static_cast<size_t>(i)], platform::FiveDecimalBlank(Unknowns[static_cast<size_t>(i)]));
  HandOverNow();
}

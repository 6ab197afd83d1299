#pragma once

// Arithmetic sequences without a window: terms and sums, the relation of two terms, and
// the random exercises of the sequence windows. The draws take the program's shared
// generator as it stands; the caller reseeds it first.
//
// Terms are T_k = a + (k - 1)d and the sum of the first n terms is n/2 (2a + (n - 1)d).
// A value that is not finite (term numbers typed as 1e308) is a platform::StepFailure,
// never a number written into a box.

#include <array>
#include <cstdint>
#include <optional>

namespace topics::sequences {

// T_k of the sequence with first term a and difference d.
double Term(double a, double d, double k);
// The sum of the first n terms, computed as (2a + (n - 1)d) n / 2.
double Sum(double a, double d, double n);

// ---------------------------------------------------------------- two conditions

// How T_p stands to T_q in the question: exceeding it by c, or twice or three times it.
enum class Relation { Excess, Twice, ThreeTimes };

// Twice or three times only when the quotient is exactly 2 or 3. A T_q of 0 has no
// quotient: the excess wording fits every such exercise, with c = T_p.
Relation RelationOf(double tp, double tq);

// The givens that the two-condition question shows for the drawn a and d and the typed
// term numbers r, p and q.
struct TwoConditions {
  double v = 0;   // T_r
  double tp = 0;  // T_p
  double tq = 0;  // T_q
  Relation relation = Relation::Excess;
  double c = 0;  // T_p - T_q, meaningful for the excess wording
};
TwoConditions PoseTwoConditions(double a, double d, double r, double p, double q);

// a from 1 to 20 (held in single precision) and d from 2 to 8, in that order.
struct FirstAndDifference {
  float a = 0;
  int32_t d = 0;
};
FirstAndDifference DrawTwoConditions();

// ---------------------------------------------------------------- sum and one term

// d from -4 to 5, where 0 becomes 3, 1 becomes 4 and -1 becomes 5 (tested in that
// order), so 3, 4 and 5 come twice as often as -4, -3, -2 and 2.
int DrawDifference();

// A sequence with the sum of its first n terms and its k-th term v.
struct SumAndTerm {
  float a = 0, d = 0, n = 0, k = 0;
  double v = 0, s = 0;
};
// a 1..20, d as DrawDifference, n 5..9, k 3..10; every draw is an exercise.
SumAndTerm DrawSumAndTerm();

// ---------------------------------------------------------------- geometric-mean term

// Terms kept at their rank: entries 1 to 15 are used, 0 and 16 to 20 stay 0.
inline constexpr int kTermListSize = 21;
inline constexpr int kLastSearchedRank = 15;
using TermList = std::array<float, kTermListSize>;

// T_1 to T_15 at ranks 1 to 15, by a running term increased by d after each entry.
TermList FillTerms(float a, float d);
// The terms up to rank m, and those from m + 1 to 15, each at its own rank.
void SplitAt(const TermList& terms, int m, TermList& lower, TermList& upper);

struct RankPair {
  int16_t i = 0, j = 0;
};
// The first ranks i < m < j, i ascending outside and j ascending inside, with
// T_i T_j = T_m²; nothing when no such pair lies within rank 15.
std::optional<RankPair> FindMeanPair(const TermList& lower, const TermList& upper, float meanTerm, int m);

// A sequence whose m-th term is the geometric mean of its i-th and j-th terms.
struct MeanTerm {
  float a = 0, d = 0, n = 0, m = 0;
  RankPair ranks;
  TermList terms{}, lower{}, upper{};
  double s = 0;  // the sum of the first n terms
  int draws = 0;  // sequences drawn until one admitted a pair
};
// Draws a, d, n and m (a as 1..20, d as DrawDifference, n 5..9, m 3..10) until the
// search finds a pair.
MeanTerm DrawMeanTerm();

// ---------------------------------------------------------------- arithmetic means

// m means between a and l = a + d(m + 1): a from -20 to 19 with 0 becoming 1, d from
// -10 to 19, m from 0 to 19 with 0, 1 and 2 becoming 5; drawn in single precision.
struct MeansExercise {
  float a = 0, d = 0, m = 0;
  double l = 0;
};
MeansExercise DrawMeans();

// What the means row shows for a sequence a, a + d, ... ending at l: the first three
// means and the term before l.
struct MeansRow {
  double first = 0, second = 0, third = 0, beforeLast = 0;
};
MeansRow MeansOf(double a, double d, double l);

// ---------------------------------------------------------------- arithmetic to geometric

// What is added to the first number (i), taken from the second (j) and added to the third
// (k) of three numbers in arithmetic progression to make them geometric.
struct ChangeTriple {
  int16_t i = 0, j = 0, k = 0;
};
// The first i in 1..12, j in 1..10, k in 1..8 (i outermost, each ascending) with
// (third + k)(first + i) = (second - j)²; nothing when none does.
std::optional<ChangeTriple> FindChangeTriple(float first, float second, float third);

// The numbers a, a + d, a + 2d with the triple that changes them, a from 1 to 15 and d
// from 2 to 16 drawn in single precision until a triple exists.
struct ArithmeticToGeometric {
  float first = 0, second = 0, third = 0;
  ChangeTriple change;
  int draws = 0;
};
ArithmeticToGeometric DrawArithmeticToGeometric();

// ---------------------------------------------------------------- number of terms

// a, d, k and n drawn for the number-of-terms question: a -10..19 (a 0 becomes
// zeroFirst), d -10..9 (0 or 1 becomes 5), k 0..4 (0 becomes 7), n 6..15, in single
// precision and in that order; T_k and S = (2T_k + (n - 1)d) n / 2 follow from them.
struct TermsForSum {
  double a = 0, d = 0, k = 0, n = 0, tk = 0, s = 0;
};
TermsForSum DrawTermsForSum(int zeroFirst);

// The roots (-B ± √(B² - 4AC)) / 2A of A x² + B x + C = 0, the root with +√ first; nothing
// when B² < 4AC. A of 0, or numbers beyond the double range, fail the step.
struct Roots {
  double first = 0, second = 0;
};
std::optional<Roots> QuadraticRoots(double A, double B, double C);

// ---------------------------------------------------------------- term and rank

// Whether one move of the value fit raises v by 1 over the sequence a, a + d, ...: not
// when v is a term ((v - a) / d whole), nor when no rise by ones reaches a term within the
// next thousand terms at or above v. A d of 0 fails the step.
bool FitRaises(double a, double d, double v);

}  // namespace topics::sequences

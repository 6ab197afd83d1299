#pragma once

// Exact fractions for checking the two-event windows by the textbook rules.

#include <QString>
#include <cstdint>
#include <numeric>
#include <ostream>

#include "topics/statistics/ehtmaal_math.h"

namespace testing {

class Q {
 public:
  explicit Q(int64_t n = 0, int64_t d = 1) : n_(n), d_(d) {
    if (d_ < 0) {
      n_ = -n_;
      d_ = -d_;
    }
    const int64_t g = std::gcd(n_, d_);
    if (g > 1) {
      n_ /= g;
      d_ /= g;
    }
  }
  // Two whole-number texts as a window shows them.
  static Q FromTexts(const QString& n, const QString& d) { return Q(n.toLongLong(), d.toLongLong()); }

  friend Q operator+(Q x, Q y) { return Q(x.n_ * y.d_ + y.n_ * x.d_, x.d_ * y.d_); }
  friend Q operator-(Q x, Q y) { return Q(x.n_ * y.d_ - y.n_ * x.d_, x.d_ * y.d_); }
  friend bool operator==(Q x, Q y) { return x.n_ == y.n_ && x.d_ == y.d_; }
  friend bool operator<(Q x, Q y) { return x.n_ * y.d_ < y.n_ * x.d_; }
  friend std::ostream& operator<<(std::ostream& o, Q x) { return o << x.n_ << "/" << x.d_; }

 private:
  int64_t n_, d_;
};

// Whether two whole-number texts are a fraction in lowest terms as they stand.
inline bool InLowestTerms(const QString& n, const QString& d) {
  bool okN = false, okD = false;
  const int64_t a = n.toLongLong(&okN), b = d.toLongLong(&okD);
  return okN && okD && b > 0 && std::gcd(a, b) == 1;
}

// P(A), P(B), P(A∩B) and what each answer label reads by the textbook rules.
struct Rules {
  Q A, B, I;  // P(A), P(B), P(A∩B)
  Q U() const { return A + B - I; }
  // What each label reads, by the textbook rules: complement, union, difference.
  Q Of(topics::ehtmaal::Given kind, topics::ehtmaal::Answer answer) const {
    using topics::ehtmaal::Answer;
    using topics::ehtmaal::Given;
    const Q one(1);
    switch (answer) {
      case Answer::Label13: return one - A;
      case Answer::Label12: return one - B;
      case Answer::Label15: return kind == Given::Union ? A - I : U();
      case Answer::Label26: return kind == Given::Intersection ? A - I : I;
      case Answer::Label28: return B - I;
      case Answer::Label52: return one - I;             // (A∩B)′
      case Answer::Label67: return one - U();           // (A∪B)′
      case Answer::Label20: return one - (B - I);       // complement of "B only"
      case Answer::Label79: return one - (A - I);       // complement of "A only"
      case Answer::Label88: return (A - I) + (B - I);   // exactly one of them
    }
    return Q(0);
  }
};

}  // namespace testing

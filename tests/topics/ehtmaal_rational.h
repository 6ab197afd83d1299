#pragma once

// Exact fractions for checking the two-event windows by the textbook rules.

#include <QString>
#include <cstdint>
#include <numeric>
#include <ostream>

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

}  // namespace testing

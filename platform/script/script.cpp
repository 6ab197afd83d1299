/*
 * Turns formula text into a small stack program and runs it for a given X. Compiler reads the text
 * once, emitting operands before their operator, and records how deep the stack gets; Formula
 * keeps that program, and Evaluate sizes its stack from the recorded depth without checking it
 * again. The two must therefore agree on what each Op pops and pushes. ScriptControl holds X
 * between calls: ExecuteStatement assigns it, and Eval reads it while reusing the last compiled
 * formula.
 */
#include "platform/script/script.h"

#include "platform/basic.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace script {

// An instruction's effect on the stack is fixed by its Op: the two pushes add a value, the
// one-operand operations replace the top, and the two-operand ones, RoundTo included, turn two
// values into one.
enum class Formula::Op : std::uint8_t {
  PushConst, PushX,
  Neg, Add, Sub, Mul, Div, IntDiv, Mod, Pow,
  Eq, Ne, Lt, Gt, Le, Ge,
  Not, And, Or, Xor,
  Abs, Atn, Cos, Exp, Fix, Int, Log, Round, RoundTo, Sgn, Sin, Sqr, Tan,
};

namespace {

using Op = Formula::Op;

struct Function {
  const char* name;
  Op op;
};

// Names are in lower case because PeekWord lowers what it reads, and must fit the 8-character
// buffer in ParsePrimary. RoundTo has no entry: it is what "round" becomes when a second argument
// follows.
constexpr std::array<Function, 12> kFunctions{{
    {"abs", Op::Abs}, {"atn", Op::Atn}, {"cos", Op::Cos}, {"exp", Op::Exp},
    {"fix", Op::Fix}, {"int", Op::Int}, {"log", Op::Log}, {"round", Op::Round},
    {"sgn", Op::Sgn}, {"sin", Op::Sin}, {"sqr", Op::Sqr}, {"tan", Op::Tan},
}};

bool IsSpace(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsWordChar(char16_t c) { return IsLetter(c) || IsDigit(c) || c == u'_'; }

// Reads a number literal (digits, an optional fraction and exponent) at p. Returns the end
// of the literal, or nullptr when there is none or it is malformed; always "." as the point.
const char16_t* ReadNumber(const char16_t* p, const char16_t* end, double& out, Error& error) {
  const char16_t* start = p;
  int mantissaDigits = 0;
  while (p < end && IsDigit(*p)) ++p, ++mantissaDigits;
  if (p < end && *p == u'.') {
    ++p;
    while (p < end && IsDigit(*p)) ++p, ++mantissaDigits;
  }
  // A point needs a digit on at least one side: "5." and ".5" are numbers, "." alone is not.
  if (mantissaDigits == 0) return nullptr;
  bool negativeExponent = false;
  if (p < end && (*p == u'e' || *p == u'E')) {
    ++p;
    if (p < end && (*p == u'+' || *p == u'-')) negativeExponent = *p++ == u'-';
    // Once an "e" follows the digits, an exponent is required: "2e" and "2e+" are malformed and
    // are not read as 2 with something after it.
    if (p >= end || !IsDigit(*p)) return nullptr;
    while (p < end && IsDigit(*p)) ++p;
  }
  // The literal is plain ASCII, so it narrows losslessly for the locale-free parser.
  char buf[kMaxFormulaLength + 1];
  const auto n = static_cast<std::size_t>(p - start);
  if (n > kMaxFormulaLength) return nullptr;
  for (std::size_t i = 0; i < n; ++i) buf[i] = static_cast<char>(start[i]);
  auto [last, ec] = std::from_chars(buf, buf + n, out);
  if (ec == std::errc::result_out_of_range) {
    if (!negativeExponent) {
      error = Error::Overflow;
      return nullptr;
    }
    out = 0;  // too small to hold: it underflows to zero
  } else if (ec != std::errc() || last != buf + n) {
    return nullptr;
  }
  return p;
}

}  // namespace

// Recursive descent over the precedence levels, lowest first, emitting a stack program.
class Compiler {
 public:
  // Only pointers are kept, so the text has to stay alive and unchanged until Run returns.
  Compiler(const char16_t* begin, const char16_t* end) : p_(begin), end_(end) {}

  Formula Run() {
    Formula f;
    // Text left over after a complete expression is an error too: in "2 x" the parser stops after
    // the 2, and p_ has not reached the end.
    if (ParseExpr() && (SkipSpace(), p_ == end_)) {
      f.code_ = std::move(code_);
      f.maxDepth_ = maxDepth_;
      f.error_ = Error::None;
    } else {
      // error_ is set only by ReadNumber, for a literal that is too large; a parse that fails for
      // another reason leaves it at None and is reported as Syntax.
      f.error_ = error_ == Error::None ? Error::Syntax : error_;
    }
    return f;
  }

 private:
  void SkipSpace() {
    while (p_ < end_ && IsSpace(*p_)) ++p_;
  }

  // The next word in lower case, without consuming it; empty when no word follows.
  int PeekWord(char* out, int cap) {
    SkipSpace();
    if (p_ >= end_ || !IsLetter(*p_)) return 0;
    int n = 0;
    const char16_t* q = p_;
    while (q < end_ && IsWordChar(*q)) {
      // Characters past cap are counted but not stored, so a long word still returns its true
      // length and cannot pass for a shorter one. The result has no terminating zero; callers
      // compare the length before the characters.
      if (n < cap) out[n] = static_cast<char>(*q >= u'A' && *q <= u'Z' ? *q + 32 : *q);
      ++n, ++q;
    }
    return n;
  }

  bool TakeKeyword(const char* kw) {
    char w[8];
    const int n = PeekWord(w, sizeof w);
    const int len = static_cast<int>(std::char_traits<char>::length(kw));
    // The whole word has to match, so "order" is not taken as "or". On a mismatch the word stays
    // unread and the next rule can try it.
    if (n != len || std::char_traits<char>::compare(w, kw, len) != 0) return false;
    p_ += n;
    return true;
  }

  bool TakeChar(char16_t c) {
    SkipSpace();
    if (p_ < end_ && *p_ == c) {
      ++p_;
      return true;
    }
    return false;
  }

  // depthChange has to match what Evaluate does for op: 1 for a push, 0 for a one-operand
  // operation, -1 for a two-operand one. For 1+2*x the depth runs 1, 2, 3, then 2 after Mul and 1
  // after Add, so maxDepth_ is 3.
  void Emit(Op op, int depthChange, double value = 0) {
    code_.push_back({op, value});
    depth_ += depthChange;
    if (depth_ > maxDepth_) maxDepth_ = depth_;
  }

  // Leading signs; only an odd count of minus signs negates.
  bool TakeSigns() {
    bool negate = false;
    for (;;) {
      if (TakeChar(u'-')) negate = !negate;
      else if (!TakeChar(u'+')) return negate;
    }
  }

  // The binary levels, loosest first; Not sits between And and the comparisons, and the
  // signs and "^" below "*" and "/".
  enum Level { kXor, kOr, kAnd, kNot, kCompare, kAdd, kMod, kIntDiv, kMul, kNegation };

  bool ParseExpr() { return ParseLevel(kXor); }

  // Each level reads its operands through the next tighter one and loops over its own operators,
  // which groups them from the left: 10-4-3 emits 10, 4, Sub, 3, Sub and gives 3. The order of the
  // Level enum is therefore the precedence itself; kNot and kNegation take prefix operators and
  // have their own functions.
  bool ParseLevel(int level) {
    if (level == kNot) return ParseNot();
    if (level == kNegation) return ParseNegation();
    if (!ParseLevel(level + 1)) return false;
    Op op;
    while (TakeOperator(level, op)) {
      if (!ParseLevel(level + 1)) return false;
      Emit(op, -1);
    }
    return true;
  }

  bool TakeOperator(int level, Op& op) {
    switch (level) {
      case kXor: op = Op::Xor; return TakeKeyword("xor");
      case kOr: op = Op::Or; return TakeKeyword("or");
      case kAnd: op = Op::And; return TakeKeyword("and");
      case kMod: op = Op::Mod; return TakeKeyword("mod");
      case kIntDiv: op = Op::IntDiv; return TakeChar(u'\\');
      case kCompare:
        // The longer operators are tried before settling for "<" or ">". TakeChar skips blanks, so
        // "< =" reads the same as "<=".
        if (TakeChar(u'=')) op = Op::Eq;
        else if (TakeChar(u'<')) op = TakeChar(u'>') ? Op::Ne : TakeChar(u'=') ? Op::Le : Op::Lt;
        else if (TakeChar(u'>')) op = TakeChar(u'=') ? Op::Ge : Op::Gt;
        else return false;
        return true;
      case kAdd:
        if (TakeChar(u'+')) op = Op::Add;
        else if (TakeChar(u'-')) op = Op::Sub;
        else return false;
        return true;
      case kMul:
        if (TakeChar(u'*')) op = Op::Mul;
        else if (TakeChar(u'/')) op = Op::Div;
        else return false;
        return true;
      default: return false;
    }
  }

  bool ParseNot() {
    // Repeated "not" is counted in a loop instead of by recursion, so a long row of them does not
    // deepen the call stack. The operators are emitted after the operand they act on.
    int count = 0;
    while (TakeKeyword("not")) ++count;
    if (!ParseLevel(kCompare)) return false;
    while (count-- > 0) Emit(Op::Not, 0);
    return true;
  }

  // Unary minus binds looser than "^": -2^2 is -(2^2).
  bool ParseNegation() {
    const bool negate = TakeSigns();
    if (!ParsePower()) return false;
    if (negate) Emit(Op::Neg, 0);
    return true;
  }

  // "^" is left-associative and its right operand may carry its own signs: 2^-1 is 0.5.
  bool ParsePower() {
    if (!ParsePrimary()) return false;
    // The loop applies each power as soon as its exponent is read, so 2^3^2 is (2^3)^2 = 64. A
    // sign belongs to the next primary alone: 2^-2^2 is (2^-2)^2 = 0.0625.
    while (TakeChar(u'^')) {
      const bool negate = TakeSigns();
      if (!ParsePrimary()) return false;
      if (negate) Emit(Op::Neg, 0);
      Emit(Op::Pow, -1);
    }
    return true;
  }

  bool Open() {
    if (!TakeChar(u'(')) return false;
    // Parentheses and function calls are what lead back into ParseExpr, so this limit also bounds
    // the recursion. A failed parse is abandoned whole, which is why nesting_ needs no repair on
    // the error paths.
    return ++nesting_ <= kMaxNesting;
  }

  bool Close() {
    if (!TakeChar(u')')) return false;
    --nesting_;
    return true;
  }

  bool ParsePrimary() {
    SkipSpace();
    if (p_ >= end_) return false;
    if (*p_ == u'(') return Open() && ParseExpr() && Close();
    if (IsDigit(*p_) || *p_ == u'.') {
      double v = 0;
      const char16_t* next = ReadNumber(p_, end_, v, error_);
      if (!next) return false;
      p_ = next;
      Emit(Op::PushConst, 1, v);
      return true;
    }
    char w[8];
    const int n = PeekWord(w, sizeof w);
    if (n == 1 && w[0] == 'x') {
      p_ += n;
      Emit(Op::PushX, 1);
      return true;
    }
    for (const Function& fn : kFunctions) {
      const int len = static_cast<int>(std::char_traits<char>::length(fn.name));
      if (n != len || std::char_traits<char>::compare(w, fn.name, len) != 0) continue;
      p_ += n;
      if (!Open() || !ParseExpr()) return false;
      Op op = fn.op;
      // The comma decides between the two forms: round(x) keeps one operand, while round(x, 2)
      // leaves the digit count on top of the value, and RoundTo joins the two into one result.
      if (op == Op::Round && TakeChar(u',')) {
        if (!ParseExpr()) return false;
        op = Op::RoundTo;
        Emit(op, -1);
      } else {
        Emit(op, 0);
      }
      return Close();
    }
    return false;  // any other name, string or symbol
  }

  const char16_t* p_;
  const char16_t* end_;
  std::vector<Formula::Instr> code_;
  int depth_ = 0;
  int maxDepth_ = 0;
  int nesting_ = 0;
  Error error_ = Error::None;
};

Formula Formula::Compile(const QString& text) {
  if (text.size() > kMaxFormulaLength) return Formula();
  const auto* begin = reinterpret_cast<const char16_t*>(text.utf16());
  return Compiler(begin, begin + text.size()).Run();
}

namespace {

constexpr double kLongMin = -2147483648.0;
constexpr double kLongMax = 2147483647.0;

// The limits are tested after rounding, so a value slightly past one of them still passes if it
// rounds onto it. On false, out is left untouched.
bool ToLong(double v, std::int64_t& out) {
  const double r = platform::RoundHalfEven(v);
  if (r < kLongMin || r > kLongMax) return false;
  out = static_cast<std::int64_t>(r);
  return true;
}

}  // namespace

Result Formula::Evaluate(double x) const {
  if (error_ != Error::None) return {error_, 0};
  // Ordinary formulas run without a heap allocation; only a program needing more than 64 slots
  // uses the vector.
  std::array<double, 64> small;
  std::vector<double> large;
  double* stack = small.data();
  if (maxDepth_ > static_cast<int>(small.size())) {
    large.resize(static_cast<std::size_t>(maxDepth_));
    stack = large.data();
  }
  double* sp = stack;  // one past the top
  std::int64_t a = 0, b = 0;

  for (const Instr& in : code_) {
    switch (in.op) {
      // Pushes are handled first because the stack may still be empty, and then there is no sp[-1]
      // to refer to.
      case Op::PushConst: *sp++ = in.value; continue;
      case Op::PushX: *sp++ = x; continue;
      default: break;
    }
    double& l = sp[-1];
    switch (in.op) {
      case Op::PushConst:
      case Op::PushX: break;
      case Op::Neg: l = -l; continue;
      case Op::Abs: l = std::fabs(l); continue;
      case Op::Atn: l = std::atan(l); continue;
      case Op::Cos: l = std::cos(l); continue;
      case Op::Sin: l = std::sin(l); continue;
      case Op::Tan: l = std::tan(l); continue;
      case Op::Fix: l = std::trunc(l); continue;
      case Op::Int: l = std::floor(l); continue;
      case Op::Round: l = platform::RoundHalfEven(l); continue;
      case Op::Sgn: l = l > 0 ? 1 : l < 0 ? -1 : 0; continue;
      case Op::Exp:
        l = std::exp(l);
        if (!std::isfinite(l)) return {Error::Overflow, 0};
        continue;
      case Op::Log:
        // Written as a negated test so that NaN is refused along with zero and negative numbers.
        if (!(l > 0)) return {Error::InvalidArgument, 0};
        l = std::log(l);
        continue;
      case Op::Sqr:
        if (l < 0) return {Error::InvalidArgument, 0};
        l = std::sqrt(l);
        continue;
      case Op::Not:
        if (!ToLong(l, a)) return {Error::Overflow, 0};
        // Inverting the bits also serves as logical negation, as true is -1 and false is 0: ~(-1)
        // is 0 and ~0 is -1. For other numbers it stays bitwise, so Not 5 is -6.
        l = static_cast<double>(~a);
        continue;
      default: break;
    }
    // Binary operators: r is the right operand, sp[-2] the left one and the result.
    const double r = *--sp;
    double& v = sp[-1];
    switch (in.op) {
      case Op::Add: v += r; break;
      case Op::Sub: v -= r; break;
      case Op::Mul: v *= r; break;
      case Op::Div:
        if (r == 0) return {Error::DivisionByZero, 0};
        v /= r;
        break;
      case Op::Pow: {
        const double base = v;
        v = std::pow(base, r);
        if (std::isnan(v)) return {Error::InvalidArgument, 0};
        // An infinite result has two causes: 0^-1 is a division by zero, while 10^400 is simply
        // too large.
        if (std::isinf(v)) return {base == 0 ? Error::DivisionByZero : Error::Overflow, 0};
        break;
      }
      case Op::IntDiv:
      case Op::Mod:
        // Both operands are rounded to whole numbers before dividing, so a small divisor such as
        // 0.2 becomes 0 and gives DivisionByZero.
        if (!ToLong(v, a) || !ToLong(r, b)) return {Error::Overflow, 0};
        if (b == 0) return {Error::DivisionByZero, 0};
        v = static_cast<double>(in.op == Op::IntDiv ? a / b : a % b);
        if (v > kLongMax) return {Error::Overflow, 0};  // -2147483648 \ -1
        break;
      case Op::And:
      case Op::Or:
      case Op::Xor:
        if (!ToLong(v, a) || !ToLong(r, b)) return {Error::Overflow, 0};
        // With comparison results of -1 and 0 the bitwise operators act as logical ones: for x =
        // 2, (x > 1) and (x < 3) is -1 & -1, which is -1.
        v = static_cast<double>(in.op == Op::And ? a & b : in.op == Op::Or ? a | b : a ^ b);
        break;
      case Op::Eq: v = v == r ? -1 : 0; break;
      case Op::Ne: v = v != r ? -1 : 0; break;
      case Op::Lt: v = v < r ? -1 : 0; break;
      case Op::Gt: v = v > r ? -1 : 0; break;
      case Op::Le: v = v <= r ? -1 : 0; break;
      case Op::Ge: v = v >= r ? -1 : 0; break;
      case Op::RoundTo:
        if (!ToLong(r, b)) return {Error::Overflow, 0};
        if (b < 0) return {Error::InvalidArgument, 0};
        v = platform::RoundTo(v, static_cast<int>(b));
        break;
      default: break;
    }
    // Catches what the arithmetic cases let through, such as 1e308 * 10, before a later operator
    // can use it.
    if (!std::isfinite(v)) return {Error::Overflow, 0};
  }
  return {Error::None, stack[0]};
}

Result ScriptControl::ExecuteStatement(const QString& statement) {
  const auto* p = reinterpret_cast<const char16_t*>(statement.utf16());
  const auto* end = p + statement.size();
  while (p < end && IsSpace(*p)) ++p;
  if (p >= end || (*p != u'x' && *p != u'X')) return {Error::Syntax, 0};
  ++p;
  if (p < end && IsWordChar(*p)) return {Error::Syntax, 0};  // a longer name
  while (p < end && IsSpace(*p)) ++p;
  if (p >= end || *p != u'=') return {Error::Syntax, 0};
  ++p;

  // The plot loop assigns a plain number per point; read that without building a program.
  const char16_t* q = p;
  bool negate = false;
  while (q < end && (IsSpace(*q) || *q == u'-' || *q == u'+')) {
    if (*q == u'-') negate = !negate;
    ++q;
  }
  double v = 0;
  Error error = Error::None;
  // The length limit is the one Compile applies to the same text, so this shortcut accepts nothing
  // the compiler would refuse as too long. Whatever is not a lone signed number, such as "-2^2",
  // falls through to the compiler; so does a literal that is too large, and its error is reported
  // from there.
  if (q < end && end - p <= kMaxFormulaLength && (IsDigit(*q) || *q == u'.')) {
    if (const char16_t* next = ReadNumber(q, end, v, error)) {
      while (next < end && IsSpace(*next)) ++next;
      if (next == end) {
        x_ = negate ? -v : v;
        return {Error::None, x_};
      }
    }
  }

  // The right side is evaluated with the old X and assigned only on success, so "x = x + 1" counts
  // up from the last value.
  const Result r = Formula::Compile(statement.mid(p - reinterpret_cast<const char16_t*>(statement.utf16())))
                       .Evaluate(x_);
  if (r) x_ = r.value;
  return r;
}

Result ScriptControl::Eval(const QString& expression) {
  // Only the program is cached, not its value, so a changed X takes effect at once. A formula that
  // failed to compile is kept as well and is not parsed again while the text stays the same.
  if (!hasCached_ || expression != cachedText_) {
    cached_ = Formula::Compile(expression);
    cachedText_ = expression;
    hasCached_ = true;
  }
  return cached_.Evaluate(x_);
}

}  // namespace script

#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The plotters' formula language: arithmetic expressions over one variable X and a fixed
// set of numeric functions. It is a closed grammar on purpose: a formula can name nothing
// but X and those functions, so whatever is typed can never run code or touch a file.
namespace script {

enum class Error : std::uint8_t {
  None,
  Syntax,           // also a formula that is too long or nested too deeply
  InvalidArgument,  // outside a function's domain: Sqr(-1), Log(0), (-8)^(1/3)
  DivisionByZero,
  Overflow,         // a result that is not a finite number, or a whole number out of range
};

// A value or the reason there is none; test it before using the value.
struct Result {
  Error error = Error::None;
  double value = 0;

  bool ok() const { return error == Error::None; }
  explicit operator bool() const { return ok(); }
};

// Longer formulas, and parentheses nested deeper, are refused as syntax errors.
inline constexpr int kMaxFormulaLength = 1000;
inline constexpr int kMaxNesting = 100;

// A formula parsed once into a compact stack program, then evaluated per point.
class Formula {
 public:
  Formula() = default;  // an empty formula, which fails as a syntax error

  static Formula Compile(const QString& text);

  bool valid() const { return error_ == Error::None; }
  Error error() const { return error_; }

  // The formula's value with X = x. Comparisons give -1 (true) or 0 (false).
  Result Evaluate(double x) const;

  enum class Op : std::uint8_t;
  struct Instr {
    Op op;
    double value;  // the constant of a push
  };

 private:
  friend class Compiler;
  std::vector<Instr> code_;
  Error error_ = Error::Syntax;
  int maxDepth_ = 0;
};

// The evaluator a plotter window owns: X keeps its last value for the evaluator's lifetime
// (0 before the first assignment), and a failure leaves X as it was.
class ScriptControl {
 public:
  // Runs one statement; only "X = <expression>" is accepted (X in any case).
  Result ExecuteStatement(const QString& statement);

  // The value of the expression at the current X. The last formula seen is kept compiled,
  // so evaluating the same text point after point parses it only once.
  Result Eval(const QString& expression);

  double X() const { return x_; }

 private:
  double x_ = 0;
  QString cachedText_;
  Formula cached_;
  bool hasCached_ = false;
};

}  // namespace script

/*
 * Gives out random draws in [0, 1) from one generator shared by the whole program, and holds the
 * clock that callers reach through CurrentClock. Both draw functions serve scripted values first,
 * in order, and step the generator only when that queue is empty, so scripted draws leave the
 * seeded sequence where it was. Reseeding replaces the state and leaves the queue alone.
 */
#include "platform/basic.h"

#include <QElapsedTimer>

#include <bit>
#include <chrono>
#include <cmath>
#include <deque>

namespace platform {

namespace {

struct Generator {
  uint64_t state = 0x853C49E6748FEA9Bull;
  std::deque<double> scripted;

  // splitmix64
  uint64_t Next() {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
};

Generator& Shared() {
  static Generator g;
  return g;
}

void Seed(uint64_t s) {
  Generator& g = Shared();
  g.state = s;
  g.Next();  // one step, so that nearby seeds part at once
}

}  // namespace

void Randomize() {
  static uint64_t calls = 0;
  const auto t = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  // The call count keeps two reseeds within one clock tick apart.
  Seed(static_cast<uint64_t>(t) ^ (++calls * 0xD1B54A32D192ED03ull));
}

void Randomize(double seed) {
  if (seed == 0) seed = 0;  // -0 seeds like 0
  Seed(std::bit_cast<uint64_t>(seed));
}

double Rnd() {
  Generator& g = Shared();
  if (!g.scripted.empty()) {
    const double v = g.scripted.front();
    g.scripted.pop_front();
    return v;
  }
  // Keeps the top 53 bits, as many as a double holds, so the largest draw is 1 - 2^-53 and 1
  // itself never comes out.
  return static_cast<double>(g.Next() >> 11) * 0x1.0p-53;
}

float RndSingle() {
  Generator& g = Shared();
  if (!g.scripted.empty()) {
    const double v = g.scripted.front();
    g.scripted.pop_front();
    // A value just below 1 would round up to 1 in single precision.
    const float f = static_cast<float>(v);
    // 0.99999999 becomes 1.0f in the cast and is returned as the float just below 1.
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
  }
  return static_cast<float>(g.Next() >> 40) * 0x1.0p-24f;
}

void ScriptRnd(std::vector<double> values) {
  // Written as a negation so that NaN is refused too; a refused value leaves the old queue in
  // place.
  for (double v : values)
    if (!(v >= 0 && v < 1)) throw std::invalid_argument("scripted draw outside [0, 1)");
  Generator& g = Shared();
  g.scripted.assign(values.begin(), values.end());
}

void ClearScriptedRnd() { Shared().scripted.clear(); }

// ---------------------------------------------------------------- clock

QDateTime Clock::Now() const { return QDateTime::currentDateTime(); }

qint64 Clock::Msecs() const {
  static QElapsedTimer started = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return started.elapsed();
}

namespace {
Clock gRealClock;
Clock* gClock = &gRealClock;
}  // namespace

Clock& CurrentClock() { return *gClock; }

// Null brings back the real clock. Only the pointer is kept, so another clock must live as long as
// it is set.
void SetClock(Clock* clock) { gClock = clock ? clock : &gRealClock; }

}  // namespace platform

// A small benchmark runner for the cases that build for both platforms
// (the cross build has no benchmark library): a registry of named cases,
// each run in a loop calibrated to a minimum time, repeated, and reported
// as the median per iteration, on the console and as JSON in the shape
// scripts/bench_ratios.py reads.
//
// Rule: a case does its setup and cleanup around `for (auto _ : state)`;
// only the loop is timed.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace pvbench {

class State {
 public:
  explicit State(int64_t iterations) : iterations_(iterations) {}

  // The loop variable's type, which the loops never read.
  struct __attribute__((unused)) Value {};
  struct Iterator {
    State* state;
    int64_t left;
    bool operator!=(const Iterator&) {
      if (left-- > 0) return true;
      state->Stop();
      return false;
    }
    void operator++() {}
    Value operator*() const { return {}; }
  };
  Iterator begin() {
    Start();
    return {this, skipped_ ? 0 : iterations_};
  }
  Iterator end() { return {this, 0}; }

  int64_t iterations() const { return iterations_; }
  // Ends the case: no time is reported for it, only the message.
  void SkipWithError(const std::string& message) {
    if (!skipped_) error_ = message;
    skipped_ = true;
  }
  bool skipped() const { return skipped_; }
  const std::string& error() const { return error_; }
  double seconds() const { return seconds_; }

 private:
  void Start() { start_ = std::chrono::steady_clock::now(); }
  void Stop() {
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

  int64_t iterations_;
  bool skipped_ = false;
  std::string error_;
  double seconds_ = 0;
  std::chrono::steady_clock::time_point start_{};
};

using CaseFn = void (*)(State&);

// Adds a case at static initialisation; answers true.
bool Register(const char* name, CaseFn fn);

// Keeps a value the compiler would otherwise drop.
template <class T>
inline void DoNotOptimize(const T& value) {
  asm volatile("" : : "m"(value) : "memory");
}
inline void ClobberMemory() { asm volatile("" : : : "memory"); }

}  // namespace pvbench

#define PVBENCH_CONCAT2(a, b) a##b
#define PVBENCH_CONCAT(a, b) PVBENCH_CONCAT2(a, b)
#define PVBENCH_CASE(fn) \
  static const bool PVBENCH_CONCAT(pvbench_registered_, __LINE__) = ::pvbench::Register(#fn, fn)

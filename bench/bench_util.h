#pragma once
// Timing and reporting helpers of the benchmark programs. Each figure is
// printed on one line as "<name> <value> <unit>", followed by
// " ratio <r>" when it is compared with a baseline measured in the same run.

#include <chrono>
#include <cstdio>
#include <string>

namespace qy::bench {

// Runs body `iterations` times and answers the mean time per run in
// microseconds.
template <class Body>
double microsecondsPerRun(long iterations, Body&& body) {
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < iterations; ++i) body(i);
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count() / double(iterations);
}

inline void report(const std::string& name, double value, const char* unit) {
  std::printf("%s %.3g %s\n", name.c_str(), value, unit);
  std::fflush(stdout);
}

inline void report(const std::string& name, double value, const char* unit, double baseline) {
  std::printf("%s %.3g %s ratio %.2f\n", name.c_str(), value, unit, value / baseline);
  std::fflush(stdout);
}

// Keeps the compiler from dropping a computed value.
template <class T>
inline void keep(T const& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}

}  // namespace qy::bench

#pragma once
// Timing and reporting helpers of the benchmark programs. Each figure is
// printed on one line as "<name> <value> <unit>", followed by
// " ratio <r>" when it is compared with a baseline measured in the same run.

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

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

// The time of one run of body in microseconds.
template <class Body>
double microsecondsOnce(Body&& body) {
  const auto start = std::chrono::steady_clock::now();
  body();
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  return elapsed.count();
}

// The middle one of times (taken by value: it is reordered).
inline double median(std::vector<double> times) {
  std::nth_element(times.begin(), times.begin() + std::ptrdiff_t(times.size() / 2), times.end());
  return times[times.size() / 2];
}

// The share p (0 to 1) of times at or below the answer: the nearest rank
// (times taken by value: they are sorted).
inline double percentile(std::vector<double> times, double p) {
  std::sort(times.begin(), times.end());
  const auto rank = std::size_t(std::ceil(p * double(times.size())));
  return times[std::min(times.size() - 1, rank > 0 ? rank - 1 : 0)];
}

// The wall and the CPU time of the process, in microseconds, of one run of
// body: on a shared machine the CPU time tells what the run itself cost.
struct WallAndCpu {
  double wallUs = 0, cpuUs = 0;
};
template <class Body>
WallAndCpu wallAndCpuOnce(Body&& body) {
  const auto cpu = [] {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
  };
  const double cpuBefore = cpu();
  const double wall = microsecondsOnce(body);
  return {wall, cpu() - cpuBefore};
}

// Times each of `runs` runs of body and answers the median run time in
// microseconds: one slow run does not move it.
template <class Body>
double medianMicroseconds(int runs, Body&& body) {
  std::vector<double> times;
  times.reserve(std::size_t(runs));
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    body(i);
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    times.push_back(elapsed.count());
  }
  return median(std::move(times));
}

inline void report(const std::string& name, double value, const char* unit) {
  std::printf("%s %.3g %s\n", name.c_str(), value, unit);
  std::fflush(stdout);
}

inline void report(const std::string& name, double value, const char* unit, double baseline) {
  std::printf("%s %.3g %s ratio %.3g\n", name.c_str(), value, unit, value / baseline);
  std::fflush(stdout);
}

// A figure that could not be measured (what it waits for never came):
// bench/run counts it as missed, whatever its goal.
inline void unmeasured(const std::string& name) {
  std::printf("%s not measured\n", name.c_str());
  std::fflush(stdout);
}

// Keeps the compiler from dropping a computed value.
template <class T>
inline void keep(T const& value) {
  asm volatile("" : : "r,m"(value) : "memory");
}

}  // namespace qy::bench

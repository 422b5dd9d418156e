// The runner's registry and its program: every case (or those whose name
// matches --benchmark_filter) calibrated to --benchmark_min_time seconds,
// run --benchmark_repetitions times, the median per iteration printed and,
// with --benchmark_out, written as JSON. --smoke runs each case once for a
// few milliseconds, to show that it builds and runs.
#include "bench/portable/runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

namespace pvbench {
namespace {

struct Case {
  const char* name;
  CaseFn fn;
};

std::vector<Case>& Registry() {
  static std::vector<Case> cases;
  return cases;
}

struct Options {
  double minTime = 0.2;
  int repetitions = 5;
  std::string out;
  std::string filter = ".";
};

struct Result {
  std::string name;
  std::string error;
  int64_t iterations = 0;
  std::vector<double> ns;  // per iteration, one per repetition
};

// Seconds for one run of n iterations; negative when the case skipped.
double RunOnce(const Case& c, int64_t n, std::string* error) {
  State state(n);
  c.fn(state);
  if (state.skipped()) {
    *error = state.error();
    return -1;
  }
  return state.seconds();
}

Result Measure(const Case& c, const Options& o) {
  Result r;
  r.name = c.name;
  // Calibration: grow the count until one run lasts the minimum time.
  int64_t n = 1;
  for (;;) {
    const double s = RunOnce(c, n, &r.error);
    if (s < 0) return r;
    if (s >= o.minTime || n >= (int64_t(1) << 40)) break;
    const double want = s > 0 ? double(n) * o.minTime * 1.4 / s : double(n) * 10;
    n = std::max(n + 1, std::min(n * 10, int64_t(std::ceil(want))));
  }
  r.iterations = n;
  for (int i = 0; i < o.repetitions; ++i) {
    const double s = RunOnce(c, n, &r.error);
    if (s < 0) return r;
    r.ns.push_back(s * 1e9 / double(n));
  }
  return r;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

std::string Escaped(const std::string& s) {
  std::string e;
  for (char ch : s) {
    if (ch == '"' || ch == '\\') e += '\\';
    if (static_cast<unsigned char>(ch) >= 0x20) e += ch;
  }
  return e;
}

bool WriteJson(const std::string& path, const std::vector<Result>& results) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "{\n  \"context\": {\"runner\": \"pvbench\"},\n  \"benchmarks\": [");
  bool first = true;
  for (const Result& r : results) {
    if (r.ns.empty()) continue;
    const double median = Median(r.ns);
    const double lo = *std::min_element(r.ns.begin(), r.ns.end());
    for (const auto& [aggregate, value] : {std::pair{"median", median}, std::pair{"min", lo}}) {
      std::fprintf(f,
                   "%s\n    {\"name\": \"%s_%s\", \"run_name\": \"%s\", \"run_type\": \"aggregate\", "
                   "\"aggregate_name\": \"%s\", \"repetitions\": %zu, \"iterations\": %lld, "
                   "\"real_time\": %.3f, \"time_unit\": \"ns\"}",
                   first ? "" : ",", Escaped(r.name).c_str(), aggregate, Escaped(r.name).c_str(), aggregate,
                   r.ns.size(), static_cast<long long>(r.iterations), value);
      first = false;
    }
  }
  std::fprintf(f, "\n  ]\n}\n");
  return std::fclose(f) == 0;
}

bool Parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&a](const char* flag) -> const char* {
      const size_t n = std::strlen(flag);
      return a.compare(0, n, flag) == 0 ? a.c_str() + n : nullptr;
    };
    if (const char* v = value("--benchmark_min_time=")) {
      o->minTime = std::atof(v);
    } else if (const char* v = value("--benchmark_repetitions=")) {
      o->repetitions = std::max(1, std::atoi(v));
    } else if (const char* v = value("--benchmark_out=")) {
      o->out = v;
    } else if (const char* v = value("--benchmark_filter=")) {
      o->filter = v;
    } else if (a == "--smoke") {
      o->minTime = 0.002;
      o->repetitions = 1;
    } else {
      std::fprintf(stderr,
                   "usage: %s [--benchmark_filter=REGEX] [--benchmark_min_time=SECONDS]\n"
                   "       [--benchmark_repetitions=N] [--benchmark_out=FILE.json] [--smoke]\n",
                   argv[0]);
      return false;
    }
  }
  return o->minTime > 0;
}

}  // namespace

bool Register(const char* name, CaseFn fn) {
  Registry().push_back({name, fn});
  return true;
}

}  // namespace pvbench

int main(int argc, char** argv) {
  using namespace pvbench;
  Options o;
  if (!Parse(argc, argv, &o)) return 2;
  std::regex filter;
  try {
    filter = std::regex(o.filter);
  } catch (const std::regex_error&) {
    std::fprintf(stderr, "bad filter: %s\n", o.filter.c_str());
    return 2;
  }
  std::vector<Result> results;
  int failed = 0;
  for (const Case& c : Registry()) {
    if (!std::regex_search(c.name, filter)) continue;
    Result r = Measure(c, o);
    if (!r.error.empty()) {
      std::printf("%-44s ERROR: %s\n", r.name.c_str(), r.error.c_str());
      ++failed;
    } else {
      std::printf("%-44s %14.1f ns (median of %zu, %lld iterations)\n", r.name.c_str(), Median(r.ns),
                  r.ns.size(), static_cast<long long>(r.iterations));
    }
    std::fflush(stdout);
    results.push_back(std::move(r));
  }
  if (!o.out.empty() && !WriteJson(o.out, results)) {
    std::fprintf(stderr, "cannot write %s\n", o.out.c_str());
    return 1;
  }
  return failed ? 1 : 0;
}

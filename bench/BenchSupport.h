// What the benchmark programs share: a headless app on software rendering in its own data
// folder, a returning family's preferences, percentiles and the process's memory.
#pragma once
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Services/Consent/LocalConsentService.h"
#include "engine/app/Application.h"

namespace bench {

struct Stats {
  double median = 0, p99 = 0;
};

/// Median and 99th percentile of the samples.
inline Stats Summarise(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return {};
  auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5))]; };
  return {at(0.5), at(0.99)};
}

/// A line of /proc/self/status in MB ("VmRSS:" now, "VmHWM:" the peak).
inline double StatusMb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string key = field;
  while (std::getline(status, line)) {
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
  }
  return 0;
}

/// Writes the preferences of a returning family into dataDir: welcome seen, consent answered.
inline void WriteReturningFamily(const std::string& dataDir) {
  std::filesystem::create_directories(dataDir);
  std::ofstream(dataDir + "/prefs.json") << fmt::format(
      R"({{"version":1,"ints":{{"AcceptTermsNew":1,"{}":{}}},"floats":{{}},"strings":{{}}}})",
      Korrin::Consent::LocalConsentService::ANSWER_KEY,
      static_cast<int>(Korrin::Consent::LocalConsentService::ACCEPTED));
}

/// A started headless app of w x h pixels on dataDir with a fixed seed; exits the program on failure.
inline std::unique_ptr<engine::Application> StartHeadless(const char* program, int w, int h,
                                                          const std::string& dataDir) {
  engine::CommandLine cl;
  cl.headless = true;
  cl.width = w;
  cl.height = h;
  cl.dataDir = dataDir;
  cl.seed = 7;
  auto app = std::make_unique<engine::Application>(cl);
  std::string error;
  if (!app->Init(error)) {
    std::fprintf(stderr, "%s: %s\n", program, error.c_str());
    std::exit(1);
  }
  return app;
}

}  // namespace bench

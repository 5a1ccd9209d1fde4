/*
 * Sends each line to stderr, a file and an in-memory capture, each switched on separately. The
 * level methods all go through Write, which holds one mutex across the outputs so lines from
 * different threads do not mix. Count and Contains search the capture, so they belong between
 * BeginCapture and EndCapture.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  FILE* file = nullptr;
  bool echo = true;
  bool capturing = false;
  std::vector<Log::Line> captured;
};

LogState& State() {
  // Built on first use, so static initialisers elsewhere can already log.
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
    default: return "[info] ";
  }
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.echo) {
    // The explicit length is needed because a string_view may lack a terminating null.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  }
  if (s.file) {
    std::fprintf(s.file, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    std::fflush(s.file);
  }
  // Stored without the prefix, so Count compares against the caller's own text.
  if (s.capturing) s.captured.push_back({level, std::string(text)});
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  // If fopen fails, file is null and Write skips it.
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void Log::SetEcho(bool toStderr) {
  std::lock_guard lock(State().mutex);
  State().echo = toStderr;
}

void Log::BeginCapture() {
  std::lock_guard lock(State().mutex);
  State().capturing = true;
  State().captured.clear();
}

std::vector<Log::Line> Log::EndCapture() {
  std::lock_guard lock(State().mutex);
  State().capturing = false;
  // The move empties the capture, so Count returns 0 afterwards.
  return std::move(State().captured);
}

const std::vector<Log::Line>& Log::Captured() { return State().captured; }

bool Log::Contains(std::string_view text) { return Count(text) > 0; }

int Log::Count(std::string_view text) {
  std::lock_guard lock(State().mutex);
  int n = 0;
  for (const auto& line : State().captured) n += line.text == text ? 1 : 0;
  return n;
}

}  // namespace engine

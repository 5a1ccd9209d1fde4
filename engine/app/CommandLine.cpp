/*
 * Turns an argument list into a CommandLine in one pass from left to right and stops at the first
 * mistake, with the reason in error and nullopt as the result. Options that take a value pull it
 * from the next argument through one shared lambda, and numeric values then go through strict
 * helpers that accept no stray characters. A repeated option overwrites the earlier value. The
 * usage text is a separate literal, so a new option needs both a branch in the parser and a line
 * there.
 */
#include "engine/app/CommandLine.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {
namespace {

template <class T>
bool ParseNumber(std::string_view text, T& out) {
  // from_chars skips no spaces, ignores the locale and reports overflow through ec. Comparing ptr
  // with the end rejects leftovers: "12px" stops at 'p' and fails, and so does empty text. With an
  // unsigned T a minus sign fails too.
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseList(std::string_view text, char sep, std::vector<int>& out) {
  out.clear();
  // For "1280x720" the first turn finds p = 4, stores 1280 and drops five characters; the second
  // finds no separator, takes the rest and returns. An empty piece, as in "1280x", fails in
  // ParseNumber, and out then keeps the numbers read so far.
  while (true) {
    size_t p = text.find(sep);
    int v = 0;
    if (!ParseNumber(text.substr(0, p), v)) return false;
    out.push_back(v);
    if (p == std::string_view::npos) return true;
    text.remove_prefix(p + 1);
  }
}

}  // namespace

// --help only sets a flag and parsing goes on, so a bad option after it still gives an error.
std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      // i is captured by reference, so moving it here keeps the loop from reading the value as an
      // option of its own.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--size") {
      std::vector<int> n;
      if (!value(v)) return std::nullopt;
      // The count is tested before n[0] and n[1] are read; the order of these conditions keeps the
      // indexing in range.
      if (!ParseList(v, 'x', n) || n.size() != 2 || n[0] < 64 || n[1] < 64 || n[0] > 8192 || n[1] > 8192) {
        error = "--size wants WxH, each 64 to 8192, not '" + v + "'";
        return std::nullopt;
      }
      cl.width = n[0];
      cl.height = n[1];
    } else if (a == "--safe-area") {
      std::vector<int> n;
      if (!value(v)) return std::nullopt;
      if (!ParseList(v, ',', n) || n.size() != 4 || n[0] < 0 || n[1] < 0 || n[2] <= 0 || n[3] <= 0) {
        error = "--safe-area wants X,Y,W,H in pixels, not '" + v + "'";
        return std::nullopt;
      }
      cl.safeArea = Rect(n[0], n[1], n[2], n[3]);
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (a == "--lang") {
      if (!value(cl.lang)) return std::nullopt;
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(std::string_view(v), s)) {
        error = "--seed wants a whole number, not '" + v + "'";
        return std::nullopt;
      }
      cl.seed = s;
    } else if (a == "--scene") {
      if (!value(cl.scene)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(cl.script)) return std::nullopt;
    } else if (a == "--log") {
      if (!value(cl.logFile)) return std::nullopt;
    } else {
      error = "unknown option '" + a + "' (see --help)";
      return std::nullopt;
    }
  }
  // Checked only after the loop because --size may follow --safe-area; without --size the default
  // 1280x720 applies. An area that ends exactly at the frame's edge passes.
  if (cl.safeArea && (cl.safeArea->xMax() > cl.width || cl.safeArea->yMax() > cl.height)) {
    error = "--safe-area lies outside the screen";
    return std::nullopt;
  }
  return cl;
}

std::string CommandLine::Usage(const std::string& program) {
  // The text is a format string: its one {} takes the program name, and a literal brace added here
  // would have to be doubled.
  return fmt::format(
      "Usage: {} [options]\n"
      "  --headless            run without a window or sound device (software rendering)\n"
      "  --size WxH            window or frame size in pixels (default 1280x720)\n"
      "  --safe-area X,Y,W,H   the area free of notches and rounded corners, pixels from top-left\n"
      "  --data-dir DIR        where preferences and saved drawings live\n"
      "  --lang NAME           pretend the system language is NAME (English, Spanish, ...)\n"
      "  --seed N              seed the random numbers for a repeatable run\n"
      "  --scene NAME          start the persistent managers, then open this scene\n"
      "  --script FILE         play a script of actions on a fixed 60 fps clock\n"
      "  --log FILE            also write the log to FILE\n"
      "  --help                show this text\n"
      "Script lines: wait S | tap X Y | press X Y | move X Y | release X Y |\n"
      "              drag X1 Y1 X2 Y2 S | key NAME | screenshot FILE.png | quit\n"
      "(window pixels, origin top-left; '#' starts a comment)\n",
      program);
}

}  // namespace engine

/*
 * Turns script text into a list of actions, one for each line that holds a verb, and gives up at
 * the first line it cannot read. Load only fetches the file's text and hands it to Parse. Nothing
 * is played here; each action keeps its line number.
 */
#include "engine/app/Script.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::vector<ScriptAction>> Script::Parse(const std::string& text, std::string& error) {
  std::vector<ScriptAction> actions;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    // The cut comes before the line is split, so '#' also ends a name: "shot#1.png" is read as
    // "shot". Blank and comment-only lines then hold no verb and are skipped, but they still count
    // in lineNo.
    if (size_t hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
    std::istringstream words(raw);
    std::string verb;
    if (!(words >> verb)) continue;
    ScriptAction a;
    a.line = lineNo;
    // Fills the given fields in order from the words after the verb and stops at the first that is
    // missing, not a number or not finite.
    auto numbers = [&](std::initializer_list<float*> outs) {
      for (float* o : outs) {
        if (!(words >> *o) || !std::isfinite(*o)) return false;
      }
      return true;
    };
    bool ok = true;
    if (verb == "wait") {
      a.kind = ScriptAction::Kind::Wait;
      ok = numbers({&a.seconds}) && a.seconds >= 0;
    } else if (verb == "tap" || verb == "press" || verb == "move" || verb == "release") {
      a.kind = verb == "tap"     ? ScriptAction::Kind::Tap
               : verb == "press" ? ScriptAction::Kind::Press
               : verb == "move"  ? ScriptAction::Kind::Move
                                 : ScriptAction::Kind::Release;
      ok = numbers({&a.x, &a.y});
    } else if (verb == "drag") {
      a.kind = ScriptAction::Kind::Drag;
      // A duration of zero is accepted, a negative one is not.
      ok = numbers({&a.x, &a.y, &a.x2, &a.y2, &a.seconds}) && a.seconds >= 0;
    } else if (verb == "key") {
      a.kind = ScriptAction::Kind::Key;
      ok = static_cast<bool>(words >> a.text);
    } else if (verb == "screenshot") {
      a.kind = ScriptAction::Kind::Screenshot;
      ok = static_cast<bool>(words >> a.text);
    } else if (verb == "quit") {
      a.kind = ScriptAction::Kind::Quit;
    } else {
      error = "line " + std::to_string(lineNo) + ": unknown action '" + verb + "'";
      return std::nullopt;
    }
    std::string extra;
    // A leftover word is an error as well: "tap 10 20 30" reads 10 and 20, then finds 30. For the
    // same reason a key or file name cannot contain a space.
    if (!ok || (words >> extra)) {
      error = "line " + std::to_string(lineNo) + ": bad arguments for '" + verb + "'";
      return std::nullopt;
    }
    actions.push_back(a);
  }
  return actions;
}

std::optional<std::vector<ScriptAction>> Script::Load(const std::string& path, std::string& error) {
  std::ifstream f(path);
  if (!f) {
    error = "cannot read script '" + path + "'";
    return std::nullopt;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return Parse(ss.str(), error);
}

}  // namespace engine

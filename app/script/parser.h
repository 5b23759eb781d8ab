// The script driver's lines: a command word, then its arguments one by one.
#pragma once

#include <sstream>
#include <string>

namespace script {

// A command that cannot be carried out (exit 2) or an expectation that failed (exit 3).
struct TScriptStop {
  int status;
  std::string message;
};

[[noreturn]] void Fail(const std::string& message);

// One line of a script; every reader stops the script (exit 2) on a missing
// or malformed argument, naming it by `what`.
class TLine {
 public:
  static constexpr int kNoLimit = 1 << 30;

  explicit TLine(const std::string& line) : in_(line) {}

  // The command word; empty for a blank line.
  std::string Command();
  std::string Word(const char* what);
  int Int(const char* what, int lo, int hi = kNoLimit);
  // The rest of the line without its leading blanks, e.g. a text with spaces.
  std::string Rest();
  // Stops the script when anything is left on the line.
  void End();

 private:
  std::istringstream in_;
};

}  // namespace script

/*
 * Reads a script line piece by piece from one stream, each reader going on where the last one
 * stopped, and turns a missing or malformed argument into a thrown TScriptStop with status 2.
 */
#include "app/script/parser.h"

#include <cstdlib>

namespace script {

void Fail(const std::string& message) { throw TScriptStop{2, message}; }

std::string TLine::Command() {
  std::string command;
  in_ >> command;
  return command;
}

std::string TLine::Word(const char* what) {
  std::string w;
  if (!(in_ >> w)) Fail(std::string("missing ") + what);
  return w;
}

int TLine::Int(const char* what, int lo, int hi) {
  const std::string w = Word(what);
  char* end = nullptr;
  const long v = std::strtol(w.c_str(), &end, 10);
  // The test of *end refuses 12x, which strtol alone would read as 12.
  if (w.empty() || *end != '\0' || v < lo || v > hi)
    Fail(std::string(what) + " must be a whole number from " + std::to_string(lo) +
         (hi < kNoLimit ? " to " + std::to_string(hi) : " up") + ", not '" + w + "'");
  return int(v);
}

// Nothing left gives an empty text, not a failure.
std::string TLine::Rest() {
  std::string rest;
  std::getline(in_, rest);
  const size_t at = rest.find_first_not_of(" \t");
  return at == std::string::npos ? std::string() : rest.substr(at);
}

void TLine::End() {
  std::string extra;
  if (in_ >> extra) Fail("unexpected argument '" + extra + "'");
}

}  // namespace script

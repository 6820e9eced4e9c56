#pragma once
// A tiny JSON writer for the simulator's output lines.
#include <string>
#include <string_view>
#include <vector>

namespace pelunix::sim {

std::string quote(std::string_view s);
// Integers print as integers; other numbers with at most three decimals, so that every
// build prints the same figures.
std::string number(double v);

class Obj {
 public:
  Obj& str(std::string_view k, std::string_view v) { return raw(k, quote(v)); }
  Obj& num(std::string_view k, double v) { return raw(k, number(v)); }
  Obj& boolean(std::string_view k, bool v) { return raw(k, v ? "true" : "false"); }
  Obj& raw(std::string_view k, std::string_view json);
  std::string done() const { return "{" + body_ + "}"; }

 private:
  std::string body_;
};

std::string array(const std::vector<std::string>& jsonItems);
std::string strings(const std::vector<std::string>& items);

}  // namespace pelunix::sim

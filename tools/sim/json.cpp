/*
 * Builds JSON text by joining pieces, with quoting and number formatting left to the shared
 * platform writer.
 */
#include "json.h"

#include "platform/json_text.h"

namespace pelunix::sim {

std::string quote(std::string_view s) {
  std::string out;
  json::appendQuoted(out, s);
  return out;
}

std::string number(double v) {
  std::string out;
  json::appendNumber(out, v);
  return out;
}

// The value must already be JSON, since it is pasted in unquoted. An empty body means no comma is
// due; repeated keys are all kept.
Obj& Obj::raw(std::string_view k, std::string_view json) {
  if (!body_.empty()) body_ += ",";
  body_ += quote(k);
  body_ += ":";
  body_ += json;
  return *this;
}

std::string array(const std::vector<std::string>& items) {
  std::string out = "[";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ",";
    out += items[i];
  }
  return out + "]";
}

std::string strings(const std::vector<std::string>& items) {
  std::vector<std::string> q;
  q.reserve(items.size());
  for (const auto& s : items) q.push_back(quote(s));
  return array(q);
}

}  // namespace pelunix::sim

/*
 * Appends field values to a caller's string as JSON text, one overload per field type, without
 * clearing what is already there. Numbers and quoting go through the json helpers, while two local
 * helpers hold the shapes that overloads share: a pair for both vector types and an animator
 * object with or without its play count. Bound handlers are first joined into plain text and then
 * quoted as one string.
 */
#include "platform/part_json.h"

#include "platform/component.h"
#include "platform/json_text.h"

namespace pelunix::parts {

namespace {

void pair(std::string& out, float a, float b) {
  out += '[';
  json::appendNumber(out, a);
  out += ',';
  json::appendNumber(out, b);
  out += ']';
}

// With withPlays, an animator in state "open" that plays for the second time gives
// {"state":"open","playing":true,"plays":2,"params":{}}.
void animator(std::string& out, const Animator& a, bool withPlays) {
  out += "{\"state\":";
  json::appendQuoted(out, a.state);
  out += ",\"playing\":";
  writeJson(out, a.playing);
  if (withPlays) {
    out += ",\"plays\":";
    json::appendNumber(out, a.plays);
  }
  out += ",\"params\":{";
  bool first = true;
  for (const auto& [k, v] : a.params) {
    if (!first) out += ',';
    first = false;
    json::appendQuoted(out, k);
    out += v ? ":true" : ":false";
  }
  out += "}}";
}

}  // namespace

void writeJson(std::string& out, const std::string& v) {
  json::appendQuoted(out, v);
}
void writeJson(std::string& out, bool v) {
  out += v ? "true" : "false";
}
void writeJson(std::string& out, float v) {
  json::appendNumber(out, v);
}
void writeJson(std::string& out, size_t v) {
  json::appendNumber(out, static_cast<double>(v));
}

void writeJson(std::string& out, const Color& c) {
  out += '[';
  json::appendNumber(out, c.r);
  out += ',';
  json::appendNumber(out, c.g);
  out += ',';
  json::appendNumber(out, c.b);
  out += ',';
  json::appendNumber(out, c.a);
  out += ']';
}

void writeJson(std::string& out, const Vec2& v) {
  pair(out, v.x, v.y);
}
void writeJson(std::string& out, const Vec3& v) {
  pair(out, v.x, v.y);
}
// Null is written as 0, which no object made by a Scene has, since ids there start at 1.
void writeJson(std::string& out, const ScreenObject* o) {
  json::appendNumber(out, o ? o->id() : 0);
}

std::string handlerText(const std::vector<HandlerRef>& handlers) {
  std::string out;
  for (const auto& h : handlers) {
    // Skipped before the separator is added, so an entry without a component leaves no stray
    // space.
    if (!h.component) continue;
    if (!out.empty()) out += ' ';
    out += h.component->typeName();
    out += '.';
    out += h.handler;
  }
  return out;
}

void writeJson(std::string& out, const std::vector<HandlerRef>& h) {
  json::appendQuoted(out, handlerText(h));
}

void writeJson(std::string& out, const Animator& a) {
  animator(out, a, true);
}
void printJson(std::string& out, const Animator& a) {
  animator(out, a, false);
}

}  // namespace pelunix::parts

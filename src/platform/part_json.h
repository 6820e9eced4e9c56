#pragma once
// How each type of an object's field is written as JSON, compared and told set from unset:
// the view feed and the simulator write the fields of the parts table (object_parts.h) with
// these, so the page and the simulator's lines read one and the same text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/screen_object.h"
#include "platform/vec.h"

namespace pelunix::parts {

void writeJson(std::string& out, const std::string& v);
void writeJson(std::string& out, bool v);
void writeJson(std::string& out, float v);
void writeJson(std::string& out, size_t v);
void writeJson(std::string& out, const Color& c);                    // [r,g,b,a]
void writeJson(std::string& out, const Vec2& v);                     // [x,y]
void writeJson(std::string& out, const Vec3& v);                     // [x,y]: the screen is flat
void writeJson(std::string& out, const ScreenObject* o);             // its id
void writeJson(std::string& out, const std::vector<HandlerRef>& h);  // "C.H C.H"
void writeJson(std::string& out, const Animator& a);                 // {state,playing,plays,params}

// What the simulator prints: the same text, but an animator leaves out its play count (a
// scenario asks what plays, not how often it started).
template <class T>
void printJson(std::string& out, const T& v) {
  writeJson(out, v);
}
void printJson(std::string& out, const Animator& a);  // {state,playing,params}

// "Component.Handler" of every bound handler, space-separated.
std::string handlerText(const std::vector<HandlerRef>& handlers);

// Whether two values would reach the view as the same text.
template <class T>
bool same(const T& a, const T& b) {
  return a == b;
}
inline bool same(const Vec3& a, const Vec3& b) {
  return a.x == b.x && a.y == b.y;
}
inline bool same(const Animator& a, const Animator& b) {
  return a.state == b.state && a.playing == b.playing && a.plays == b.plays && a.params == b.params;
}
// The handlers bound are the ones seen: same components, same names.
inline bool same(const std::vector<HandlerRef>& a, const std::vector<HandlerRef>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].component != b[i].component || a[i].handler != b[i].handler) return false;
  return true;
}

// Whether a field sent only when set (Sent::*WhenSet) is set: a text that is not empty, a
// reference to an object, a length above 0.
template <class T>
bool isSet(const T&) {
  return true;
}
template <class T>
bool isSet(T* const& p) {
  return p != nullptr;
}
inline bool isSet(const std::string& v) {
  return !v.empty();
}
inline bool isSet(float v) {
  return v > 0;
}

}  // namespace pelunix::parts

#include "platform/view_feed.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/component.h"
#include "platform/json_text.h"
#include "platform/part_json.h"
#include "platform/scene.h"

namespace pelunix {

namespace {

void quote(std::string& out, std::string_view s) {
  json::appendQuoted(out, s);
}
void number(std::string& out, double v) {
  json::appendNumber(out, v);
}

// Writes ,"key": before a value; the caller's object already holds "id".
void key(std::string& out, std::string_view k) {
  out += ",\"";
  out += k;
  out += "\":";
}

using parts::Sent;

// A created entry leaves out a field sent only when set, while it is unset.
template <class T>
bool inCreated(Sent sent, const T& v) {
  return (sent != Sent::LiveWhenSet && sent != Sent::AtCreationWhenSet) || parts::isSet(v);
}
bool inChanges(Sent sent) {
  return sent == Sent::Live || sent == Sent::LiveWhenSet;
}

// A created entry's value of a field.
template <class T>
void keep(LastSent<T>& k, const T& now) {
  k.value = now;
}
void keep(LastSent<std::vector<HandlerRef>>& k, const std::vector<HandlerRef>& now) {
  k.value = now;
  k.text = parts::handlerText(now);
}

// Whether the view should be told of a field's value; keeps it when so.
template <class T>
bool renew(LastSent<T>& k, const T& now) {
  if (parts::same(k.value, now)) return false;
  k.value = now;
  return true;
}
// Handlers bound anew to what reads the same ("Counter.Más" of a copied row) say nothing.
bool renew(LastSent<std::vector<HandlerRef>>& k, const std::vector<HandlerRef>& now) {
  if (parts::same(k.value, now)) return false;
  k.value = now;
  std::string text = parts::handlerText(now);
  if (text == k.text) return false;
  k.text = std::move(text);
  return true;
}

template <class T>
void send(std::string& out, std::string_view k, const LastSent<T>& kept) {
  key(out, k);
  parts::writeJson(out, kept.value);
}
void send(std::string& out, std::string_view k, const LastSent<std::vector<HandlerRef>>& kept) {
  key(out, k);
  quote(out, kept.text);
}

// Where a typed text is kept: the input part's text.
constexpr size_t kInputPart = 2;
static_assert(std::get<kInputPart>(parts::kParts).slot == &ScreenObject::input);
static_assert(std::get<0>(std::get<kInputPart>(parts::kParts).fields).member == &TextInput::text);

}  // namespace

void ViewFeed::typed(uint32_t id, std::string text) {
  auto it = seen_.find(id);
  if (it != seen_.end())
    std::get<0>(std::get<kInputPart>(it->second.parts)).value = std::move(text);
}

void ViewFeed::soundPlayed(std::string source, std::string clip) {
  sounds_.emplace_back(std::move(source), std::move(clip));
}

// What a created entry starts from: each part's own defaults, as an object that gains the
// part later has them.
const ViewFeed::Seen& ViewFeed::fresh() {
  static const Seen blank = [] {
    Seen s;
    parts::forEachPartWith(s.parts, [](const auto& p, auto& kept) {
      const typename std::decay_t<decltype(p)>::type part{};
      parts::forEachFieldWith(p.fields, kept, [&](const auto& f, auto& k) { keep(k, f.of(part)); });
    });
    return s;
  }();
  return blank;
}

namespace {
// What an object has before a layout sets anything: the transform's defaults.
const ScreenObject& plainObject() {
  static const ScreenObject plain(0, "");
  return plain;
}
}  // namespace

std::string ViewFeed::defaults() {
  std::string object = ",\"parent\":0,\"tag\":\"\",\"style\":\"\",\"parts\":[],\"active\":true";
  parts::forEachField(parts::kTransform, [&](const auto& f) {
    key(object, f.key);
    parts::writeJson(object, f.of(plainObject()));
  });
  std::string partsOut;
  parts::forEachPart([&](const auto& p) {
    const typename std::decay_t<decltype(p)>::type part{};
    std::string fields;
    parts::forEachField(p.fields, [&](const auto& f) {
      // A field sent only when set has no default: it is left out while unset.
      if (f.sent == Sent::LiveWhenSet || f.sent == Sent::AtCreationWhenSet) return;
      LastSent<std::decay_t<decltype(f.of(part))>> k;
      keep(k, f.of(part));
      send(fields, f.key, k);
    });
    partsOut += ',';
    quote(partsOut, p.name);
    partsOut += ":{" + fields.substr(fields.empty() ? 0 : 1) + "}";
  });
  return "{\"object\":{" + object.substr(1) + "},\"parts\":{" + partsOut.substr(1) + "}}";
}

ViewFeed::Seen& ViewFeed::created(const ScreenObject& o, uint32_t parent,
                                  std::optional<size_t> index, std::string& out) {
  Seen& s = seen_[o.id()];
  s = fresh();
  s.visited = true;
  if (!out.empty()) out += ',';
  out += "{\"id\":";
  number(out, o.id());
  if (parent) {
    key(out, "parent");
    number(out, parent);
  }
  if (index) {
    key(out, "index");
    number(out, static_cast<double>(*index));
  }
  key(out, "name");
  quote(out, o.name);
  if (!o.tag.empty()) {
    key(out, "tag");
    quote(out, o.tag);
  }
  if (!o.style.empty()) {
    key(out, "style");
    quote(out, o.style);
  }
  std::string partNames;
  parts::forEachPart([&](const auto& p) {
    if (!(o.*p.slot)) return;
    partNames += ',';
    quote(partNames, p.name);
  });
  if (!partNames.empty()) {
    key(out, "parts");
    out += '[';
    out.append(partNames, 1);
    out += ']';
  }

  s.active = o.activeSelf();
  if (!s.active) {
    key(out, "active");
    out += "false";
  }
  parts::forEachFieldWith(parts::kTransform, s.transform, [&](const auto& f, auto& k) {
    keep(k, f.of(o));
    if (!parts::same(k.value, f.of(plainObject()))) send(out, f.key, k);
  });
  parts::forEachPartWith(s.parts, [&](const auto& p, auto& kept) {
    const auto& part = o.*p.slot;
    if (!part) return;
    const typename std::decay_t<decltype(p)>::type plain{};
    parts::forEachFieldWith(p.fields, kept, [&](const auto& f, auto& k) {
      keep(k, f.of(*part));
      if (inCreated(f.sent, k.value) && !parts::same(k.value, f.of(plain))) send(out, f.key, k);
    });
  });
  out += '}';
  return s;
}

void ViewFeed::compare(const ScreenObject& o, Seen& s, std::string& out) {
  s.visited = true;
  std::string entry;
  if (o.activeSelf() != s.active) {
    s.active = o.activeSelf();
    key(entry, "active");
    entry += s.active ? "true" : "false";
  }
  parts::forEachFieldWith(parts::kTransform, s.transform, [&](const auto& f, auto& k) {
    if (renew(k, f.of(o))) send(entry, f.key, k);
  });
  parts::forEachPartWith(s.parts, [&](const auto& p, auto& kept) {
    const auto& part = o.*p.slot;
    if (!part) return;
    parts::forEachFieldWith(p.fields, kept, [&](const auto& f, auto& k) {
      if (inChanges(f.sent) && renew(k, f.of(*part))) send(entry, f.key, k);
    });
  });
  if (entry.empty()) return;
  if (!out.empty()) out += ',';
  out += "{\"id\":";
  number(out, o.id());
  out += entry;
  out += '}';
}

void ViewFeed::forget(const ScreenObject& o, std::vector<uint32_t>& gone) {
  if (seen_.erase(o.id())) gone.push_back(o.id());
  for (const auto& child : o.children()) forget(*child, gone);
}

ViewFeed::Walked ViewFeed::walk(const ScreenObject& o, uint32_t parent, size_t index, bool hidden,
                                Pass& pass) {
  hidden = hidden || !o.activeSelf();
  Seen* seen;
  if (auto it = seen_.find(o.id()); it != seen_.end()) {
    seen = &it->second;
    compare(o, *seen, pass.changed);
  } else {
    // What is hidden reaches the view a few objects a frame, after what shows.
    if (hidden && pass.budget == 0) return {};
    if (hidden) --pass.budget;
    seen =
        &created(o, parent, pass.full ? std::nullopt : std::optional<size_t>(index), pass.created);
  }
  Seen& s = *seen;
  // Between changes of structure, what happens under a hidden object waits until it shows:
  // the walk that sees it shown compares its subtree with what the view last saw. A hidden
  // subtree not yet sent whole is walked on while the frame's allowance lasts.
  if (!pass.structural && !o.activeSelf() && (s.whole || pass.budget == 0)) return {true, s.whole};
  bool whole = true;
  size_t sent = 0;  // the children before this one that the view has
  for (const auto& child : o.children()) {
    if (child->destroyed()) {
      if (!pass.structural) forget(*child, pass.gone);
      continue;
    }
    const Walked w = walk(*child, o.id(), sent, hidden, pass);
    whole = whole && w.whole;
    if (w.sent) ++sent;
  }
  s.whole = whole;
  return {true, whole};
}

std::string ViewFeed::collect(const Scene* scene) {
  const int screen = scene ? scene->index() : -1;
  const bool full = restart_ || scene != scene_ || screen != screen_;
  restart_ = false;
  scene_ = scene;
  screen_ = screen;
  if (full) seen_.clear();

  Pass pass;
  pass.full = full;
  pass.budget = full ? 0 : kHiddenPerFrame;
  std::string destroyed;
  if (scene) {
    // Objects come and go only when the scene's structure changes: then every object is
    // visited, and those not met any more are gone.
    pass.structural = full || scene->structureVersion() != version_;
    version_ = scene->structureVersion();
    if (pass.structural)
      for (auto& [id, s] : seen_) s.visited = false;
    size_t i = 0;
    for (const auto& root : scene->roots()) {
      if (root->destroyed()) {
        if (!pass.structural) forget(*root, pass.gone);
        continue;
      }
      if (walk(*root, 0, i, false, pass).sent) ++i;
    }
    if (pass.structural) {
      for (auto it = seen_.begin(); it != seen_.end();) {
        if (it->second.visited) {
          ++it;
          continue;
        }
        pass.gone.push_back(it->first);
        it = seen_.erase(it);
      }
    }
    std::sort(pass.gone.begin(), pass.gone.end());
    for (uint32_t id : pass.gone) {
      if (!destroyed.empty()) destroyed += ',';
      number(destroyed, id);
    }
  }
  std::string& created = pass.created;
  std::string& changed = pass.changed;

  if (!full && created.empty() && changed.empty() && destroyed.empty() && sounds_.empty())
    return {};
  std::string out = "{\"screen\":";
  number(out, screen);
  if (full) out += ",\"full\":true";
  if (!created.empty()) out += ",\"created\":[" + created + "]";
  if (!destroyed.empty()) out += ",\"destroyed\":[" + destroyed + "]";
  if (!changed.empty()) out += ",\"changed\":[" + changed + "]";
  if (!sounds_.empty()) {
    out += ",\"sounds\":[";
    for (size_t i = 0; i < sounds_.size(); ++i) {
      if (i) out += ',';
      out += "{\"source\":";
      quote(out, sounds_[i].first);
      out += ",\"clip\":";
      quote(out, sounds_[i].second);
      out += '}';
    }
    out += ']';
    sounds_.clear();
  }
  out += '}';
  return out;
}

}  // namespace pelunix

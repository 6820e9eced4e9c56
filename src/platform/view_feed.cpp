#include "platform/view_feed.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/component.h"
#include "platform/json_text.h"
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

void pair(std::string& out, float a, float b) {
  out += '[';
  number(out, a);
  out += ',';
  number(out, b);
  out += ']';
}

std::string handlersOf(const ScreenObject& o) {
  std::string out;
  if (!o.button) return out;
  for (const auto& h : o.button->handlers) {
    if (!h.component) continue;
    if (!out.empty()) out += ' ';
    out += h.component->typeName();
    out += '.';
    out += h.handler;
  }
  return out;
}

void anim(std::string& out, const Animator& a) {
  out += "{\"state\":";
  quote(out, a.state);
  out += ",\"playing\":";
  out += a.playing ? "true" : "false";
  out += ",\"plays\":";
  number(out, a.plays);
  out += ",\"params\":{";
  bool first = true;
  for (const auto& [k, v] : a.params) {
    if (!first) out += ',';
    first = false;
    quote(out, k);
    out += v ? ":true" : ":false";
  }
  out += "}}";
}

void color(std::string& out, const Color& c) {
  out += '[';
  number(out, c.r);
  out += ',';
  number(out, c.g);
  out += ',';
  number(out, c.b);
  out += ',';
  number(out, c.a);
  out += ']';
}

void boolean(std::string& out, bool v) {
  out += v ? "true" : "false";
}

// Whether the bound handlers are still the ones last written, without building the text.
bool sameHandlers(const std::vector<HandlerRef>& now, const std::vector<HandlerRef>& seen) {
  if (now.size() != seen.size()) return false;
  for (size_t i = 0; i < now.size(); ++i)
    if (now[i].component != seen[i].component || now[i].handler != seen[i].handler) return false;
  return true;
}

}  // namespace

void ViewFeed::typed(uint32_t id, std::string text) {
  auto it = seen_.find(id);
  if (it != seen_.end()) it->second.input = std::move(text);
}

void ViewFeed::soundPlayed(std::string source, std::string clip) {
  sounds_.emplace_back(std::move(source), std::move(clip));
}

void ViewFeed::created(const ScreenObject& o, uint32_t parent, size_t index, std::string& out) {
  Seen& s = seen_[o.id()];
  s = Seen{};
  s.visited = true;
  if (!out.empty()) out += ',';
  out += "{\"id\":";
  number(out, o.id());
  key(out, "parent");
  number(out, parent);
  key(out, "index");
  number(out, static_cast<double>(index));
  key(out, "name");
  quote(out, o.name);
  key(out, "tag");
  quote(out, o.tag);
  key(out, "style");
  quote(out, o.style);
  key(out, "parts");
  out += '[';
  bool first = true;
  auto part = [&](bool has, const char* name) {
    if (!has) return;
    if (!first) out += ',';
    first = false;
    out += '"';
    out += name;
    out += '"';
  };
  part(o.label.has_value(), "label");
  part(o.button.has_value(), "button");
  part(o.input.has_value(), "input");
  part(o.picture.has_value(), "picture");
  part(o.animator.has_value(), "animator");
  part(o.sound.has_value(), "sound");
  part(o.particles.has_value(), "particles");
  part(o.scrollbar.has_value(), "scrollbar");
  out += ']';

  s.active = o.activeSelf();
  key(out, "active");
  boolean(out, s.active);
  s.position = {o.position.x, o.position.y};
  key(out, "position");
  pair(out, s.position.x, s.position.y);
  s.rotation = o.rotation;
  key(out, "rotation");
  number(out, s.rotation);
  s.scale = o.scale;
  key(out, "scale");
  pair(out, s.scale.x, s.scale.y);
  s.size = o.size;
  key(out, "size");
  pair(out, s.size.x, s.size.y);
  if (o.label) {
    s.text = o.label->text;
    key(out, "text");
    quote(out, s.text);
    s.color = o.label->color;
    key(out, "color");
    color(out, s.color);
  }
  if (o.button) {
    s.interactable = o.button->interactable;
    key(out, "interactable");
    boolean(out, s.interactable);
    s.bound = o.button->handlers;
    s.handlers = handlersOf(o);
    key(out, "handlers");
    quote(out, s.handlers);
    if (!o.button->spoken.empty()) {
      s.spoken = o.button->spoken;
      key(out, "spoken");
      quote(out, s.spoken);
    }
  }
  if (o.input) {
    s.input = o.input->text;
    key(out, "input");
    quote(out, s.input);
    s.placeholder = o.input->placeholder;
    key(out, "placeholder");
    quote(out, s.placeholder);
    key(out, "multiline");
    boolean(out, o.input->multiline);
    key(out, "maxLength");
    number(out, static_cast<double>(o.input->maxLength));
    if (o.input->submit) {
      key(out, "submit");
      number(out, o.input->submit->id());
    }
  }
  if (o.picture) {
    s.picture = o.picture->asset;
    key(out, "picture");
    quote(out, s.picture);
  }
  if (o.animator) {
    s.animState = o.animator->state;
    s.animPlaying = o.animator->playing;
    s.animPlays = o.animator->plays;
    s.animParams = o.animator->params;
    key(out, "anim");
    anim(out, *o.animator);
  }
  if (o.sound) {
    s.clip = o.sound->clip;
    key(out, "clip");
    quote(out, s.clip);
  }
  if (o.particles) {
    s.particles = o.particles->playing;
    key(out, "particles");
    boolean(out, s.particles);
  }
  if (o.scrollbar && o.scrollbar->span > 0) {
    key(out, "span");
    number(out, o.scrollbar->span);
  }
  if (o.scrollbar) {
    s.scroll = o.scrollbar->value;
    key(out, "scroll");
    number(out, s.scroll);
  }
  out += '}';
}

void ViewFeed::compare(const ScreenObject& o, Seen& s, std::string& out) {
  s.visited = true;
  std::string entry;
  auto field = [&](std::string_view k) -> std::string& {
    key(entry, k);
    return entry;
  };
  if (o.activeSelf() != s.active) boolean(field("active"), s.active = o.activeSelf());
  if (Vec2{o.position.x, o.position.y} != s.position) {
    s.position = {o.position.x, o.position.y};
    pair(field("position"), s.position.x, s.position.y);
  }
  if (o.rotation != s.rotation) number(field("rotation"), s.rotation = o.rotation);
  if (o.scale != s.scale) pair(field("scale"), (s.scale = o.scale).x, s.scale.y);
  if (o.size != s.size) pair(field("size"), (s.size = o.size).x, s.size.y);
  if (o.label) {
    if (o.label->text != s.text) quote(field("text"), s.text = o.label->text);
    if (o.label->color != s.color) {
      s.color = o.label->color;
      color(field("color"), s.color);
    }
  }
  if (o.button) {
    if (o.button->interactable != s.interactable)
      boolean(field("interactable"), s.interactable = o.button->interactable);
    if (o.button->spoken != s.spoken) quote(field("spoken"), s.spoken = o.button->spoken);
    if (!sameHandlers(o.button->handlers, s.bound)) {
      s.bound = o.button->handlers;
      std::string h = handlersOf(o);
      if (h != s.handlers) quote(field("handlers"), s.handlers = std::move(h));
    }
  }
  if (o.input) {
    if (o.input->text != s.input) quote(field("input"), s.input = o.input->text);
    if (o.input->placeholder != s.placeholder)
      quote(field("placeholder"), s.placeholder = o.input->placeholder);
  }
  if (o.picture && o.picture->asset != s.picture)
    quote(field("picture"), s.picture = o.picture->asset);
  if (o.animator) {
    const Animator& a = *o.animator;
    if (a.state != s.animState || a.playing != s.animPlaying || a.plays != s.animPlays ||
        a.params != s.animParams) {
      s.animState = a.state;
      s.animPlaying = a.playing;
      s.animPlays = a.plays;
      s.animParams = a.params;
      anim(field("anim"), a);
    }
  }
  if (o.sound && o.sound->clip != s.clip) quote(field("clip"), s.clip = o.sound->clip);
  if (o.particles && o.particles->playing != s.particles)
    boolean(field("particles"), s.particles = o.particles->playing);
  if (o.scrollbar && o.scrollbar->value != s.scroll)
    number(field("scroll"), s.scroll = o.scrollbar->value);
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

void ViewFeed::walk(const ScreenObject& o, uint32_t parent, size_t index, Pass& pass) {
  auto it = seen_.find(o.id());
  if (it == seen_.end()) {
    this->created(o, parent, index, pass.created);
  } else {
    compare(o, it->second, pass.changed);
  }
  // Between changes of structure, what happens under a hidden object waits until it shows:
  // the walk that sees it shown compares its subtree with what the view last saw.
  if (!pass.structural && !o.activeSelf()) return;
  size_t i = 0;
  for (const auto& child : o.children()) {
    if (child->destroyed()) {
      if (!pass.structural) forget(*child, pass.gone);
      continue;
    }
    walk(*child, o.id(), i++, pass);
  }
}

std::string ViewFeed::collect(const Scene* scene) {
  const int screen = scene ? scene->index() : -1;
  const bool full = restart_ || scene != scene_ || screen != screen_;
  restart_ = false;
  scene_ = scene;
  screen_ = screen;
  if (full) seen_.clear();

  Pass pass;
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
      walk(*root, 0, i++, pass);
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

#pragma once
// A screen object: a node of the current screen with a name, a tag, a transform in the
// screen's logical space (portrait 1080 x 1920, origin at the centre, y up, degrees
// counter-clockwise) and the parts a layout gives it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/vec.h"

namespace pelunix {

class Component;
class Scene;

struct Label {
  std::string text;
  Color color;
};

// A bound handler: the component whose handler runs and the handler's name.
struct HandlerRef {
  Component* component = nullptr;
  std::string handler;
};

struct Button {
  bool interactable = true;
  std::vector<HandlerRef> handlers;
  // What a screen reader says for a button whose caption is a sign (✕, −, +, ★) or a picture,
  // in the device language; empty: its caption says it.
  std::string spoken;
};

class ScreenObject;

struct TextInput {
  std::string text;
  std::string placeholder;
  bool multiline = false;
  // The most characters the player can type; the view stops there too.
  size_t maxLength = 200;
  // The button that Enter (Go on a phone keyboard) presses: the one that adds what was typed.
  ScreenObject* submit = nullptr;
};

struct Picture {
  std::string asset;
};

struct Animator {
  std::string state;
  bool playing = false;
  uint32_t plays = 0;  // grows with every play from the beginning, so a replay is visible
  std::map<std::string, bool> params;

  void play(std::string s) {
    state = std::move(s);
    playing = true;
    ++plays;
  }
  void stop() { playing = false; }
  void setBool(const std::string& p, bool v) { params[p] = v; }
};

struct SoundSource {
  std::string clip;
};

struct ParticleEffect {
  bool playing = false;
};

struct ScrollBar {
  float value = 0;
  // How far, in logical units, what the bar scrolls travels from value 0 to 1: a swipe of
  // that length moves the bar over its whole range (0: the view does not scroll it).
  float span = 0;
};

// Every kind of part an object may have, in the order of the parts table (object_parts.h
// checks the two agree).
using PartTypes =
    std::tuple<Label, Button, TextInput, Picture, Animator, SoundSource, ParticleEffect, ScrollBar>;
template <class T, class Types = PartTypes>
inline constexpr bool kIsPart = false;
template <class T, class... P>
inline constexpr bool kIsPart<T, std::tuple<P...>> = (std::is_same_v<T, P> || ...);

class ScreenObject {
 public:
  ScreenObject(uint32_t id, std::string objectName) : name(std::move(objectName)), id_(id) {}
  ~ScreenObject();
  ScreenObject(const ScreenObject&) = delete;
  ScreenObject& operator=(const ScreenObject&) = delete;

  uint32_t id() const { return id_; }
  ScreenObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<ScreenObject>>& children() const { return children_; }
  Scene* scene() const { return scene_; }

  // Active flag of this object, and whether it and all its ancestors are active.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool on);

  // Parts.
  std::string name;
  std::string tag;
  Vec3 position;
  float rotation = 0;  // degrees about the viewing axis, counter-clockwise
  Vec2 scale{1, 1};
  Vec2 size{100, 100};
  std::string style;  // a hint for the view: what kind of element this is
  std::optional<Label> label;
  std::optional<Button> button;
  std::optional<TextInput> input;
  std::optional<Picture> picture;
  std::optional<Animator> animator;
  std::optional<SoundSource> sound;
  std::optional<ParticleEffect> particles;
  std::optional<ScrollBar> scrollbar;

  // Components, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }

  // First object of this subtree (this one included), depth first, matching the test.
  ScreenObject* find(const std::function<bool(const ScreenObject&)>& test);
  ScreenObject* findChild(std::string_view childName);
  bool destroyed() const { return destroyed_; }
  // A template that components copy rows from (Scene::keepAsTemplate), or an object inside
  // one. Copies of a template are ordinary objects.
  bool isTemplate() const { return template_; }
  bool inTemplate() const;

  // Plays the sound source through the device.
  void playSound();

 private:
  friend class Scene;
  uint32_t id_;
  bool active_ = true;
  bool destroyed_ = false;
  bool template_ = false;
  ScreenObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<ScreenObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Null-safe switches for references a layout may leave empty.
inline void setShown(ScreenObject* o, bool on) {
  if (o) o->setActive(on);
}
inline void setInteractable(ScreenObject* o, bool on) {
  if (o && o->button) o->button->interactable = on;
}
inline void setPictureAsset(ScreenObject* o, const std::string& asset) {
  if (o && o->picture) o->picture->asset = asset;
}
// Plays the animator's state, or stops it.
inline void playOrStop(ScreenObject* o, bool play, std::string_view state) {
  if (!o || !o->animator) return;
  if (play) {
    o->animator->play(std::string(state));
  } else {
    o->animator->stop();
  }
}

}  // namespace pelunix

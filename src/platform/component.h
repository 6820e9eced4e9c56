#pragma once
// The base of every game component: lifecycle hooks, button handlers by name, and
// callbacks scheduled on the game clock that die with the component.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/screen_object.h"

namespace pelunix {

class Engine;
class Scene;
class PreferenceStore;
class Device;
class Random;

class Component;

struct Handler {
  std::string_view name;
  void (*call)(Component&);
};

namespace detail {
template <class M>
struct MemberClass;
template <class C>
struct MemberClass<void (C::*)()> {
  using type = C;
};
}  // namespace detail

// Adapts a handler member function for a component's handler table:
//   {"Play", handler<&FuncioButt::Play>}
template <auto M>
void handler(Component& c) {
  using C = typename detail::MemberClass<decltype(M)>::type;
  (static_cast<C&>(c).*M)();
}

// A walk over the fields by which a component points at the screen, each under its name: an
// object, a part of an object (a label, an animator...), another component, or a list of
// these (entries `field[i]`, i from 0; lists of lists too). A component names them once, in
// `fields`, and every walker reads them there: the simulator reaches each referenced object
// as `Component.field` (field_refs.h), a template copy points the copied component's fields
// at the copy (scene.cpp), and a lint checks that no pointer field is left out. A walker
// may repoint a field; one that only reads it takes the pointer as an address: a field may
// outlive what it points at.
class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  void add(std::string_view field, ScreenObject*& o) { object(field, o); }
  template <class C>
  requires std::is_base_of_v<Component, C>
  void add(std::string_view field, C*& c) {
    Component* base = c;
    component(field, base);
    if (base != c) c = static_cast<C*>(base);
  }
  template <class P>
  requires kIsPart<P>
  void add(std::string_view field, P*& partOf) {
    void* address = partOf;
    part(field, address);
    partOf = static_cast<P*>(address);
  }
  template <class List>
  requires requires(List& l) { l.begin(); }
  void add(std::string_view field, List& list) {
    size_t i = 0;
    for (auto& entry : list) add(std::string(field) + "[" + std::to_string(i++) + "]", entry);
  }

 protected:
  virtual void object(std::string_view field, ScreenObject*& o) = 0;
  // A part (label, button, input, picture, animator, sound, particles, scroll bar) of some
  // screen object, by its address.
  virtual void part(std::string_view field, void*& partOf) = 0;
  virtual void component(std::string_view field, Component*& c) = 0;
};

class Component {
 public:
  Component() = default;
  Component(const Component& other);  // a template copy: same fields, fresh lifecycle
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  virtual std::string_view typeName() const = 0;
  virtual std::unique_ptr<Component> clone() const = 0;

  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void fixedUpdate() {}
  virtual void onApplicationPause(bool paused) { (void)paused; }

  // Every field by which the component points at the screen, by name (see FieldVisitor).
  virtual void fields(FieldVisitor& v) { (void)v; }

  // The handlers a button may bind, by name.
  virtual std::span<const Handler> handlers() const { return {}; }
  bool hasHandler(std::string_view name) const;
  bool invoke(std::string_view name);

  ScreenObject& object() const { return *object_; }
  Engine& engine() const { return *engine_; }
  Scene& scene() const;
  PreferenceStore& prefs() const;
  Device& device() const;
  Random& random() const;
  float deltaTime() const;  // this frame's game-clock seconds
  double time() const;      // the game clock
  double runTime() const;   // real seconds since launch, whatever the game clock's scale
  void log(const std::string& text) const;

  // Scheduled callbacks, in game-clock seconds from now.
  void invokeAfter(double delay, std::function<void()> fn);
  void invokeRepeating(double first, double period, std::function<void()> fn);
  void cancelAll();

  bool awoken() const { return awoken_; }
  bool started() const { return started_; }

 private:
  friend class Scene;
  friend class Engine;
  ScreenObject* object_ = nullptr;
  Engine* engine_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
};

// CRTP helper: a component type that can be copied from a template.
template <class T>
class Behaviour : public Component {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
};

}  // namespace pelunix

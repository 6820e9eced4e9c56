#pragma once
// Every field of a screen object that leaves the engine, described once: the key it goes by,
// where it lives, how the view is told of it and what the simulator's `get` prints it as.
// Copying a template (scene.cpp), the view feed (view_feed.cpp) and the simulator walk these
// tables; a new part or field is one line here (and, for the page, an applier in view.js
// under the same key). How a value is written and compared follows its type (part_json.h);
// how it is copied too: by value, and a reference into the screen (an object, a bound
// handler) is pointed at the copy (rebind below).
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix::parts {

// How the view learns of a field.
enum class Sent : uint8_t {
  Live,               // in the object's created entry, and in a change whenever it changes
  LiveWhenSet,        // the same, but a created entry leaves it out while it is unset
  AtCreation,         // in the created entry only: the view builds the element with it
  AtCreationWhenSet,  // in the created entry only, and only when set
};

// A field stored in a member of its owner (a part, or the object itself for its transform).
template <class Owner, class T>
struct Field {
  using owner_type = Owner;
  using value_type = T;
  std::string_view key;
  T Owner::*member;
  Sent sent = Sent::Live;
  std::string_view printed = {};  // the simulator's key; empty: `get` does not print it

  const T& of(const Owner& o) const { return o.*member; }
  T& of(Owner& o) const { return o.*member; }
};

// A part sent as one value (an animator: its state, flags and parameters together).
template <class P>
struct Whole {
  using owner_type = P;
  using value_type = P;
  std::string_view key;
  Sent sent = Sent::Live;
  std::string_view printed = {};

  const P& of(const P& p) const { return p; }
  P& of(P& p) const { return p; }
};

template <class P, class... F>
struct Part {
  using type = P;
  std::string_view name;  // in a created entry's "parts"
  std::optional<P> ScreenObject::*slot;
  std::tuple<F...> fields;
};

template <class O, class T>
constexpr Field<O, T> field(std::string_view key, T O::*member, Sent sent = Sent::Live,
                            std::string_view printed = {}) {
  return {key, member, sent, printed};
}
template <class P, class... F>
constexpr Part<P, F...> part(std::string_view name, std::optional<P> ScreenObject::*slot,
                             F... fields) {
  return {name, slot, std::tuple<F...>{fields...}};
}

// The object's own place on the screen, which every object has. (Its name, tag, style and
// parent are its identity, written once; its active flag has rules of its own.)
inline constexpr auto kTransform =
    std::make_tuple(field("position", &ScreenObject::position, Sent::Live, "position"),
                    field("rotation", &ScreenObject::rotation, Sent::Live, "rotation"),
                    field("scale", &ScreenObject::scale), field("size", &ScreenObject::size));

// The parts a layout gives an object, in the order a created entry lists them.
inline constexpr auto kParts = std::make_tuple(
    part("label", &ScreenObject::label, field("text", &Label::text, Sent::Live, "text"),
         field("color", &Label::color)),
    part("button", &ScreenObject::button,
         field("interactable", &Button::interactable, Sent::Live, "interactable"),
         field("handlers", &Button::handlers), field("spoken", &Button::spoken, Sent::LiveWhenSet)),
    // An input's text prints as `text` where the object has no label.
    part("input", &ScreenObject::input, field("input", &TextInput::text, Sent::Live, "text"),
         field("placeholder", &TextInput::placeholder),
         field("multiline", &TextInput::multiline, Sent::AtCreation),
         field("maxLength", &TextInput::maxLength, Sent::AtCreation),
         field("submit", &TextInput::submit, Sent::AtCreationWhenSet)),
    part("picture", &ScreenObject::picture,
         field("picture", &Picture::asset, Sent::Live, "picture")),
    part("animator", &ScreenObject::animator, Whole<Animator>{"anim", Sent::Live, "anim"}),
    part("sound", &ScreenObject::sound, field("clip", &SoundSource::clip)),
    part("particles", &ScreenObject::particles, field("particles", &ParticleEffect::playing)),
    part("scrollbar", &ScreenObject::scrollbar,
         field("span", &ScrollBar::span, Sent::AtCreationWhenSet),
         field("scroll", &ScrollBar::value)));

inline constexpr size_t kPartCount = std::tuple_size_v<std::remove_const_t<decltype(kParts)>>;

template <class Parts>
struct PartTypesOf;
template <class... P>
struct PartTypesOf<std::tuple<P...>> {
  using type = std::tuple<typename P::type...>;
};
static_assert(std::is_same_v<PartTypesOf<std::remove_const_t<decltype(kParts)>>::type, PartTypes>,
              "screen_object.h's PartTypes lists the parts of this table, in its order");

// fn(part) for every part description, in table order.
template <class Fn>
constexpr void forEachPart(Fn&& fn) {
  std::apply([&](const auto&... p) { (fn(p), ...); }, kParts);
}
// fn(field) for every field of a part description (or of kTransform), in table order.
template <class Fields, class Fn>
constexpr void forEachField(const Fields& fields, Fn&& fn) {
  std::apply([&](const auto&... f) { (fn(f), ...); }, fields);
}
// fn(part description, parallel[i]) for a tuple built part by part (see PerPart).
template <class Tuple, class Fn>
void forEachPartWith(Tuple& parallel, Fn&& fn) {
  [&]<size_t... I>(std::index_sequence<I...>) {
    (fn(std::get<I>(kParts), std::get<I>(parallel)), ...);
  }
  (std::make_index_sequence<kPartCount>{});
}
template <class Fields, class Tuple, class Fn>
void forEachFieldWith(const Fields& fields, Tuple& parallel, Fn&& fn) {
  [&]<size_t... I>(std::index_sequence<I...>) {
    (fn(std::get<I>(fields), std::get<I>(parallel)), ...);
  }
  (std::make_index_sequence<std::tuple_size_v<Fields>>{});
}

// A tuple that holds, for every field of the table, a Slot<value type>: what a walker keeps
// per field (the view feed keeps what it last sent).
template <template <class> class Slot, class Fields>
struct PerFieldOf;
template <template <class> class Slot, class... F>
struct PerFieldOf<Slot, std::tuple<F...>> {
  using type = std::tuple<Slot<typename F::value_type>...>;
};
template <template <class> class Slot, class Parts>
struct PerPartOf;
template <template <class> class Slot, class... P>
struct PerPartOf<Slot, std::tuple<P...>> {
  using type = std::tuple<typename PerFieldOf<Slot, decltype(P::fields)>::type...>;
};
template <template <class> class Slot>
using PerField = typename PerFieldOf<Slot, std::remove_const_t<decltype(kTransform)>>::type;
template <template <class> class Slot>
using PerPart = typename PerPartOf<Slot, std::remove_const_t<decltype(kParts)>>::type;

// What a template copy made of each thing in the template: every object, each part of an
// object (by its address) and each component.
using ObjectMap = std::unordered_map<const ScreenObject*, ScreenObject*>;
using ComponentMap = std::unordered_map<const Component*, Component*>;
struct CopyMap {
  ObjectMap objects;
  std::unordered_map<const void*, void*> parts;
  ComponentMap components;
};

// A copied subtree's references point at the copies; a reference out of the subtree stays.
// Only addresses are looked up: an outside reference may point at something gone.
template <class T>
void rebind(T&, const CopyMap&) {}
inline void rebind(ScreenObject*& ref, const CopyMap& copies) {
  auto it = copies.objects.find(ref);
  if (it != copies.objects.end()) ref = it->second;
}
inline void rebind(Component*& ref, const CopyMap& copies) {
  auto it = copies.components.find(ref);
  if (it != copies.components.end()) ref = it->second;
}
inline void rebindPart(void*& ref, const CopyMap& copies) {
  auto it = copies.parts.find(ref);
  if (it != copies.parts.end()) ref = it->second;
}
inline void rebind(std::vector<HandlerRef>& handlers, const CopyMap& copies) {
  for (auto& h : handlers) rebind(h.component, copies);
}

}  // namespace pelunix::parts

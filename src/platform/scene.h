#pragma once
// The current screen: its objects in scene order, lookup by name and tag, template copies
// and deferred destruction.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class Engine;
namespace parts {
struct CopyMap;
}

class Scene {
 public:
  Scene(Engine& engine, int index) : engine_(engine), index_(index) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int index() const { return index_; }
  Engine& engine() const { return engine_; }

  ScreenObject& create(std::string name, ScreenObject* parent = nullptr);
  template <class T, class... Args>
  T& add(ScreenObject& object, Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(object, std::move(c));
    return ref;
  }

  // Depth first, in scene order.
  ScreenObject* find(std::string_view name) const;
  ScreenObject* findWithTag(std::string_view tag) const;
  ScreenObject* findIf(const std::function<bool(const ScreenObject&)>& test) const;
  void forEach(const std::function<void(ScreenObject&)>& fn) const;
  template <class T>
  T* findComponent() const {
    T* found = nullptr;
    findIf([&](const ScreenObject& o) { return (found = o.get<T>()) != nullptr; });
    return found;
  }

  // Copies a template subtree (objects, parts and components) under `parent`. References
  // and bound handlers inside the subtree point at the copies.
  ScreenObject& instantiate(const ScreenObject& tmpl, ScreenObject& parent);
  // Marks a template that components refer to for as long as the screen lives; instantiate
  // does not pass the mark on to the copies.
  void keepAsTemplate(ScreenObject& tmpl) { tmpl.template_ = true; }
  // Removes the object and its subtree at the end of the frame. A subtree that holds a kept
  // template stays (false): a component would copy freed memory at its next row.
  bool destroy(ScreenObject& object);
  void flushDestroyed();

  // Runs awake on every component that is active and not yet awake.
  void awakeActive(ScreenObject* root = nullptr);
  uint32_t objectCount() const { return count_; }
  // Grows whenever objects or components are added or removed.
  uint64_t structureVersion() const { return version_; }
  // Every component in scene order; rebuilt only when the structure changed.
  const std::vector<Component*>& components();
  const std::vector<std::unique_ptr<ScreenObject>>& roots() const { return roots_; }

 private:
  friend class ScreenObject;
  void attach(ScreenObject& object, std::unique_ptr<Component> c);
  std::unique_ptr<ScreenObject> copy(const ScreenObject& src, ScreenObject* parent,
                                     parts::CopyMap& copies);

  Engine& engine_;
  int index_;
  uint32_t nextId_ = 1;
  uint32_t count_ = 0;
  std::vector<std::unique_ptr<ScreenObject>> roots_;
  std::vector<ScreenObject*> doomed_;
  bool tearingDown_ = false;
  uint64_t version_ = 0;
  uint64_t listedVersion_ = ~0ull;
  std::vector<Component*> components_;
};

}  // namespace pelunix

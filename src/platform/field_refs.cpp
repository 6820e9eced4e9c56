/*
 * Lists which screen object each component field points at, under names such as "setting.txtNum".
 * The constructor first maps the addresses of live objects, parts and components to their owners;
 * collect() then walks the fields and looks each pointer up. The map must be complete before that
 * walk, since a field may point anywhere on the screen.
 */
#include "platform/field_refs.h"

#include <unordered_map>

#include "platform/component.h"
#include "platform/object_parts.h"
#include "platform/scene.h"

namespace pelunix {

namespace {

// What every live address of the screen belongs to: the object itself, each of its parts and
// each of its components.
class Collector : public FieldVisitor {
 public:
  explicit Collector(const Scene& scene) {
    scene.forEach([&](ScreenObject& o) {
      if (o.destroyed()) return;
      owner_[&o] = &o;
      parts::forEachPart([&](const auto& p) {
        // Takes the address of the part itself, which is what a label or animator field holds, not
        // that of its slot.
        if (auto& slot = o.*(p.slot)) owner_[&*slot] = &o;
      });
      for (const auto& c : o.components()) {
        owner_[c.get()] = &o;
        components_.push_back(c.get());
      }
    });
  }

  std::vector<FieldRef> collect() {
    for (Component* c : components_) {
      prefix_ = std::string(c->typeName()) + ".";
      c->fields(*this);
    }
    // Moves the result out, so a Collector serves one collect().
    return std::move(out_);
  }

 protected:
  void object(std::string_view field, ScreenObject*& o) override { found(field, o); }
  void part(std::string_view field, void*& partOf) override { found(field, partOf); }
  void component(std::string_view field, Component*& c) override { found(field, c); }

 private:
  void found(std::string_view field, const void* address) {
    if (!address) return;
    // The pointer is compared as an address, never followed, so one whose target is gone is simply
    // not found.
    auto it = owner_.find(address);
    if (it != owner_.end()) out_.push_back({prefix_ + std::string(field), it->second});
  }

  std::unordered_map<const void*, ScreenObject*> owner_;
  std::vector<Component*> components_;
  std::string prefix_;
  std::vector<FieldRef> out_;
};

}  // namespace

std::vector<FieldRef> fieldReferences(const Scene& scene) {
  return Collector(scene).collect();
}

ScreenObject* findReferenced(const Scene& scene, std::string_view name) {
  for (auto& ref : fieldReferences(scene))
    if (ref.name == name) return ref.object;
  return nullptr;
}

}  // namespace pelunix

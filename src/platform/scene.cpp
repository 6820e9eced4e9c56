/*
 * Owns the tree of screen objects and controls when objects appear, wake and go. Parents own their
 * children through unique_ptr lists, so an object keeps its address while lists grow or are
 * rebuilt. Creating, attaching, copying and freeing raise one version counter, and the flat
 * component list is rebuilt when that counter has moved. Destruction takes two steps: destroy
 * marks a subtree, which lookups then skip, and flushDestroyed frees it later. Components wake
 * once, when their object and all its ancestors are active.
 */
#include "platform/scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/engine.h"
#include "platform/object_parts.h"

namespace pelunix {

namespace {
// Depth first: an object is tested before its children, and the first hit ends the search. A
// destroyed object hides its whole subtree.
ScreenObject* findIn(const std::vector<std::unique_ptr<ScreenObject>>& list,
                     const std::function<bool(const ScreenObject&)>& test) {
  for (const auto& o : list) {
    if (o->destroyed()) continue;
    if (auto* hit = o->find(test)) return hit;
  }
  return nullptr;
}

// Points a copied component's fields at the copy: an object, a part of an object or a
// component inside the copied subtree becomes its copy; what lies outside stays.
class Repoint : public FieldVisitor {
 public:
  explicit Repoint(const parts::CopyMap& copies) : copies_(copies) {}

 protected:
  void object(std::string_view, ScreenObject*& o) override { parts::rebind(o, copies_); }
  void part(std::string_view, void*& partOf) override { parts::rebindPart(partOf, copies_); }
  void component(std::string_view, Component*& c) override { parts::rebind(c, copies_); }

 private:
  const parts::CopyMap& copies_;
};

// Unlike findIn, this also visits destroyed objects that are not yet freed. The index and the size
// read anew on each round let fn append to the list being walked.
void walk(const std::vector<std::unique_ptr<ScreenObject>>& list,
          const std::function<void(ScreenObject&)>& fn) {
  for (size_t i = 0; i < list.size(); ++i) {
    ScreenObject& o = *list[i];
    fn(o);
    walk(o.children(), fn);
  }
}
}  // namespace

// ---- ScreenObject ----

ScreenObject::~ScreenObject() {
  // Components go first, while their object and children still exist.
  components_.clear();
  children_.clear();
}

bool ScreenObject::activeInHierarchy() const {
  for (const ScreenObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

bool ScreenObject::inTemplate() const {
  for (const ScreenObject* o = this; o; o = o->parent_)
    if (o->template_) return true;
  return false;
}

// Switching on under an inactive parent wakes nothing yet; when that parent is switched on,
// awakeActive collects the whole subtree.
void ScreenObject::setActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  if (on && scene_ && activeInHierarchy()) scene_->awakeActive(this);
}

// A test that returns false throughout turns this into a walk over the live subtree, which
// instantiate and destroy rely on.
ScreenObject* ScreenObject::find(const std::function<bool(const ScreenObject&)>& test) {
  if (destroyed_) return nullptr;
  if (test(*this)) return this;
  return findIn(children_, test);
}

ScreenObject* ScreenObject::findChild(std::string_view childName) {
  return find([&](const ScreenObject& o) { return o.name == childName; });
}

void ScreenObject::playSound() {
  if (!sound || !scene_) return;
  scene_->engine().device().playSound(name, sound->clip);
}

// ---- Scene ----

Scene::~Scene() {
  tearingDown_ = true;
  roots_.clear();
}

ScreenObject& Scene::create(std::string name, ScreenObject* parent) {
  auto o = std::make_unique<ScreenObject>(nextId_++, std::move(name));
  o->scene_ = this;
  o->parent_ = parent;
  ScreenObject& ref = *o;
  (parent ? parent->children_ : roots_).push_back(std::move(o));
  ++count_;
  ++version_;
  return ref;
}

void Scene::attach(ScreenObject& object, std::unique_ptr<Component> c) {
  c->object_ = &object;
  c->engine_ = &engine_;
  object.components_.push_back(std::move(c));
  ++version_;
}

ScreenObject* Scene::find(std::string_view name) const {
  return findIf([&](const ScreenObject& o) { return o.name == name; });
}

ScreenObject* Scene::findWithTag(std::string_view tag) const {
  return findIf([&](const ScreenObject& o) { return o.tag == tag; });
}

ScreenObject* Scene::findIf(const std::function<bool(const ScreenObject&)>& test) const {
  return findIn(roots_, test);
}

void Scene::forEach(const std::function<void(ScreenObject&)>& fn) const {
  walk(roots_, fn);
}

// Builds the copy detached from the parent's child list and records old and new addresses in
// copies. References still point into the template until instantiate rebinds them. The template
// mark is not carried over, so copies can be destroyed.
std::unique_ptr<ScreenObject> Scene::copy(const ScreenObject& src, ScreenObject* parent,
                                          parts::CopyMap& copies) {
  auto o = std::make_unique<ScreenObject>(nextId_++, src.name);
  ++count_;
  o->scene_ = this;
  o->parent_ = parent;
  o->active_ = src.active_;
  o->tag = src.tag;
  o->style = src.style;
  parts::forEachField(parts::kTransform, [&](const auto& f) { f.of(*o) = f.of(src); });
  parts::forEachPart([&](const auto& p) {
    auto& part = (*o).*p.slot;
    part = src.*p.slot;
    if (part) copies.parts[&*(src.*p.slot)] = &*part;
  });
  copies.objects[&src] = o.get();
  for (const auto& c : src.components_) {
    auto cc = c->clone();
    copies.components[c.get()] = cc.get();
    attach(*o, std::move(cc));
  }
  for (const auto& child : src.children_) {
    if (child->destroyed_) continue;
    o->children_.push_back(copy(*child, o.get(), copies));
  }
  return o;
}

// The whole subtree is copied before any reference is rebound, because a component may refer to an
// object that comes later in the tree.
ScreenObject& Scene::instantiate(const ScreenObject& tmpl, ScreenObject& parent) {
  parts::CopyMap copies;
  auto o = copy(tmpl, &parent, copies);
  ScreenObject& ref = *o;
  parent.children_.push_back(std::move(o));
  ++version_;
  Repoint repoint(copies);
  ref.find([&](const ScreenObject& so) {
    auto& x = const_cast<ScreenObject&>(so);
    for (auto& c : x.components_) c->fields(repoint);
    parts::forEachPart([&](const auto& p) {
      auto& part = x.*p.slot;
      if (!part) return;
      parts::forEachField(p.fields, [&](const auto& f) { parts::rebind(f.of(*part), copies); });
    });
    return false;
  });
  // Waking comes last, so awake sees a copy that is already in the tree and refers to its own
  // parts.
  if (ref.activeInHierarchy()) awakeActive(&ref);
  return ref;
}

// A second call on a marked object returns true without queuing it again.
bool Scene::destroy(ScreenObject& object) {
  if (object.destroyed_) return true;
  // Looks both ways: up for a kept template that contains the object, and down for one inside it.
  if (object.inTemplate() || object.find([](const ScreenObject& so) { return so.template_; }))
    return false;
  object.find([](const ScreenObject& so) {
    const_cast<ScreenObject&>(so).destroyed_ = true;
    return false;
  });
  // find() skips destroyed objects, so mark the root explicitly too.
  object.destroyed_ = true;
  doomed_.push_back(&object);
  return true;
}

void Scene::flushDestroyed() {
  if (doomed_.empty()) return;
  // Objects destroyed while this runs land in the emptied list and wait for the next flush. If a
  // label and then its row were destroyed, both are queued, but the label is dropped below because
  // freeing the row frees it.
  auto doomed = std::move(doomed_);
  doomed_.clear();
  // Only the topmost doomed objects are erased; their subtrees go with them.
  std::erase_if(doomed, [](ScreenObject* o) { return o->parent_ && o->parent_->destroyed_; });
  std::function<uint32_t(const ScreenObject&)> countAll = [&](const ScreenObject& x) {
    uint32_t n = 1;
    for (const auto& c : x.children_) n += countAll(*c);
    return n;
  };
  // Each list that loses objects is rebuilt once: erasing them one at a time is quadratic in
  // a long list's rows. The objects are freed once every list is whole again.
  const std::unordered_set<const ScreenObject*> gone(doomed.begin(), doomed.end());
  std::vector<std::vector<std::unique_ptr<ScreenObject>>*> lists;
  std::unordered_set<const void*> listed;
  for (ScreenObject* o : doomed) {
    auto* list = o->parent_ ? &o->parent_->children_ : &roots_;
    // Three doomed rows under one parent yield one list to rebuild.
    if (listed.insert(list).second) lists.push_back(list);
  }
  std::vector<std::unique_ptr<ScreenObject>> freed;
  for (auto* list : lists) {
    std::vector<std::unique_ptr<ScreenObject>> kept;
    kept.reserve(list->size());
    for (auto& child : *list) {
      if (gone.count(child.get())) {
        // The count covers the whole subtree, since its descendants are freed without passing
        // through this loop.
        count_ -= countAll(*child);
        freed.push_back(std::move(child));
      } else {
        kept.push_back(std::move(child));
      }
    }
    *list = std::move(kept);
  }
  // Raised before the objects are freed, so a components() call from a destructor rebuilds the
  // list without them.
  if (!freed.empty()) ++version_;
  freed.clear();
}

// Includes components of inactive objects and of destroyed ones not yet flushed. The reference is
// to a member that a later call may refill.
const std::vector<Component*>& Scene::components() {
  if (listedVersion_ != version_) {
    components_.clear();
    walk(roots_, [this](ScreenObject& o) {
      for (const auto& c : o.components_) components_.push_back(c.get());
    });
    listedVersion_ = version_;
  }
  return components_;
}

// Collects first and wakes afterwards, because awake may add objects and so change the lists being
// walked. Without a root it covers the whole screen.
void Scene::awakeActive(ScreenObject* root) {
  std::vector<Component*> todo;
  std::function<void(ScreenObject&)> collect = [&](ScreenObject& o) {
    if (!o.active_ || o.destroyed_) return;
    for (auto& c : o.components_)
      if (!c->awoken_) todo.push_back(c.get());
    for (auto& ch : o.children_) collect(*ch);
  };
  if (root) {
    if (!root->activeInHierarchy()) return;
    collect(*root);
  } else {
    for (auto& r : roots_) collect(*r);
  }
  for (Component* c : todo) {
    // An earlier awake in this loop may have woken this one through a nested call. The flag is set
    // before awake runs, so such a call cannot wake the same component twice.
    if (c->awoken_) continue;
    c->awoken_ = true;
    c->awake();
  }
}

}  // namespace pelunix

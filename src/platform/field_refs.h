#pragma once
// The objects that the components of a screen point at through their fields, each under the
// name `Component.field` (`Component.field[i]` for a list entry): the second name by which
// the simulator's scripts reach an object, whatever the layout called it.
#include <string>
#include <string_view>
#include <vector>

namespace pelunix {

class Scene;
class ScreenObject;

struct FieldRef {
  std::string name;  // "delayActive.delayObj", "Game2.Hombre", "InputData.iR[3]"
  ScreenObject* object;
};

// Every live object referenced by a field of a live component, components in scene order,
// fields in the order each component declares them. A reference to an object or component
// that is gone, or to nothing, is left out.
std::vector<FieldRef> fieldReferences(const Scene& scene);

// The first object referenced as `name`, or null.
ScreenObject* findReferenced(const Scene& scene, std::string_view name);

}  // namespace pelunix

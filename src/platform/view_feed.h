#pragma once
// What a drawing front end needs to mirror the current screen: each frame, the objects
// created and destroyed since it last looked, the fields that changed and the sounds that
// played, as one JSON object. After a screen load the feed is a full snapshot of what shows;
// what is hidden follows in the next frames, a bounded number of objects a frame (so a new
// screen's first frame builds only what it draws), and at once whenever it shows.
//
//   {"screen":1,"full":true,
//    "created":[{"id":3,"parent":1,"index":0,"name":"FuncioButt.Play",
//                "style":"button primary","parts":["label","button"],"size":[640,170],...}],
//    "destroyed":[7,8],
//    "changed":[{"id":3,"text":"Jugar"}],
//    "sounds":[{"source":"Click","clip":"click"}]}
//
// Field keys: active (own flag), then those of the parts table (object_parts.h): the
// transform (position [x,y], rotation, scale [x,y], size [w,h]) and every part's fields, in
// the table's order. A created entry carries the fields of the object and of its parts that
// differ from their defaults (defaults() lists them: what an object has before its layout sets
// anything), so a screen's snapshot stays small; in a full snapshot it leaves out its index
// too, as each object comes after the siblings before it. Changes carry the live fields that
// changed.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/component.h"
#include "platform/object_parts.h"
#include "platform/screen_object.h"
#include "platform/vec.h"

namespace pelunix {

class Scene;

// What the view was last sent of a field.
template <class T>
struct LastSent {
  T value{};
};
// Bound handlers are kept as bound and as sent: a component may go while its button stays.
template <>
struct LastSent<std::vector<HandlerRef>> {
  std::vector<HandlerRef> value;
  std::string text;
};

class ViewFeed {
 public:
  // Hidden objects sent a frame once a screen's shown part is drawn.
  static constexpr size_t kHiddenPerFrame = 120;

  // Every field's default, from the parts table, that a created entry leaves out:
  //   {"object":{"parent":0,"tag":"","style":"","parts":[],"active":true,"position":[0,0],...},
  //    "parts":{"label":{"text":"","color":[1,1,1,1]},"button":{...},...}}
  // (a field sent only when set has none: it is absent while unset).
  static std::string defaults();
  // The changes since the last call; "" when nothing changed. A scene the feed has not
  // seen (or any scene after restart()) gives a full snapshot.
  std::string collect(const Scene* scene);
  // The next collect() is a full snapshot (a screen was loaded).
  void restart() { restart_ = true; }
  // A sound played this frame, reported with the next collect().
  void soundPlayed(std::string source, std::string clip);
  // The player typed `text` into input `id`: the view shows it already. When the game then
  // changes the text (an Add clears the field), the change reaches the view, even back to
  // the text the view showed before the typing.
  void typed(uint32_t id, std::string text);

 private:
  struct Seen {
    bool active = true;
    bool whole = false;  // its whole subtree has reached the view
    parts::PerField<LastSent> transform;
    parts::PerPart<LastSent> parts;
    bool visited = false;
  };

  struct Pass {
    bool structural = true;  // objects may have come or gone since the last look
    bool full = false;       // a full snapshot: each object comes after its siblings so far
    size_t budget = 0;       // hidden objects this pass may still send
    std::string created, changed;
    std::vector<uint32_t> gone;
  };

  static const Seen& fresh();
  // `index`: nullopt when the object goes after the siblings already sent. Returns what the
  // view now has of it.
  Seen& created(const ScreenObject& o, uint32_t parent, std::optional<size_t> index,
                std::string& out);
  void compare(const ScreenObject& o, Seen& s, std::string& out);
  // What a walk left of an object: whether the view has it, and all that lies under it.
  struct Walked {
    bool sent = false;
    bool whole = false;
  };
  // Sends or compares `o` and what lies under it; `hidden`: an ancestor is hidden.
  Walked walk(const ScreenObject& o, uint32_t parent, size_t index, bool hidden, Pass& pass);
  void forget(const ScreenObject& o, std::vector<uint32_t>& gone);

  std::unordered_map<uint32_t, Seen> seen_;
  const Scene* scene_ = nullptr;
  int screen_ = -1;
  uint64_t version_ = 0;
  bool restart_ = true;
  std::vector<std::pair<std::string, std::string>> sounds_;
};

}  // namespace pelunix

/*
 * Reads a script line by line, splits each line into words and runs it as one command against an
 * engine that a recording device stands under. Commands that query print JSON lines; the first
 * script error is printed the same way and ends the run. A launch replaces the running engine,
 * while the device settings and resting acceleration set by earlier commands carry over to the
 * next one. Commands on objects first turn their words into a target, then look it up by object
 * name and, failing that, as a component field reference.
 */
#include "runner.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "content/ui_texts.h"
#include "core/language.h"
#include "json.h"
#include "platform/component.h"
#include "platform/engine.h"
#include "platform/field_refs.h"
#include "platform/object_parts.h"
#include "platform/part_json.h"
#include "recording_device.h"
#include "screens/screens.h"

namespace pelunix::sim {

namespace {

// The one exception type runScript catches and turns into an error line with status 1, so a
// failure a script can cause must reach it as this type.
struct ScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Splits a line into words; double quotes group words, \" and \\ escape inside them.
std::vector<std::string> tokenize(const std::string& line) {
  std::vector<std::string> out;
  size_t i = 0;
  // A carriage return counts as blank here and at the end of a bare word, so scripts with CRLF
  // line endings read the same.
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    // A # starts a comment only where a word would begin: in `link a#b` the second word is a#b.
    if (i >= line.size() || line[i] == '#') break;
    std::string word;
    // A quote opens a group only at the start of a word, and its closing quote ends the word, so
    // "a"b gives two words, a and b. An empty pair of quotes still gives a word, which lets a
    // command take empty text.
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char c = line[i++];
        if (c == '\\' && i < line.size()) {
          char n = line[i++];
          // \n becomes a line break and any other escaped character stands for itself. A backslash
          // that ends the line has nothing to escape; it is kept as text and the quote is then
          // reported as unterminated.
          word += n == 'n' ? '\n' : n;
        } else if (c == '"') {
          closed = true;
          break;
        } else {
          word += c;
        }
      }
      if (!closed) throw ScriptError("unterminated quote");
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        word += line[i++];
    }
    out.push_back(std::move(word));
  }
  return out;
}

// stod stops at the first character it can't use, so the count of used characters is compared with
// the length: 3x uses 1 of 2 and is refused. NaN and infinity are refused too. The exception
// thrown here and those of stod for empty or overflowing text all end in the catch below, as one
// message.
double toNumber(const std::string& s, const char* what) {
  try {
    size_t used = 0;
    double v = std::stod(s, &used);
    if (used != s.size() || !std::isfinite(v)) throw std::invalid_argument(s);
    return v;
  } catch (const std::exception&) {
    throw ScriptError(std::string("bad ") + what + ": " + s);
  }
}

// Parses by way of double, so 2.0 and 1e3 pass as 2 and 1000 while 2.5 fails. The range has to be
// tested before the cast, because converting an out-of-range double to int is undefined.
int toInt(const std::string& s, const char* what) {
  double v = toNumber(s, what);
  if (v != std::floor(v) || v < INT32_MIN || v > INT32_MAX)
    throw ScriptError(std::string("bad ") + what + ": " + s);
  return static_cast<int>(v);
}

bool hasLabelText(const ScreenObject& o, const std::string& text) {
  return o.label && o.label->text == text;
}

// The device and the in-memory store last for the whole run; the engine and an opened store last
// for one launch. The engine works on references to the store and device, so it has to go before
// them.
class Sim {
 public:
  Sim(const Options& o, std::ostream& out) : opt_(o), out_(out) {
    device_.language = o.lang;
    // Looks at engine_ on each call, so the device follows whichever engine is running and reads 0
    // between launches. It captures this, so a Sim must stay where it was built.
    device_.realTime = [this] { return engine_ ? engine_->realTime() : 0.0; };
    // Without an opener this store outlives every engine, which is how preferences survive a
    // restart within one script.
    if (!opt_.openStore) memory_ = std::make_unique<MemoryPreferenceStore>();
  }
  ~Sim() { stop(); }

  void exec(const std::vector<std::string>& w);

 private:
  void print(const std::string& line) { out_ << line << '\n'; }
  Engine& app() {
    if (!engine_) throw ScriptError("the app is not running (use launch)");
    return *engine_;
  }
  Scene& scene() {
    Scene* s = app().scene();
    if (!s) throw ScriptError("no screen is loaded");
    return *s;
  }
  void launch(int index);
  void stop();
  void frame();
  // An opened store is created on first use, by launch or by a preference command, whichever comes
  // first. Both then share it until stop() drops it.
  PreferenceStore& store() {
    if (memory_) return *memory_;
    if (!file_) {
      file_ = opt_.openStore();
      // A store that cannot keep changes says so once, in the game's language.
      file_->whenChangesNotKept([this] {
        // The language is read when the message is shown, not when the store opens, so a later
        // lang command counts. A tag with no known language falls back to English.
        const Language l = currentLanguage(device_).value_or(Language::English);
        device_.toast(std::string(content::uiText("store.notKept", l)), 3.5, "top");
      });
      // A frame the file refused for now (a full disk) waits for the next commit.
      file_->whenNotSavedYet([this] {
        const Language l = currentLanguage(device_).value_or(Language::English);
        device_.toast(std::string(content::uiText("store.notSavedYet", l)), 3.5, "top");
      });
    }
    return *file_;
  }
  // The limits count the command word itself: 2, 2 means exactly one argument.
  void needArgs(const std::vector<std::string>& w, size_t min, size_t max, const char* usage) {
    if (w.size() < min || w.size() > max) throw ScriptError(std::string("usage: ") + usage);
  }

  // TARGET [in ANCESTOR] starting at word i; returns the root to search and the target.
  struct Target {
    std::string name;
    ScreenObject* within = nullptr;  // null: the whole screen
  };
  Target target(const std::vector<std::string>& w, size_t i, size_t& next);
  ScreenObject* findObject(const Target& t);
  // The first object a component field references as `name` ("Component.field"), inside
  // `within` when given.
  ScreenObject* referenced(const std::string& name, const ScreenObject* within);
  ScreenObject& requireObject(const Target& t);
  // The parts `get` prints, by field name, in the order of the full form.
  std::vector<std::pair<std::string, std::string>> fields(const ScreenObject& o);
  std::string describe(const ScreenObject& o, const std::vector<std::string>& only = {});
  std::vector<std::string> texts(const ScreenObject& o);

  void press(const Target& t, bool soft);
  void call(const Target& t);

  Options opt_;
  std::ostream& out_;
  RecordingDevice device_;
  std::unique_ptr<PreferenceStore> memory_;
  std::unique_ptr<PreferenceStore> file_;
  std::unique_ptr<Engine> engine_;
  // Copied into the input before every ordinary frame, so a change made for a single frame does
  // not last.
  Vec3 resting_{0, 0, -1};
  uint64_t launches_ = 0;
};

void Sim::launch(int index) {
  // The old engine must be gone before store() is called below, so that its changes are committed
  // before the store is opened again.
  stop();
  // Each launch gets its own seed, yet a whole script stays repeatable: with seed 1 the first
  // launch uses 1, the second 2.
  engine_ = std::make_unique<Engine>(store(), device_, opt_.seed + launches_++);
  registerScreens(*engine_);
  if (!engine_->hasScreen(index)) {
    engine_.reset();
    throw ScriptError("unknown screen " + std::to_string(index));
  }
  device_.quitRequested = false;
  engine_->input().acceleration = resting_;
  engine_->launch(index);
}

void Sim::stop() {
  // With no engine, an open store is left alone. That matters for setpref before the first launch:
  // the launch that follows gets the same store with those values in it.
  if (!engine_) return;
  // The order matters: the engine writes to the store as it is destroyed, so the store may be
  // closed only afterwards.
  engine_.reset();  // commits the store
  file_.reset();
}

void Sim::frame() {
  Engine& e = app();
  e.input().acceleration = resting_;
  // The step is fixed and independent of the wall clock; at 30 frames a second, 30 calls pass one
  // second of time to the engine.
  e.frame(1.0 / opt_.fps);
}

// Leaves next on the first word after the target, which callers use to reject or read what
// remains. For `press OK in Panel`, i is 1, the ancestor is word 3 and next becomes 4, the word
// count.
Sim::Target Sim::target(const std::vector<std::string>& w, size_t i, size_t& next) {
  if (i >= w.size()) throw ScriptError("missing target");
  Target t{w[i], nullptr};
  next = i + 1;
  if (next < w.size() && w[next] == "in") {
    if (next + 1 >= w.size()) throw ScriptError("missing ancestor after 'in'");
    const std::string& anc = w[next + 1];
    // An ancestor may be given by its name or by its exact label text; whichever object the search
    // meets first wins. Only when neither matches is the word tried as a field reference.
    t.within = scene().findIf(
        [&](const ScreenObject& o) { return o.name == anc || hasLabelText(o, anc); });
    if (!t.within) t.within = referenced(anc, nullptr);
    if (!t.within) throw ScriptError("no such ancestor: " + anc);
    next += 2;
  }
  return t;
}

ScreenObject* Sim::findObject(const Target& t) {
  auto byName = [&](const ScreenObject& o) { return o.name == t.name; };
  ScreenObject* named = t.within ? t.within->find(byName) : scene().findIf(byName);
  return named ? named : referenced(t.name, t.within);
}

ScreenObject* Sim::referenced(const std::string& name, const ScreenObject* within) {
  // An object's own name comes first; `Component.field` is its second name.
  auto inside = [&](const ScreenObject* o) {
    // The walk starts at the object itself, so a reference to the ancestor counts as inside it.
    for (; o; o = o->parent())
      if (o == within) return true;
    return false;
  };
  for (const auto& ref : fieldReferences(scene()))
    if (ref.name == name && (!within || inside(ref.object))) return ref.object;
  return nullptr;
}

ScreenObject& Sim::requireObject(const Target& t) {
  ScreenObject* o = findObject(t);
  if (!o) throw ScriptError("no such object: " + t.name);
  return *o;
}

std::vector<std::string> Sim::texts(const ScreenObject& o) {
  std::vector<std::string> out;
  // Uses find as a plain walk: the test returns false each time, so the search never stops early.
  // The cast is needed because find is called on a non-const object; nothing is changed through
  // it.
  const_cast<ScreenObject&>(o).find([&](const ScreenObject& x) {
    if (x.label) out.push_back(x.label->text);
    return false;
  });
  return out;
}

// Values are finished JSON, since describe inserts them without quoting; a field added here must
// supply valid JSON. Parts the object lacks are skipped, so the set of keys differs from object to
// object.
std::vector<std::pair<std::string, std::string>> Sim::fields(const ScreenObject& o) {
  std::vector<std::pair<std::string, std::string>> f;
  f.emplace_back("active", o.activeInHierarchy() ? "true" : "false");
  // The printed fields of the parts table: the parts first, in table order (a key printed
  // already, the text of an input beside a label, stays the first), then the transform.
  auto print = [&](const auto& field, const auto& owner) {
    if (field.printed.empty()) return;
    for (const auto& [k, v] : f)
      if (k == field.printed) return;
    std::string json;
    parts::printJson(json, field.of(owner));
    f.emplace_back(field.printed, std::move(json));
  };
  parts::forEachPart([&](const auto& p) {
    if (const auto& part = o.*p.slot)
      parts::forEachField(p.fields, [&](const auto& field) { print(field, *part); });
  });
  parts::forEachField(parts::kTransform, [&](const auto& field) { print(field, o); });
  f.emplace_back("texts", strings(texts(o)));
  return f;
}

// The name is printed first even when it isn't asked for: `get Title texts active` gives name,
// texts, active. An empty list means every field.
std::string Sim::describe(const ScreenObject& o, const std::vector<std::string>& only) {
  Obj j;
  j.str("name", o.name);
  const auto all = fields(o);
  if (only.empty()) {
    for (const auto& [k, v] : all) j.raw(k, v);
    return j.done();
  }
  // The fields asked for, in the order asked; one the object lacks is an error.
  for (const auto& want : only) {
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& f) { return f.first == want; });
    if (it == all.end()) throw ScriptError("no field " + want + " on " + o.name);
    j.raw(it->first, it->second);
  }
  return j.done();
}

void Sim::press(const Target& t, bool soft) {
  // The first button matching by name, or bound to the handler "Component.Handler".
  auto matches = [&](const ScreenObject& o) {
    if (!o.button) return false;
    if (o.name == t.name) return true;
    for (const auto& h : o.button->handlers)
      if (h.component && std::string(h.component->typeName()) + "." + h.handler == t.name)
        return true;
    return false;
  };
  ScreenObject* root = t.within;
  auto findIn = [&](const std::function<bool(const ScreenObject&)>& f) {
    return root ? root->find(f) : scene().findIf(f);
  };
  // Reads the button without a null check, so callers must first know there is one: matches() does
  // that in the search below, and the reference fallback tests it itself.
  auto usable = [](const ScreenObject& o) {
    return o.activeInHierarchy() && o.button->interactable;
  };
  // Two searches, so that a hidden or disabled button does not stand in the way of a usable one of
  // the same name further on. The second only finds a button to explain the refusal.
  ScreenObject* ready = findIn([&](const ScreenObject& o) { return matches(o) && usable(o); });
  ScreenObject* any = ready ? ready : findIn(matches);
  if (!any) {
    // No button goes by that name or handler: a button a component field references.
    if (ScreenObject* ref = referenced(t.name, root); ref && ref->button) {
      any = ref;
      if (usable(*ref)) ready = ref;
    }
  }
  if (!ready) {
    // Hidden is tested before not interactable, so a button that is both is reported as hidden.
    std::string reason = !any                        ? "no such button"
                         : !any->activeInHierarchy() ? "hidden"
                                                     : "not interactable";
    if (!soft) throw ScriptError("cannot press " + t.name + ": " + reason);
    print(Obj().boolean("pressed", false).str("reason", reason).done());
    return;
  }
  // The engine returns the handler names it couldn't resolve. This is an error even under `try`,
  // which forgives only a button that is missing, hidden or not interactable.
  if (auto unknown = app().press(*ready); !unknown.empty()) {
    std::string names;
    for (const auto& n : unknown) names += (names.empty() ? "" : " ") + n;
    throw ScriptError("cannot press " + t.name + ": no handler " + names);
  }
  if (soft) print(Obj().boolean("pressed", true).done());
}

// Runs a handler directly, without the shown and interactable tests of press. The name splits at
// its first dot, so Game.Next means handler Next on component Game.
void Sim::call(const Target& t) {
  const size_t dot = t.name.find('.');
  if (dot == std::string::npos) throw ScriptError("call needs Component.Handler: " + t.name);
  const std::string cls = t.name.substr(0, dot), handler = t.name.substr(dot + 1);
  Component* found = nullptr;
  // The search result is ignored; the component is handed out through found. The first component
  // of that type decides, even if a later one might have the handler.
  auto test = [&](const ScreenObject& o) {
    for (const auto& c : o.components())
      if (c->typeName() == cls) {
        found = c.get();
        return true;
      }
    return false;
  };
  if (t.within) {
    t.within->find(test);
  } else {
    scene().findIf(test);
  }
  if (!found) throw ScriptError("no component " + cls + " on this screen");
  // A row template's handlers belong to the rows copied from it, never to the template.
  if (found->object().inTemplate())
    throw ScriptError(t.name + " is on a row template (" + found->object().name + ")");
  if (!found->invoke(handler)) throw ScriptError(cls + " has no handler " + handler);
}

// Needs at least one word, which runScript ensures by skipping blank and comment lines.
void Sim::exec(const std::vector<std::string>& w) {
  const std::string& cmd = w[0];
  size_t next = 0;
  if (cmd == "launch" || cmd == "restart") {
    needArgs(w, 1, 2, "launch [SCREEN]");
    int index = w.size() > 1 ? toInt(w[1], "screen") : 0;
    launch(index);
  } else if (cmd == "frames") {
    needArgs(w, 2, 2, "frames N");
    int n = toInt(w[1], "frame count");
    if (n < 0) throw ScriptError("bad frame count: " + w[1]);
    // Without a running engine this loop does nothing, whereas advance reports the error through
    // app().
    for (int i = 0; i < n && engine_; ++i) frame();
  } else if (cmd == "advance") {
    needArgs(w, 2, 2, "advance SECONDS");
    double s = toNumber(w[1], "seconds");
    if (s < 0) throw ScriptError("bad seconds: " + w[1]);
    // The end is fixed once in engine time, and whole frames run until it is reached, so the stop
    // may lie up to a frame past it. The small tolerance in the loop keeps rounding in the summed
    // steps from adding an extra frame.
    const double until = app().time() + s;
    while (app().time() < until - 1e-7) frame();
  } else if (cmd == "press" || (cmd == "try" && w.size() > 1 && w[1] == "press")) {
    const bool soft = cmd == "try";
    Target t = target(w, soft ? 2 : 1, next);
    if (next != w.size()) throw ScriptError("usage: press TARGET [in ANCESTOR]");
    press(t, soft);
  } else if (cmd == "call") {
    Target t = target(w, 1, next);
    if (next != w.size()) throw ScriptError("usage: call Component.Handler [in ANCESTOR]");
    call(t);
  } else if (cmd == "type") {
    Target t = target(w, 1, next);
    // Exactly one word must follow the target, so text with spaces needs quotes.
    if (next + 1 != w.size()) throw ScriptError("usage: type TARGET \"TEXT\"");
    ScreenObject& o = requireObject(t);
    if (!o.input) throw ScriptError(t.name + " is not a text input");
    typeInto(app(), o, w[next]);
  } else if (cmd == "shake") {
    needArgs(w, 1, 1, "shake");
    Engine& e = app();
    // Steps the engine directly because frame() would overwrite this with the resting value. The
    // push therefore lasts one frame, and the next ordinary one puts the resting value back.
    e.input().acceleration = resting_ + Vec3{3, 0, 0};
    e.frame(1.0 / opt_.fps);
  } else if (cmd == "accel") {
    needArgs(w, 4, 4, "accel X Y Z");
    // Not seen by the engine until the next frame or launch copies it into the input.
    resting_ = {static_cast<float>(toNumber(w[1], "x")), static_cast<float>(toNumber(w[2], "y")),
                static_cast<float>(toNumber(w[3], "z"))};
  } else if (cmd == "touch") {
    needArgs(w, 2, 2, "touch down|up");
    if (w[1] != "down" && w[1] != "up") throw ScriptError("usage: touch down|up");
    app().input().pointerDown = w[1] == "down";
  } else if (cmd == "back") {
    needArgs(w, 1, 1, "back");
    app().input().backPressed = true;
  } else if (cmd == "pause" || cmd == "resume") {
    needArgs(w, 1, 1, "pause | resume");
    app().pause(cmd == "pause");
  } else if (cmd == "lang") {
    needArgs(w, 2, 2, "lang TAG");
    device_.language = w[1];
  } else if (cmd == "voices") {
    // With no words after the command, the list becomes empty.
    device_.voices.assign(w.begin() + 1, w.end());
  } else if (cmd == "link") {
    needArgs(w, 2, 2, "link FRAGMENT");
    device_.fragment = w[1];
  } else if (cmd == "clock") {
    needArgs(w, 2, 2, "clock YYYY-MM-DDTHH:MM");
    LocalDateTime t;
    if (std::sscanf(w[1].c_str(), "%d-%d-%dT%d:%d", &t.year, &t.month, &t.day, &t.hour,
                    &t.minute) != 5 ||
        t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour < 0 || t.hour > 23 ||
        t.minute < 0 || t.minute > 59)
      throw ScriptError("bad date and time: " + w[1]);
    device_.clockBase = t;
    // Ties the given date to the engine's real time at this moment; before the first launch that
    // is 0.
    device_.clockBaseRealTime = device_.realTime ? device_.realTime() : 0;
  } else if (cmd == "net") {
    needArgs(w, 2, 2, "net none|wifi|mobile");
    if (w[1] == "none") {
      device_.net = Reachability::None;
    } else if (w[1] == "wifi") {
      device_.net = Reachability::Wifi;
    } else if (w[1] == "mobile") {
      device_.net = Reachability::Mobile;
    } else {
      throw ScriptError("usage: net none|wifi|mobile");
    }
  } else if (cmd == "answer") {
    // The site's answer to a recorded post: its HTTP status, `unread` (another site's answer,
    // which the page cannot read) or `fail` (no network, or no answer in time).
    needArgs(w, 3, 3, "answer POST_ID STATUS|unread|fail");
    const int id = toInt(w[1], "post id");
    const int status = w[2] == "fail"     ? kPostFailed
                       : w[2] == "unread" ? kPostUnread
                                          : toInt(w[2], "status");
    // The two word forms are exempt from the 100 to 599 range, as their constants are not HTTP
    // statuses.
    if (status != kPostFailed && status != kPostUnread && (status < 100 || status > 599))
      throw ScriptError("bad status: " + w[2]);
    if (!device_.answerPost(id, status))
      throw ScriptError("no post " + w[1] + " waits for an answer");
  } else if (cmd == "setpref") {
    needArgs(w, 4, 4, "setpref KEY int V | setpref KEY str \"V\"");
    // Needs no running app, so a script can prepare preferences before its first launch.
    PreferenceStore& st = store();
    if (w[2] == "int") {
      st.setInt(w[1], toInt(w[3], "int value"));
    } else if (w[2] == "str") {
      st.setString(w[1], w[3]);
    } else {
      throw ScriptError("setpref type must be int or str");
    }
  } else if (cmd == "delpref") {
    needArgs(w, 2, 2, "delpref KEY");
    store().remove(w[1]);
  } else if (cmd == "pref") {
    needArgs(w, 2, 2, "pref KEY");
    auto v = store().find(w[1]);
    Obj j;
    j.str("key", w[1]);
    if (!v) {
      j.boolean("missing", true);
    } else if (const auto* i = std::get_if<int32_t>(&*v)) {
      j.num("int", *i);
    } else {
      // A value that isn't an int is taken to be a string; with a third kind of value, std::get
      // would throw here.
      j.str("string", std::get<std::string>(*v));
    }
    print(j.done());
  } else if (cmd == "screen") {
    needArgs(w, 1, 1, "screen");
    print(Obj().num("screen", app().screenIndex()).done());
  } else if (cmd == "get") {
    // get TARGET [in ANCESTOR] [FIELD...]: the whole object, or the fields a check means.
    Target t = target(w, 1, next);
    print(describe(requireObject(t),
                   std::vector<std::string>(w.begin() + static_cast<long>(next), w.end())));
  } else if (cmd == "children") {
    Target t = target(w, 1, next);
    if (next != w.size()) throw ScriptError("usage: children TARGET [in ANCESTOR]");
    ScreenObject& o = requireObject(t);
    std::vector<std::string> items;
    for (const auto& c : o.children()) {
      if (c->destroyed()) continue;
      // Here active is the child's own switch, while get prints whether the object is active in
      // the hierarchy. A child that is switched on under a hidden parent shows true here and false
      // there.
      items.push_back(Obj()
                          .str("name", c->name)
                          .boolean("active", c->activeSelf())
                          .raw("texts", strings(texts(*c)))
                          .done());
    }
    print(Obj().str("name", o.name).raw("children", array(items)).done());
  } else if (cmd == "events") {
    needArgs(w, 1, 1, "events");
    for (const auto& e : device_.takeEvents()) print(e);
  } else if (cmd == "dump") {
    needArgs(w, 1, 1, "dump");
    std::vector<std::string> items;
    scene().forEach([&](ScreenObject& o) {
      // Destroyed objects can still be met in the walk and are left out, as in children.
      if (!o.destroyed()) items.push_back(describe(o));
    });
    print(Obj().num("screen", app().screenIndex()).raw("objects", array(items)).done());
  } else {
    throw ScriptError("unknown command: " + cmd);
  }
}

}  // namespace

int runScript(const Options& options, std::istream& script, std::ostream& out) {
  Sim sim(options, out);
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    try {
      auto words = tokenize(line);
      if (words.empty()) continue;
      sim.exec(words);
    } catch (const ScriptError& e) {
      out << Obj().str("error", "line " + std::to_string(number) + ": " + e.what()).done() << '\n';
      out.flush();
      // Nothing after the failing line runs, but sim is still destroyed on the way out, and its
      // engine commits the store.
      return 1;
    }
  }
  out.flush();
  return 0;
}

}  // namespace pelunix::sim

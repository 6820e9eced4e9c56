// The game in the page: the engine with the browser's store and device, stepped by the
// view's frame loop. The view reads the screen's changes through pelunix_feed() and sends
// the player's input back by object id.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/embedded.h"
#include "content/ui_texts.h"
#include "core/language.h"
#include "core/modes.h"
#include "lists/list_pack.h"
#include "platform/engine.h"
#include "platform/view_feed.h"
#include "platform/web/web_preferences.h"
#include "screens/screens.h"
#include "web_device.h"

extern "C" {
int pelunix_js_store_set(const char* key, size_t keyLength, const char* value, size_t valueLength);
void pelunix_js_store_remove(const char* key, size_t keyLength);
void pelunix_js_store_full();
int pelunix_js_store_matching(const char* prefix, size_t prefixLength, const char* key,
                              size_t keyLength);
}

namespace pelunix {
namespace {

// localStorage: read by the page before the launch, written through the device module.
class LocalStorage final : public StringStore {
 public:
  std::vector<std::pair<std::string, std::string>> loaded;
  std::vector<std::pair<std::string, std::string>> all() override { return std::move(loaded); }
  // With their lengths: a NUL is text like any other.
  bool set(const std::string& key, const std::string& value) override {
    return pelunix_js_store_set(key.data(), key.size(), value.data(), value.size()) != 0;
  }
  void remove(const std::string& key) override { pelunix_js_store_remove(key.data(), key.size()); }
  // Read from localStorage as it is now: the page hands each item to pelunix_store_fresh.
  std::optional<std::vector<std::pair<std::string, std::string>>> matching(
      const std::string& prefix, const std::string& key) override {
    fresh.clear();
    if (!pelunix_js_store_matching(prefix.data(), prefix.size(), key.data(), key.size()))
      return std::nullopt;
    return std::move(fresh);
  }
  std::vector<std::pair<std::string, std::string>> fresh;
};

struct App {
  explicit App(uint64_t seed)
      : store(storage, [this](const std::string& line) { device.log(line); }),
        device(feed),
        engine(store, device, seed) {
    store.whenNotSavedYet([] { pelunix_js_store_full(); });
    registerScreens(engine);
  }
  ViewFeed feed;
  WebPreferenceStore store;
  WebDevice device;
  Engine engine;
  std::string lastFeed;
  static LocalStorage storage;
};
LocalStorage App::storage;

std::unique_ptr<App> app;
std::string pendingLanguage = "en";
// Whether the prompts of the language the game plays in are in: the page fetches them after
// the first frame, and a game's screen waits for them.
bool promptsIn = true;
std::string pendingFragment;
// Text from the page arrives here, on the heap, as UTF-8 with its length: a stored value or
// a pack may be megabytes long, far more than the stack holds.
std::vector<char> inbox;

std::string fromInbox(size_t offset, size_t length) {
  if (offset > inbox.size() || length > inbox.size() - offset) return {};
  return std::string(inbox.data() + offset, length);
}

ScreenObject* objectById(uint32_t id) {
  if (!app || !app->engine.scene()) return nullptr;
  return app->engine.scene()->findIf([id](const ScreenObject& o) { return o.id() == id; });
}

}  // namespace
}  // namespace pelunix

using namespace pelunix;

extern "C" {

// Room for `size` bytes of text from the page; the next call reads them.
EMSCRIPTEN_KEEPALIVE char* pelunix_inbox(size_t size) {
  inbox.resize(size);
  return inbox.data();
}

// One stored item, before pelunix_start: the key's bytes then the value's, in the inbox.
EMSCRIPTEN_KEEPALIVE void pelunix_store_item(size_t keyLength, size_t valueLength) {
  App::storage.loaded.emplace_back(fromInbox(0, keyLength), fromInbox(keyLength, valueLength));
}

// One item of a fresh read of localStorage (see LocalStorage::matching), in the inbox.
EMSCRIPTEN_KEEPALIVE void pelunix_store_fresh(size_t keyLength, size_t valueLength) {
  App::storage.fresh.emplace_back(fromInbox(0, keyLength), fromInbox(keyLength, valueLength));
}

// Another tab changed a stored item (`present` 0: removed it): the key's bytes then the new
// value's, in the inbox. The game takes it before its next frame.
EMSCRIPTEN_KEEPALIVE void pelunix_store_changed(size_t keyLength, size_t valueLength, int present) {
  if (!app) return;
  std::optional<std::string> value;
  if (present) value = fromInbox(keyLength, valueLength);
  app->store.changedInBackend(fromInbox(0, keyLength), value);
}

// Another tab cleared localStorage.
EMSCRIPTEN_KEEPALIVE void pelunix_store_cleared() {
  if (app) app->store.clearedInBackend();
}

// What came back for post `request`: its HTTP status, 0 when another site's answer cannot be
// read, -1 when it never arrived. The game takes it in its next frame.
EMSCRIPTEN_KEEPALIVE void pelunix_post_answer(int request, int status) {
  if (app) app->device.answered(request, status);
}

EMSCRIPTEN_KEEPALIVE void pelunix_language(const char* tag) {
  pendingLanguage = tag;
  if (app) app->device.language = tag;
}

// The page's `lang` and `dir` for a device language tag, as "code dir": the game's code for
// the language it speaks for the tag ("en" for one it does not know) and "rtl" or "ltr".
EMSCRIPTEN_KEEPALIVE const char* pelunix_page_language(const char* tag) {
  static std::string page;
  const Language l = languageFromTag(tag).value_or(Language::English);
  page = std::string(languageCode(l)) + (isRightToLeft(l) ? " rtl" : " ltr");
  return page.c_str();
}

// A language's content pack (`length` bytes in the inbox), fetched by the page; returns the
// number of files it added.
EMSCRIPTEN_KEEPALIVE int pelunix_content(size_t length) {
  return content::addPack(fromInbox(0, length));
}

// The largest plain body of a list passed by link: the page inflates a deflated one no
// further.
EMSCRIPTEN_KEEPALIVE double pelunix_pack_most_body_bytes() {
  return static_cast<double>(kPackMostBodyBytes);
}

// Whether the prompts of the game's language are in (`in` 0: still coming). Until they are,
// a game asked for from the menu waits on the menu, and starts the frame they come in.
EMSCRIPTEN_KEEPALIVE void pelunix_prompts_in(int in) {
  promptsIn = in != 0;
}

// An interface text in the game's current language (English where it has none), for the
// page's own messages.
EMSCRIPTEN_KEEPALIVE const char* pelunix_ui_text(const char* key) {
  static std::string out;
  const Language l =
      languageFromTag(app ? app->device.language : pendingLanguage).value_or(Language::English);
  out = std::string(content::uiText(key, l));
  return out.c_str();
}

// The fragment of the link the page was opened with (`length` bytes in the inbox), once the
// page has made it plain; "" when there is none or the game has dealt with it.
EMSCRIPTEN_KEEPALIVE void pelunix_fragment(size_t length) {
  pendingFragment = fromInbox(0, length);
  if (app) app->device.fragment = pendingFragment;
}

// Launches the app on `screen` (0: the splash).
EMSCRIPTEN_KEEPALIVE void pelunix_start(double seed, int screen) {
  app.reset();
  app = std::make_unique<App>(static_cast<uint64_t>(seed));
  app->device.language = pendingLanguage;
  app->device.fragment = pendingFragment;
  app->engine.holdLoadsWhile([](int index) {
    return !promptsIn && (index == screenIndex(ScreenId::BottleGame) ||
                          index == screenIndex(ScreenId::CouplesGame));
  });
  app->engine.launch(app->engine.hasScreen(screen) ? screen : 0);
}

// One engine frame of `seconds` of real time.
EMSCRIPTEN_KEEPALIVE void pelunix_frame(double seconds) {
  if (app) app->engine.frame(seconds);
}

// The screen's changes since the view last looked, as JSON ("" for none).
EMSCRIPTEN_KEEPALIVE const char* pelunix_feed() {
  if (!app) return "";
  app->lastFeed = app->feed.collect(app->engine.scene());
  return app->lastFeed.c_str();
}

// The defaults of every field that a created entry of the feed leaves out.
EMSCRIPTEN_KEEPALIVE const char* pelunix_feed_defaults() {
  static const std::string defaults = ViewFeed::defaults();
  return defaults.c_str();
}

EMSCRIPTEN_KEEPALIVE int pelunix_target_fps() {
  return app ? app->engine.targetFrameRate() : Engine::kDefaultFrameRate;
}

// A click on a button; it counts only while the button is shown and interactable.
EMSCRIPTEN_KEEPALIVE int pelunix_click(int id) {
  ScreenObject* o = objectById(static_cast<uint32_t>(id));
  if (!o || !o->button || !o->activeInHierarchy() || !o->button->interactable) return 0;
  app->engine.press(*o);
  return 1;
}

// What the player typed: `length` bytes in the inbox.
EMSCRIPTEN_KEEPALIVE void pelunix_text(int id, size_t length) {
  ScreenObject* o = objectById(static_cast<uint32_t>(id));
  if (!o || !o->input) return;
  typeInto(app->engine, *o, fromInbox(0, length));
  app->feed.typed(o->id(), o->input->text);
}

// A swipe moved a scroll bar to `value` (0..1).
EMSCRIPTEN_KEEPALIVE void pelunix_scroll(int id, double value) {
  ScreenObject* o = objectById(static_cast<uint32_t>(id));
  if (o && o->scrollbar && value >= 0 && value <= 1)
    o->scrollbar->value = static_cast<float>(value);
}

EMSCRIPTEN_KEEPALIVE void pelunix_pointer(int down) {
  if (app) app->engine.input().pointerDown = down != 0;
}

EMSCRIPTEN_KEEPALIVE void pelunix_accel(double x, double y, double z) {
  if (app)
    app->engine.input().acceleration = {static_cast<float>(x), static_cast<float>(y),
                                        static_cast<float>(z)};
}

EMSCRIPTEN_KEEPALIVE void pelunix_gyro(double x, double y, double z) {
  if (app)
    app->device.attitude = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}

EMSCRIPTEN_KEEPALIVE void pelunix_back() {
  if (app) app->engine.input().backPressed = true;
}

EMSCRIPTEN_KEEPALIVE void pelunix_pause(int paused) {
  if (app) app->engine.pause(paused != 0);
}

}  // extern "C"

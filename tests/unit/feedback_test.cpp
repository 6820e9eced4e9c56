// The feedback form: the form body escaped so typed text stays in its field, the connection
// check, the message it will not send empty, the sent panel, the privacy page and the link
// buttons.
#include <gtest/gtest.h>

#include "config/links.h"
#include "content/ui_texts.h"
#include "core/language.h"
#include "menu_rig.h"
#include "screens/layout.h"
#include "screens/screens.h"
#include "service_rig.h"
#include "services/feedback_report.h"
#include "services/form_encoding.h"
#include "services/open_url.h"

namespace pelunix::testing {
namespace {

// The tests go from the plain encoding functions, through a bare form wired to Reporte, to the
// form and privacy page on the real menu. In the bare form, Enviar reads the two inputs, then
// either posts them or shows the panel that says why not. The simulated phone records posts and
// opened pages, so a test compares those records with the panels on show. Connection and language
// are set on the phone, mostly before launch.
TEST(FormEncoding, EscapesEverythingThatCouldEndAFieldOrChangeItsMeaning) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"ana@mail.com", "ana%40mail.com"},
      {"a b", "a+b"},
      {"1+1=2", "1%2B1%3D2"},
      {"x&=injected&entry.1=y", "x%26%3Dinjected%26entry.1%3Dy"},
      {"100% sure?#", "100%25+sure%3F%23"},
      {"line\r\nbreak", "line%0D%0Abreak"},
      {"ñ😀", "%C3%B1%F0%9F%98%80"},
      {"Az09*-._~", "Az09*-._%7E"},
  };
  // A space becomes +, so a typed + has to become %2B or it would be read back as a space. Other
  // characters are escaped byte by byte in UTF-8: ñ is two bytes and gives %C3%B1.
  for (const auto& c : cases) EXPECT_EQ(formEncode(c.in), c.out) << c.in;
}

TEST(FormEncoding, BodyKeepsTheFieldsInOrder) {
  EXPECT_EQ(formBody({{"", ""}, {"", ""}}), "=&=");
  EXPECT_EQ(formBody({{"", "a@b"}, {"", "hi there"}}), "=a%40b&=hi+there");
  // Names are escaped like values, so the only bare = and & in a body are the separators that
  // formBody puts in.
  EXPECT_EQ(formBody({{"entry 1", "x"}}), "entry+1=x");
}

// Holds just the objects that Reporte refers to. The three panels start hidden, so one that is
// shown was shown by the component.
struct FormScreen : ServiceRig {
  FormScreen()
      : ServiceRig([](Scene& s) {
          auto& root = s.create("Root");
          auto& r = s.add<Reporte>(root);
          r.correo = &layout::input(s, "Reporte.correo", &root, "", {});
          r.descirpcion = &layout::input(s, "Reporte.descirpcion", &root, "", {});
          r.PanelInternet = &layout::group(s, "Reporte.PanelInternet", &root, {}, "panel", false);
          r.enviadoPanel = &layout::group(s, "Reporte.enviadoPanel", &root, {}, "panel", false);
          r.faltaMensaje = &layout::group(s, "Reporte.faltaMensaje", &root, {}, "hint", false);
        }) {}
  // Looks at the object's own switch and not at its parents, which is enough here because the
  // panels sit directly under an active root.
  bool shown(const std::string& name) { return obj(name).activeSelf(); }
};

TEST(FeedbackReport, SendsOnAnyConnectionAndNeverWhenOffline) {
  const struct {
    Reachability net;
    bool sent;
  } cases[] = {
      {Reachability::None, false}, {Reachability::Wifi, true}, {Reachability::Mobile, true}};
  for (const auto& c : cases) {
    // A new form for each case, so posts and panels from one cannot count in the next.
    FormScreen f;
    f.phone.net = c.net;
    f.launch();
    f.type("Reporte.correo", "ana@mail.com");
    f.type("Reporte.descirpcion", "The bottle & the dares = fun");
    // Called directly because this scene has no send button; the menu test further down goes
    // through the real one.
    f.component<Reporte>().Enviar();
    EXPECT_EQ(f.shown("Reporte.PanelInternet"), !c.sent);
    EXPECT_EQ(f.shown("Reporte.enviadoPanel"), c.sent);
    ASSERT_EQ(f.phone.all<sim::record::Post>().size(), c.sent ? 1u : 0u);
    if (!c.sent) {
      EXPECT_EQ(f.obj("Reporte.correo").input->text, "ana@mail.com") << "the texts stay";
      continue;
    }
    EXPECT_EQ(f.phone.all<sim::record::Post>()[0].url, config::kFeedbackEndpoint);
    EXPECT_EQ(f.phone.all<sim::record::Post>()[0].contentType, "application/x-www-form-urlencoded");
    // The & and = typed in the message arrive as %26 and %3D, so they cannot split the field or
    // start another.
    EXPECT_EQ(f.phone.all<sim::record::Post>()[0].body,
              "=ana%40mail.com&=The+bottle+%26+the+dares+%3D+fun");
    // The component keeps the address as typed; the escaping touches only the posted body.
    EXPECT_EQ(f.component<Reporte>().txtcorreo, "ana@mail.com");
  }
}

TEST(FeedbackReport, AnEmptyMessageIsNotSentNorThankedForAndTheFormSaysItIsMissing) {
  const struct {
    const char* email;
    const char* message;
  } cases[] = {{"", ""}, {"ana@mail.com", ""}, {"ana@mail.com", " \n\t  \r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("message \"") + c.message + "\"");
    FormScreen f;
    f.launch();
    f.type("Reporte.correo", c.email);
    f.type("Reporte.descirpcion", c.message);
    f.component<Reporte>().Enviar();
    EXPECT_TRUE(f.phone.all<sim::record::Post>().empty());
    EXPECT_FALSE(f.shown("Reporte.enviadoPanel"));
    EXPECT_TRUE(f.shown("Reporte.faltaMensaje"));
    EXPECT_EQ(f.obj("Reporte.correo").input->text, c.email) << "the texts stay";
    // Once there is a message, it goes and the hint goes away.
    f.type("Reporte.descirpcion", "  hola  ");
    f.component<Reporte>().Enviar();
    ASSERT_EQ(f.phone.all<sim::record::Post>().size(), 1u);
    // Blank space matters only when deciding whether there is a message. The text itself is posted
    // untrimmed, so the two spaces on each side of "hola" arrive as ++.
    EXPECT_EQ(f.phone.all<sim::record::Post>()[0].body, "=" + formEncode(c.email) + "&=++hola++");
    EXPECT_FALSE(f.shown("Reporte.faltaMensaje"));
    EXPECT_TRUE(f.shown("Reporte.enviadoPanel"));
  }
}

TEST(FeedbackReport, EachPressPostsAgainToTheSiteThatServesTheGame) {
  FormScreen f;
  f.launch();
  f.type("Reporte.descirpcion", "x");
  f.component<Reporte>().Enviar();
  // The first send leaves the text in its field and does not block a second, so the same message
  // goes out twice.
  f.component<Reporte>().Enviar();
  ASSERT_EQ(f.phone.all<sim::record::Post>().size(), 2u);
  for (const auto& post : f.phone.all<sim::record::Post>()) {
    // The path has no host, so it resolves against the site the game was loaded from. It is
    // spelled out here so that a change of the configured endpoint gets noticed.
    EXPECT_EQ(post.url, "/feedback");
    EXPECT_EQ(post.body, "=&=x");
  }
}

TEST(FeedbackReport, CheckPanelFollowsTheConnection) {
  FormScreen f;
  f.phone.net = Reachability::None;
  f.launch();
  f.component<Reporte>().CheckPanel();
  EXPECT_TRUE(f.shown("Reporte.PanelInternet"));
  f.phone.net = Reachability::Wifi;
  // The same call has to hide the panel as well as show it, or the notice would stay after the
  // connection returns.
  f.component<Reporte>().CheckPanel();
  EXPECT_FALSE(f.shown("Reporte.PanelInternet"));
}

TEST(FeedbackReport, TheMenuFormTellsAtOnceWhenThePhoneIsOffline) {
  MenuRig m;  // its phone reports no connection
  m.press("Menu.feedback");
  ASSERT_TRUE(m.obj("Feedback Panel").activeInHierarchy());
  // Opening the form is enough to show the notice; nothing has been sent yet.
  EXPECT_TRUE(m.obj("Reporte.PanelInternet").activeInHierarchy());
  m.press("Reporte.PanelInternet.close");
  m.advance(0.6);
  EXPECT_FALSE(m.obj("Reporte.PanelInternet").activeInHierarchy());
  m.type("Reporte.correo", "x@y.z");
  m.type("Reporte.descirpcion", "más retos");
  m.press("Reporte.Enviar");
  // Closing the notice does not settle the matter: sending while still offline brings it back, and
  // the typed message stays for another try.
  EXPECT_TRUE(m.obj("Reporte.PanelInternet").activeInHierarchy());
  EXPECT_FALSE(m.obj("Reporte.enviadoPanel").activeInHierarchy());
  EXPECT_EQ(m.obj("Reporte.descirpcion").input->text, "más retos");
}

// The menu's Privacy button and the form's link open the game's own page, in the device's
// language and without a connection; nothing is opened in a browser.
TEST(PrivacyPage, OpensFromTheMenuAndFromTheFormInTheDeviceLanguageOffline) {
  const char* const kOpeners[] = {"Menu.privacy", "Feedback Panel.privacy"};
  for (const char* lang : {"en", "es", "pt", "fr", "it", "id", "ru", "de"}) {
    for (const char* opener : kOpeners) {
      SCOPED_TRACE(std::string(lang) + " " + opener);
      ServiceRig rig(buildMainMenu);
      rig.phone.language = lang;
      rig.phone.net = Reachability::None;
      rig.launch();
      // The second opener sits inside the feedback form, so that form has to be open before the
      // link can be pressed.
      if (std::string(opener) != "Menu.privacy") rig.press("Menu.feedback");
      EXPECT_FALSE(rig.obj("Privacy Panel").activeInHierarchy());
      rig.press(opener);
      ASSERT_TRUE(rig.obj("Privacy Panel").activeInHierarchy());
      // The result is dereferenced without a check, so a tag added to the list above must be one
      // that languageFromTag knows.
      const Language l = *languageFromTag(lang);
      for (const char* key : {"privacy.title", "privacy.device", "privacy.feedback"}) {
        // Dropping the 8 characters of "privacy." turns "privacy.title" into the object name
        // "Privacy Panel.title".
        const auto& name = std::string("Privacy Panel.") + (std::string(key).substr(8));
        EXPECT_EQ(rig.obj(name).label->text, content::uiText(key, l)) << key;
      }
      EXPECT_TRUE(rig.phone.opened().empty());
      rig.press("Privacy Panel.close");
      rig.advance(0.6);
      EXPECT_FALSE(rig.obj("Privacy Panel").activeInHierarchy());
    }
  }
}

TEST(OpenUrlButton, OpensItsPageAndNothingWithoutOne) {
  ServiceRig rig([](Scene& s) {
    auto& root = s.create("Root");
    s.add<openUrl>(root).url = "https://example.test/page";
    // This component gets no address, and pressing it must leave the phone's record of opened
    // pages untouched.
    s.add<openUrl>(s.create("Empty"));
  });
  rig.launch();
  rig.obj("Root").get<openUrl>()->OpenUrl();
  rig.obj("Empty").get<openUrl>()->OpenUrl();
  EXPECT_EQ(rig.phone.opened(), (std::vector<std::string>{"https://example.test/page"}));
}

}  // namespace
}  // namespace pelunix::testing

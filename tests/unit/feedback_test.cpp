// The feedback form: the form body escaped so typed text stays in its field, the connection
// check, the message it will not send empty, the e-mail it points out, the site's answer
// (thanks only for a report that arrived), the privacy page and the link buttons.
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

// A space becomes a plus, so a typed plus has to become %2B or it would be read back as a space.
// Text is escaped byte by byte as UTF-8: ñ gives two escapes and the emoji four. Star, dash, dot
// and underscore pass as they are, while the tilde does not.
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
  for (const auto& c : cases) EXPECT_EQ(formEncode(c.in), c.out) << c.in;
}

// Names are encoded like values, so "entry 1" becomes entry+1. A field with an empty name still
// writes its equals sign, which is why two empty fields give "=&=".
TEST(FormEncoding, BodyKeepsTheFieldsInOrder) {
  EXPECT_EQ(formBody({{"", ""}, {"", ""}}), "=&=");
  EXPECT_EQ(formBody({{"", "a@b"}, {"", "hi there"}}), "=a%40b&=hi+there");
  EXPECT_EQ(formBody({{"entry 1", "x"}}), "entry+1=x");
}

// The lines under the form that say why nothing was thanked for yet.
constexpr const char* kLines[] = {"faltaMensaje", "enviando", "correoMalo", "muyLargo",
                                  "demasiados",   "ocupado",  "sinRed",     "noLlego"};

// A screen with just the form's component and the objects it points at, so the tests reach its
// logic without the menu. A test sets the phone's connection first, then calls launch(), fill()
// and send(), and answer() once a post exists.
struct FormScreen : ServiceRig {
  FormScreen()
      : ServiceRig([](Scene& s) {
          auto& root = s.create("Root");
          auto& r = s.add<Reporte>(root);
          r.correo = &layout::input(s, "Reporte.correo", &root, "", {});
          r.descirpcion = &layout::input(s, "Reporte.descirpcion", &root, "", {});
          r.PanelInternet = &layout::group(s, "Reporte.PanelInternet", &root, {}, "panel", false);
          r.enviadoPanel = &layout::group(s, "Reporte.enviadoPanel", &root, {}, "panel", false);
          // These pointers stand in the same order as kLines. The loop pairs them by index, so an
          // entry moved in one list alone would put a hint under another hint's name.
          ScreenObject** lines[] = {&r.faltaMensaje, &r.enviando, &r.correoMalo, &r.muyLargo,
                                    &r.demasiados,   &r.ocupado,  &r.sinRed,     &r.noLlego};
          for (size_t i = 0; i < std::size(lines); ++i)
            *lines[i] =
                &layout::group(s, std::string("Reporte.") + kLines[i], &root, {}, "hint", false);
        }) {}
  bool shown(const std::string& name) { return obj(name).activeSelf(); }
  // The one line shown under the form ("" for none).
  std::string line() {
    // Two hints shown together come out joined, as in "enviando+sinRed", so comparing with a
    // single name also proves that the other lines are hidden.
    std::string out;
    for (const char* l : kLines)
      if (shown(std::string("Reporte.") + l)) out += out.empty() ? l : std::string("+") + l;
    return out;
  }
  std::string text(const std::string& field) { return obj(field).input->text; }
  void fill(const std::string& email, const std::string& message) {
    type("Reporte.correo", email);
    type("Reporte.descirpcion", message);
  }
  void send() {
    // Calls the handler directly, since this small screen has no button.
    component<Reporte>().Enviar();
    frames(1);
  }
  // The site answers the last post; the game hears it in its next frame.
  void answer(int32_t status) {
    // The newest post is the one answered, which matters after a retry, when the list also holds
    // the refused one. The ASSERT lines leave only this helper: a failure here marks the test
    // failed, but the caller goes on.
    const auto posts = phone.all<sim::record::Post>();
    ASSERT_FALSE(posts.empty());
    ASSERT_TRUE(phone.answerPost(posts.back().id, status));
    frames(1);
  }
};

TEST(FeedbackReport, SendsOnAnyConnectionAndNeverWhenOffline) {
  const struct {
    Reachability net;
    bool sent;
  } cases[] = {
      {Reachability::None, false}, {Reachability::Wifi, true}, {Reachability::Mobile, true}};
  for (const auto& c : cases) {
    FormScreen f;
    f.phone.net = c.net;
    f.launch();
    f.fill("ana@mail.com", "The bottle & the dares = fun");
    f.send();
    EXPECT_EQ(f.shown("Reporte.PanelInternet"), !c.sent);
    ASSERT_EQ(f.phone.all<sim::record::Post>().size(), c.sent ? 1u : 0u);
    if (!c.sent) {
      EXPECT_EQ(f.text("Reporte.correo"), "ana@mail.com") << "the texts stay";
      EXPECT_EQ(f.line(), "");
      continue;
    }
    EXPECT_EQ(f.phone.all<sim::record::Post>()[0].url, config::kFeedbackEndpoint);
    EXPECT_EQ(f.phone.all<sim::record::Post>()[0].contentType, "application/x-www-form-urlencoded");
    // Both fields have empty names, so each part starts with a bare equals sign. The message's own
    // & and = arrive as %26 and %3D, which leaves one real separator.
    EXPECT_EQ(f.phone.all<sim::record::Post>()[0].body,
              "=ana%40mail.com&=The+bottle+%26+the+dares+%3D+fun");
    EXPECT_EQ(f.component<Reporte>().txtcorreo, "ana@mail.com");
    // Not thanked for before the site has answered.
    EXPECT_FALSE(f.shown("Reporte.enviadoPanel"));
    EXPECT_EQ(f.line(), "enviando");
  }
}

// Only a report that arrived is thanked for, and only then is the form cleared; a refusal or
// a lost connection says what happened and keeps both texts for another press, which sends
// them again.
TEST(FeedbackReport, OnlyAnArrivedReportIsThankedForAndClearsTheForm) {
  // 204, 200 and kPostUnread count as arrived. 413, 429, 503 and kPostFailed have a line each,
  // while 400, 415 and 500 share noLlego.
  const struct {
    int32_t status;
    const char* line;  // "" when thanked
  } cases[] = {
      {204, ""},           {200, ""},        {kPostUnread, ""},       {413, "muyLargo"},
      {429, "demasiados"}, {503, "ocupado"}, {kPostFailed, "sinRed"}, {400, "noLlego"},
      {415, "noLlego"},    {500, "noLlego"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("answer " + std::to_string(c.status));
    FormScreen f;
    f.launch();
    f.fill("ana@mail.com", "más retos");
    f.send();
    f.frames(5);
    EXPECT_FALSE(f.shown("Reporte.enviadoPanel")) << "no answer yet";
    f.answer(c.status);
    const bool thanked = std::string(c.line).empty();
    EXPECT_EQ(f.shown("Reporte.enviadoPanel"), thanked);
    EXPECT_EQ(f.line(), c.line);
    EXPECT_EQ(f.text("Reporte.correo"), thanked ? "" : "ana@mail.com");
    EXPECT_EQ(f.text("Reporte.descirpcion"), thanked ? "" : "más retos");
    // A thanked form sends nothing on a second press; a refused one sends its texts again.
    f.send();
    const auto posts = f.phone.all<sim::record::Post>();
    // After the thanks the message field is empty, so the second press stops at the
    // missing-message check and the count stays at 1. After a refusal the kept texts go out as a
    // second post.
    ASSERT_EQ(posts.size(), thanked ? 1u : 2u);
    if (thanked) {
      EXPECT_EQ(f.line(), "faltaMensaje");
    } else {
      EXPECT_EQ(posts[1].body, posts[0].body);
      EXPECT_EQ(f.line(), "enviando");
      f.answer(204);
      EXPECT_TRUE(f.shown("Reporte.enviadoPanel"));
      EXPECT_EQ(f.line(), "");
    }
  }
}

TEST(FeedbackReport, APressWhileAReportIsOnItsWaySendsNothingMore) {
  FormScreen f;
  f.launch();
  // The e-mail is optional: an empty one does not hold the report back.
  f.fill("", "x");
  f.send();
  f.send();
  f.send();
  EXPECT_EQ(f.phone.all<sim::record::Post>().size(), 1u);
  // The failure ends the wait, so the next press gets through as the second post instead of being
  // ignored like the two repeats above.
  f.answer(kPostFailed);
  f.send();
  EXPECT_EQ(f.phone.all<sim::record::Post>().size(), 2u);
}

TEST(FeedbackReport, AnEmptyMessageIsNotSentNorThankedForAndTheFormSaysItIsMissing) {
  // Spaces, tabs and line breaks alone count as no message, though the field is not empty.
  const struct {
    const char* email;
    const char* message;
  } cases[] = {{"", ""}, {"ana@mail.com", ""}, {"ana@mail.com", " \n\t  \r\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("message \"") + c.message + "\"");
    FormScreen f;
    f.launch();
    f.fill(c.email, c.message);
    f.send();
    EXPECT_TRUE(f.phone.all<sim::record::Post>().empty());
    EXPECT_FALSE(f.shown("Reporte.enviadoPanel"));
    EXPECT_EQ(f.line(), "faltaMensaje");
    EXPECT_EQ(f.text("Reporte.correo"), c.email) << "the texts stay";
    // Once there is a message, it goes and the hint goes away.
    f.type("Reporte.descirpcion", "  hola  ");
    f.send();
    ASSERT_EQ(f.phone.all<sim::record::Post>().size(), 1u);
    // Typing has replaced the old whitespace, not added to it. The message keeps its own outer
    // spaces, two plus signs on either side of hola.
    EXPECT_EQ(f.phone.all<sim::record::Post>()[0].body, "=" + formEncode(c.email) + "&=++hola++");
    EXPECT_EQ(f.line(), "enviando");
  }
}

TEST(FeedbackReport, AnEmailThatIsNoAddressIsPointedOutAndNothingIsSent) {
  // An accepted address has one @ with text before it, and a domain with a dot and no empty part
  // around the dots. Spaces at the ends are dropped from what is sent, while a space or tab just
  // before the @ gets the address refused.
  const struct {
    const char* email;
    const char* body;  // what goes, null when the form points the address out
  } cases[] = {
      {"ana@mail.com", "=ana%40mail.com&=hola"},
      {"  ana.b+x@mail.co.uk ", "=ana.b%2Bx%40mail.co.uk&=hola"},  // without the spaces
      {"a@b.c", "=a%40b.c&=hola"},
      {"not-an-email", nullptr},
      {"ana@mail", nullptr},
      {"@mail.com", nullptr},
      {"ana@", nullptr},
      {"ana@@mail.com", nullptr},
      {"a@b@c.com", nullptr},
      {"ana@mail..com", nullptr},
      {"ana@.mail.com", nullptr},
      {"ana@mail.com.", nullptr},
      {"ana @mail.com", nullptr},
      {"ana\t@mail.com", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.email);
    FormScreen f;
    f.launch();
    f.fill(c.email, "hola");
    f.send();
    const auto posts = f.phone.all<sim::record::Post>();
    ASSERT_EQ(posts.size(), c.body ? 1u : 0u);
    if (c.body) {
      EXPECT_EQ(posts[0].body, c.body);
    }
    EXPECT_EQ(f.line(), c.body ? "enviando" : "correoMalo");
    EXPECT_EQ(f.text("Reporte.correo"), c.email) << "the text stays as typed";
  }
}

TEST(FeedbackReport, EachReportGoesToTheSiteThatServesTheGame) {
  FormScreen f;
  f.launch();
  for (const char* message : {"x", "y"}) {
    f.fill("", message);
    f.send();
    // Each report is answered before the next is sent, because a press during an open post is
    // ignored and the thanks clear both fields.
    f.answer(204);
  }
  ASSERT_EQ(f.phone.all<sim::record::Post>().size(), 2u);
  // The address has no host, so it resolves against whichever site served the page.
  EXPECT_EQ(f.phone.all<sim::record::Post>()[0].url, "/feedback");
  EXPECT_EQ(f.phone.all<sim::record::Post>()[0].body, "=&=x");
  EXPECT_EQ(f.phone.all<sim::record::Post>()[1].body, "=&=y");
}

TEST(FeedbackReport, CheckPanelFollowsTheConnection) {
  FormScreen f;
  f.phone.net = Reachability::None;
  f.launch();
  // CheckPanel() both shows and hides the panel, so calling it again after the connection changes
  // brings the panel up to date.
  f.component<Reporte>().CheckPanel();
  EXPECT_TRUE(f.shown("Reporte.PanelInternet"));
  f.phone.net = Reachability::Wifi;
  f.component<Reporte>().CheckPanel();
  EXPECT_FALSE(f.shown("Reporte.PanelInternet"));
}

TEST(FeedbackReport, TheMenuFormTellsAtOnceWhenThePhoneIsOffline) {
  MenuRig m;  // its phone reports no connection
  // Opening the form is enough to bring up the offline panel, before anything is typed or sent.
  m.press("Menu.feedback");
  ASSERT_TRUE(m.obj("Feedback Panel").activeInHierarchy());
  EXPECT_TRUE(m.obj("Reporte.PanelInternet").activeInHierarchy());
  m.press("Reporte.PanelInternet.close");
  m.advance(0.6);
  EXPECT_FALSE(m.obj("Reporte.PanelInternet").activeInHierarchy());
  // This address passes the form's check and the message is filled, so the missing connection is
  // what stops the press.
  m.type("Reporte.correo", "x@y.z");
  m.type("Reporte.descirpcion", "más retos");
  m.press("Reporte.Enviar");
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
      // The form's link lies inside the feedback panel, so that panel has to be opened first.
      if (std::string(opener) != "Menu.privacy") rig.press("Menu.feedback");
      EXPECT_FALSE(rig.obj("Privacy Panel").activeInHierarchy());
      rig.press(opener);
      ASSERT_TRUE(rig.obj("Privacy Panel").activeInHierarchy());
      // The result is dereferenced without a check, so each tag in the list must be one that
      // languageFromTag() knows.
      const Language l = *languageFromTag(lang);
      for (const char* key : {"privacy.title", "privacy.device", "privacy.feedback"}) {
        // "privacy." is eight characters long, so "privacy.title" leaves "title" and the label
        // looked up is "Privacy Panel.title".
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
    // This one keeps its default url, and its call must add nothing to the opened pages.
    s.add<openUrl>(s.create("Empty"));
  });
  rig.launch();
  rig.obj("Root").get<openUrl>()->OpenUrl();
  rig.obj("Empty").get<openUrl>()->OpenUrl();
  EXPECT_EQ(rig.phone.opened(), (std::vector<std::string>{"https://example.test/page"}));
}

}  // namespace
}  // namespace pelunix::testing

/*
 * Builds the parts of the menu, the end panels and the cards that hand work to the service
 * components. The pattern repeats throughout: make the objects, add the component, give it
 * pointers to what it shows or reads, then bind the buttons to its handlers by name. The
 * components keep those pointers, so the objects have to live as long as they do. On the menu,
 * buildMenuServices runs the steps in an order that also decides which panel lies over which.
 */
#include "screens/service_parts.h"

#include <string>

#include "bottle/standings.h"
#include "config/links.h"
#include "content/ui_texts.h"
#include "menu/panel_opener.h"
#include "platform/engine.h"
#include "screens/menu_panels.h"
#include "screens/panel_parts.h"
#include "services/feedback_report.h"
#include "services/rating_prompt.h"
#include "services/read_aloud.h"
#include "services/reminders.h"
#include "services/screen_share.h"
#include "services/star_pick.h"
#include "services/text_share.h"

namespace pelunix {

using namespace layout;

namespace {
std::string inDeviceLanguage(Scene& s, std::string_view key) {
  const Language l = screenLanguage(s);
  return std::string(content::uiText(key, l));
}

// Hidden until Inicount offers it; the rate and not-now buttons close it.
void buildRatingPanel(Scene& s, ScreenObject& root) {
  // The component sits on the root, not on the panel, because the panel starts hidden and
  // something outside it has to bring it up.
  auto& rating = s.add<Inicount>(root);
  auto& panel = group(s, "Inicount.PanelCalifi", &root, {0, 0, 900, 1000}, "panel popup", false);
  rating.PanelCalifi = &panel;
  localized(s, "PanelCalifi.title", &panel, "rate.title", {0, 400, 800, 120}, "heading");
  localized(s, "PanelCalifi.body", &panel, "rate.body", {0, 280, 800, 110}, "subtitle");

  auto& look = picture(s, "DinamiRate.imagen", &panel, "rate-0", {0, 160, 600, 100});
  auto& faces = s.add<DinamiRate>(look);
  // The list starts at rate-1: rate-0, set just above, is the picture before a star has been
  // pressed.
  faces.changeImages = {"rate-1", "rate-2", "rate-3", "rate-4", "rate-5"};

  auto& stars = s.add<TouchRate>(panel);
  // These are the addresses of the component's own fields, so the loop below fills Star1 to Star5
  // by index.
  ScreenObject** covers[] = {&stars.Star1, &stars.Star2, &stars.Star3, &stars.Star4, &stars.Star5};
  // The two components spell their handlers differently: the second star is "DosStrella" here and
  // "DosEstrellas" in the next list. Both lists run from one star to five and must stay in step,
  // since one index picks from both.
  const char* const kTouch[] = {"UnaStrella", "DosStrella", "TresStrellas", "CuatroStrellas",
                                "CincoStrellas"};
  const char* const kFaces[] = {"UnaStrella", "DosEstrellas", "TresEstrellas", "CuatroEstrellas",
                                "CincoEstrellas"};
  for (int i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    // The centres run -300, -150, 0, 150, 300. With buttons 130 wide, that leaves a gap of 20
    // between neighbours.
    auto& star = button(s, "PanelCalifi.star" + n, &panel, "★",
                        {-300 + 150 * static_cast<float>(i), 0, 130, 130}, "button star");
    spoken(s, star, "a11y.star" + n);
    // One press runs both handlers: TouchRate takes the pick and DinamiRate changes the picture
    // above.
    bind(star, stars, kTouch[i]);
    bind(star, faces, kFaces[i]);
    // Over the star while it is not picked.
    *covers[i] = &picture(s, "TouchRate.Star" + n, &star, "star-empty", {0, 0, 130, 130});
  }

  auto& rate = localizedButton(s, "Inicount.Calificar", &panel, "rate.now", {0, -200, 600, 130},
                               "button primary");
  bind(rate, rating, "Calificar");
  auto& later = localizedButton(s, "Inicount.AhoraNo", &panel, "rate.later", {0, -360, 600, 120},
                                "button secondary");
  bind(later, rating, "AhoraNo");
  // The back key presses the not-now button, so leaving that way runs AhoraNo as well.
  closesOnBack(s, panel, {&later});
}

// The game's own privacy page: what stays on the device and what a feedback report sends.
// It is part of the app, so it reads in the device's language and needs no network.
ScreenObject& buildPrivacyPanel(Scene& s, ScreenObject& root) {
  auto& panel = closablePanel(s, "Privacy Panel", &root, {0, 0, 1040, 1820}, "panel popup privacy");
  localized(s, "Privacy Panel.title", &panel, "privacy.title", {0, 820, 940, 110}, "heading");
  localized(s, "Privacy Panel.onDevice", &panel, "privacy.onDevice", {0, 710, 960, 80}, "subtitle");
  // Boxes are given by centre and size: this text spans 50 to 660, which leaves 10 to the heading
  // above (670 to 750) and 10 to the one below (-40 to 40). A taller text box would run into them.
  localized(s, "Privacy Panel.device", &panel, "privacy.device", {0, 355, 960, 610}, "text");
  localized(s, "Privacy Panel.inReport", &panel, "privacy.inReport", {0, 0, 960, 80}, "subtitle");
  localized(s, "Privacy Panel.feedback", &panel, "privacy.feedback", {0, -355, 960, 610}, "text");
  return panel;
}

// The form's privacy link is bound to the privacy page in buildMenuServices.
ScreenObject& buildFeedbackPanel(Scene& s, ScreenObject& root) {
  auto& panel = closablePanel(s, "Feedback Panel", &root, {0, 0, 1000, 1500}, "panel popup");
  // Reporte sits on the panel itself, where buildMenuServices fetches it again to bind the opening
  // button.
  auto& report = s.add<Reporte>(panel);
  localized(s, "Feedback Panel.title", &panel, "feedback.title", {0, 620, 900, 120}, "heading");
  report.correo =
      &localizedInput(s, "Reporte.correo", &panel, "feedback.email", {0, 460, 900, 120});
  auto& description =
      localizedInput(s, "Reporte.descirpcion", &panel, "feedback.description", {0, 140, 900, 440});
  description.input->multiline = true;
  // Both limits are set on the inputs, where typeInto also reads the number for its message.
  description.input->maxLength = kReportLength;
  report.correo->input->maxLength = kEmailLength;
  report.descirpcion = &description;
  // One line under the form says why nothing was thanked for yet, each in its own words.
  const struct {
    ScreenObject** line;
    const char* name;
    const char* key;
  } lines[] = {
      {&report.faltaMensaje, "Reporte.faltaMensaje", "feedback.missing"},
      {&report.enviando, "Reporte.enviando", "feedback.sending"},
      {&report.correoMalo, "Reporte.correoMalo", "feedback.badEmail"},
      {&report.muyLargo, "Reporte.muyLargo", "feedback.tooLong"},
      {&report.demasiados, "Reporte.demasiados", "feedback.tooMany"},
      {&report.ocupado, "Reporte.ocupado", "feedback.busy"},
      {&report.sinRed, "Reporte.sinRed", "feedback.noNetwork"},
      {&report.noLlego, "Reporte.noLlego", "feedback.notArrived"},
  };
  // All the lines share one box and would overprint each other if two showed at once, so each
  // starts hidden. Its address goes into the matching Reporte field through `line`.
  for (const auto& l : lines) {
    auto& line = localized(s, l.name, &panel, l.key, {0, -108, 900, 50}, "hint missing");
    line.setActive(false);
    *l.line = &line;
  }
  auto& send = localizedButton(s, "Reporte.Enviar", &panel, "feedback.send", {0, -200, 600, 130},
                               "button primary");
  bind(send, report, "Enviar");
  localizedButton(s, "Feedback Panel.privacy", &panel, "feedback.privacy", {0, -380, 700, 110},
                  "button link");

  // This panel and the next are children of the form, added after its fields: they lie over it,
  // and closing one leads back to the form with its text still there.
  auto& offline =
      closablePanel(s, "Reporte.PanelInternet", &panel, {0, 0, 860, 600}, "panel popup");
  report.PanelInternet = &offline;
  localized(s, "PanelInternet.text", &offline, "feedback.offline", {0, 80, 780, 240}, "heading");
  auto& sent = closablePanel(s, "Reporte.enviadoPanel", &panel, {0, 0, 860, 600}, "panel popup");
  report.enviadoPanel = &sent;
  localized(s, "enviadoPanel.text", &sent, "feedback.sent", {0, 80, 780, 240}, "heading");
  return panel;
}
}  // namespace

void addReminders(Scene& s, ScreenObject& root) {
  s.add<NofiManager>(root).ownText = content::ownUiText;
}

// `start` must already hold "Menu.privacy" when this runs, because the button is looked up by name
// and used directly. buildMainMenu creates it before calling here.
void buildMenuServices(Scene& s, ScreenObject& root, ScreenObject& start, SoundClick& click) {
  addReminders(s, root);
  buildRatingPanel(s, root);

  auto& feedback = buildFeedbackPanel(s, root);
  // After the form, so that the form's link shows the page over the form.
  auto& privacy = buildPrivacyPanel(s, root);
  // Two buttons lead to the same page, and each gets a PanelOpener of its own with the page as its
  // target.
  for (ScreenObject* opener :
       {feedback.findChild("Feedback Panel.privacy"), start.findChild("Menu.privacy")}) {
    auto& open = s.add<PanelOpener>(*opener);
    open.target = &privacy;
    bind(*opener, open, "Open");
    withClick(*opener, click);
  }
  auto& openFeedback = panelOpener(s, "Menu.feedback", start, "menu.feedback", {375, 870, 300, 100},
                                   feedback, click);
  // Opening the form tells at once whether it can be sent.
  bind(openFeedback, *feedback.get<Reporte>(), "CheckPanel");

  auto& share = localizedButton(s, "Menu.share", &start, "menu.share", {-375, 870, 300, 100},
                                "button secondary");
  auto& invite = s.add<Share>(share);
  invite.title = std::string(kGameName);
  // The invitation is put together once, in the screen's language, with the store page after a
  // space.
  invite.content = inDeviceLanguage(s, "share.invite") + " " + std::string(config::kStorePage);
  bind(share, invite, "OnMouseDowd");
  withClick(share, click);
}

// With names there are two ways to share, a picture of the framed area and the standings as text.
// Without names there is a single button, which uses ShareScreen and needs no frame.
void buildEndShareButtons(Scene& s, ScreenObject& withNames, ScreenObject& withoutNames,
                          finRinstante& standings) {
  // The framed area: the winner and the standings, without the buttons.
  auto& frame = group(s, "SocialShared.rectT", &withNames, {0, 125, 1040, 1520}, "frame");
  // The frame is centred at 125 and 1520 high, so it ends at -635. These buttons reach up to -655,
  // which keeps them 20 below the picture's edge; moving either one means checking this gap.
  auto& picture = localizedButton(s, "panelFinrondasCon.sharePicture", &withNames,
                                  "end.sharePicture", {-250, -700, 440, 90}, "button secondary");
  auto& framed = s.add<SocialShared>(picture);
  framed.rectT = &frame;
  bind(picture, framed, "takeScreenShotAndShare");

  auto& text = localizedButton(s, "panelFinrondasCon.shareText", &withNames, "end.shareText",
                               {250, -700, 440, 90}, "button secondary");
  auto& results = s.add<CompartirTabla>(text);
  results.title = std::string(kGameName);
  // Only the address is handed over, so the standings must outlive this button.
  results.tabla = &standings;
  results.linkGame = std::string(config::kStorePage);
  bind(text, results, "OnMouseDowd");

  auto& screen = localizedButton(s, "panelFinrondasSin.share", &withoutNames, "end.sharePicture",
                                 {0, -300, 600, 130}, "button secondary");
  auto& whole = s.add<ShareScreen>(screen);
  bind(screen, whole, "takeScreenShotAndShare");
}

// The button and the status line belong to the card, while the component goes on a new group
// beside it, so the card must have a parent. `prompt` is kept by address and has to stay in place
// as long as the component does.
void addReadAloud(Scene& s, ScreenObject& card, Label& prompt, Box at, Box status) {
  auto& read = button(s, card.name + ".leer", &card, "", at, "button icon");
  read.label = Label{};  // the stop sign while it reads
  read.picture = Picture{"sound-on"};
  // On an object that stays shown, so that it sees the card close.
  auto& voice =
      s.add<LeerEnVoz>(group(s, card.name + ".voz", card.parent(), {0, 0, 0, 0}, "control"));
  bind(read, voice, "Leer");
  const Language l = screenLanguage(s);
  // From here on the component gets all it works with: the card, the text to read, the button and
  // the status line, then the names and status texts, already in the screen's language.
  voice.tarjeta = &card;
  voice.texto = &prompt;
  voice.boton = &read;
  voice.estado = &*text(s, card.name + ".lectura", &card, "", status, "hint live").label;
  voice.nombreLeer = std::string(content::uiText("a11y.readAloud", l));
  voice.nombreParar = std::string(content::uiText("a11y.stopReading", l));
  voice.textoLeyendo = std::string(content::uiText("read.reading", l));
  voice.textoParado = std::string(content::uiText("read.stopped", l));
  // Nothing is being read yet, so the button starts with the name for reading, not the one for
  // stopping.
  read.button->spoken = voice.nombreLeer;
  // The button starts hidden, and nothing in this function shows it again.
  read.setActive(false);
}

}  // namespace pelunix

#pragma once
// Every key of the preference store, in one place. Numbered families are a prefix followed
// by a decimal index from 1 without leading zeros: use numbered(prefix, n).
#include <string>
#include <string_view>

namespace pelunix::keys {

// Game set-up and settings
inline constexpr std::string_view kModo = "Modo";              // int: GameMode
inline constexpr std::string_view kModParejas = "ModParejas";  // int: CouplesMode
inline constexpr std::string_view kRondasf = "Rondasf";        // int: rounds per bottle game
inline constexpr std::string_view kConName = "conName";        // int: 1 = play with names
inline constexpr std::string_view kVivrate = "vivrate";        // int: vibration 1 on, 0 off
inline constexpr std::string_view kSoundStado = "SoundStado";  // int: music 1 on, 0 off
inline constexpr std::string_view kBottle = "bottle";          // int: bottle skin 0..2
inline constexpr std::string_view kSinRepetir = "sinRepetir";  // int: 1 = no prompt twice a game
inline constexpr std::string_view kTurnosJustos = "turnosJustos";  // int: 1 = fair turns
inline constexpr std::string_view kLeerSiempre = "leerSiempre";    // int: 1 = read every prompt

// Bottle game roster
inline constexpr std::string_view kPlayerSlot = "j";             // string family j1, j2, ...
inline constexpr std::string_view kPlayerb = "playerb";          // int: highest slot used
inline constexpr std::string_view kPlayercount = "playercount";  // int: non-empty slots

// Custom truths and dares
inline constexpr std::string_view kTruthSlot = "V";  // string family
inline constexpr std::string_view kDareSlot = "R";   // string family
inline constexpr std::string_view kCountVreal = "countVreal";
inline constexpr std::string_view kCountRreal = "countRreal";
inline constexpr std::string_view kVerdacount = "verdacount";
inline constexpr std::string_view kRetocount = "retocount";
inline constexpr std::string_view kXprefV = "xprefV";
inline constexpr std::string_view kXprefR = "xprefR";
// The slots the compact editor appended since its clear: "3 7 9"
inline constexpr std::string_view kXslotsV = "xslotsV";
inline constexpr std::string_view kXslotsR = "xslotsR";

// Couples roster
inline constexpr std::string_view kWomanSlot = "M";  // string family
inline constexpr std::string_view kManSlot = "H";    // string family
inline constexpr std::string_view kCountMreal = "countMreal";
inline constexpr std::string_view kCountHreal = "countHreal";
inline constexpr std::string_view kMcount = "mcount";
inline constexpr std::string_view kHcount = "hcount";
inline constexpr std::string_view kXprefM = "xprefM";
inline constexpr std::string_view kXprefH = "xprefH";
inline constexpr std::string_view kXslotsM = "xslotsM";
inline constexpr std::string_view kXslotsH = "xslotsH";

// Counters and first-run markers
inline constexpr std::string_view kRounds = "Rounds";
inline constexpr std::string_view kIniCount = "iniCount";
inline constexpr std::string_view kInicio = "Inicio";
inline constexpr std::string_view kIdiomaIni = "IdiomaIni";
inline constexpr std::string_view kIdioma = "idioma";
inline constexpr std::string_view kReglaSin = "ReglaSin";
inline constexpr std::string_view kReglaCon = "ReglaCon";
inline constexpr std::string_view kIniCounter = "IniCounter";
inline constexpr std::string_view kOldTime = "OldTime";
inline constexpr std::string_view kCalifi = "califi";
inline constexpr std::string_view kDescarga = "Descarga";
inline constexpr std::string_view kPlaycount = "Playcount";
// int: bottle games played to their end panel; the share hint and the promotion wait for one
inline constexpr std::string_view kJuegosFin = "juegosFin";
// int: the share hint, 1 owed (its first start came), 2 shown
inline constexpr std::string_view kTutoCompartir = "tutoCompartir";

// The bottle game played with names while it is under way (bottle/saved_game.h)
inline constexpr std::string_view kPartida = "partida";  // string
// Fair turns: the roster slots drawn in the pass under way, in order ("3 7 1": 1 came last)
inline constexpr std::string_view kTurnosDados = "turnosDados";  // string

// Written by the fixed-slot editors
inline constexpr std::string_view kRetoSlot = "Reto";              // 1..10
inline constexpr std::string_view kVetoSlot = "Veto";              // 1..10
inline constexpr std::string_view kRetoPreset = "RetoP";           // 1..15
inline constexpr std::string_view kVerdadPreset = "VerdadP";       // 1..15
inline constexpr std::string_view kRetoPairPreset = "RetoPA";      // 1..15
inline constexpr std::string_view kVerdadPairPreset = "VerdadPA";  // 1..15
inline constexpr std::string_view kNretos = "Nretos";
inline constexpr std::string_view kNverdades = "Nverdades";
inline constexpr std::string_view kNmujeres = "Nmujeres";
inline constexpr std::string_view kNhombres = "Nhombres";

// The registry: every key above with the type it holds. A numbered family is listed by its
// prefix with the highest slot the game writes (0: no fixed end, the family grows).
enum class KeyType { Int, String };
struct RegisteredKey {
  std::string_view name;
  KeyType type;
  bool numbered = false;
  int lastSlot = 0;
};
inline constexpr RegisteredKey kRegistry[] = {
    {kModo, KeyType::Int},
    {kModParejas, KeyType::Int},
    {kRondasf, KeyType::Int},
    {kConName, KeyType::Int},
    {kVivrate, KeyType::Int},
    {kSoundStado, KeyType::Int},
    {kBottle, KeyType::Int},
    {kSinRepetir, KeyType::Int},
    {kTurnosJustos, KeyType::Int},
    {kLeerSiempre, KeyType::Int},
    {kPlayerSlot, KeyType::String, true},
    {kPlayerb, KeyType::Int},
    {kPlayercount, KeyType::Int},
    {kTruthSlot, KeyType::String, true},
    {kDareSlot, KeyType::String, true},
    {kCountVreal, KeyType::Int},
    {kCountRreal, KeyType::Int},
    {kVerdacount, KeyType::Int},
    {kRetocount, KeyType::Int},
    {kXprefV, KeyType::Int},
    {kXprefR, KeyType::Int},
    {kXslotsV, KeyType::String},
    {kXslotsR, KeyType::String},
    {kWomanSlot, KeyType::String, true},
    {kManSlot, KeyType::String, true},
    {kCountMreal, KeyType::Int},
    {kCountHreal, KeyType::Int},
    {kMcount, KeyType::Int},
    {kHcount, KeyType::Int},
    {kXprefM, KeyType::Int},
    {kXprefH, KeyType::Int},
    {kXslotsM, KeyType::String},
    {kXslotsH, KeyType::String},
    {kRounds, KeyType::Int},
    {kIniCount, KeyType::Int},
    {kInicio, KeyType::Int},
    {kIdiomaIni, KeyType::Int},
    {kIdioma, KeyType::Int},
    {kReglaSin, KeyType::Int},
    {kReglaCon, KeyType::Int},
    {kIniCounter, KeyType::Int},
    {kOldTime, KeyType::String},
    {kCalifi, KeyType::Int},
    {kDescarga, KeyType::Int},
    {kPlaycount, KeyType::Int},
    {kJuegosFin, KeyType::Int},
    {kTutoCompartir, KeyType::Int},
    {kPartida, KeyType::String},
    {kTurnosDados, KeyType::String},
    {kRetoSlot, KeyType::String, true, 10},
    {kVetoSlot, KeyType::String, true, 10},
    {kRetoPreset, KeyType::String, true, 15},
    {kVerdadPreset, KeyType::String, true, 15},
    {kRetoPairPreset, KeyType::String, true, 15},
    {kVerdadPairPreset, KeyType::String, true, 15},
    {kNretos, KeyType::Int},
    {kNverdades, KeyType::Int},
    {kNmujeres, KeyType::Int},
    {kNhombres, KeyType::Int},
};

// "j" + 3 -> "j3"
inline std::string numbered(std::string_view prefix, int n) {
  std::string k(prefix);
  k += std::to_string(n);
  return k;
}

}  // namespace pelunix::keys

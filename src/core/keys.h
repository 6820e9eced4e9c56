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

// "j" + 3 -> "j3"
inline std::string numbered(std::string_view prefix, int n) {
  std::string k(prefix);
  k += std::to_string(n);
  return k;
}

}  // namespace pelunix::keys

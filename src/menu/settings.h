#pragma once
// The settings the bottle game reads when it starts (rounds, vibration, play with names),
// the background music switch, the click sound and the bottle skin.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

inline constexpr int32_t kFewestRounds = 5;
inline constexpr int32_t kMostRounds = 50;

// The settings panel: rounds per game and the vibration switch.
class setting : public Behaviour<setting> {
 public:
  std::string_view typeName() const override { return "setting"; }
  std::span<const Handler> handlers() const override;
  void remap(const ObjectMap& map) override;
  void start() override;

  void AumentarRondas();
  void RestarRondas();
  void EnableDisableVibration();

  int32_t rondas = 0;
  Label* txtNum = nullptr;
  Label* txtVibrate = nullptr;
  ScreenObject* masbt = nullptr;
  ScreenObject* menosbt = nullptr;
  ScreenObject* btvibrateM = nullptr;  // usable while vibration is off: switches it on
  ScreenObject* btvibrateN = nullptr;  // usable while vibration is on: switches it off

 private:
  void showVibration(bool on);
};

// Marks which side of the names switch (FuncioButt.OnConNOmbre / OfSInNombre) is chosen.
class NombresSwitch : public Behaviour<NombresSwitch> {
 public:
  std::string_view typeName() const override { return "NombresSwitch"; }
  std::span<const Handler> handlers() const override;
  void remap(const ObjectMap& map) override {
    remapRef(map, conNombre);
    remapRef(map, sinNombre);
  }
  void start() override { Mostrar(); }

  void Mostrar();

  ScreenObject* conNombre = nullptr;  // shown while playing with names
  ScreenObject* sinNombre = nullptr;  // shown while playing without names
};

// The sound switch: its two icons and the music element.
class Soundcontrol : public Behaviour<Soundcontrol> {
 public:
  std::string_view typeName() const override { return "Soundcontrol"; }
  std::span<const Handler> handlers() const override;
  void remap(const ObjectMap& map) override;
  void start() override { EstadoSound(); }

  void SiwchSound();
  void EstadoSound();

  ScreenObject* SoundOn = nullptr;
  ScreenObject* SoundOff = nullptr;
  ScreenObject* BackgroundSound = nullptr;
  int32_t Estado = 0;
};

// Applies the sound state to the music when the screen starts; on the very first run the
// music is switched on.
class Soundstado : public Behaviour<Soundstado> {
 public:
  std::string_view typeName() const override { return "Soundstado"; }
  void remap(const ObjectMap& map) override { remapRef(map, BackgroundSound); }
  // At the screen's load, so that "Inicio" is read before the carousel hint writes it.
  void awake() override;

  int32_t SounStado = 0;
  ScreenObject* BackgroundSound = nullptr;
  int32_t Inicound = 0;
};

// Applies the stored sound state to one music element when its screen starts.
class BackgrounMusic : public Behaviour<BackgrounMusic> {
 public:
  std::string_view typeName() const override { return "BackgrounMusic"; }
  void remap(const ObjectMap& map) override { remapRef(map, BacgroundMusic); }
  void start() override;

  int32_t StadoMusic = 0;
  ScreenObject* BacgroundMusic = nullptr;
};

// The click of the buttons; it plays whatever the sound switch says.
class SoundClick : public Behaviour<SoundClick> {
 public:
  std::string_view typeName() const override { return "SoundClick"; }
  std::span<const Handler> handlers() const override;
  void remap(const ObjectMap& map) override { remapRef(map, Fuente); }
  void start() override;

  void Reproducir();

  ScreenObject* Fuente = nullptr;  // carries the audio source
  std::string AudioClip = "click";
};

// The bottle skin, on the element that draws the bottle: 0 classic, 1 wine, 2 cola.
class BottleCgange : public Behaviour<BottleCgange> {
 public:
  std::string_view typeName() const override { return "BottleCgange"; }
  std::span<const Handler> handlers() const override;
  void start() override;

  void ChangeBottle();

  std::string clasica = "bottle-classic";
  std::string vino = "bottle-wine";
  std::string cola = "bottle-cola";
  int32_t count = 0;

 private:
  void show(const std::string& asset);
};

}  // namespace pelunix

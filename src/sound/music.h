#pragma once
// The sound setting: its switch, and the music that follows it on every screen.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

// The sound switch: its two icons and the music element.
class Soundcontrol : public Behaviour<Soundcontrol> {
 public:
  std::string_view typeName() const override { return "Soundcontrol"; }
  void fields(FieldVisitor& v) override {
    v.add("SoundOn", SoundOn);
    v.add("SoundOff", SoundOff);
    v.add("BackgroundSound", BackgroundSound);
  }
  std::span<const Handler> handlers() const override;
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
  void fields(FieldVisitor& v) override { v.add("BackgroundSound", BackgroundSound); }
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
  void fields(FieldVisitor& v) override { v.add("BacgroundMusic", BacgroundMusic); }
  void start() override;

  int32_t StadoMusic = 0;
  ScreenObject* BacgroundMusic = nullptr;
};

}  // namespace pelunix

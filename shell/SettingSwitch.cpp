/*
 * Loads a setting from slot 1 and shows it as the sprite's frame. A tap flips 0 and 1 through
 * set(), which brings the field, the slot files, GameMaster and the frame to the same value.
 */
#include "shell/SettingSwitch.h"

#include "runtime/audio/Audio.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/GameMaster.h"
#include "shell/SlotFile.h"

RT_REGISTER_FAMILY(SettingSwitch)
RT_REGISTER(LanguageSwitch)
RT_REGISTER(SoundSwitch)

namespace {
const SettingSwitchRow kLanguage{shell::key::language, "spr_LanguageSwitch", &GameMaster::language, false};
const SettingSwitchRow kSound{shell::key::sound, "spr_SoundSwitch", &GameMaster::sound, true};
}  // namespace

LanguageSwitch::LanguageSwitch() : SettingSwitch(kLanguage) {}
SoundSwitch::SoundSwitch() : SettingSwitch(kSound) {}

void LanguageSwitch::describe(rt::TypeBuilder<LanguageSwitch>& t) {
  t.field(std::string(kLanguage.key.name), &LanguageSwitch::value);
}
void SoundSwitch::describe(rt::TypeBuilder<SoundSwitch>& t) {
  t.field(std::string(kSound.key.name), &SoundSwitch::value);
}

void SettingSwitch::onCreate() {
  sprite = rt::sprite(row_.sprite);
  {
    shell::SlotFile settings(1);
    value = settings.read(row_.key);
  }
  // A value other than 0 or 1 (an edited file) leaves frame 0, and taps change nothing.
  if (rt::realEq(value, 1)) frameIndex = 1;
  frameSpeed = 0;
}

void SettingSwitch::onTapReleased() {
  if (rt::realEq(value, 0))
    set(1);
  else if (rt::realEq(value, 1))
    set(0);
}

void SettingSwitch::set(double to) {
  value = to;
  // Writes each slot's file, though onCreate reads slot 1 alone, so that the copies agree.
  for (int slot = 1; slot <= shell::kSlotCount; ++slot) {
    shell::SlotFile file(slot);
    file.write(row_.key, to);
  }
  if (GameMaster* master = rt::first<GameMaster>()) master->*row_.setting = to;
  frameIndex = to;
  // Turning sound on starts nothing here: Music begins its loop again when it finds it silent.
  if (to == 0 && row_.stopsSoundWhenOff) rt::audio().stopAll();
}

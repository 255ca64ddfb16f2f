#pragma once
// The two settings switches of the main menu, one family: LanguageSwitch and SoundSwitch differ only in
// their constants. Each shows its setting as its frame and flips it on a tap, into GameMaster and into all
// three slot files at once.
#include "runtime/core/Instance.h"

class GameMaster;

struct SwitchConstants {
  const char* key;     // in "STATS" of every slot file
  double fallback;     // when savegame1.ini holds no value
  const char* sprite;  // frame 0 shows the setting 0, frame 1 the setting 1
  double GameMaster::*setting;
  bool stopsSoundWhenOff;
};

class SettingSwitch : public rt::Instance {
 public:
  double value = 0;  // the setting as this switch last read or wrote it

  void onCreate() override;
  void onTapReleased() override;

 protected:
  explicit SettingSwitch(const SwitchConstants& k) : k_(k) {}

 private:
  void set(double to);

  const SwitchConstants& k_;
};

class LanguageSwitch final : public SettingSwitch {
  RT_OBJECT(LanguageSwitch, rt::Instance)
 public:
  LanguageSwitch();
  static void describe(rt::TypeBuilder<LanguageSwitch>& t) { t.field("language", &LanguageSwitch::value); }
};

class SoundSwitch final : public SettingSwitch {
  RT_OBJECT(SoundSwitch, rt::Instance)
 public:
  SoundSwitch();
  static void describe(rt::TypeBuilder<SoundSwitch>& t) { t.field("sound", &SoundSwitch::value); }
};

#pragma once
// The two settings switches of the main menu, one family: LanguageSwitch and SoundSwitch are the rows of
// SettingSwitch's table. Each shows its setting as its frame and flips it on a tap, into GameMaster and into all
// three slot files at once.
#include "runtime/core/Instance.h"
#include "shell/SlotKeys.h"

class GameMaster;

// What one switch differs in: its row of the family's table.
struct SettingSwitchRow {
  const shell::NumberKey& key;  // in every slot file; read from savegame1.ini
  const char* sprite;           // frame 0 shows the setting 0, frame 1 the setting 1
  double GameMaster::*setting;
  bool stopsSoundWhenOff;
};

class SettingSwitch : public rt::Instance {
  RT_OBJECT(SettingSwitch, rt::Instance)
 public:
  double value = 0;  // the setting as this switch last read or wrote it; a member's field named as its key

  void onCreate() override;
  void onTapReleased() override;

 protected:
  explicit SettingSwitch(const SettingSwitchRow& row) : row_(row) {}

 private:
  void set(double to);

  const SettingSwitchRow& row_;
};

class LanguageSwitch final : public SettingSwitch {
  RT_OBJECT(LanguageSwitch, SettingSwitch)
 public:
  LanguageSwitch();
  static void describe(rt::TypeBuilder<LanguageSwitch>& t);
};

class SoundSwitch final : public SettingSwitch {
  RT_OBJECT(SoundSwitch, SettingSwitch)
 public:
  SoundSwitch();
  static void describe(rt::TypeBuilder<SoundSwitch>& t);
};

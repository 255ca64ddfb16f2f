#pragma once
// The area's name as a banner: touched by Zudoz within the first 29 frames of the room in which no family
// letter is open, it chimes, fades the name in the current language in over 50 frames, holds it, and fades it
// out; untouched it goes. Its sprite is its trigger area.
#include <string>

#include "runtime/core/Instance.h"

class Zudoz;

class AreaName : public rt::Instance {
  RT_OBJECT(AreaName, rt::Instance)
 public:
  double active = 0;  // 0 waiting for the player, 1 fading in, 2 showing and fading out
  std::string areaName = "Deepest Ground";
  std::string areaNameG = "Tiefpunkt";
  double counter = 0;  // opacity in hundredths
  double timer = 30;   // frames left in which a touch starts the banner

  static void describe(rt::TypeBuilder<AreaName>& t);

  void onCreate() override;
  void onFrame() override;
  void onDraw() override;
  void touch(Zudoz& zudoz);
};

#pragma once
// The follow camera of a room: Zudoz makes it, the view follows it, and it sits 5 px above him every frame
// (85 px while the bag is open, so he stands below the bag).
// It draws the light round him in the room (and in the soup halls the darkness, unless the lighter is in his
// left hand), and the play HUD over everything: the stamina bar, the heart row with its poison and fire
// marks, the two hand slots, the area name, the oath sign and the key. Under the hand slots lie the two touch
// keys, sending Ctrl and Space: registered by the first follow camera of the game, found by every later one.
#include <string>

#include "runtime/core/Instance.h"

class Zudoz;

class otherCam : public rt::Instance {
  RT_OBJECT(otherCam, rt::Instance)
 public:
  static constexpr double kDepth = -50;  // over the room, under the joystick and the bag button

  // The key codes the touch keys send: Space and Ctrl.
  double k_attack = static_cast<double>(rt::Key::Space), k_item = static_cast<double>(rt::Key::Ctrl);
  double vkAttack = 0, vkItem = 0;  // the touch keys, by their ids
  std::string levelName;            // the area's name in the current language
  double count = 300;               // the area name's timer, a quarter less at every HUD draw

  static void describe(rt::TypeBuilder<otherCam>& t) {
    RT_FIELDS(t, k_attack, k_item, vkAttack, vkItem, levelName, count);
  }

  otherCam();
  void onCreate() override;
  void onFrame() override;
  void onEndFrame() override;
  void onDraw() override;
  void onDrawOverlay() override;

 private:
  void drawAreaName();
  bool darkRoom_ = false;  // the soup halls, where only the lighter keeps the darkness off
};

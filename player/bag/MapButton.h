#pragma once
// A map page's button, on the hem of the bag's backdrop while the bag is open and its piece is found: a tap
// shows the page of its area with the area's title, over everything, and hides it again; a tap on another
// button shows that one's page instead. It ends in the first frame in which the bag is closed or its piece
// is not found, and stays in the place of its row while the row has one.
#include "runtime/core/Instance.h"

class MapButton : public rt::Instance {
  RT_OBJECT(MapButton, rt::Instance)
 public:
  double myrealName = 1;  // its piece's number
  double i = 0;           // its page, one less than the number
  double active = 0;      // its page is shown

  static void describe(rt::TypeBuilder<MapButton>& t) { RT_FIELDS(t, myrealName, i, active); }

  MapButton();
  void onCreate() override;
  void onTapReleased() override;
  void onFrame() override;
  void onEndFrame() override;
  void onDrawOverlay() override;
};

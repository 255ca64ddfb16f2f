#pragma once
// The family letter that covers r_Desert when a journey begins. Whether it stays, plays the desert tune and
// what dismissing it writes follow the active slot's stored LOC "LETTERREAD": an odd value or 9 and above
// means read. Which letter it shows follows `letterRead` of GameMaster, as loaded at the slot choice or the
// end of the intro. A key that goes down while it is shown, or a tap that goes down on its sheet while it is
// shown, marks it read: a key still held from before (a walk into the desert, the intro's skip) does not, so
// the letter is never put away before it is seen. A tap on the sheet is the letter's alone (rt::World::coverTaps).
#include <string>

#include "runtime/core/Instance.h"

class Letter : public rt::Instance {
  RT_OBJECT(Letter, rt::Instance)
 public:
  double letterRead1 = 0, letterRead2 = 0, letterRead3 = 0;  // LOC "LETTERREAD" of each slot at creation
  std::string text1, text2, text3, text4, text5;

  static void describe(rt::TypeBuilder<Letter>& t);

  void onCreate() override;
  void onKeyPressed(rt::Key key) override;
  void onTapPressed() override;
  void onTapReleased() override;
  void onFrame() override;
  void onDraw() override;

 private:
  double stored() const;  // the active slot's counter as read at creation
  void dismiss();
  void centreOnView();  // the sheet at the middle of the view

  bool shown_ = false;        // a frame has been drawn with it (its own drawing draws nothing for an odd letter)
  bool tappedShown_ = false;  // the tap now held went down on the sheet while it was shown
};

namespace shell {

// The letter counter when a new journey begins: the next even value, so that the next arrival in the desert
// shows the letter of that journey (1 -> 2, 3 -> 4 ...). From the last letter's value (8) on it stays.
double nextJourneysLetter(double counter);

}  // namespace shell

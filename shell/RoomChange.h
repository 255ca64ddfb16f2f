#pragma once
// The rooms the shell names.

namespace shell {

constexpr int kMenuRoom = 0;
constexpr const char* kMenuRoomName = "r_MainMenu";
constexpr const char* kIntroRoomName = "r_Intro";
constexpr int kDesertRoom = 2;  // where a journey starts, and where a slot with a broken room goes on

bool inMenu();
// Asks for the menu at the end of the frame, which waits until every slot file is on the disk: what the menu
// shows is what a crash from there on would leave.
void goToMenu();

// Whether `index` is a whole room index of a room that is played in: neither the menu nor the intro.
bool isPlayRoom(double index);

}  // namespace shell

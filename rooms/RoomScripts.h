#pragma once
// The rooms' set-up scripts: each runs once its room's placed instances are made and set up.
namespace rooms {

void mainMenu();
void desert();
void desertClimb();
void end();

}  // namespace rooms

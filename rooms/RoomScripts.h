#pragma once
// The rooms' set-up scripts: each runs once its room's placed instances are made and set up. A room joins the
// game with one line of the room table (rooms/Rooms.cpp) naming its layout and its script.
namespace rooms {

void mainMenu();
void desert();
void desertClimb();
void desert2();
void basement();
void dsBackDoor();
void pshEntrance();
void testRoom();
void end();

// What the scripts share: makes Zudoz at the live slot copy's re-entry point, where the exit he came through
// sent him; without a live slot copy (no slot in play, or one outside 1 to 3) no one.
void createZudoz();

}  // namespace rooms

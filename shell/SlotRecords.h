#pragma once
// The two records that rebuild a slot: the new-game record, written when an empty slot is chosen, and the
// erase record, written by the slot's erase button. Keys a record does not name keep their stored values;
// neither touches the settings.
#include "shell/SlotFile.h"

namespace shell {

// Where a journey starts in the desert: the re-entry point and the checkpoint of a new game, and of the next
// journey once the last room is reached.
constexpr double kJourneyStartX = 860, kJourneyStartY = 820;

void writeNewGameRecord(SlotFile& file);
void writeEraseRecord(SlotFile& file);

}  // namespace shell

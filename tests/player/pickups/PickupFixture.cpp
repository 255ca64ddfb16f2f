/*
 * Registers the slot witness type with the runtime from one source file.
 */
#include "tests/player/pickups/PickupFixture.h"

namespace testing_support {

RT_REGISTER(TestSlotWitness)

}  // namespace testing_support

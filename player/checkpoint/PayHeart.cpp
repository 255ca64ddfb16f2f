/*
 * Registers the button type and answers the attack gate by counting instances.
 */
#include "player/checkpoint/PayHeart.h"

#include "runtime/core/World.h"

RT_REGISTER(PayHeart)

namespace player {

bool attackGated() { return rt::count<PayHeart>() > 0; }

}  // namespace player

/*
 * Registers the handler-free parent type whose instances SteeringButton::onTapHeld counts.
 */
#include "player/touch/Stopper_Parent.h"

RT_REGISTER(Stopper_Parent)

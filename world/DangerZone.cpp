/*
 * Registers the DangerZone type with the runtime and defines nothing else.
 */
#include "world/DangerZone.h"

RT_REGISTER(DangerZone)

#include "world/hazards/DangerZone.h"

RT_REGISTER(DangerZone)

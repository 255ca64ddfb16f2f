/*
 * Registers the type, whose behaviour sits in the inline onCreate.
 */
#include "shell/VibraSwitch.h"

RT_REGISTER(VibraSwitch)

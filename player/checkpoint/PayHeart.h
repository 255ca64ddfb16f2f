#pragma once
// The attack gate: while any PayHeart exists, the hands, the lighter and the joystick base do nothing.
// WAITS FOR PayHeart: the heart bank's Give button is this type's own behaviour.
#include "runtime/core/Instance.h"

class PayHeart : public rt::Instance {
  RT_OBJECT(PayHeart, rt::Instance)
};

namespace player {

// True while any PayHeart exists.
bool attackGated();

}  // namespace player

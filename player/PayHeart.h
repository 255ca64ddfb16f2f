#pragma once
// The attack gate: while any PayHeart exists, the hands, the lighter and the joystick base do nothing. Its
// own behaviour comes with the heart bank.
#include "runtime/core/Instance.h"

class PayHeart : public rt::Instance {
  RT_OBJECT(PayHeart, rt::Instance)
};

namespace player {

// True while any PayHeart exists.
bool attackGated();

}  // namespace player

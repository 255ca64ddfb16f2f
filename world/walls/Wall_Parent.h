#pragma once
// The parent of the level walls. It does nothing itself: being solid, it keeps movers out (the runtime's solid
// stop and every free-spot test), and the types that touch walls react in their own handlers.
#include "runtime/core/Instance.h"

class Wall_Parent : public rt::Instance {
  RT_OBJECT(Wall_Parent, rt::Instance)
 public:
  Wall_Parent();
};

#pragma once
// A parent type without handlers: while any instance of it (or of a type derived from it) exists, the
// touch joystick idles; leaving play removes them all.
#include "runtime/core/Instance.h"

class Stopper_Parent : public rt::Instance {
  RT_OBJECT(Stopper_Parent, rt::Instance)
};

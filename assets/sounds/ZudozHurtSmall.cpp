// Zudoz's small hurt grunt: a young voice, short and falling.
#include "runtime/assets/Synth.h"
#include "runtime/assets/Voice.h"

namespace {

const rt::RegisterSound kZudozHurtSmall{{
    .name = "snd_ZudozHurtSmall",
    .make = [] { return rt::voice::render({.text = "Uhhh!", .pitch = 1.35, .speed = 1.2}); },
}};

}  // namespace

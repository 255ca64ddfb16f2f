// The sword's swish: a breath of air that rises and falls in pitch as the blade passes.
#include "runtime/assets/Synth.h"

namespace {

std::vector<float> attackSword() {
  using rt::synth::Wave;
  return rt::synth::render({
      .duration = 0.2,
      .envelope = {.attack = 0.04, .decay = 0.12, .sustain = 0, .release = 0.04},
      .layers = {{.wave = Wave::Noise}},
      .lowPass = {.fromHz = 900, .toHz = 3800, .q = 3},
      .highPass = {.fromHz = 400, .toHz = 1400},
      .seed = 71,
  });
}

const rt::RegisterSound kAttackSword{{.name = "snd_AttackSword", .make = attackSword}};

}  // namespace

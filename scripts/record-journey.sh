#!/usr/bin/env bash
# Records the journey's input (tests/scenarios/journey/journey.input) anew from its route with the runner's
# pilot, started as tests/scenarios/JourneyTest.cpp replays it: a new slot folder, --slot 1. Run it after a
# change to a room on the way, and commit the new input with the change.
#   scripts/record-journey.sh [ZUDOZ_SIM]   (default: build/debug/zudoz-sim, built first)
set -euo pipefail
cd "$(dirname "$0")/.."

sim=${1:-}
if [[ -z "$sim" ]]; then
  cmake --preset debug >/dev/null
  cmake --build --preset debug --target zudoz-sim
  sim=build/debug/zudoz-sim
fi

journey=tests/scenarios/journey
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
# The pilot prints only the last line; a failing step says which on stderr and leaves what it recorded so far.
"$sim" --slot 1 --saves "$saves" --pilot "$journey/journey.route" --record "$journey/journey.input" >/dev/null
echo "recorded $journey/journey.input: $(grep -c -v '^#' "$journey/journey.input") lines, to $(tail -1 "$journey/journey.input")"

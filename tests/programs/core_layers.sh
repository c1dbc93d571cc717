#!/usr/bin/env bash
# The core's floors: src/model includes nothing of src/sim or src/persist, src/sim
# nothing of src/persist, and no part of the core (model, sim, persist) includes
# SDL, the platform layer, the UI or the sound player; the platform layer includes
# nothing of the core. Prints every offending line.
set -euo pipefail
src="$2/src"

fail() { echo -e "FAIL: $*" >&2; exit 1; }

# An include of one of the named folders, quoted or angled, with or without ../ in front.
include_of() { echo "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](\.\./)*($1)"; }
upward="$(include_of 'sim/|persist/')"
persistence="$(include_of 'persist/')"
core="$(include_of 'model/|sim/|persist/')"
platform="$(include_of 'SDL|platform/|ui/|sound/')"

# The patterns themselves must catch the forms they are meant for.
for line in '#include "sim/Random.h"' '#  include <persist/DebugLog.h>' '#include "../sim/Format.h"'; do
    grep -qE "$upward" <<<"$line" || fail "the upward pattern misses: $line"
done
for line in '#include <SDL2/SDL.h>' '#include "SDL_ttf.h"' '#include "platform/Canvas.h"' \
    '#include "ui/Palmscreen.h"' '#include <sound/Playsound.h>'; do
    grep -qE "$platform" <<<"$line" || fail "the platform pattern misses: $line"
done
grep -qE "$upward" <<<'#include "model/Game.h"' && fail "the upward pattern catches model/"
grep -qE "$persistence" <<<'#include "../persist/DebugLog.h"' || fail "the persistence pattern misses ../persist/"
grep -qE "$persistence" <<<'#include "sim/Random.h"' && fail "the persistence pattern catches sim/"
grep -qE "$core" <<<'#include "model/ProgramFolder.h"' || fail "the core pattern misses model/"
grep -qE "$core" <<<'#include "platform/Files.h"' && fail "the core pattern catches platform/"

[[ -d "$src/model" && -d "$src/sim" && -d "$src/persist" && -d "$src/platform" ]] ||
    fail "no core or platform folders under $src"

bad="$(grep -rnE --include='*.h' --include='*.cpp' "$upward" "$src/model" || true)"
[[ -z "$bad" ]] || fail "src/model includes from above it:\n$bad"

bad="$(grep -rnE --include='*.h' --include='*.cpp' "$persistence" "$src/sim" || true)"
[[ -z "$bad" ]] || fail "src/sim includes from src/persist:\n$bad"

bad="$(grep -rnE --include='*.h' --include='*.cpp' "$platform" "$src/model" "$src/sim" "$src/persist" || true)"
[[ -z "$bad" ]] || fail "the core includes platform, UI or sound headers:\n$bad"

bad="$(grep -rnE --include='*.h' --include='*.cpp' "$core" "$src/platform" || true)"
[[ -z "$bad" ]] || fail "src/platform includes the core:\n$bad"

echo "core layers: model stands alone; simulation needs no persistence; no platform include in the core; the platform needs no core"

#!/usr/bin/env bash
# Checks the formatting, the walls between the layers, and what clang-tidy finds. Needs a configured release build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh lint

echo "== clang-format"
git ls-files '*.h' '*.cpp' | xargs clang-format --dry-run --Werror

# The libraries' headers are on the system's include path, so the build alone cannot keep them in their place.
forbid() { # pattern, then the paths in which it may not be included
    if git grep -nE "#include [<\"]($1)" -- "${@:2}"; then
        echo "these includes cross a wall; see the README's Layout" >&2
        exit 1
    fi
}
echo "== include walls"
forbid 'SDL|pixman|desktop/' src ':!src/desktop'
forbid 'chipmunk|pugixml|engine/physics/SimulatedBody' src tools tests ':!src/engine'
forbid 'app/|level/|levels/|physics/|platform/|screens/' src/engine

echo "== clang-tidy ($(git ls-files '*.cpp' | wc -l) files, a few minutes)"
git ls-files '*.cpp' | xargs -P "$(nproc)" -n 1 clang-tidy -p build/release --quiet 2> >(grep -v 'warnings generated' >&2)

#!/usr/bin/env bash
# Fails on an include that runs against the layers' arrows, or that takes a library out of the layer that wraps it.
# Checks src/, or the folder given.
set -euo pipefail
cd "${1:-$(dirname "$0")/../src}"

game='framework|backend|progression|match|multiplayer|tournaments|frontend|debug'
failed=0

includes_in() { grep -rnE --include='*.h' --include='*.cpp' '^\s*#\s*include' "$@" || true; }

reject() {
    [[ -n $2 ]] || return 0
    printf '%s:\n%s\n\n' "$1" "$2" >&2
    failed=1
}

# may_include FOLDERS ALLOWED: both are alternatives, as in a regular expression.
may_include() {
    reject "$1 may include only $2" "$(
        includes_in . | grep -E "^\./($1)/" |
            grep -E "include\s*(\"|<(base|lockstep|simulation|engine|services|server|app|$game)/)" |
            grep -vE "include\s*\"($2)/" || true)"
}

# only_for FOLDERS HEADERS
only_for() {
    reject "only $1 may include $2" "$(includes_in . | grep -vE "^\./($1)/" | grep -E "include\s*[<\"]($2)" || true)"
}

may_include base 'base'
may_include lockstep 'base|lockstep'
may_include simulation 'base|lockstep|simulation'
may_include synth 'synth|engine/audio'
may_include engine 'base|engine'
may_include services 'base|lockstep|services'
may_include server 'base|lockstep|simulation|services/protocol|server'
may_include "$game" "base|lockstep|simulation|engine|services|$game"
# The game's floors, bottom first: each includes only those below it. app/ stands above them all.
floors=(framework backend progression match multiplayer tournaments frontend debug)
for i in "${!floors[@]}"; do
    above=$(IFS='|' && echo "${floors[*]:i+1}")
    [[ -n $above ]] || continue
    reject "${floors[i]} may not include $above" "$(includes_in . | grep -E "^\./${floors[i]}/" |
        grep -E "include\s*[\"<]($above)/" || true)"
done
# The engine's modules, bottom first: each includes only those before it, and the game includes each by its front door.
modules=(scene host localization input render ui animation audio video)
for i in "${!modules[@]}"; do
    above=$(IFS='|' && echo "${modules[*]:i+1}")
    [[ -n $above ]] || continue
    reject "engine/${modules[i]} may not include $above" "$(includes_in . | grep -E "^\./engine/${modules[i]}/" |
        grep -E "include\s*[\"<]engine/($above)[/.]" || true)"
done
doors="engine|math|$(IFS='|' && echo "${modules[*]}")"
reject "the game includes the engine only by engine/<module>.h" "$(includes_in . | grep -E "^\./($game|app)/" |
    grep -E 'include\s*["<]engine/' | grep -vE "include\s*[\"<]engine/($doors)\.h" || true)"
reject "includes are written from src/, without .." "$(includes_in . | grep -F '../' || true)"

only_for engine 'SDL|epoxy/|GL|EGL/|AL/'
only_for 'services|server' 'enet/'
only_for server 'SQLiteCpp/|sqlite3'

exit $failed

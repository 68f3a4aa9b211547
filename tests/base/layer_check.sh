#!/usr/bin/env bash
# scripts/check_layers.sh must pass an include along the arrows and stop each kind that runs against them.
set -euo pipefail
check=$(cd "$(dirname "$0")/../../scripts" && pwd)/check_layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

while read -r expected folder include; do
    rm -rf "${tree:?}"/*
    mkdir -p "$tree/$folder"
    echo "#include $include" >"$tree/$folder/sample.cpp"
    if "$check" "$tree" 2>/dev/null; then verdict=allowed; else verdict=rejected; fi
    [[ $verdict == "$expected" ]] || { echo "$include in $folder was $verdict"; exit 1; }
done <<'CASES'
allowed  match/hud  "simulation/frame.h"
allowed  server     "services/protocol/backend/call.h"
allowed  engine     <SDL.h>
rejected lockstep   "simulation/frame.h"
rejected engine     <framework/core/events.h>
rejected server     "services/backend/backend_client.h"
rejected frontend   "server/server.h"
rejected base       "base/../engine/math.h"
rejected match      <epoxy/gl.h>
rejected services   <sqlite3.h>
allowed  engine/input  "engine/host/host.h"
allowed  match/hud     "engine/scene.h"
rejected engine/host   "engine/input/raw_input.h"
rejected engine/render "engine/ui.h"
rejected match/hud     "engine/scene/component.h"
rejected app           "engine/host/window_host.h"
allowed  frontend/menu    "tournaments/kit/tournament_info.h"
allowed  match/hud        "framework/records/room_keys.h"
allowed  app              "debug/install.h"
rejected framework/config "backend/gateway/login.h"
rejected backend          <progression/robot/character.h>
rejected match/session    "multiplayer/realtime.h"
rejected progression      "frontend/menu/big_buttons.h"
CASES

#!/usr/bin/env bash
# The whole headless race as one process, timed on one core: three laps of Level1, six bikes, the
# computer driving the player's too. Prints each run's wall time and peak memory, then min / median
# / max and how many times faster than real time the race ran (its game time over the wall time).
# The target: at least 1000 times real time and at most 40 MiB.
#
#   bench/headless_race.sh [RUNS] [CORE]          defaults: 10 runs on core 3
#   DUSTLINE=build/release/dustline by default; DUSTLINE_B=other/dustline times a second build
#   too, its runs interleaved with the first's (A, B, A, B, ...), so both meet the same machine.
#   RULES=race|checkpoint|survival, SEED=N pass on to the game.
set -uo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10}
core=${2:-3}
builds=("${DUSTLINE:-build/release/dustline}")
[ -n "${DUSTLINE_B:-}" ] && builds+=("$DUSTLINE_B")
export DUSTLINE_ASSET_DIR=${DUSTLINE_ASSET_DIR:-$PWD/assets}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: prints "WALL_SECONDS PEAK_KIB GAME_SECONDS".
race() {
  local game=$1 report=$work/report.json
  rm -rf "$work/store" "$report"
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f "%M" -o "$work/peak" taskset -c "$core" "$game" --headless --scene Level1 --scene-mode race \
    --rules "${RULES:-race}" ${SEED:+--seed "$SEED"} --autopilot --seconds 240 --data-dir "$work/store" \
    --report "$report" >/dev/null 2>&1
  end=$(date +%s.%N)
  # The race's game time: its last standings pass or its first finish, whichever came later.
  local game_seconds
  game_seconds=$(python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))
times = [p["gameTime"] for p in r.get("passes", [])] + [r.get("finishFirst", {}).get("gameTime", 0)]
print(max(times))' "$report")
  echo "$(python3 -c "print(round($end - $start, 6))") $(cat "$work/peak") $game_seconds"
}

summary() {
  python3 -c '
import statistics, sys
rows = [tuple(map(float, line.split())) for line in open(sys.argv[1])]
wall = sorted(r[0] for r in rows)
peak = max(r[1] for r in rows) / 1024
game = statistics.median(r[2] for r in rows)
med = statistics.median(wall)
print(f"{sys.argv[2]}: wall min {wall[0]:.3f} / median {med:.3f} / max {wall[-1]:.3f} s, "
      f"peak {peak:.1f} MiB, game {game:.1f} s -> {game / med:.0f}x real time (best {game / wall[0]:.0f}x)")
' "$1" "$2"
}

for i in $(seq 1 "$runs"); do
  for b in "${!builds[@]}"; do
    line=$(race "${builds[$b]}")
    echo "$line" >>"$work/runs.$b"
    echo "run $i ${builds[$b]}: $line"
  done
done
for b in "${!builds[@]}"; do summary "$work/runs.$b" "${builds[$b]} (core $core)"; done

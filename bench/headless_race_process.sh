#!/usr/bin/env bash
# The whole headless race as a player's machine runs it: one process per run (start, level
# load, three laps of six bikes, report, exit), pinned to one core. Prints every run's wall time
# and peak memory, then min/median/max and the real-time factor (game seconds the race lasted
# over wall seconds).
#
#   bench/headless_race_process.sh [RUNS] [CORE] [-- EXTRA ARGS...]    defaults: 7 runs, core 13
#   DUSTLINE=build/release/dustline by default. A second program in DUSTLINE_B is run
#   interleaved with the first (A B A B ...), so both see the same machine.
#   SECONDS_=0.02 times the level load alone.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-7}
core=${2:-13}
shift $(( $# >= 2 ? 2 : $# )) || true
[ "${1:-}" = "--" ] && shift
extra=("$@")
game_a=${DUSTLINE:-build/release/dustline}
game_b=${DUSTLINE_B:-}
seconds=${SECONDS_:-240}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export DUSTLINE_ASSET_DIR=${DUSTLINE_ASSET_DIR:-$PWD/assets}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: prints "WALL_S PEAK_KIB RACE_S" (wall from the shell's microsecond clock) (RACE_S: game time of the last standings pass).
run_once() {
  local game=$1 data="$work/data-$RANDOM$RANDOM" start end
  start=$EPOCHREALTIME
  /usr/bin/time -f "%M" -o "$work/time" taskset -c "$core" "$game" --headless --scene Level1 \
    --scene-mode race --rules race --autopilot --seconds "$seconds" --data-dir "$data" \
    --report "$work/report.json" "${extra[@]}" >/dev/null 2>&1
  end=$EPOCHREALTIME
  local race
  race=$(grep -o '"gameTime": [0-9.]*' "$work/report.json" 2>/dev/null | tail -1 | grep -o '[0-9.]*$' || echo 0)
  rm -rf "$data"
  echo "$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.4f", b - a}') $(tail -1 "$work/time") ${race:-0}"
}

# min/median/max of a column of numbers.
summary() { sort -g | awk '{v[NR]=$1} END {printf "min %s median %s max %s", v[1], v[int((NR+1)/2)], v[NR]}'; }

: >"$work/a"; : >"$work/b"
for i in $(seq 1 "$runs"); do
  line=$(run_once "$game_a"); echo "A run $i: $line"; echo "$line" >>"$work/a"
  if [ -n "$game_b" ]; then
    line=$(run_once "$game_b"); echo "B run $i: $line"; echo "$line" >>"$work/b"
  fi
done

report() {
  local name=$1 file=$2 race
  [ -s "$file" ] || return 0
  race=$(awk '{print $3}' "$file" | sort -g | tail -1)
  echo "$name wall s: $(awk '{print $1}' "$file" | summary)"
  echo "$name peak KiB: $(awk '{print $2}' "$file" | summary)"
  echo "$name real time x (race ${race} s / median wall): $(awk -v r="$race" '{print $1}' "$file" | sort -g |
    awk -v r="$race" '{v[NR]=$1} END {m=v[int((NR+1)/2)]; if (m > 0) printf "%.0f\n", r / m; else print "n/a"}')"
}
report A "$work/a"
report B "$work/b"

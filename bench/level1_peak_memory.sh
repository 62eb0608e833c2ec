#!/usr/bin/env bash
# Peak resident memory of a Level1 race, windowed under Xvfb at 1280x720 (40 s, the autopilot
# riding) and headless (240 s), each run on fresh data, settings and log folders so that a
# player's saved graphics detail (the top level turns on 4x MSAA) does not change the figure.
# Prints every run's peak and min/median/max per mode; exits 1 when a windowed run's median is
# over the limit.
#
#   bench/level1_peak_memory.sh [RUNS] [LIMIT_KIB]      defaults: 3 runs, 204800 KiB (200 MiB)
#   DUSTLINE=build/release/dustline by default; needs xvfb-run and GNU time (/usr/bin/time).
# The windowed figure moves with the machine's load (the software rasteriser holds more frame
# data in flight when its threads get less time): compare builds with runs interleaved.
set -uo pipefail
cd "$(dirname "$0")/.."

runs=${1:-3}
limit=${2:-204800}
game=${DUSTLINE:-build/release/dustline}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run of the given mode; prints its peak in KiB.
peak() {
  local mode=$1 run="$work/$1-$2"
  mkdir -p "$run"
  local common=(--scene Level1 --scene-mode race --rules race --autopilot --data-dir "$run/data")
  if [ "$mode" = window ]; then
    XDG_CONFIG_HOME="$run/config" XDG_STATE_HOME="$run/state" SDL_AUDIODRIVER=dummy \
      xvfb-run -a -s "-screen 0 1280x720x24" /usr/bin/time -f "peak %M" -o "$run/time" \
      "$game" "${common[@]}" --no-ads --seconds 40 --resolution 1280x720 >/dev/null 2>&1
  else
    XDG_CONFIG_HOME="$run/config" XDG_STATE_HOME="$run/state" \
      /usr/bin/time -f "peak %M" -o "$run/time" "$game" --headless "${common[@]}" --seconds 240 >/dev/null 2>&1
  fi
  sed -n 's/^peak //p' "$run/time"
}

# min/median/max of the numbers on standard input, one a line.
summary() {
  sort -n | awk '{v[NR] = $1} END {printf "min %d median %d max %d KiB\n", v[1], v[int((NR + 1) / 2)], v[NR]}'
}

status=0
for mode in window headless; do
  : >"$work/$mode"
  for i in $(seq 1 "$runs"); do
    kib=$(peak "$mode" "$i")
    echo "$mode run $i: ${kib:-failed} KiB"
    [ -n "$kib" ] && echo "$kib" >>"$work/$mode"
  done
  line=$(summary <"$work/$mode")
  echo "$mode: $line"
  if [ "$mode" = window ]; then
    median=$(sed -E 's/.*median ([0-9]+).*/\1/' <<<"$line")
    if [ "$median" -gt "$limit" ]; then
      echo "window: median peak $median KiB is over $limit KiB"
      status=1
    fi
  fi
done
exit $status

#!/usr/bin/env bash
# Starts Level1 straight (--scene Level1) again and again, offscreen and in a window under Xvfb,
# each run under the frame watchdog, and prints the worst frame of every run from
# --frame-stats. A run whose frame after the first took longer than the limit fails (exit 1)
# and is counted. The slow frame this guards against came in the fly-over's first frames.
#
#   bench/level1_launches.sh [RUNS] [SECONDS] [LIMIT]      defaults: 20 runs, 10 s, 0.5 s
#   DUSTLINE=build/dev/dustline by default; needs xvfb-run for the windowed half.
set -uo pipefail
cd "$(dirname "$0")/.."

runs=${1:-20}
seconds=${2:-10}
limit=${3:-0.5}
game=${DUSTLINE:-build/dev/dustline}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# One run: prints "worst W ms (frame F), median M ms" or the watchdog's line.
launch() {
  local output rc
  output=$("$@" --scene Level1 --no-ads --seconds "$seconds" --max-frame-seconds "$limit" --frame-stats \
           --data-dir "$data/store" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "FAILED (exit $rc): $(grep -m1 -E '^frame [0-9]+ took' <<<"$output")"
    return 1
  fi
  sed -nE 's/^frames: .* median ([0-9.]+) ms, .* worst ([0-9.]+) ms \(frame ([0-9]+)\).*/worst \2 ms (frame \3), median \1 ms/p' \
    <<<"$output"
}

for backend in offscreen window; do
  failed=0
  for i in $(seq 1 "$runs"); do
    if [ "$backend" = offscreen ]; then
      line=$(SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy launch "$game" --offscreen) || failed=$((failed + 1))
    else
      line=$(SDL_AUDIODRIVER=dummy launch xvfb-run -a -s "-screen 0 1280x720x24" "$game") || failed=$((failed + 1))
    fi
    echo "$backend run $i: $line"
  done
  echo "$backend: $failed of $runs runs had a frame after the first over $limit s"
done

#!/bin/sh
# Runs PROGRAM under a virtual X server to screenshot a scene, then checks pixels with PROBE.
# Usage: ScreenshotTest.sh WORKDIR PROGRAM PROBE -- PROGRAM-ARGS... -- CHECKS...
# The screenshot is WORKDIR/out.png. Exit 77 (skipped) only when xvfb-run is missing.
set -u
work=$1 program=$2 probe=$3
shift 3
[ "$1" = "--" ] && shift
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is not installed: screenshot test skipped"
  exit 77
fi
args=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do args="$args $1"; shift; done
[ $# -gt 0 ] && shift
rm -rf "$work" && mkdir -p "$work/data" "$work/config" "$work/state"
# shellcheck disable=SC2086
XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
  LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24" \
  "$program" $args --screenshot "$work/out.png" --data-dir "$work/data"
status=$?
if [ $status -ne 0 ]; then
  echo "screenshot run failed with status $status"
  exit 1
fi
exec "$probe" "$work/out.png" "$@"

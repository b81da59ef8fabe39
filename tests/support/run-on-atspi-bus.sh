#!/bin/sh
# Runs a test on an accessibility bus of its own, with Qt's accessibility
# switched on as for a screen reader: only then does Qt pass on the events a
# screen reader is told, which the test checks. Run it under dbus-run-session.
#   run-on-atspi-bus.sh AT_SPI_BUS_LAUNCHER COMMAND [ARGUMENTS...]
set -e
launcher=$1
shift
"$launcher" &
bus=$!
trap 'kill "$bus" 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"

#!/bin/bash
# Runs a command beside dunst, which writes what it shows to the file named by NOTIFICATION_DAEMON_LOG.
# It needs a display and a session bus of its own: start it through xvfb-run and dbus-run-session.
set -euo pipefail

NOTIFICATION_DAEMON_LOG=$(mktemp)
export NOTIFICATION_DAEMON_LOG
env -u WAYLAND_DISPLAY stdbuf -oL dunst -print >"$NOTIFICATION_DAEMON_LOG" &
daemon=$!
trap 'kill "$daemon"; rm -f "$NOTIFICATION_DAEMON_LOG"' EXIT

gdbus wait --session --timeout 30 org.freedesktop.Notifications
"$@"

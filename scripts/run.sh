#!/usr/bin/env bash
# Builds Tessolin and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<'MSG'
No display is available, so the Tessolin window cannot be shown here.
Start it under a virtual display instead:
    xvfb-run -a -s "-screen 0 1280x1024x24" build/src/app/tessolin
or serve it over VNC on this machine only and connect a VNC viewer to localhost:5900:
    QT_QPA_PLATFORM="vnc:size=1280x1024" build/src/app/tessolin
MSG
  exit 1
fi
exec build/src/app/tessolin "$@"

#!/usr/bin/env bash
# A seeded, bounded random-input run of the real program under Xvfb: clicks, drags and
# keys over the board, the palette and every topic window, at most 20 events a second,
# never on a title bar. Fails on a crash, a sanitizer report or a window that does not
# answer for 10 s; prints the seed, so a failing run can be repeated.
#   soak.sh BUILD_DIR [SECONDS] [SEED]
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-300}
seed=${3:-$(date +%s)}
here=$(cd "$(dirname "$0")" && pwd)
out=$build/soak-out
rm -rf "$out"
mkdir -p "$out/home" "$out/work" "$out/logs"
# The program starts in a folder of pictures beside its home; they must stay as they are.
convert -size 320x240 xc:blue "$out/work/note.bmp"
convert -size 320x240 xc:lime "$out/work/photo.jpg"
# Run as root, the program runs as an unprivileged user: random clicks in a file dialog
# must not be able to delete anything but the soak's own files.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown -R nobody:nogroup "$out"
  as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
unset QT_QPA_PLATFORM
export SOAK_AS_USER="${as_user[*]}"
exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp -ac" \
  python3 "$here/soak.py" --program "$build/app/sabbura" --ping "$build/tests/soak_ping" \
  --seconds "$seconds" --seed "$seed" --out "$out"

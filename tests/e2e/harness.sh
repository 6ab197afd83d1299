# Helpers for the end-to-end scenarios; sourced inside xvfb-run.
set -euo pipefail

E2E_PIDS=()
e2e_cleanup() {
  for p in "${E2E_PIDS[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_wm() {
  openbox --sm-disable >"$E2E_OUT/openbox.log" 2>&1 &
  E2E_PIDS+=($!)
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "window manager did not start"
}

# start_app [args...]: starts the program with a temporary home as the drive root.
start_app() {
  export HOME=${E2E_HOME:-$E2E_OUT/home}
  mkdir -p "$HOME"
  "$SABBURA_BIN" "$@" >"$E2E_OUT/app.log" 2>&1 &
  APP_PID=$!
  E2E_PIDS+=($APP_PID)
}

# wait_window NAME: waits until a window titled NAME is mapped; prints its id.
wait_window() {
  local name=$1 id=""
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "window '$name' did not appear"
}

# shot NAME: screenshot of the whole screen into $E2E_OUT/NAME.png
shot() {
  import -window root "$E2E_OUT/$1.png"
  echo "$E2E_OUT/$1.png"
}

# pixel FILE X Y: prints the pixel as "R,G,B" (0-255)
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# client_geometry ID: the client area's place (X, Y) and size (WIDTH, HEIGHT) on the screen.
client_geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(echo "$info" | awk '/Absolute upper-left X/{print $4}')
  Y=$(echo "$info" | awk '/Absolute upper-left Y/{print $4}')
  WIDTH=$(echo "$info" | awk '/Width:/{print $2}')
  HEIGHT=$(echo "$info" | awk '/Height:/{print $2}')
}

screen_size() { xdpyinfo | awk '/dimensions:/{print $2}'; }

# close_window ID: asks the window to close, as a click on its close button would (openbox's Alt+F4).
close_window() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
}

# A teacher cuts a drawn square out with the rectangular selection and drags it by its
# handle to another place with the mouse; a click elsewhere drops it there.
start_wm
[ -n "${E2E_SELECT_X11:-}" ] || fail "E2E_SELECT_X11 is not set"
QT_QPA_PLATFORM=xcb "$E2E_SELECT_X11" --gtest_color=no >"$E2E_OUT/select.log" 2>&1 &
side=$!
E2E_PIDS+=($side)
for _ in $(seq 150); do [ -e "$E2E_OUT/select_ready" ] && break; sleep 0.1; done
[ -e "$E2E_OUT/select_ready" ] || { cat "$E2E_OUT/select.log" >&2; fail "board not ready"; }
board=$(wait_window "السبورة")
client_geometry "$board"
bx=$X; by=$Y

# drag X1 Y1 X2 Y2: press at the first board point, move there in small steps, release.
drag() {
  local i
  xdotool mousemove $((bx + $1)) $((by + $2)) mousedown 1
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((bx + $1 + ($3 - $1) * i / 10)) $((by + $2 + ($4 - $2) * i / 10))
    sleep 0.03
  done
  xdotool mouseup 1
  sleep 0.3
}

# The selection around the square at 300..359, 150..209, then its handle 500 right, 100 down.
drag 280 130 380 230
drag 330 180 830 280
f=$(shot dragged)
at() { pixel "$f" $((bx + $1)) $((by + $2)); }
[ "$(at 830 280)" = "0,0,0" ] || fail "no square at the drop point: $(at 830 280)"
[ "$(at 330 180)" = "255,255,255" ] || fail "the square is still where it was: $(at 330 180)"
xdotool mousemove $((bx + 1100)) $((by + 100)) click 1
sleep 0.3
shot dropped >/dev/null
touch "$E2E_OUT/select_done"
wait "$side" || { cat "$E2E_OUT/select.log" >&2; fail "the board side of the selection check"; }
echo "e2e selection: ok"

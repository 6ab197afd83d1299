# A teacher draws a square (a pencil outline filled with a Shift click), cuts it out with the
# rectangular selection (F9) and drags it by its handle to another place; a click elsewhere
# drops it there.
start_wm
start_app
board=$(wait_window "السبورة")
sleep 1
xdotool windowactivate --sync "$board" 2>/dev/null || true
client_geometry "$board"
bx=$X; by=$Y

# drag X1 Y1 X2 Y2 ...: presses at the first board point, moves through the others in
# small steps, releases at the last.
drag() {
  local x=$1 y=$2 tx ty i
  shift 2
  xdotool mousemove $((bx + x)) $((by + y)) mousedown 1
  while [ $# -ge 2 ]; do
    tx=$1; ty=$2; shift 2
    for i in 1 2 3 4 5 6 7 8 9 10; do
      xdotool mousemove $((bx + x + (tx - x) * i / 10)) $((by + y + (ty - y) * i / 10))
      sleep 0.02
    done
    x=$tx; y=$ty
  done
  xdotool mouseup 1
  sleep 0.3
}
at() { pixel "$f" $((bx + $1)) $((by + $2)); }

# The square: a black outline through 300..360, 150..210, blue inside. The palette floats
# at 20, 500 on the screen, below all of it.
drag 300 150 360 150 360 210 300 210 300 150
xdotool mousemove $((bx + 330)) $((by + 180)) keydown shift click 1 keyup shift
sleep 0.5
f=$(shot drawn)
[ "$(at 330 180)" = "0,0,255" ] || fail "the square is not drawn: $(at 330 180)"

# F9, the selection around it, then its handle 500 right and 100 down.
xdotool key --window "$board" F9
sleep 0.2
drag 270 120 390 240
drag 330 180 830 280
f=$(shot dragged)
[ "$(at 830 280)" = "0,0,255" ] || fail "no square at the drop point: $(at 830 280)"
[ "$(at 800 280)" = "0,0,0" ] || fail "no outline at the drop point: $(at 800 280)"
[ "$(at 330 180)" = "255,255,255" ] || fail "the square is still where it was: $(at 330 180)"
[ "$(at 300 180)" = "255,255,255" ] || fail "its outline is still where it was: $(at 300 180)"

# A click elsewhere drops it: the square stays where it was last drawn.
xdotool mousemove $((bx + 1100)) $((by + 100)) click 1
sleep 0.3
f=$(shot dropped)
[ "$(at 830 280)" = "0,0,255" ] || fail "the dropped square moved: $(at 830 280)"
[ "$(at 330 180)" = "255,255,255" ] || fail "the old place is not empty: $(at 330 180)"
echo "e2e selection: ok"

# A teacher draws a square (a pencil outline filled with a Shift click), cuts it out with the
# rectangular selection (F9) and drags it by its handle to another place; a click elsewhere
# drops it there.
open_board
xdotool windowactivate --sync "$board" 2>/dev/null || true

# The square: a black outline through 300..360, 150..210, blue inside. The palette floats
# at 20, 500 on the screen, below all of it.
drag 300 150 360 150 360 210 300 210 300 150
wait_pixel $((bx + 300)) $((by + 160)) "0,0,0"
xdotool mousemove --sync $((bx + 330)) $((by + 180)) keydown shift click 1 keyup shift
wait_pixel $((bx + 330)) $((by + 180)) "0,0,255"
cp "$f" "$E2E_OUT/drawn.png"

# F9, the selection around it, then its handle 500 right and 100 down.
xdotool key --window "$board" F9
drag 270 120 390 240
drag 330 180 830 280
wait_pixel $((bx + 830)) $((by + 280)) "0,0,255"
cp "$f" "$E2E_OUT/dragged.png"
[ "$(at 800 280)" = "0,0,0" ] || fail "no outline at the drop point: $(at 800 280)"
[ "$(at 330 180)" = "255,255,255" ] || fail "the square is still where it was: $(at 330 180)"
[ "$(at 300 180)" = "255,255,255" ] || fail "its outline is still where it was: $(at 300 180)"

# A click elsewhere drops it: the square stays where it was last drawn. F11 after it shows
# the toolbar once the click has been handled, since the board takes its input in order.
xdotool mousemove --sync $((bx + 1100)) $((by + 100)) click 1
xdotool key --window "$board" F11
wait_pixel_not $((bx + 180)) $((by + 75)) "255,255,255"
cp "$f" "$E2E_OUT/dropped.png"
[ "$(at 830 280)" = "0,0,255" ] || fail "the dropped square moved: $(at 830 280)"
[ "$(at 330 180)" = "255,255,255" ] || fail "the old place is not empty: $(at 330 180)"
echo "e2e selection: ok"

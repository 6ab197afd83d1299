# The palette floats over every window: a topic window's hand-over with the palette lying
# over it leaves no copy of the palette on the board, only the window's own picture.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
bx=$X; by=$Y
pal=$(wait_window " ")
eval "$(xdotool getwindowgeometry --shell "$pal")"
px=$X; py=$Y
open_topic awgedsegma
# The window under the palette: its client's corner well above and left of the palette.
xdotool windowmove "$TOPIC_WINDOW" 0 300
moved() { client_geometry "$TOPIC_WINDOW"; [ "$Y" -le 340 ] && [ "$Y" -ge 300 ]; }
wait_for "the topic window moved under the palette" moved
tx=$X; ty=$Y
# Three swatches of the palette (red, green, cyan) by their place on the palette.
swatches="172,15:255,0,0 141,15:0,255,0 77,15:0,255,255"
palette_over_window() {
  f=$(shot palette_over)
  for s in $swatches; do
    [ "$(pixel "$f" $((px + ${s%%,*})) $((py + $(cut -d, -f2 <<<"${s%%:*}"))))" = "${s#*:}" ] || return 1
  done
}
wait_for "the palette lying over the topic window" palette_over_window
# Its answer button "جواب", 3600, 2640 twips from the client's corner, 1500 x 555.
xdotool mousemove $((tx + 290)) $((ty + 194)) click 1
shot topic_answered >/dev/null
close_window "$TOPIC_WINDOW"
wait_for "the topic window to close" bash -c "! xdotool search --onlyvisible --name . | grep -qx $TOPIC_WINDOW"
close_window "$TOPIC_LIST"
wait_gone "التمارين"
board_not_white 20 150
# The palette dragged away, the board shows where the palette lay over the window: the
# window's picture stands at the board's corner, so that place is shifted by the window's.
xdotool mousemove --sync $((px + 600)) $((py + 90)) mousedown 3 mousemove --sync $((px + 700)) $((py + 120)) \
  mousemove --sync $((px + 1160)) $((py + 240)) mouseup 3
palette_away() { eval "$(xdotool getwindowgeometry --shell "$pal")"; [ "$X" -ge $((px + 500)) ]; }
wait_for "the palette dragged away" palette_away
f=$(shot board_after)
baked=0
for s in $swatches; do
  x=$((bx + px - tx + ${s%%,*})); y=$((by + py - ty + $(cut -d, -f2 <<<"${s%%:*}")))
  [ "$(pixel "$f" $x $y)" = "${s#*:}" ] && baked=$((baked + 1))
done
[ "$baked" -lt 3 ] || fail "the board shows the palette's swatches where the palette lay over the window"
echo "e2e hand-over under the palette: ok"

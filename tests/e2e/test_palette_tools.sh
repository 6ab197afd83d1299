# The palette's rectangle button, then a drag on the board, leaves a rectangle's outline;
# a click on the red swatch, then a pencil stroke, draws in red.
start_wm
start_app
board=$(wait_window "السبورة")
palette=$(wait_window " ")
sleep 1
client_geometry "$board"
bx=$X; by=$Y
client_geometry "$palette"
px=$X; py=$Y

# drag X1 Y1 X2 Y2: presses at the first board point, moves to the second in small steps,
# releases there.
drag() {
  local i
  xdotool mousemove $((bx + $1)) $((by + $2)) mousedown 1
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((bx + $1 + ($3 - $1) * i / 10)) $((by + $2 + ($4 - $2) * i / 10))
    sleep 0.02
  done
  xdotool mouseup 1
  sleep 0.2
}
# palette_click X Y: a click at a point of the palette's client area, in pixels.
palette_click() {
  xdotool mousemove $((px + $1)) $((py + $2)) click 1
  sleep 0.3
}

# The rectangle button: the tool box lies at (272, 5) on the palette, the button at
# (345, 31) in it, 22 x 21 pixels.
palette_click $((272 + 356)) $((5 + 41))
drag 750 250 1000 400
f=$(shot rectangle)
at() { pixel "$f" $((bx + $1)) $((by + $2)); }
for p in "875 250" "750 325" "1000 325" "875 400" "800 250" "1000 380"; do
  set -- $p
  [ "$(at "$1" "$2")" = "0,0,0" ] || fail "rectangle edge at $1,$2 is $(at "$1" "$2")"
done
for p in "875 325" "800 300" "950 370" "875 230" "875 420" "730 325" "1020 325"; do
  set -- $p
  [ "$(at "$1" "$2")" = "255,255,255" ] || fail "off the edge at $1,$2 is $(at "$1" "$2")"
done

# The red swatch 5: the colour box at (3, 5), the swatch at (159, 0) in it, 17 x 17.
palette_click $((3 + 167)) $((5 + 8))
drag 750 150 1050 150
f=$(shot red_stroke)
for x in 800 900 1000; do
  [ "$(at $x 150)" = "255,0,0" ] || fail "stroke at $x,150 is $(at $x 150), not red"
done
[ "$(at 900 140)" = "255,255,255" ] || fail "above the stroke: $(at 900 140)"
# The rectangle stays black.
[ "$(at 875 400)" = "0,0,0" ] || fail "rectangle at 875,400 is $(at 875 400) after the stroke"
echo "e2e palette tools: ok"

# The palette's rectangle button, then a drag on the board, leaves a rectangle's outline;
# a click on the red swatch, then a pencil stroke, draws in red.
start_wm
start_app
board=$(wait_window "السبورة")
palette=$(wait_window " ")
wait_board "$board"
bx=$X; by=$Y
client_geometry "$palette"
px=$X; py=$Y

# palette_click X Y: a click at a point of the palette's client area, in pixels.
palette_click() {
  xdotool mousemove --sync $((px + $1)) $((py + $2)) click 1
}

# The rectangle button: the tool box lies at (272, 5) on the palette, the button at
# (345, 31) in it, 22 x 21 pixels.
palette_click $((272 + 356)) $((5 + 41))
drag 750 250 1000 400
wait_pixel $((bx + 875)) $((by + 400)) "0,0,0"
cp "$f" "$E2E_OUT/rectangle.png"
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
wait_pixel $((bx + 1045)) $((by + 150)) "255,0,0"
cp "$f" "$E2E_OUT/red_stroke.png"
for x in 800 900 1000; do
  [ "$(at $x 150)" = "255,0,0" ] || fail "stroke at $x,150 is $(at $x 150), not red"
done
[ "$(at 900 140)" = "255,255,255" ] || fail "above the stroke: $(at 900 140)"
# The rectangle stays black.
[ "$(at 875 400)" = "0,0,0" ] || fail "rectangle at 875,400 is $(at 875 400) after the stroke"
echo "e2e palette tools: ok"

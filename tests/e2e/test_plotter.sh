# The palette's plotter button opens the plotter; its draw button draws the default curves,
# and once the plotter is closed the board shows the plot as its background.
start_wm
start_app
board=$(wait_window "السبورة")
sleep 1
client_geometry "$board"
bx=$X; by=$Y

# Button 2 of the palette's tool row: the palette's client area is at 20, 500; the tool box
# lies 272, 5 into it and the button 299, 3 into the tool box, 23 x 20 pixels.
xdotool mousemove 612 520 click 1
plotter=$(wait_window "سبورة الرياضيات لطلاب المرحلة الثانوية")
sleep 1
client_geometry "$plotter"
px=$X; py=$Y; pw=$WIDTH; ph=$HEIGHT
[ "$pw" -ge 600 ] || fail "plotter only $pw pixels wide"

# "ابدأ الرسم" at 45, 8385 twips, 975 x 255, clicked left of the palette that floats over it.
xdotool mousemove $((px + 10)) $((py + 567)) click 1
sleep 1
f=$(shot plotter)

# The y axis runs down the middle in green; the curve passes (1, -3) in black.
axis_x=$((pw / 2)); vx=$((pw * 11 / 20)); vy=$((ph * 13 / 20))
[ "$(pixel "$f" $((px + axis_x)) $((py + 20)))" = "0,255,0" ] || fail "no green y axis in the plotter"
black_near() {
  local f=$1 x=$2 y=$3 dx dy
  for dx in -2 -1 0 1 2; do for dy in -2 -1 0 1 2; do
    [ "$(pixel "$f" $((x + dx)) $((y + dy)))" = "0,0,0" ] && return 0
  done; done
  return 1
}
black_near "$f" $((px + vx)) $((py + vy)) || fail "no curve at the vertex in the plotter"

close_window "$plotter"
sleep 1
xdotool search --onlyvisible --name "^سبورة الرياضيات لطلاب المرحلة الثانوية\$" >/dev/null 2>&1 &&
  fail "the plotter is still open"
f=$(shot board_after_plot)
[ "$(pixel "$f" $((bx + axis_x)) $((by + 20)))" = "0,255,0" ] || fail "the board does not show the plot's axis"
black_near "$f" $((bx + vx)) $((by + vy)) || fail "the board does not show the curve"
close_window "$board"
echo "e2e plotter: ok"

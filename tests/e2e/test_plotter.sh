# The palette's plotter button opens the plotter; its draw button draws the default curves,
# and once the plotter is closed the board shows the plot as its background.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
bx=$X; by=$Y

# Button 2 of the palette's tool row: the palette's client area is at 20, 500; the tool box
# lies 272, 5 into it and the button 299, 3 into the tool box, 23 x 20 pixels.
wait_window " " >/dev/null
xdotool mousemove --sync 612 520 click 1
plotter=$(wait_window "سبورة الرياضيات لطلاب المرحلة الثانوية")
# It opens maximised.
plotter_wide() { client_geometry "$plotter"; [ "$WIDTH" -ge 600 ]; }
wait_for "the plotter maximised" plotter_wide
px=$X; py=$Y; pw=$WIDTH; ph=$HEIGHT

# "ابدأ الرسم" at 45, 8385 twips, 975 x 255, clicked left of the palette that floats over it.
# The y axis runs down the middle in green; the curve passes (1, -3) in black.
axis_x=$((pw / 2)); vx=$((pw * 11 / 20)); vy=$((ph * 13 / 20))
xdotool mousemove --sync $((px + 10)) $((py + 567)) click 1
wait_pixel $((px + axis_x)) $((py + 20)) "0,255,0"
black_near() {
  local f=$1 x=$2 y=$3 dx dy
  for dx in -2 -1 0 1 2; do for dy in -2 -1 0 1 2; do
    [ "$(pixel "$f" $((x + dx)) $((y + dy)))" = "0,0,0" ] && return 0
  done; done
  return 1
}
curve_shown() { f=$(shot plotter) && black_near "$f" $((px + vx)) $((py + vy)); }
wait_for "the curve at the vertex in the plotter" curve_shown

close_window "$plotter"
wait_gone "سبورة الرياضيات لطلاب المرحلة الثانوية"
wait_pixel $((bx + axis_x)) $((by + 20)) "0,255,0"
cp "$f" "$E2E_OUT/board_after_plot.png"
black_near "$f" $((bx + vx)) $((by + vy)) || fail "the board does not show the curve"
close_window "$board"
echo "e2e plotter: ok"

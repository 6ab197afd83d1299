# What a teacher trips over on the running board: after a swatch click the board's F1 still
# arms the ellipse; the waiting label shows the whole typed text as it is then printed; the
# toolbar's lowest row takes a click at its place on the screen.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
bx=$X; by=$Y; bw=$WIDTH
pal=$(wait_window " ")

# The red swatch (index 5) of the palette, then F1 and a drag: an ellipse, not a pencil line.
eval "$(xdotool getwindowgeometry --shell "$pal")"
xdotool mousemove --sync $((X + 172)) $((Y + 15)) click 1
active_is_board() { [ "$(xdotool getactivewindow)" = "$board" ]; }
wait_for "the board to be active again after the swatch click" active_is_board
xdotool key F1
drag 700 200 900 300
wait_pixel_not $((bx + 800)) $((by + 299)) "255,255,255"
[ "$(pixel "$f" $((bx + 800)) $((by + 299)))" = "255,0,0" ] || fail "no red ellipse at the foot of the box"
[ "$(pixel "$f" $((bx + 700)) $((by + 200)))" = "255,255,255" ] || fail "a pencil line starts at the press point"
[ "$(pixel "$f" $((bx + 800)) $((by + 250)))" = "255,255,255" ] || fail "a line crosses the box's middle"
cp "$f" "$E2E_OUT/ellipse.png"

# ink_box FILE X Y W H: the box of what is not white in that part of the screenshot,
# printed as "W H" (its width and height).
ink_box() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -fuzz 8% -trim -format "%w %h" info:
}
# A typed text waits in the label at 20, 620 until the pointer moves over the board.
xdotool type --delay 60 "مرحبا بكم"
label_shows_ink() { f=$(shot typed) && [ "$(ink_box "$f" $((bx + 10)) $((by + 615)) 900 90 | cut -d' ' -f1)" -gt 40 ]; }
wait_for "the waiting label" label_shows_ink
# The whole text has been typed once the ink stops growing.
last=0
label_settled() {
  f=$(shot typed)
  local w
  w=$(ink_box "$f" $((bx + 10)) $((by + 615)) 900 90 | cut -d' ' -f1)
  [ "$w" = "$last" ] && return 0
  last=$w
  return 1
}
wait_for "the label to show the typed text" label_settled
label_width=$last
cp "$f" "$E2E_OUT/waiting_label.png"
xdotool mousemove --sync $((bx + 100)) $((by + 100)) click 1
printed_ink() { f=$(shot printed) && [ "$(ink_box "$f" $((bx + 50)) $((by + 85)) 600 100 | cut -d' ' -f1)" -gt 40 ]; }
wait_for "the printed text" printed_ink
printed_width=$(ink_box "$f" $((bx + 50)) $((by + 85)) 600 100 | cut -d' ' -f1)
cp "$f" "$E2E_OUT/printed_text.png"
diff=$((label_width - printed_width))
[ "${diff#-}" -le 2 ] || fail "the waiting label showed $label_width px of ink, the print $printed_width"

# F11 shows the folded toolbar at 154, 60; its corner image opens it; the "S" button of its
# lowest row, clicked where it stands, draws the grid (its middle line is red).
xdotool key F11
wait_pixel_not $((bx + 154 + 45)) $((by + 60 + 15)) "255,255,255"
xdotool mousemove --sync $((bx + 154 + 12)) $((by + 60 + 12)) click 1
wait_pixel_not $((bx + 154 + 450)) $((by + 60 + 100)) "255,255,255"
xdotool mousemove --sync $((bx + 154 + 146)) $((by + 60 + 214)) click 1
middle=$(( (bw / 10) * 5 ))
wait_pixel $((bx + middle)) $((by + 700)) "255,0,0"
cp "$f" "$E2E_OUT/toolbar_grid.png"

close_window "$board"
wait_exit "$APP_PID"
echo "e2e running board: ok"

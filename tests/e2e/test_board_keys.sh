# The board's keys on the X display: F11 shows the toolbar, Tab the drawing panel, Delete
# keeps a page and Left shows it again with the page title.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
xdotool windowactivate --sync "$board" 2>/dev/null || true
xdotool key --window "$board" F11
# The collapsed toolbar sits at (154, 60) of the board.
wait_pixel_not $((X + 180)) $((Y + 75)) "255,255,255"
cp "$f" "$E2E_OUT/keys_toolbar.png"
xdotool key --window "$board" F11 Tab
wait_pixel $((X + 640)) $((Y + 100)) "0,0,0"
cp "$f" "$E2E_OUT/keys_panel.png"
xdotool key --window "$board" Tab Delete Left
wait_title "$board" "  الصورة رقم   1 من   1"
echo "e2e board keys: ok"

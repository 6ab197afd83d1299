# The board's keys on the X display: F11 shows the toolbar, Tab the drawing panel, Delete
# keeps a page and Left shows it again with the page title.
start_wm
start_app
board=$(wait_window "السبورة")
sleep 1
xdotool windowactivate --sync "$board" 2>/dev/null || true
client_geometry "$board"
xdotool key --window "$board" F11
sleep 0.3
f=$(shot keys_toolbar)
# The collapsed toolbar sits at (154, 60) of the board.
px=$(pixel "$f" $((X + 180)) $((Y + 75)))
[ "$px" != "255,255,255" ] || fail "F11 showed no toolbar"
xdotool key --window "$board" F11 Tab
sleep 0.3
f=$(shot keys_panel)
px=$(pixel "$f" $((X + 640)) $((Y + 100)))
[ "$px" = "0,0,0" ] || fail "Tab showed no panel: $px"
xdotool key --window "$board" Tab Delete Left
sleep 0.5
title=$(xprop -id "$board" _NET_WM_NAME)
[[ "$title" == *'"  الصورة رقم   1 من   1"' ]] || fail "page title is $title"
echo "e2e board keys: ok"

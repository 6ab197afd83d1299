# The program starts on the maximised board with the palette floating over it at 20, 500;
# closing the board ends the program. Then the board and a capture on the same display.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
eval "$(xdotool getwindowgeometry --shell "$board")"
read -r sw sh < <(screen_size | tr 'x' ' ')
[ "$WIDTH" -ge $((sw - 20)) ] || fail "board width $WIDTH on a screen $sw wide"
pal=$(wait_window " ")
geo=$(xdotool getwindowgeometry "$pal" | tr -s ' ')
echo "$geo" | grep -q "Position: 20,500" || fail "palette placed at: $geo"
echo "$geo" | grep -q "Geometry: 675x95" || fail "palette sized: $geo"
xprop -id "$pal" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "palette not above the other windows"
wait_pixel 420 590 "0,0,0"
cp "$f" "$E2E_OUT/board_palette.png"
[ "$(pixel "$f" 640 300)" = "255,255,255" ] || fail "board is $(pixel "$f" 640 300), not white"
# A drag on the palette's background with the right button moves it by as much.
xdotool mousemove --sync 620 590 mousedown 3 mousemove --sync 660 560 mousemove --sync 700 540 mouseup 3
palette_at() { xdotool getwindowgeometry "$pal" | tr -s ' ' | grep -q "Position: $1"; }
wait_for "the palette dragged to 100,450 ($(xdotool getwindowgeometry "$pal" | tr -s ' ' | grep Position))" palette_at "100,450"
close_window "$board"
wait_exit "$APP_PID"
xdotool search --name '^ $' >/dev/null 2>&1 && fail "the palette outlived the board"

[ -n "${E2E_BOARD_X11:-}" ] || fail "E2E_BOARD_X11 is not set"
if ! QT_QPA_PLATFORM=xcb "$E2E_BOARD_X11" --gtest_color=no >"$E2E_OUT/board.log" 2>&1; then
  cat "$E2E_OUT/board.log" >&2
  fail "board desktop checks"
fi
cat "$E2E_OUT/board.log"
echo "e2e board and palette: ok"

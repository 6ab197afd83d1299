# The program starts on the maximised board with the palette floating over it at 20, 500;
# closing the board ends the program. Then the board and a capture on the same display.
start_wm
start_app
board=$(wait_window "السبورة")
sleep 1
eval "$(xdotool getwindowgeometry --shell "$board")"
read -r sw sh < <(screen_size | tr 'x' ' ')
[ "$WIDTH" -ge $((sw - 20)) ] || fail "board width $WIDTH on a screen $sw wide"
pal=$(xdotool search --onlyvisible --name '^ $' | head -n 1 || true)
[ -n "$pal" ] || fail "no palette window"
geo=$(xdotool getwindowgeometry "$pal" | tr -s ' ')
echo "$geo" | grep -q "Position: 20,500" || fail "palette placed at: $geo"
echo "$geo" | grep -q "Geometry: 675x95" || fail "palette sized: $geo"
xprop -id "$pal" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "palette not above the other windows"
f=$(shot board_palette)
[ "$(pixel "$f" 420 590)" = "0,0,0" ] || fail "palette strip is $(pixel "$f" 420 590), not black"
[ "$(pixel "$f" 640 300)" = "255,255,255" ] || fail "board is $(pixel "$f" 640 300), not white"
# A drag on the palette's background with the right button moves it by as much.
xdotool mousemove 620 590 sleep 0.2 mousedown 3 sleep 0.2 mousemove 660 560 sleep 0.2 mousemove 700 540 sleep 0.3 mouseup 3
sleep 0.5
geo=$(xdotool getwindowgeometry "$pal" | tr -s ' ')
echo "$geo" | grep -q "Position: 100,450" || fail "dragged palette at: $geo"
close_window "$board"
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "program still running after the board closed"
xdotool search --name '^ $' >/dev/null 2>&1 && fail "the palette outlived the board"

[ -n "${E2E_BOARD_X11:-}" ] || fail "E2E_BOARD_X11 is not set"
if ! QT_QPA_PLATFORM=xcb "$E2E_BOARD_X11" --gtest_color=no >"$E2E_OUT/board.log" 2>&1; then
  cat "$E2E_OUT/board.log" >&2
  fail "board desktop checks"
fi
cat "$E2E_OUT/board.log"
echo "e2e board and palette: ok"

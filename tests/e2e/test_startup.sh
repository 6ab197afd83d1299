# The board comes up white, maximised and titled "السبورة"; closing it ends the program.
start_wm
start_app
win=$(wait_window "السبورة")
sleep 1
eval "$(xdotool getwindowgeometry --shell "$win")"
read -r sw sh < <(screen_size | tr 'x' ' ')
[ "$WIDTH" -ge $((sw - 20)) ] || fail "board width $WIDTH on a screen $sw wide"
[ "$HEIGHT" -ge $((sh - 80)) ] || fail "board height $HEIGHT on a screen $sh high"
f=$(shot startup)
cx=$((X + WIDTH / 2)); cy=$((Y + HEIGHT / 2))
px=$(pixel "$f" "$cx" "$cy")
[ "$px" = "255,255,255" ] || fail "board centre is $px, not white"
close_window "$win"
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "program still running after the board closed"
echo "e2e startup: ok"

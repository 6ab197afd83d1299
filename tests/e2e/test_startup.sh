# The board comes up white, maximised and titled "السبورة"; closing it ends the program.
start_wm
start_app
win=$(wait_window "السبورة")
wait_board "$win"
eval "$(xdotool getwindowgeometry --shell "$win")"
read -r sw sh < <(screen_size | tr 'x' ' ')
[ "$WIDTH" -ge $((sw - 20)) ] || fail "board width $WIDTH on a screen $sw wide"
[ "$HEIGHT" -ge $((sh - 80)) ] || fail "board height $HEIGHT on a screen $sh high"
cp "$f" "$E2E_OUT/startup.png"
close_window "$win"
wait_exit "$APP_PID"
echo "e2e startup: ok"

# The rock under a lighthouse, opened from the topics list, solved and closed from its title
# bar: the board's top left, white before, shows its picture.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
# A point left of the question's frame, on the window's black background once handed over.
PX=5
PY=150
[ "$(pixel "$f" $((X + PX)) $((Y + PY)))" = "255,255,255" ] || fail "the board is not white at $PX,$PY before"
open_topic mfsk
client_geometry "$TOPIC_WINDOW"
wait_pixel $((X + PX)) $((Y + PY)) "0,0,0"
# "الحل" is the upper of the two light-yellow buttons at the window's top left.
box=$(convert "$f" -crop "300x200+${X}+${Y}" +repage -fx "(r > 0.94 && g > 0.94 && b < 0.92) ? 1 : 0" -format "%@" info:)
[[ "$box" =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || fail "no buttons found at the window's top left ($box)"
xdotool mousemove $((X + BASH_REMATCH[3] + BASH_REMATCH[1] / 2)) $((Y + BASH_REMATCH[4] + 5)) click 1
# The lighthouse and its lines of sight, yellow on the left third of the window, show with
# the solution.
figure_drawn() {
  f=$(shot wait)
  local ink
  ink=$(convert "$f" -crop "$((WIDTH / 3))x$((HEIGHT / 3))+$((X + 20))+$((Y + HEIGHT / 5))" +repage \
    -fill black +opaque "rgb(255,255,0)" -format "%[fx:mean]" info:)
  awk -v m="$ink" 'BEGIN { exit !(m > 0) }'
}
wait_for "the solution's figure" figure_drawn
shot topic_mfsk_solved >/dev/null
close_window "$TOPIC_WINDOW"
wait_for "the topic window to close" bash -c "! xdotool search --onlyvisible --name . | grep -qx $TOPIC_WINDOW"
close_window "$TOPIC_LIST"
wait_gone "التمارين"
board_not_white $PX $PY
px=$(pixel "$f" $((X + PX)) $((Y + PY)))
[ "$px" = "0,0,0" ] || fail "the board shows $px where the window's black background should be"
cp "$f" "$E2E_OUT/board_with_mfsk.png"
echo "e2e topic mfsk: ok"

# The three-equations solver opened from the topics list: a system typed into its boxes,
# "الحل" solves it and hands the window to the board, whose top-left then shows the
# window's red.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
open_topic threem
client_geometry "$TOPIC_WINDOW"
wait_pixel $((X + 4)) $((Y + 4)) "200,0,0"
# Box centres in pixels from the client's corner: the coefficient columns of x, y, z and
# the right side at 431, 309, 186, 61; the rows at 85, 133, 181; "الحل" at 260, 237.
type_box() {
  xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1
  xdotool type --delay 30 -- "$3"
}
cols=(431 309 186 61)
rows=(85 133 181)
system=("1 1 1 6" "2 -1 1 3" "1 2 -1 2")
for i in 0 1 2; do
  read -r -a values <<<"${system[$i]}"
  for j in 0 1 2 3; do type_box "${cols[$j]}" "${rows[$i]}" "${values[$j]}"; done
done
shot threem_typed >/dev/null
xdotool mousemove --sync $((X + 260)) $((Y + 237)) click 1
close_window "$TOPIC_LIST"
wait_gone "التمارين"
board_not_white 4 4
[ "$(pixel "$f" $((X + 4)) $((Y + 4)))" = "200,0,0" ] || fail "the board's corner is not the window's red"
cp "$f" "$E2E_OUT/board_with_threem.png"
echo "e2e threem hand-over: ok"

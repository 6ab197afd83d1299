# The number-of-terms window opened from the topics list: its Solve shows the seven steps
# and hands the window to the board, which shows it once the window is closed.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
open_topic three
client_geometry "$TOPIC_WINDOW"
# The two light buttons stand side by side below the question, 138 pixels down the
# client area: "الحل" is the left one.
button_row=$((Y + 138))
find_solve() {
  f=$(shot wait)
  bx=$(convert "$f" -crop "${WIDTH}x1+${X}+${button_row}" +repage -depth 8 txt:- |
    awk -F"[,:() ]+" 'NR > 1 && $3 > 230 && $4 > 230 && $5 > 180 { print $1; exit }')
  [ -n "$bx" ]
}
wait_for "the Solve button" find_solve
bx=$((X + bx + 10))
# Below the buttons, right of the palette, the window is black until the solution shows.
lit_below_buttons() {
  f=$(shot wait)
  m=$(convert "$f" -crop "500x200+$((X + 720))+$((Y + 250))" -colorspace gray -format "%[fx:maxima]" info:)
  awk -v m="$m" 'BEGIN { exit !(m > 0.5) }'
}
! lit_below_buttons || fail "a solution shows before Solve"
xdotool mousemove "$bx" "$button_row" click 1
wait_for "the worked solution" lit_below_buttons
shot sequence_three_solved >/dev/null
close_window "$TOPIC_WINDOW"
wait_for "the topic window to close" bash -c "! xdotool search --onlyvisible --name . | grep -qx $TOPIC_WINDOW"
close_window "$TOPIC_LIST"
wait_gone "التمارين"
# The window's black picture lies left of its solution.
board_not_white 100 700
cp "$f" "$E2E_OUT/board_with_sequence_three.png"
echo "e2e sequence three: ok"

# The change window opened from the topics list: its Solve hands the worked change to the
# board, which shows the window's black picture at its top left once the window and the
# list are closed.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
client_geometry "$board"
px=$(pixel "$(shot board_before)" $((X + 8)) $((Y + 150)))
[ "$px" = "255,255,255" ] || fail "the board's top left is $px before the change"
open_topic dalehtgh
client_geometry "$TOPIC_WINDOW"
# The window is painted: black left of its question's frame.
wait_pixel $((X + 8)) $((Y + 150)) "0,0,0"
# "الحل" in the question's frame: 700, 1550 twips from the client's corner, 3500 x 750.
xdotool mousemove $((X + 163)) $((Y + 128)) click 1
# The solution's white frame shows below the question.
wait_pixel $((X + 20)) $((Y + 400)) "255,255,255"
cp "$f" "$E2E_OUT/dalehtgh_solved.png"
# The close button at the right end of the maximised window's title bar.
xdotool mousemove $((X + WIDTH - 11)) $((Y - 11)) click 1
wait_for "the change window to close" bash -c "! xdotool search --onlyvisible --name . | grep -qx $TOPIC_WINDOW"
close_window "$TOPIC_LIST"
wait_gone "التمارين"
# Left of the question's frame the window is black.
board_not_white 8 150
px=$(pixel "$f" $((X + 8)) $((Y + 150)))
[ "$px" = "0,0,0" ] || fail "the board shows $px where the window is black"
cp "$f" "$E2E_OUT/board_with_change.png"
echo "e2e change of a function: ok"

# The change window opened from the topics list: its Solve hands the worked change to the
# board, which shows the window's black picture at its top left once the window and the
# list are closed.
open_black_topic dalehtgh "change"
# "الحل" in the question's frame: 700, 1550 twips from the client's corner, 3500 x 750.
xdotool mousemove $((X + 163)) $((Y + 128)) click 1
# The solution's white frame shows below the question.
wait_pixel $((X + 20)) $((Y + 400)) "255,255,255"
cp "$f" "$E2E_OUT/dalehtgh_solved.png"
close_topic_to_board "change" board_with_change
echo "e2e change of a function: ok"

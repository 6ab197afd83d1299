# The limit-by-factoring window opened from the topics list: its Solve hands the worked
# limit to the board, which shows the window's black picture at its top left once the
# window and the list are closed.
open_black_topic nkano "limit"
# "الحل" in the question's frame: 3600, 1300 twips from the client's corner, 2400 x 900.
xdotool mousemove $((X + 320)) $((Y + 117)) click 1
# The solution's green frame shows below the question.
wait_pixel $((X + 20)) $((Y + 400)) "0,255,0"
cp "$f" "$E2E_OUT/nkano_solved.png"
close_topic_to_board "limit" board_with_limit
echo "e2e limit by factoring: ok"

# The absolute-value equation window opened from the topics list: its Solve hands the
# worked solution to the board, and its back button unloads it; once the list is closed
# too, the board shows the picture, the first case's panel where it lies.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
open_topic mkyas1
client_geometry "$TOPIC_WINDOW"
wait_pixel $((X + 4)) $((Y + HEIGHT - 4)) "0,0,0"
# "الحل" 15940, 1120 twips from the client's corner, 2600 x 780; "عودة" 17400, 2130, 1300 x 480.
xdotool mousemove $((X + 1149)) $((Y + 101)) click 1
# The second case's panel, light green, shows once the solution is laid out.
wait_pixel $((X + 100)) $((Y + 300)) "192,255,192"
shot topic_solved >/dev/null
xdotool mousemove $((X + 1203)) $((Y + 158)) click 1
wait_for "the window to unload" bash -c "! xdotool search --onlyvisible --name . | grep -qx $TOPIC_WINDOW"
close_window "$TOPIC_LIST"
wait_gone "التمارين"
board_not_white 100 300
cp "$f" "$E2E_OUT/board_with_mkyas1.png"
echo "e2e mkyas1 hand-over: ok"

# A statistics window opened from the topics list hands its answer to the board: once it
# and the list are closed, the board shows the window's picture where it lies.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
open_topic awgedsegma
client_geometry "$TOPIC_WINDOW"
# Its answer button "جواب", 3600, 2640 twips from the client's corner, 1500 x 555.
xdotool mousemove $((X + 290)) $((Y + 194)) click 1
shot topic_answered >/dev/null
close_window "$TOPIC_WINDOW"
wait_for "the topic window to close" bash -c "! xdotool search --onlyvisible --name . | grep -qx $TOPIC_WINDOW"
close_window "$TOPIC_LIST"
wait_gone "التمارين"
board_not_white 20 150
cp "$f" "$E2E_OUT/board_with_answer.png"
echo "e2e topic hand-over: ok"

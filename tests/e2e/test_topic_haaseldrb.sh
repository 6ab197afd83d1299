# The product-rule window opened from the topics list: "الحل" writes the derivative, the
# window is closed from its title bar, and the board shows the window's black picture at
# its top left.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
client_geometry "$board"
px=$(pixel "$(shot board_before)" $((X + 8)) $((Y + 150)))
[ "$px" = "255,255,255" ] || fail "the board's top left is $px before the product rule"
open_topic haaseldrb
client_geometry "$TOPIC_WINDOW"
# The window is painted: black left of its frames.
wait_pixel $((X + 8)) $((Y + 150)) "0,0,0"
# Green figures in the area of the solution's first line: the derivative of the first factor.
green_in_first_line() {
  f=$(shot wait) &&
    [ "$(convert "$f" -crop "600x70+$((X + 620))+$((Y + 197))" +repage txt:- | grep -c "#00FF00")" -gt 0 ]
}
green_in_first_line && fail "the solution shows before Solve"
# "الحل" below the solution's frame: 16300, 8250 twips from the client's corner, 2000 x 900.
xdotool mousemove $((X + 1153)) $((Y + 580)) click 1
wait_for "the derivative of the first factor" green_in_first_line
cp "$f" "$E2E_OUT/haaseldrb_solved.png"
# The close button at the right end of the maximised window's title bar.
xdotool mousemove $((X + WIDTH - 11)) $((Y - 11)) click 1
wait_for "the product-rule window to close" bash -c "! xdotool search --onlyvisible --name . | grep -qx $TOPIC_WINDOW"
close_window "$TOPIC_LIST"
wait_gone "التمارين"
board_not_white 8 150
px=$(pixel "$f" $((X + 8)) $((Y + 150)))
[ "$px" = "0,0,0" ] || fail "the board shows $px where the window is black"
cp "$f" "$E2E_OUT/board_with_product_rule.png"
echo "e2e product rule: ok"

# The product-rule window opened from the topics list: "الحل" writes the derivative, the
# window is closed from its title bar, and the board shows the window's black picture at
# its top left.
open_black_topic haaseldrb "product-rule"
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
close_topic_to_board "product-rule" board_with_product_rule
echo "e2e product rule: ok"

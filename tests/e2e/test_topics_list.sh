# The context-menu key on the board opens the topics list over it.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
xdotool windowactivate --sync "$board" 2>/dev/null || true
xdotool key --window "$board" Menu
list=$(wait_window "التمارين")
# The client area's place on the screen, as the X server has it.
info=$(xwininfo -id "$list")
X=$(awk '/Absolute upper-left X/{print $NF}' <<<"$info")
Y=$(awk '/Absolute upper-left Y/{print $NF}' <<<"$info")
WIDTH=$(awk '/Width:/{print $NF}' <<<"$info")
HEIGHT=$(awk '/Height:/{print $NF}' <<<"$info")
# The list's dark blue face (at its top right: the palette floats over the lower left of a
# long list, and a list wider than the screen has its scroll bar along the bottom) and its
# yellow first heading at the right.
wait_pixel $((X + WIDTH - 4)) $((Y + 4)) "0,0,64"
cp "$f" "$E2E_OUT/topics_list.png"
yellow=$(convert "$f" -crop "${WIDTH}x60+${X}+${Y}" -fill black +opaque "rgb(255,255,0)" -format "%[fx:mean]" info:)
awk -v m="$yellow" 'BEGIN { exit !(m > 0) }' || fail "no heading drawn on the topics list"
# The board was left as it was: still white beside the list.
px=$(pixel "$f" 5 $((Y + HEIGHT + 40)))
[ "$px" = "255,255,255" ] || fail "board beside the list is $px"
# The second plotter stands first under the last heading, at the left; a click opens it.
# The heading is found by its yellow, since a list wider than the screen shows only the
# right part of the last column.
cx=$(heading_centres "$f" "$X" "$Y" "$WIDTH" | tail -n 1)
[ -n "$cx" ] || fail "no heading found on the topics list"
xdotool mousemove "$cx" $((Y + 16 + 34 + 10 + 15)) click 1
wait_window "سبورة الرياضيات لطلاب المرحلة الثانوية" >/dev/null
shot topics_list_opened >/dev/null
echo "e2e topics list: ok"

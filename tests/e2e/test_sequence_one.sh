# The two-condition sequence window opened from the topics list: its Solve shows the worked
# solution and hands the window to the board, which shows it once the window is closed.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
open_topic one
client_geometry "$TOPIC_WINDOW"
# The question band's light buttons stand one above the other at its right end: "مسألة",
# then "الحل". Their column, 1116 pixels from the client's left edge, crosses both faces
# beside their captions.
bx=$((X + 1116))
wait_pixel_not "$bx" $((Y + 40)) "0,0,0"
solve_y=$(convert "$f" -crop "1x240+${bx}+${Y}" +repage -depth 8 txt:- |
  awk -F"[,:() ]+" 'NR > 1 { light = ($3 > 230 && $4 > 230 && $5 > 180)
    if (light && !was) start = $2
    if (!light && was && $2 - start > 8 && ++runs == 2) mid = int((start + $2) / 2)
    was = light } END { if (mid) print mid }')
[ -n "$solve_y" ] || fail "no Solve button found in the question band"
# Below the band the window is black until the solution shows.
lit_below_band() {
  f=$(shot wait)
  m=$(convert "$f" -crop "1000x200+$((X + 100))+$((Y + 250))" -colorspace gray -format "%[fx:maxima]" info:)
  awk -v m="$m" 'BEGIN { exit !(m > 0.5) }'
}
! lit_below_band || fail "a solution shows before Solve"
xdotool mousemove "$bx" $((Y + solve_y)) click 1
wait_for "the worked solution" lit_below_band
shot sequence_one_solved >/dev/null
close_window "$TOPIC_WINDOW"
wait_for "the topic window to close" bash -c "! xdotool search --onlyvisible --name . | grep -qx $TOPIC_WINDOW"
close_window "$TOPIC_LIST"
wait_gone "التمارين"
# The window's black picture lies where its empty lower part stood.
board_not_white 1000 700
cp "$f" "$E2E_OUT/board_with_sequence.png"
echo "e2e sequence one: ok"

# A stroke kept as a page with the palette's erase-and-keep button, a second stroke on the
# cleared board, then Left: the first stroke is back on the screen and the second is gone.
open_board
# check NAME X Y EXPECTED
check() {
  [ "$(at "$2" "$3")" = "$4" ] || fail "$1 at $2,$3 is $(at "$2" "$3"), not $4"
}
# wait_at X Y EXPECTED: until the board's point shows that colour.
wait_at() { wait_pixel $((bx + $1)) $((by + $2)) "$3"; }

drag 750 150 1050 150
wait_at 1045 150 "0,0,0"
cp "$f" "$E2E_OUT/keep_first.png"
check "first stroke" 900 150 "0,0,0"

# The palette's client area sits at 20, 500 on the screen; the erase-and-keep button lies
# in the tool box (4080, 75 twips) at 3420, 465 twips, 345 x 300.
px=$((20 + (4080 + 3420 + 345 / 2) / 15)); py=$((500 + (75 + 465 + 300 / 2) / 15))
xdotool mousemove --sync "$px" "$py" click 1
wait_at 900 150 "255,255,255"
cp "$f" "$E2E_OUT/keep_cleared.png"
for x in 800 900 1000; do check "cleared board" "$x" 150 "255,255,255"; done

drag 750 350 1050 350
wait_at 1045 350 "0,0,0"
cp "$f" "$E2E_OUT/keep_second.png"
check "second stroke" 900 350 "0,0,0"

xdotool windowactivate --sync "$board" 2>/dev/null || true
xdotool key --window "$board" Left
wait_at 900 350 "255,255,255"
wait_at 900 150 "0,0,0"
cp "$f" "$E2E_OUT/keep_page1.png"
for x in 800 900 1000; do
  check "page 1 stroke" "$x" 150 "0,0,0"
  check "page 1 without the second stroke" "$x" 350 "255,255,255"
done
wait_title "$board" "  الصورة رقم   1 من   1"
echo "e2e keep page: ok"

# A stroke kept as a page with the palette's erase-and-keep button, a second stroke on the
# cleared board, then Left: the first stroke is back on the screen and the second is gone.
start_wm
start_app
board=$(wait_window "السبورة")
sleep 1
client_geometry "$board"
bx=$X; by=$Y

drag() {
  local x=$1 y=$2 tx=$3 ty=$4 i
  xdotool mousemove $((bx + x)) $((by + y)) mousedown 1
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove $((bx + x + (tx - x) * i / 10)) $((by + y + (ty - y) * i / 10))
    sleep 0.02
  done
  xdotool mouseup 1
  sleep 0.2
}
at() { pixel "$f" $((bx + $1)) $((by + $2)); }
# check NAME X Y EXPECTED
check() {
  [ "$(at "$2" "$3")" = "$4" ] || fail "$1 at $2,$3 is $(at "$2" "$3"), not $4"
}

drag 750 150 1050 150
f=$(shot keep_first)
check "first stroke" 900 150 "0,0,0"

# The palette's client area sits at 20, 500 on the screen; the erase-and-keep button lies
# in the tool box (4080, 75 twips) at 3420, 465 twips, 345 x 300.
px=$((20 + (4080 + 3420 + 345 / 2) / 15)); py=$((500 + (75 + 465 + 300 / 2) / 15))
xdotool mousemove "$px" "$py" click 1
sleep 0.5
f=$(shot keep_cleared)
for x in 800 900 1000; do check "cleared board" "$x" 150 "255,255,255"; done

drag 750 350 1050 350
f=$(shot keep_second)
check "second stroke" 900 350 "0,0,0"

xdotool windowactivate --sync "$board" 2>/dev/null || true
xdotool key --window "$board" Left
sleep 0.5
f=$(shot keep_page1)
for x in 800 900 1000; do
  check "page 1 stroke" "$x" 150 "0,0,0"
  check "page 1 without the second stroke" "$x" 350 "255,255,255"
done
title=$(xprop -id "$board" _NET_WM_NAME)
[[ "$title" == *'"  الصورة رقم   1 من   1"' ]] || fail "page title is $title"
echo "e2e keep page: ok"

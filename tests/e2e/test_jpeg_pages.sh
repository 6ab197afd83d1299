# F6 asks for a folder name once, then the board goes into <home>/geo/geo00.jpg at the
# board's size, with the teacher's stroke in it; a second F6 writes geo01.jpg unasked.
start_wm
start_app
board=$(wait_window "السبورة")
wait_board "$board"
bx=$X; by=$Y; bw=$WIDTH; bh=$HEIGHT
rm -rf "$HOME/geo"

# A pencil stroke right of the palette.
drag 750 150 1050 150
wait_pixel $((bx + 1045)) $((by + 150)) "0,0,0"

xdotool windowactivate --sync "$board" 2>/dev/null || true
xdotool key F6
# The folder prompt takes the focus.
prompt_active() {
  active=$(xdotool getactivewindow 2>/dev/null || true)
  [ -n "$active" ] && [ "$active" != "$board" ]
}
wait_for "the folder prompt" prompt_active
xdotool type --delay 50 geo
xdotool key Return
page="$HOME/geo/geo00.jpg"
wait_file "$page"
size=$(identify -format '%wx%h' "$page")
[ "$size" = "${bw}x${bh}" ] || fail "page is $size, the board ${bw}x${bh}"
wait_title "$board" "$page"

# The stroke is in the page, white board around it.
cp "$page" "$E2E_OUT/geo00.jpg"
for x in 800 900 1000; do
  p=$(pixel "$page" "$x" 150); IFS=, read -r r g b <<<"$p"
  [ "$r" -lt 80 ] && [ "$g" -lt 80 ] && [ "$b" -lt 80 ] || fail "stroke at $x,150 in the page is $p"
done
p=$(pixel "$page" 900 300); IFS=, read -r r g b <<<"$p"
[ "$r" -gt 230 ] && [ "$g" -gt 230 ] && [ "$b" -gt 230 ] || fail "board at 900,300 in the page is $p"

xdotool windowactivate --sync "$board" 2>/dev/null || true
xdotool key F6
wait_file "$HOME/geo/geo01.jpg"
[ -z "$(xdotool search --onlyvisible --name '^ادخل' 2>/dev/null || true)" ] || fail "the second F6 asked again"
shot jpeg_pages >/dev/null
echo "e2e jpeg pages: ok"

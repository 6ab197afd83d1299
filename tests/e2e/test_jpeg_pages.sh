# F6 asks for a folder name once, then the board goes into <home>/geo/geo00.jpg at the
# board's size, with the teacher's stroke in it; a second F6 writes geo01.jpg unasked.
start_wm
start_app
board=$(wait_window "السبورة")
sleep 1
client_geometry "$board"
bx=$X; by=$Y; bw=$WIDTH; bh=$HEIGHT
rm -rf "$HOME/geo"

# A pencil stroke right of the palette.
xdotool mousemove $((bx + 750)) $((by + 150)) mousedown 1
for i in $(seq 1 20); do xdotool mousemove $((bx + 750 + i * 15)) $((by + 150)); sleep 0.02; done
xdotool mouseup 1
sleep 0.3

xdotool windowactivate --sync "$board" 2>/dev/null || true
xdotool key F6
# The folder prompt takes the focus.
for _ in $(seq 100); do
  active=$(xdotool getactivewindow 2>/dev/null || true)
  [ -n "$active" ] && [ "$active" != "$board" ] && break
  sleep 0.1
done
[ "$active" != "$board" ] || fail "F6 showed no folder prompt"
sleep 0.3
xdotool type --delay 50 geo
xdotool key Return
page="$HOME/geo/geo00.jpg"
for _ in $(seq 50); do [ -f "$page" ] && break; sleep 0.1; done
[ -f "$page" ] || fail "no page at $page: $(ls -R "$HOME" 2>&1 | head)"
size=$(identify -format '%wx%h' "$page")
[ "$size" = "${bw}x${bh}" ] || fail "page is $size, the board ${bw}x${bh}"
title=$(xdotool getwindowname "$board")
[ "$title" = "$page" ] || fail "title is '$title', not '$page'"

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
for _ in $(seq 50); do [ -f "$HOME/geo/geo01.jpg" ] && break; sleep 0.1; done
[ -f "$HOME/geo/geo01.jpg" ] || fail "the second F6 wrote no geo01.jpg"
[ -z "$(xdotool search --onlyvisible --name '^ادخل' 2>/dev/null || true)" ] || fail "the second F6 asked again"
shot jpeg_pages >/dev/null
echo "e2e jpeg pages: ok"

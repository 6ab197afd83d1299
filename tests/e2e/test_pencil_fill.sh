# A teacher's drag with the pencil leaves a black stroke 5 pixels wide; a closed outline
# drawn the same way and a Shift click inside it fill exactly its inside with the palette's
# fill colour (blue).
open_board

# The palette floats at 20, 500 on the screen: everything is drawn right of it.
drag 750 150 1050 150
wait_pixel $((bx + 1045)) $((by + 150)) "0,0,0"
cp "$f" "$E2E_OUT/pencil.png"
for x in 800 900 1000; do
  for dy in -2 -1 0 1 2; do
    [ "$(at $x $((150 + dy)))" = "0,0,0" ] || fail "stroke at $x,$((150 + dy)) is $(at $x $((150 + dy)))"
  done
  [ "$(at $x 147)" = "255,255,255" ] || fail "stroke wider than 5 above $x: $(at $x 147)"
  [ "$(at $x 153)" = "255,255,255" ] || fail "stroke wider than 5 below $x: $(at $x 153)"
done

# A closed outline from (750, 250) to (1050, 450), then a Shift click inside it.
drag 750 250 1050 250 1050 450 750 450 750 250
wait_pixel $((bx + 750)) $((by + 260)) "0,0,0"
xdotool mousemove --sync $((bx + 900)) $((by + 350)) keydown shift click 1 keyup shift
wait_pixel $((bx + 900)) $((by + 350)) "0,0,255"
cp "$f" "$E2E_OUT/fill.png"
for p in "900 350" "753 253" "1047 447" "753 447" "1047 253"; do
  set -- $p
  [ "$(at "$1" "$2")" = "0,0,255" ] || fail "inside at $1,$2 is $(at "$1" "$2"), not blue"
done
for p in "900 250" "750 350" "1050 350" "900 450"; do
  set -- $p
  [ "$(at "$1" "$2")" = "0,0,0" ] || fail "outline at $1,$2 is $(at "$1" "$2")"
done
for p in "900 245" "745 350" "1055 350" "900 455" "900 200" "1100 350"; do
  set -- $p
  [ "$(at "$1" "$2")" = "255,255,255" ] || fail "outside at $1,$2 is $(at "$1" "$2"), not white"
done
echo "e2e pencil and fill: ok"

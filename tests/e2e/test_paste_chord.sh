# Shift and Ctrl held with a right press paste the captured region at one and a half times,
# though the Ctrl key on its own puts the board's undo copy on the clipboard.
open_board

# A stroke in the board's top-left corner, where a paste of the undo copy would take it
# from, and the one that is captured, right of the palette.
drag 20 30 200 30
drag 750 150 1050 150
wait_pixel $((bx + 1045)) $((by + 150)) "0,0,0"

# The region from (780, 130) to (880, 170): the stroke lies 18 to 22 pixels down inside it.
xdotool key --window "$board" F5
drag 780 130 880 170
xdotool mousemove --sync $((bx + 800)) $((by + 400))
xdotool keydown shift keydown ctrl click 3 keyup ctrl keyup shift
# Pasted 5 pixels right of the pointer, 150 x 60: the stroke at 1.5 times 18 to 22 down;
# the corner's stroke would lie 1.5 times 27 to 31 down.
wait_pixel $((bx + 900)) $((by + 400 + 30)) "0,0,0"
cp "$f" "$E2E_OUT/pasted.png"
[ "$(at 900 $((400 + 44)))" = "255,255,255" ] || fail "the board's own corner was pasted"
[ "$(at 900 $((400 + 20)))" = "255,255,255" ] || fail "the paste is not enlarged"
echo "e2e paste chord: ok"

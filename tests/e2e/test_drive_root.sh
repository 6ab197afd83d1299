# Started in a folder of pictures with its home elsewhere, the board's picture keys show
# the home's picture, F7 rewrites only that one, and the starting folder stays as it was.
work="$E2E_OUT/work"
home="${E2E_HOME:-$E2E_OUT/home}"
mkdir -p "$work" "$home"
convert -size 300x200 xc:blue "$work/note.bmp"
convert -size 300x200 xc:lime "$work/photo.jpg"
convert -size 300x200 "xc:rgb(250,200,0)" "$home/own.bmp"
before=$(cd "$work" && sha256sum -- *)

start_wm
cd "$work"
start_app
board=$(wait_window "السبورة")
wait_board "$board"
bx=$X; by=$Y

xdotool windowactivate --sync "$board" 2>/dev/null || true
xdotool key Next
wait_title "$board" "$home/own.bmp"
wait_pixel $((bx + 100)) $((by + 100)) "250,200,0"
# Every browsing key and a rewrite, then the rewrite of what the title names.
for k in Prior Up Down Insert F7 Next; do xdotool key "$k"; done
wait_title "$board" "$home/own.bmp"
xdotool key F7
wait_file "$home/own.jpg"
wait_for "own.bmp to go" test ! -e "$home/own.bmp"
shot drive_root >/dev/null

after=$(cd "$work" && sha256sum -- *)
[ "$before" = "$after" ] || fail "the starting folder changed: $after"
echo "e2e drive root: ok"

# Helpers for the end-to-end scenarios; sourced inside xvfb-run.
set -euo pipefail

E2E_PIDS=()
e2e_cleanup() {
  for p in "${E2E_PIDS[@]:-}"; do [ -n "$p" ] && kill "$p" 2>/dev/null || true; done
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_wm() {
  openbox --sm-disable >"$E2E_OUT/openbox.log" 2>&1 &
  E2E_PIDS+=($!)
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  fail "window manager did not start"
}

# start_app [args...]: starts the program with a temporary home as the drive root.
start_app() {
  export HOME=${E2E_HOME:-$E2E_OUT/home}
  mkdir -p "$HOME"
  "$SABBURA_BIN" "$@" >"$E2E_OUT/app.log" 2>&1 &
  APP_PID=$!
  E2E_PIDS+=($APP_PID)
}

# wait_window NAME: waits until a window titled NAME is mapped; prints its id.
wait_window() {
  local name=$1 id=""
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "window '$name' did not appear"
}

# shot NAME: screenshot of the whole screen into $E2E_OUT/NAME.png
shot() {
  import -window root "$E2E_OUT/$1.png"
  echo "$E2E_OUT/$1.png"
}

# pixel FILE X Y: prints the pixel as "R,G,B" (0-255)
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# client_geometry ID: the client area's place (X, Y) and size (WIDTH, HEIGHT) on the screen.
client_geometry() {
  local info
  info=$(xwininfo -id "$1")
  X=$(echo "$info" | awk '/Absolute upper-left X/{print $4}')
  Y=$(echo "$info" | awk '/Absolute upper-left Y/{print $4}')
  WIDTH=$(echo "$info" | awk '/Width:/{print $2}')
  HEIGHT=$(echo "$info" | awk '/Height:/{print $2}')
}

screen_size() { xdpyinfo | awk '/dimensions:/{print $2}'; }

# close_window ID: asks the window to close, as a click on its close button would (openbox's Alt+F4).
close_window() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  xdotool key --clearmodifiers alt+F4
}

# Bounded waits: each polls what it needs and fails after about ten seconds, so a scenario
# acts as soon as the program is ready and never sleeps a fixed time.
E2E_TRIES=${E2E_TRIES:-100}
poll() { sleep 0.1; }

# wait_for DESCRIPTION COMMAND...: runs the command until it succeeds.
wait_for() {
  local what=$1 i
  shift
  for i in $(seq "$E2E_TRIES"); do
    "$@" && return 0
    poll
  done
  fail "timed out waiting for $what"
}

# wait_pixel X Y RGB: until the screen shows that colour at that point; the screenshot that
# showed it is left in $f.
screen_pixel_is() { f=$(shot wait) && [ "$(pixel "$f" "$1" "$2")" = "$3" ]; }
wait_pixel() { wait_for "$3 at $1,$2 (last $(pixel "${f:-/dev/null}" "$1" "$2" 2>/dev/null || echo none))" screen_pixel_is "$@"; }
# wait_pixel_not X Y RGB: until that point shows another colour.
screen_pixel_is_not() { f=$(shot wait) && [ "$(pixel "$f" "$1" "$2")" != "$3" ]; }
wait_pixel_not() { wait_for "$1,$2 to change from $3" screen_pixel_is_not "$@"; }
# wait_file PATH: until the file exists and is not empty.
wait_file() { wait_for "the file $1" test -s "$1"; }
# wait_title ID TEXT: until the window's title is TEXT.
title_is() { [[ "$(xprop -id "$1" _NET_WM_NAME 2>/dev/null)" == *"= \"$2\"" ]]; }
wait_title() { wait_for "the title '$2'" title_is "$@"; }
# wait_gone NAME: until no visible window has that title.
no_window() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
wait_gone() { wait_for "the window '$1' to close" no_window "$1"; }
# wait_exit PID: until the process has ended.
process_gone() { ! kill -0 "$1" 2>/dev/null; }
wait_exit() { wait_for "process $1 to end" process_gone "$1"; }

# wait_board ID: the board is mapped, maximised and painted: its centre shows white.
wait_board() {
  client_geometry "$1"
  wait_pixel $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) "255,255,255"
  client_geometry "$1"
}

# open_board [args...]: the window manager, then the program on its painted board; the
# board's id is left in $board and its client origin in (bx, by), from which drag and at count.
open_board() {
  start_wm
  start_app "$@"
  board=$(wait_window "السبورة")
  wait_board "$board"
  bx=$X; by=$Y
}
# at X Y: the colour of the board's point in the last screenshot, $f.
at() { pixel "$f" $((bx + $1)) $((by + $2)); }

# drag X1 Y1 X2 Y2 ...: presses at the first point, moves through the others in small steps
# and releases at the last; points are relative to (bx, by), the board's client origin.
drag() {
  local x=$1 y=$2 tx ty i
  shift 2
  xdotool mousemove --sync $((${bx:-0} + x)) $((${by:-0} + y)) mousedown 1
  while [ $# -ge 2 ]; do
    tx=$1; ty=$2; shift 2
    for i in 1 2 3 4 5 6 7 8 9 10; do
      xdotool mousemove --sync $((${bx:-0} + x + (tx - x) * i / 10)) $((${by:-0} + y + (ty - y) * i / 10))
    done
    x=$tx; y=$ty
  done
  xdotool mouseup 1
}

# topic_place KIND: prints the subject column (0 = the first, at the right) and the row of
# KIND in the topics list: its subject is the catalog file that registers it, its row its
# place among that file's windows, in the subject's kind order where it has one.
topic_place() {
  local kind=$1 col=0 subject file order
  for subject in statistics algebra calculus trigonometry; do
    file="$SABBURA_SOURCE_DIR/topics/$subject/catalog.cpp"
    if grep -v '^ *//' "$file" | grep -q "registry.Add(\"$kind\""; then
      order=$(grep -o "static const QStringList $subject{[^}]*}" "$SABBURA_SOURCE_DIR/topics/common/catalog.cpp" |
        grep -o '"[a-z0-9]*"' | tr -d '"' || true)
      grep -v '^ *//' "$file" | grep -o 'registry.Add("[a-z0-9]*"' | sed 's/.*("//; s/"$//' |
        awk -v order="$order" -v kind="$kind" -v col="$col" '
          BEGIN { n = split(order, o, "\n"); for (i = 1; i <= n; i++) rank[o[i]] = i }
          { k[NR] = $0; r[NR] = ($0 in rank) ? rank[$0] : 1000 + NR }
          END {
            row = 0
            for (i = 1; i <= NR; i++) if (r[i] < r[idx(kind)]) row++
            print col, row
          }
          function idx(x,   i) { for (i = 1; i <= NR; i++) if (k[i] == x) return i }'
      return 0
    fi
    col=$((col + 1))
  done
  fail "no catalog registers $kind"
}

# heading_centres FILE X Y WIDTH: the middle x of each yellow heading of the topics list
# whose client area lies at X, Y, one a line from the right.
heading_centres() {
  convert "$1" -crop "${4}x34+${2}+$(($3 + 16))" +repage -fill black +opaque "rgb(255,255,0)" \
    -fill white -opaque "rgb(255,255,0)" -scale "${4}x1!" -depth 8 txt:- |
    awk -F'[,:() ]+' -v x0="$2" 'NR > 1 { v[$1] = ($4 > 0) } END {
      # Runs of yellow columns; a gap wider than the words of one heading ends a run.
      gap = 99; for (x = 0; x in v; x++) {
        if (v[x]) { if (gap > 15) { n++; a[n] = x } ; b[n] = x; gap = 0 } else gap++
      }
      for (i = n; i >= 1; i--) print x0 + int((a[i] + b[i]) / 2)
    }'
}

# open_topic KIND: presses Menu on the board, finds KIND in the topics list (its column by
# the yellow heading, its row by its catalog), clicks it and waits for its window. Sets
# TOPIC_LIST and TOPIC_WINDOW to the two windows' ids.
open_topic() {
  local kind=$1 place col row before id lx ly
  place=$(topic_place "$kind")
  col=${place% *}
  row=${place#* }
  local b
  b=$(wait_window "السبورة")
  xdotool windowactivate --sync "$b" 2>/dev/null || true
  xdotool key --window "$b" Menu
  TOPIC_LIST=$(wait_window "التمارين")
  client_geometry "$TOPIC_LIST"
  lx=$X; ly=$Y
  # Painted: its face at the top right (a list wider than the screen scrolls along its bottom).
  wait_pixel $((X + WIDTH - 4)) $((Y + 4)) "0,0,64"
  local centres
  centres=$(heading_centres "$f" "$X" "$Y" "$WIDTH")
  local cx
  cx=$(sed -n "$((col + 1))p" <<<"$centres")
  [ -n "$cx" ] || fail "no heading $col on the topics list (found: $(echo $centres))"
  before=$(xdotool search --onlyvisible --name '.' 2>/dev/null | sort)
  xdotool mousemove "$cx" $((ly + 16 + 34 + 10 + row * 34 + 15)) click 1
  new_window() {
    id=$(comm -13 <(echo "$before") <(xdotool search --onlyvisible --name '.' 2>/dev/null | sort) | head -n 1)
    [ -n "$id" ]
  }
  wait_for "the window of $kind" new_window
  TOPIC_WINDOW=$id
}

# open_black_topic KIND WHAT: starts the program, finds the board's top left (8, 150 of its
# client area) white, opens KIND from the topics list and waits for the window's black
# there. Leaves X, Y, WIDTH and HEIGHT at the topic window's client area.
open_black_topic() {
  start_wm
  start_app
  local b
  b=$(wait_window "السبورة")
  wait_board "$b"
  client_geometry "$b"
  px=$(pixel "$(shot board_before)" $((X + 8)) $((Y + 150)))
  [ "$px" = "255,255,255" ] || fail "the board's top left is $px before the $2"
  open_topic "$1"
  client_geometry "$TOPIC_WINDOW"
  wait_pixel $((X + 8)) $((Y + 150)) "0,0,0"
}

# close_topic_to_board WHAT PICTURE: closes the topic window with its title bar's close
# button and then the topics list, waits for the board to show the window's black at its
# top left, and keeps that screen as PICTURE.png.
close_topic_to_board() {
  client_geometry "$TOPIC_WINDOW"
  xdotool mousemove $((X + WIDTH - 11)) $((Y - 11)) click 1
  wait_for "the $1 window to close" bash -c "! xdotool search --onlyvisible --name . | grep -qx $TOPIC_WINDOW"
  close_window "$TOPIC_LIST"
  wait_gone "التمارين"
  board_not_white 8 150
  px=$(pixel "$f" $((X + 8)) $((Y + 150)))
  [ "$px" = "0,0,0" ] || fail "the board shows $px where the $1 window is black"
  cp "$f" "$E2E_OUT/$2.png"
}

# board_not_white X Y: until the board's own pixel at X, Y of its client area is not white
# (the topic window and the list closed or moved off it first).
board_not_white() {
  local b
  b=$(wait_window "السبورة")
  client_geometry "$b"
  wait_pixel_not $((X + $1)) $((Y + $2)) "255,255,255"
}

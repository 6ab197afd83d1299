# Pages on the desktop: a drawing kept as a page comes back on the screen; twenty drawn full-HD
# pages and the resident memory they take (printed for the record).
start_wm
[ -n "${E2E_PAGES_X11:-}" ] || fail "E2E_PAGES_X11 is not set"
if ! QT_QPA_PLATFORM=xcb "$E2E_PAGES_X11" --gtest_color=no >"$E2E_OUT/pages.log" 2>&1; then
  cat "$E2E_OUT/pages.log" >&2
  fail "pages on the desktop"
fi
cat "$E2E_OUT/pages.log"

# The program itself, shown with its palette, for comparison.
start_app
board=$(wait_window "السبورة")
wait_board "$board"
wait_window " " >/dev/null
echo "program resident at start-up: $(awk '/VmRSS/{printf "%.1f MiB", $2/1024}' /proc/$APP_PID/status)"
echo "e2e pages: ok"

# The desktop services on a real X display with a window manager: a window capture shows the
# top-most window lying over it, that window does not take the focus, and the keyboard
# layouts switch the desktop's XKB groups.
start_wm
[ -n "${E2E_SERVICES_X11:-}" ] || fail "E2E_SERVICES_X11 is not set"
if ! QT_QPA_PLATFORM=xcb "$E2E_SERVICES_X11" --gtest_color=no >"$E2E_OUT/services.log" 2>&1; then
  cat "$E2E_OUT/services.log" >&2
  fail "desktop service checks"
fi
cat "$E2E_OUT/services.log"
[ -f "$E2E_OUT/capture.png" ] || fail "no capture written"
echo "e2e capture: ok"

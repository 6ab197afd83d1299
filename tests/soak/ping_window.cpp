// Asks a window's program whether it still answers, the way a window manager does
// (_NET_WM_PING), and waits a bounded time for the answer.
//   soak_ping WINDOW_ID SECONDS
// Exit 0: answered; 1: no answer in time; 2: no display or no such window.

#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

bool g_failed = false;

int NoteError(Display*, XErrorEvent*) {
  g_failed = true;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soak_ping WINDOW_ID SECONDS\n");
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const double seconds = std::atof(argv[2]);
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 2;
  XSetErrorHandler(NoteError);
  const Window root = DefaultRootWindow(d);
  const Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
  const Atom ping = XInternAtom(d, "_NET_WM_PING", False);
  // The answer comes back to the root window.
  XSelectInput(d, root, StructureNotifyMask | SubstructureNotifyMask);

  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = window;
  e.xclient.message_type = protocols;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(ping);
  e.xclient.data.l[1] = CurrentTime;
  e.xclient.data.l[2] = static_cast<long>(window);
  XSendEvent(d, window, False, NoEventMask, &e);
  XSync(d, False);
  if (g_failed) return 2;

  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    while (XPending(d) > 0) {
      XEvent r;
      XNextEvent(d, &r);
      if (r.type == ClientMessage && r.xclient.message_type == protocols &&
          static_cast<Atom>(r.xclient.data.l[0]) == ping && static_cast<Window>(r.xclient.data.l[2]) == window) {
        return 0;
      }
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return 1;
    pollfd p{ConnectionNumber(d), POLLIN, 0};
    poll(&p, 1, static_cast<int>(left.count()));
  }
}

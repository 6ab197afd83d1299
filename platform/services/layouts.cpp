/*
 * Tells which keyboard layout is active, as a number, and steps through the available ones. The
 * implementation is picked once: the desktop's XKB groups when they can be used, else a pair kept
 * in the process. For XKB, Open stores one name per group; Current looks up the active group's
 * name and turns it into a number, while Next and Previous lock the neighbouring group and wrap at
 * the ends.
 */
#include "platform/services/layouts.h"

#include <QGuiApplication>
#include <QHash>

#ifdef SABBURA_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace services {

namespace {
KeyboardLayouts* g_override = nullptr;
}  // namespace

int LayoutNumber(const QString& shortName) {
  const QString n = shortName.trimmed().toLower();
  if (n == "us") return kLayoutUsEnglish;
  if (n == "ara") return kLayoutArabic;
  // FNV-1a, so a name keeps its number from run to run; the high bits keep it apart
  // from the two numbers above.
  quint32 h = 2166136261u;
  for (const QChar c : n) {
    h ^= c.unicode();
    h *= 16777619u;
  }
  // Results lie between 0x10000000 and 0x10FFFFFF, so they are positive as an int and above both
  // fixed numbers. Two different names could still share one.
  return int((h & 0x00FFFFFFu) | 0x10000000u);
}

#ifdef SABBURA_HAVE_X11

namespace {

Display* Dpy(void* d) { return static_cast<Display*>(d); }

// The short layout names the desktop was configured with ("us,ara" -> {"us", "ara"}).
QStringList RulesLayouts(Display* dpy) {
  QStringList out;
  // With True the atom is only looked up, not created, so None means that the property was never
  // defined.
  const Atom prop = XInternAtom(dpy, "_XKB_RULES_NAMES", True);
  if (prop == None) return out;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  // The length of 1024 counts 32-bit units, so at most 4096 bytes are read.
  if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), prop, 0, 1024, False, XA_STRING, &type, &format, &count,
                         &after, &data) == Success &&
      data && format == 8) {
    // rules, model, layout, variant, options: NUL-separated.
    const QList<QByteArray> fields = QByteArray(reinterpret_cast<const char*>(data), int(count)).split('\0');
    if (fields.size() > 2) {
      for (const QByteArray& l : fields[2].split(',')) out << QString::fromLatin1(l).trimmed();
    }
  }
  if (data) XFree(data);
  return out;
}

}  // namespace

// The connection is closed here when there are too few groups; otherwise the returned object owns
// it and its destructor closes it.
std::unique_ptr<XkbLayouts> XkbLayouts::Open() {
  int major = XkbMajorVersion, minor = XkbMinorVersion, reason = 0;
  Display* dpy = XkbOpenDisplay(nullptr, nullptr, nullptr, &major, &minor, &reason);
  if (!dpy) return nullptr;
  int groups = 0;
  QStringList descriptive;
  if (XkbDescPtr desc = XkbAllocKeyboard()) {
    // If this request fails, groups stays 0 and the function ends by returning nothing.
    if (XkbGetControls(dpy, XkbAllControlsMask, desc) == Success && desc->ctrls) groups = desc->ctrls->num_groups;
    if (XkbGetNames(dpy, XkbGroupNamesMask, desc) == Success && desc->names) {
      for (int i = 0; i < groups && i < XkbNumKbdGroups; ++i) {
        char* n = desc->names->groups[i] ? XGetAtomName(dpy, desc->names->groups[i]) : nullptr;
        // A group without a name still gets an entry, so that index i stays group i.
        descriptive << (n ? QString::fromUtf8(n) : QString());
        if (n) XFree(n);
      }
    }
    XkbFreeKeyboard(desc, 0, True);
  }
  if (groups < 2) {
    XCloseDisplay(dpy);
    return nullptr;
  }
  // The constructor is private, so make_unique cannot be used.
  std::unique_ptr<XkbLayouts> l(new XkbLayouts);
  l->display_ = dpy;
  const QStringList shortNames = RulesLayouts(dpy);
  // Adds exactly one name per group, so names_ holds at least two and the remainders taken by its
  // size never divide by zero.
  for (int i = 0; i < groups; ++i) {
    if (i < shortNames.size() && !shortNames[i].isEmpty()) {
      l->names_ << shortNames[i];
    } else {
      const QString d = i < descriptive.size() ? descriptive[i] : QString();
      l->names_ << (d == "English (US)" ? QStringLiteral("us") : d);
    }
  }
  return l;
}

XkbLayouts::~XkbLayouts() {
  if (display_) XCloseDisplay(Dpy(display_));
}

int XkbLayouts::Group() {
  XkbStateRec state{};
  if (XkbGetState(Dpy(display_), XkbUseCoreKbd, &state) != Success) return 0;
  // The remainder keeps the index inside names_ even if the desktop has gained groups since Open.
  return int(state.group) % names_.size();
}

void XkbLayouts::Lock(int group) {
  XkbLockGroup(Dpy(display_), XkbUseCoreKbd, unsigned(group));
  // XkbLockGroup only queues its request; XSync waits until the server has handled it.
  XSync(Dpy(display_), False);
}

int XkbLayouts::Current() { return LayoutNumber(names_[Group()]); }

void XkbLayouts::Next() { Lock((Group() + 1) % names_.size()); }

// The size is added first to avoid a negative remainder: with 3 groups, group 0 goes to (0 + 3 -
// 1) % 3 = 2.
void XkbLayouts::Previous() { Lock((Group() + names_.size() - 1) % names_.size()); }

#else

std::unique_ptr<XkbLayouts> XkbLayouts::Open() { return nullptr; }
XkbLayouts::~XkbLayouts() = default;
int XkbLayouts::Group() { return 0; }
void XkbLayouts::Lock(int) {}
int XkbLayouts::Current() { return kLayoutUsEnglish; }
void XkbLayouts::Next() {}
void XkbLayouts::Previous() {}

#endif

std::unique_ptr<KeyboardLayouts> MakeSystemLayouts() {
  // Only a program that is on the X desktop switches it; an offscreen run keeps its own state.
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    if (auto x = XkbLayouts::Open()) return x;
  }
  return std::make_unique<InProcessLayouts>();
}

KeyboardLayouts& layouts() {
  // Made on the first call, even while an override is set. The application object must exist by
  // then, or the platform name is not yet known and the in-process pair is kept for good.
  static std::unique_ptr<KeyboardLayouts> real = MakeSystemLayouts();
  return g_override ? *g_override : *real;
}

void SetLayouts(KeyboardLayouts* l) { g_override = l; }

}  // namespace services

/*
 * Keeps two records for each kind: an entry for the list, in registration order, and a route that
 * yields the window. get follows the route and makes a window when none is usable, show builds on
 * get, and peek looks without making. Windows from a factory are deleted by the registry and
 * watched through QPointer, so one destroyed elsewhere reads as null; windows behind a getter are
 * left to their holder.
 */
#include "topics/common/registry.h"

#include <QCoreApplication>
#include <algorithm>

namespace topics {

QString StatisticsSubject() { return QString::fromUtf8("الاحصاء والاحتمال"); }
QString AlgebraSubject() { return QString::fromUtf8("الجبر"); }
QString CalculusSubject() { return QString::fromUtf8("التفاضل"); }
QString TrigonometrySubject() { return QString::fromUtf8("حساب المثلثات"); }
QString OtherWindowsSubject() { return QString::fromUtf8("نوافذ اخرى"); }

QStringList Subjects() {
  return {StatisticsSubject(), AlgebraSubject(), CalculusSubject(), TrigonometrySubject(),
          OtherWindowsSubject()};
}

TopicRegistry::~TopicRegistry() {
  // Top-level windows can only be deleted while the application lives.
  if (!QCoreApplication::instance()) return;
  for (auto& [kind, route] : routes_) {
    if (route.factory && route.window) delete route.window.data();
  }
}

void TopicRegistry::Add(const QString& kind, const QString& subject, const QString& listText,
                        Factory factory, SolveScript script) {
  if (Has(kind)) return;
  entries_.push_back({kind, subject, listText, std::move(script)});
  routes_[kind].factory = std::move(factory);
}

void TopicRegistry::AddHeld(const QString& kind, const QString& subject, const QString& listText,
                            Getter getter) {
  if (Has(kind)) return;
  entries_.push_back({kind, subject, listText, {}});
  routes_[kind].getter = std::move(getter);
}

forms::Form* TopicRegistry::get(const QString& kind) {
  auto it = routes_.find(kind);
  if (it == routes_.end()) return nullptr;
  Route& r = it->second;
  if (r.getter) return r.getter();
  if (!r.window || r.window->IsUnloaded()) r.window = r.factory();
  if (!r.window) return nullptr;
  r.window->Load();
  return r.window.data();
}

forms::Form* TopicRegistry::show(const QString& kind) {
  // Show can run handlers that close or destroy the window, hence the QPointer and the second
  // check before raise.
  QPointer<forms::Form> w = get(kind);
  if (!w) return nullptr;
  w->Show();
  if (!w || w->IsUnloaded()) return nullptr;
  w->raise();
  w->activateWindow();
  return w.data();
}

forms::Form* TopicRegistry::peek(const QString& kind) const {
  auto it = routes_.find(kind);
  if (it == routes_.end() || !it->second.window || it->second.window->IsUnloaded()) return nullptr;
  return it->second.window.data();
}

// The pointers lead into the registry's entry vector, so a later registration can leave them
// dangling.
std::vector<const TopicRegistry::Entry*> SubjectEntries(const TopicRegistry& registry, const QString& subject) {
  std::vector<const TopicRegistry::Entry*> out;
  for (const auto& e : registry.Entries()) {
    if (e.subject == subject) out.push_back(&e);
  }
  const QStringList& order = KindOrder(subject);
  auto rank = [&order](const TopicRegistry::Entry* e) {
    const auto i = order.indexOf(e->kind);
    // Kinds missing from the order go last: with three ordered kinds, those rank 0 to 2 and the
    // others 3. The stable sort keeps equal ranks in registration order.
    return i < 0 ? order.size() : i;
  };
  std::stable_sort(out.begin(), out.end(), [&](auto* a, auto* b) { return rank(a) < rank(b); });
  return out;
}

TopicRegistry& Topics() {
  static TopicRegistry registry;
  return registry;
}

}  // namespace topics

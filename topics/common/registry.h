#pragma once

// The windows that the topics list opens, by kind (the window's established name).
//
// A window is made and loaded on first use and kept while it lives: Finish hides it with
// all its state, and showing it again shows it as it was left. Closing it from its title
// bar (or a Back button that unloads it) discards it, so the next use makes and loads a
// new one. Partners that read each other go through get(), which loads without showing.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

#include "platform/forms/window.h"

namespace topics {

// The headings of the topics list, in their order.
QString StatisticsSubject();    // "الاحصاء والاحتمال"
QString AlgebraSubject();       // "الجبر"
QString CalculusSubject();      // "التفاضل"
QString TrigonometrySubject();  // "حساب المثلثات"
QString OtherWindowsSubject();  // "نوافذ اخرى"
QStringList Subjects();

class TopicRegistry {
 public:
  // Makes a new, not yet loaded window.
  using Factory = std::function<forms::Form*()>;
  // Gives a window held elsewhere, made and loaded.
  using Getter = std::function<forms::Form*()>;

  struct Entry {
    QString kind;
    QString subject;
    QString listText;
  };

  TopicRegistry() = default;
  ~TopicRegistry();
  TopicRegistry(const TopicRegistry&) = delete;
  TopicRegistry& operator=(const TopicRegistry&) = delete;

  // A window this registry makes with the factory and keeps. A kind registered twice
  // keeps its first registration.
  void Add(const QString& kind, const QString& subject, const QString& listText, Factory factory);
  // A window that another part of the program holds (in its own slot).
  void AddHeld(const QString& kind, const QString& subject, const QString& listText, Getter getter);

  const std::vector<Entry>& Entries() const { return entries_; }
  bool Has(const QString& kind) const { return routes_.count(kind) != 0; }

  // The window of that kind, made and loaded now if need be, not shown. Null for a kind
  // nobody registered.
  forms::Form* get(const QString& kind);
  template <class T>
  T* get(const QString& kind) {
    return dynamic_cast<T*>(get(kind));
  }
  // get, then shown, raised and activated.
  forms::Form* show(const QString& kind);
  // The living window of that kind, if any, without making or loading one.
  forms::Form* peek(const QString& kind) const;

 private:
  struct Route {
    Factory factory;
    Getter getter;
    QPointer<forms::Form> window;
  };
  std::vector<Entry> entries_;
  std::map<QString, Route> routes_;
};

// The program's registry.
TopicRegistry& Topics();

// Registers every exercise window with the program's registry; run once at start-up.
void RegisterTopicWindows(TopicRegistry& registry);

}  // namespace topics

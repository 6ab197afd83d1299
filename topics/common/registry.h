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

// What reveals a window's result and hands it over, step by step as a user would: text
// typed into a box, a click on a control, a double-click on the window itself.
struct SolveScript {
  struct Step {
    enum class Kind { Type, Click, DoubleClickWindow };
    Kind kind = Kind::Click;
    QString control;  // objectName, "Text1(3)" for an array member
    QString text;     // what Type types
  };
  std::vector<Step> steps;
  // False for a window whose result is never handed to the board.
  bool handsOver = true;

  SolveScript& Type(const QString& control, const QString& text) {
    steps.push_back({Step::Kind::Type, control, text});
    return *this;
  }
  SolveScript& Click(const QString& control) {
    steps.push_back({Step::Kind::Click, control, {}});
    return *this;
  }
  SolveScript& DoubleClickWindow() {
    steps.push_back({Step::Kind::DoubleClickWindow, {}, {}});
    return *this;
  }
  SolveScript& NeverHandsOver() {
    handsOver = false;
    return *this;
  }
};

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
    SolveScript script;
  };

  TopicRegistry() = default;
  ~TopicRegistry();
  TopicRegistry(const TopicRegistry&) = delete;
  TopicRegistry& operator=(const TopicRegistry&) = delete;

  // A window this registry makes with the factory and keeps. A kind registered twice
  // keeps its first registration.
  void Add(const QString& kind, const QString& subject, const QString& listText, Factory factory,
           SolveScript script = {});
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

// Registers every exercise window with the program's registry; run once at start-up. Each
// subject registers its own windows in its catalog file, in any order: the list shows them
// in the order of KindOrder.
void RegisterTopicWindows(TopicRegistry& registry);
void RegisterStatisticsWindows(TopicRegistry& registry);
void RegisterAlgebraWindows(TopicRegistry& registry);
void RegisterCalculusWindows(TopicRegistry& registry);
void RegisterTrigonometryWindows(TopicRegistry& registry);

// The order of a subject's windows in the list; empty for a subject listed in the order
// its windows are registered. Kinds not registered are skipped.
const QStringList& KindOrder(const QString& subject);
// A subject's entries in the order the list shows them.
std::vector<const TopicRegistry::Entry*> SubjectEntries(const TopicRegistry& registry, const QString& subject);

}  // namespace topics

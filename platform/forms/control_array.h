#pragma once

// Controls of one kind and one role, indexed as the window declares them (gaps allowed:
// the palette's Label4 has no 9, 29 and 30). One handler serves every member and
// receives the member's Index:
//
//   forms::ControlArray<forms::Label> Label4{"Label4"};
//   Label4.Add(5, new forms::Label(Picture1, "Label4", 5));   // objectName "Label4(5)"
//   Label4.On(&forms::Label::Click, [this](int Index) { Label4_Click(Index); });
//   Label4.On(&forms::Label::MouseDown,
//             [this](int Index, int Button, int Shift, float X, float Y) { ... });
//
// A binding made with On reaches members added later too.

#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

#include "platform/basic.h"

namespace forms {

template <class T>
class ControlArray {
 public:
  explicit ControlArray(QString name) : name_(std::move(name)) {}
  ControlArray(const ControlArray&) = delete;
  ControlArray& operator=(const ControlArray&) = delete;

  const QString& Name() const { return name_; }

  // Adds a member made with this array's name and index; returns it.
  T* Add(int index, T* control) {
    members_[index] = control;
    for (auto& bind : binders_) bind(index, control);
    return control;
  }

  // Makes the member with the array's name and this index in the container.
  T* Add(int index, QWidget* container) { return Add(index, new T(container, name_, index)); }

  // A missing index is a failed step, as reading a member that does not exist.
  T* operator[](int index) const {
    auto it = members_.find(index);
    if (it == members_.end()) throw platform::StepFailure("no such member");
    return it->second;
  }
  T* operator()(int index) const { return (*this)[index]; }
  bool Exists(int index) const { return members_.count(index) != 0; }

  int Count() const { return static_cast<int>(members_.size()); }
  int LBound() const { return members_.empty() ? 0 : members_.begin()->first; }
  int UBound() const { return members_.empty() ? -1 : members_.rbegin()->first; }
  std::vector<int> Indices() const {
    std::vector<int> out;
    for (const auto& [i, c] : members_) out.push_back(i);
    return out;
  }
  // Members in index order.
  std::vector<T*> Members() const {
    std::vector<T*> out;
    for (const auto& [i, c] : members_) out.push_back(c);
    return out;
  }

  // Binds one handler, which receives the member's Index first, to an event of every member.
  template <class C, class... A>
  void On(std::function<void(A...)> C::*event, std::type_identity_t<std::function<void(int, A...)>> handler) {
    auto bind = [event, handler](int index, T* control) {
      (control->*event) = [handler, index](A... args) { handler(index, std::forward<A>(args)...); };
    };
    for (const auto& [i, c] : members_) bind(i, c);
    binders_.push_back(bind);
  }

 private:
  QString name_;
  std::map<int, T*> members_;
  std::vector<std::function<void(int, T*)>> binders_;
};

}  // namespace forms

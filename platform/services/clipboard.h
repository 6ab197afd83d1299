#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <deque>

#include "platform/forms/picture.h"

namespace services {

// The clipboard as a bitmap and text channel. GetPicture of a picture we put there
// ourselves gives back exactly its pixels.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void Clear() = 0;
  virtual void SetPicture(const forms::Picture& picture) = 0;
  // The empty picture when the clipboard holds none.
  virtual forms::Picture GetPicture() = 0;
  virtual bool HasPicture() = 0;
  virtual void SetText(const QString& text) = 0;
  // "" when the clipboard holds no text.
  virtual QString GetText() = 0;
};

// The desktop's clipboard.
class QtClipboard : public Clipboard {
 public:
  void Clear() override;
  void SetPicture(const forms::Picture& picture) override;
  forms::Picture GetPicture() override;
  bool HasPicture() override;
  void SetText(const QString& text) override;
  QString GetText() override;

 private:
  bool StillOurs() const;
  // What we last put there, handed back unconverted while the clipboard still holds it.
  QByteArray mark_;
  forms::Picture picture_;
};

// An in-memory clipboard for tests: records every call ("Clear", "SetPicture",
// "GetPicture", "SetText", "GetText") and can be scripted to hand back other pictures.
class FakeClipboard : public Clipboard {
 public:
  void Clear() override;
  void SetPicture(const forms::Picture& picture) override;
  forms::Picture GetPicture() override;
  bool HasPicture() override;
  void SetText(const QString& text) override;
  QString GetText() override;

  // Each scripted picture is returned by one GetPicture, in order, before the held one.
  void ScriptPicture(const forms::Picture& next) { scripted_.push_back(next); }
  // Another program's content: replaces what the clipboard holds without a recorded call.
  void HoldPicture(const forms::Picture& picture);
  void HoldText(const QString& text);

  QStringList calls;
  forms::Picture picture;  // what the clipboard holds now
  QString text;

 private:
  std::deque<forms::Picture> scripted_;
};

// The clipboard in use: the desktop's unless a test put another in its place.
Clipboard& clipboard();
// nullptr puts the desktop's clipboard back. The caller keeps ownership.
void SetClipboard(Clipboard* replacement);

}  // namespace services

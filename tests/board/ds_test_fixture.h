#pragma once

// A board made afresh for each test, with fake desktop services: placement and opacity are
// recorded, the program folder is the repository (its Cursors/), "c:\" a temporary folder.

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "board/BoardState.h"
#include "board/PaletteWindow.h"
#include "board/ds.h"
#include "common/source_dir.h"
#include "platform/forms/file_lists.h"
#include "platform/services/events.h"
#include "platform/services/layouts.h"
#include "platform/services/paths.h"
#include "platform/services/windows.h"

namespace ds_test {

class TestPaths : public services::FakePaths {
 public:
  QString windowsFolder = QStringLiteral("c:\\windows");
  QString WindowsFolder() const override { return windowsFolder; }
};

// Mouse input handed straight to a window or control, shown or not; position in its pixels.
inline void Mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton,
                  Qt::MouseButtons held = Qt::NoButton) {
  QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}
inline void MoveOver(QWidget* w, QPointF at = {2, 2}, Qt::MouseButtons held = Qt::NoButton) {
  Mouse(w, QEvent::MouseMove, at, Qt::NoButton, held);
}

// Unloads what a test left loaded, so the next one starts from the stored layout.
inline void UnloadEverything() {
  if (ds* b = board::BoardSlot().peek()) b->Unload();
  if (PaletteWindow* p = board::PalettePeek()) p->Unload();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  board::ResetState();
}

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UnloadEverything();
    paths.programFolder = SourceDir();
    paths.driveRoot = root.path();
    services::SetPaths(&paths);
    // The board's lists mean the same "c:\\" as the paths service, as in the program.
    formsRoot = forms::DriveRoot();
    forms::SetDriveRoot(root.path());
    services::SetWindows(&placement);
    services::SetLayouts(&layouts);
    services::SetEvents(&events);
  }
  void TearDown() override {
    UnloadEverything();
    services::SetPaths(nullptr);
    forms::SetDriveRoot(formsRoot);
    services::SetWindows(nullptr);
    services::SetLayouts(nullptr);
    services::SetEvents(nullptr);
  }

  int Opacity(QWidget* w) const { return placement.Opacity(w); }

  QTemporaryDir root;
  QString formsRoot;
  TestPaths paths;
  services::FakeWindowPlacement placement;
  services::FakeKeyboardLayouts layouts;
  services::FakeEvents events;
};

// What happened, in order, to the windows of a test.
inline QStringList g_events;

// The few controls the board reads of a palette.
class FakePalette : public PaletteWindow {
 public:
  FakePalette() : PaletteWindow(QStringLiteral("palko")) {
    lblFillColor = new forms::Label(this, "lblFillColor");
    lblFillColor->setBackColor(0xFF0000);
    Label2 = new forms::Label(this, "Label2");
    Label2->setBackColor(0xFFFFFF);
    for (int i = 0; i < 28; ++i) lblColor.Add(i, this);
    Combo1 = new forms::ComboBox(this, "Combo1");
  }
  void pin() override {}
  void Form_Load() override { g_events << "palette load"; }
  void Form_Unload(int&) override { g_events << "palette unload"; }
};

class BoardWithFakePalette : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    g_events.clear();
    board::SetPaletteFactory([] { return new FakePalette; });
  }
  void TearDown() override {
    BoardTest::TearDown();
    board::SetPaletteFactory(nullptr);
  }
};

}  // namespace ds_test

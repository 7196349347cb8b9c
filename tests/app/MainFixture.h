#pragma once
// A main window wired to the unit emulator, a clock that never waits and scripted dialogs.

#include <gtest/gtest.h>

#include <memory>

#include "app/Main.h"
#include "support/FakeTime.h"
#include "support/UnitEmulator.h"
#include "support_ui/ScriptedPrompter.h"

namespace zv::test {

class MainFixture : public ::testing::Test {
 protected:
  MainFixture() : unit(&time), main(std::make_unique<Main>(unit, time, &prompter)) {}

  Module1& m() { return main->module(); }

  // Runs the start page to its end, as 30 ticks of its timer would.
  void FinishStartPage() {
    for (int i = 0; i < 30; ++i) main->Tmr_Open_Action();
  }

  FakeTime time;
  UnitEmulator unit;
  ScriptedPrompter prompter;
  std::unique_ptr<Main> main;
};

}  // namespace zv::test

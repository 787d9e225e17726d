// An engine with an EventSystem and the UI test layouts of tests/fixtures/ui as the asset folder.
#pragma once
#include <gtest/gtest.h>

#include "engine/app/Engine.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Assets.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/EventSystem.hpp"

class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    engine::Assets::SetRoot(IDLE_SOURCE_DIR "/tests/fixtures");
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
    engine.AddSystem(&events);
    engine::Log::Clear();
  }
  ~UiFixture() override {
    engine.RemoveSystem(&events);
    engine::Assets::SetRoot({});
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
  }

  engine::Engine engine;
  engine::EventSystem events;
};

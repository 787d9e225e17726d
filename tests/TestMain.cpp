// Test entry point: quiet console log (tests read the log tail instead), fixed random seed.
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  engine::Log::SetConsole(false);
  engine::Random::Seed(12345);
  return RUN_ALL_TESTS();
}

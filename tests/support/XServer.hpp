// An X server of a test's own, for running the game in a real window: Xvfb on a display number it
// picks itself, with only its built-in fonts (no core font path, as on a plain desktop server), and
// the X tools that find, grab and press the game's windows.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

struct Rgb8 {
  int r = 0, g = 0, b = 0;
};

// A screen grab's pixels, top-left origin.
struct Grab {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  Rgb8 At(int x, int y) const;
};

struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
};

class XServer {
 public:
  // screen: Xvfb's "-screen 0" value, e.g. "1366x768x24". Files go to dir.
  XServer(const std::string& screen, const std::filesystem::path& dir);
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Empty while the server runs; else why there is none (a missing tool: the test skips).
  const std::string& missing() const { return missing_; }
  // What the game needs in its environment to open its windows here (the sanitized build included).
  std::vector<std::string> GameEnvironment() const;

  // The id of the process's visible window, waiting for it to map; empty when none comes.
  std::string WaitForWindow(int pid) const;
  std::optional<WindowGeometry> Geometry(const std::string& window) const;
  // A left click at a point of the window.
  bool Click(const std::string& window, int x, int y) const;
  // The whole screen, also kept as a PNG file.
  std::optional<Grab> Shoot(const std::filesystem::path& png) const;

 private:
  // Runs a tool on the display to its end; its standard output, or nothing when it failed.
  std::optional<std::string> Tool(std::vector<std::string> args) const;

  std::filesystem::path dir_;
  std::string display_;
  std::string missing_;
  int pid_ = -1;
};

}  // namespace test

// Runs the game: settings, data folder, the engine with its systems, the boot, then the frame loop
// (headless or in a window); also the actions that tests and the script driver perform on it.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/AppOptions.hpp"
#include "engine/app/HostActions.hpp"
#include "engine/io/FolderLock.hpp"
#include "engine/core/Math.hpp"
#include "engine/sdl/StartupFailure.hpp"

namespace engine {

class Engine;
class GameObject;
struct AppSystems;

// The driver reaches the host through HostActions, so the engine library does not depend on this one.
class AppHost : public HostActions {
 public:
  using BootFn = std::function<void()>;
  // Runs once when the frame loop ends (window closed, Ctrl+C, SIGTERM, a script's quit or end,
  // --seconds), while the scene still stands: the game keeps what the player just did.
  using QuitFn = std::function<void()>;

  explicit AppHost(AppOptions options);
  ~AppHost();
  AppHost(const AppHost&) = delete;
  AppHost& operator=(const AppHost&) = delete;

  // Loads the settings, chooses and holds the data folder, seeds the random source, builds the engine
  // and its systems and runs boot. False with the reason (no game data and where it was looked for, a
  // malformed settings file and its path, a data folder that cannot be made or that another game
  // holds); nothing is written then.
  bool Start(const BootFn& boot, std::string& error);
  // The frame loop up to --seconds, a script's quit or end (headless), the window closing, or the
  // game failing (Engine::Fail). Returns the exit status: 0, 1 when the game failed, or 2 when a
  // script command failed.
  int Run();
  // Why the start or the run failed, once it has.
  const std::optional<StartupFailure>& failure() const { return failure_; }
  // Commands for the loop to play as time passes (the --script file, already parsed).
  void SetScript(std::vector<struct ScriptCommand> commands);
  void SetQuitHook(QuitFn quit) { quit_ = std::move(quit); }

  // Frames of 1/60 s covering the given seconds.
  void Step(double seconds);
  HostResult Click(std::string_view path) override;
  HostResult Tap(float canvasX, float canvasY) override;
  HostResult Type(std::string_view path, std::string_view text) override;
  HostResult Text(std::string_view path) const override;
  // With the software renderer, so it needs no display.
  HostResult Shot(const std::filesystem::path& png) override;
  bool Exists(std::string_view path) const;

  Engine& engine() { return *engine_; }
  const AppOptions& options() const { return options_; }

  // The whole executable: parse the arguments, start, run. Bad options exit 2, a failed start or
  // run 1, after telling why on standard error and, in a window, in the FailureWindow.
  static int Main(int argc, char** argv, const BootFn& boot, QuitFn quit = {});

 private:
  bool LoadSettings(std::string& error);
  // Keeps why the start failed; false.
  bool Refuse(StartupFailure::Kind kind, const std::string& error);
  void AddSystems();
  void OpenSound();
  int RunHeadless();
  int RunWindow();
  // Advances the script (if any); true while the loop should go on.
  bool Continue();
  int Status() const;
  void WaitForNextFrame(uint64_t frameStart, double ticksPerSecond);
  void OnPointer(int kind, Vector2 screenPixel);

  AppOptions options_;
  FolderLock folderLock_;  // first, so it is let go of last
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<AppSystems> systems_;
  std::unique_ptr<class ScriptDriver> script_;
  std::unique_ptr<class Screenshot> shot_;
  QuitFn quit_;
  std::optional<StartupFailure> failure_;
};

}  // namespace engine

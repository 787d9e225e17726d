/*
 * Takes the game from command line to exit status. Main parses the options and script, then Start
 * empties the shared registries, settles settings and data folder, builds the engine with its
 * systems and calls the boot function. Run hands over to a headless or a window loop, and both ask
 * Continue before a frame, which also advances the script. Startup refusals and game failures meet
 * in failure_, which Status and Main read. The actions near the end look objects up by scene path
 * and act through the same systems as the player, so they need a Start that succeeded.
 */
#include "engine/sdl/AppHost.hpp"

#include <algorithm>
#include <csignal>
#include <iostream>
#include <vector>

#include <SDL.h>

#include "engine/app/Engine.hpp"
#include "engine/sdl/FailureWindow.hpp"
#include "engine/sdl/FramePainter.hpp"
#include "engine/sdl/MixerAudioBackend.hpp"
#include "engine/app/ScenePath.hpp"
#include "engine/sdl/Screenshot.hpp"
#include "engine/app/Script.hpp"
#include "engine/app/ScriptDriver.hpp"
#include "engine/sdl/SdlWindow.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/EngineSystem.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/io/Browser.hpp"
#include "engine/io/DataRoot.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Http.hpp"
#include "engine/io/Settings.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/render/MaterialLibrary.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteLibrary.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"

namespace engine {

// The engine systems, in the order the main loop runs them.
struct AppSystems {
  std::unique_ptr<MixerAudioBackend> mixer;  // first, so it outlives the Audio system using it
  TweenManager tweens;  // before physics: body tweens move on the fixed step ahead of Box2D
  PhysicsWorld physics;
  EventSystem input;
  Audio audio;
  Http http;

  // These pointers lead into this struct, so it has to outlive the engine they are added to.
  std::vector<EngineSystem*> InOrder() { return {&tweens, &physics, &input, &audio, &http}; }
};

namespace {

// Process-wide registries start empty on every boot, so several hosts in one process do not
// see each other's content.
void ResetShared() {
  // Runs before settings are loaded and boot registers content; any later and it would wipe what
  // they had just put in. The screen size goes back to the canvas size, which a headless run
  // keeps, since only the window loop changes it.
  Resources::Clear();
  Settings::Clear();
  ClipLibrary::Clear();
  SpriteLibrary::Clear();
  MaterialLibrary::Clear();
  Screen::width = static_cast<int>(Letterbox::kCanvasWidth);
  Screen::height = static_cast<int>(Letterbox::kCanvasHeight);
}
}  // namespace

AppHost::AppHost(AppOptions options) : options_(std::move(options)) {}

AppHost::~AppHost() {
  // The explicit order matters: systems_ is declared after engine_ and would otherwise be
  // destroyed first, leaving the engine with pointers to dead systems. The script driver refers to
  // this host, so it goes before either. The folder lock is a member released after this body,
  // once the engine is gone.
  script_.reset();
  shot_.reset();
  engine_.reset();
  systems_.reset();
}

bool AppHost::LoadSettings(std::string& error) {
  auto overrides = options_.settingsFile.empty() ? Settings::DefaultOverridePath() : options_.settingsFile;
  // Only a file named in the options must exist; the default override path goes to Settings::Load
  // unchecked.
  if (!options_.settingsFile.empty() && !std::filesystem::exists(options_.settingsFile)) {
    error = "settings file " + options_.settingsFile.string() + " does not exist";
    return false;
  }
  return Settings::Load(Settings::DefaultsPath(), overrides, error);
}

void AppHost::AddSystems() {
  systems_ = std::make_unique<AppSystems>();
  // The engine receives plain pointers while systems_ keeps ownership, and the order of adding is
  // the order given by InOrder.
  for (auto* s : systems_->InOrder()) engine_->AddSystem(s);
  if (!options_.headless) OpenSound();
}

void AppHost::OpenSound() {
  auto mixer = std::make_unique<MixerAudioBackend>();
  std::string error;
  // A machine without sound still plays: the failure is logged and startup goes on. The mixer
  // moves into systems_ only once open, so the audio system is never given a backend that failed.
  if (!mixer->Open(error)) {
    Log::Info("no audio device ({}): sound is off", error);
    return;
  }
  systems_->mixer = std::move(mixer);
  systems_->audio.SetBackend(systems_->mixer.get());
}

// The folder is named only once it has been chosen: a start refused before that creates none.
bool AppHost::Refuse(StartupFailure::Kind kind, const std::string& error) {
  // With kind Data the folder is the one from the options, which may be empty; the failure window
  // then leaves the folder lines out.
  failure_ = StartupFailure{kind, error, kind == StartupFailure::Kind::Data ? options_.dataDir : Files::DataDir()};
  return false;
}

bool AppHost::Start(const BootFn& boot, std::string& error) {
  ResetShared();
  if (!DataRoot::Find(error)) return Refuse(StartupFailure::Kind::Data, error);
  if (!LoadSettings(error)) return Refuse(StartupFailure::Kind::Data, error);
  if (!options_.dataDir.empty()) Files::SetDataDir(options_.dataDir);
  std::error_code ec;
  // With the error code this check does not throw: a path that cannot be examined counts as no
  // directory and is refused with a reason.
  if (!std::filesystem::is_directory(Files::DataDir(), ec)) {
    error = "cannot create the data folder " + Files::DataDir().string() + " (" + Files::LastError() + ")";
    return Refuse(StartupFailure::Kind::FolderUnusable, error);
  }
  // Taken before the engine exists and boot runs, so a second game on the same folder is turned
  // away before its own code starts. The lock is held for the host's lifetime.
  if (!folderLock_.Take(Files::DataDir(), error)) return Refuse(StartupFailure::Kind::FolderInUse, error);
  // Seeding comes before boot so that random draws made while the game sets itself up repeat for
  // the same seed as well.
  if (options_.seed) Random::Seed(*options_.seed);
  Browser::SetHeadless(options_.headless);
  engine_ = std::make_unique<Engine>();
  AddSystems();
  // Last, because boot may build on the engine, its systems and the settings; an empty function is
  // allowed.
  if (boot) boot();
  return true;
}

void AppHost::SetScript(std::vector<ScriptCommand> commands) {
  script_ = std::make_unique<ScriptDriver>(*this, std::move(commands), std::cout, std::cerr);
}

bool AppHost::Continue() {
  // Checked ahead of the script and the time limit, so a game failure is recorded even on the
  // frame where either would have ended the run.
  if (!engine_->failure().empty()) {
    failure_ = StartupFailure{StartupFailure::Kind::Screen, engine_->failure(), Files::DataDir()};
    return false;
  }
  // The script starts after the first frame, once the components' Start (the game's start-up) has run.
  if (script_ && Time::frameCount > 0) {
    // Advances at most once per pass of the loop, so commands take effect between frames. Failed
    // and Quit end both kinds of run, while a finished script leaves a window open for the player.
    auto state = script_->Advance();
    if (state == ScriptDriver::State::Failed || state == ScriptDriver::State::Quit) return false;
    // A headless scripted run with no time limit ends with its script.
    if (state == ScriptDriver::State::Finished && options_.headless && !options_.seconds) return false;
  }
  // The small tolerance absorbs rounding in the summed frame times: with a limit of 2, a clock at
  // 1.9999999999 counts as having arrived, where a bare comparison would run one more frame.
  return !options_.seconds || Time::unscaledTime + 1e-9 < *options_.seconds;
}

int AppHost::Status() const {
  // A game failure outranks a failed script command, so when both happened the status is 1 and not
  // 2.
  if (failure_) return 1;
  return script_ && script_->state() == ScriptDriver::State::Failed ? 2 : 0;
}

namespace {

// A player who started the game from a launcher sees no terminal: in a window the game shows why
// itself; the system's box serves only where the game's own font cannot be read.
void Tell(const StartupFailure& failure, bool headless) {
  std::cerr << "idle-dungeon: " << failure.detail << "\n";
  // Headless is tested first, so such a run never tries to open a window. Show returns false only
  // when it has displayed nothing, and then the system box takes over.
  if (headless || FailureWindow::Show(failure)) return;
  std::string text = std::string(StartupFailure::kTitle) + "\n" + failure.Why() + "\n" + StartupFailure::kFolderLabel +
                     failure.folder.string() + "\n" + failure.detail;
  // Failing too (no display, no dialog tool), standard error is all there is.
  (void)SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, StartupFailure::kTitle, text.c_str(), nullptr);
}

// A signal handler may portably do little more than write a flag of this type, so the handler sets
// it and the loop in RunHeadless does the stopping.
volatile std::sig_atomic_t interrupted = 0;
void OnInterrupt(int) { interrupted = 1; }

}  // namespace

// An interrupt ends the run between two frames, so the game shuts down as at a quit and keeps its save.
int AppHost::RunHeadless() {
  // Cleared first, or an interrupt that ended an earlier run in this process would end this one
  // before its first frame.
  interrupted = 0;
  auto previousInt = std::signal(SIGINT, OnInterrupt);
  auto previousTerm = std::signal(SIGTERM, OnInterrupt);
  // Without a script or a time limit nothing here ends the run by itself unless the game fails,
  // hence the hint.
  if (!script_ && !options_.seconds)
    std::cerr << "idle-dungeon: running headless until interrupted; press Ctrl+C to stop\n";
  while (!interrupted && Continue()) engine_->Frame(Engine::kStepFrame);
  // The caller's handlers come back, so a later Ctrl+C acts as it did before the run.
  std::signal(SIGINT, previousInt);
  std::signal(SIGTERM, previousTerm);
  return Status();
}

int AppHost::RunWindow() {
  SdlWindow window;
  std::string error;
  if (!window.Open("Idle Dungeon", error)) {
    std::cerr << "idle-dungeon: " << error << "\n";
    return 1;
  }
  FramePainter painter(window.renderer());
  Uint64 last = SDL_GetPerformanceCounter();
  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  SdlWindow::Sinks sinks{[this](SdlWindow::Pointer p, Vector2 at) { OnPointer(static_cast<int>(p), at); },
                         [this](std::string_view text) {
                           // Backspace arrives through the text sink as the single character "\b"
                           // and must be told apart here, or it would be typed into the field.
                           if (text == "\b") systems_->input.Backspace();
                           else systems_->input.TypeText(text);
                         }};
  // Poll delivers input through the sinks before the frame is run, so a click or key is seen by
  // the frame that follows it. A false Continue skips polling altogether.
  while (Continue() && window.Poll(sinks)) {
    Uint64 now = SDL_GetPerformanceCounter();
    // A long stall (a dragged window) counts as one short frame rather than a burst of steps.
    float dt = std::min(static_cast<float>((now - last) / ticksPerSecond), 0.1f);
    // Takes the real time, not the capped one, so the rest of a stall is dropped: after 3 s the
    // game moves on by 0.1 s and does not catch up over later frames.
    last = now;
    // Read anew on each pass and stored before Frame, so game logic and painter agree on the size
    // after a resize. Screen holds the canvas area without the bars around it.
    Letterbox box = window.letterbox();
    Screen::width = box.width;
    Screen::height = box.height;
    engine_->Frame(dt);
    painter.Draw(box);
    SDL_RenderPresent(window.renderer());
    WaitForNextFrame(now, ticksPerSecond);
  }
  return Status();
}

void AppHost::WaitForNextFrame(uint64_t frameStart, double ticksPerSecond) {
  if (Time::targetFrameRate <= 0) return;
  // The start was taken before the frame ran, so update, drawing and presenting all count as
  // spent. At 60 frames a second with 4 ms spent, about 12.67 ms remain and the delay is 12;
  // rounding down avoids asking for too long a sleep. A remainder of 1 ms or less is not slept at
  // all.
  double spent = (SDL_GetPerformanceCounter() - frameStart) / ticksPerSecond;
  double rest = 1.0 / Time::targetFrameRate - spent;
  if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000));
}

void AppHost::OnPointer(int kind, Vector2 at) {
  // The kind travels as an int because the header does not include the window's types; RunWindow
  // made it from the same enum.
  switch (static_cast<SdlWindow::Pointer>(kind)) {
    case SdlWindow::Pointer::Down: systems_->input.PointerDown(at.x, at.y); break;
    case SdlWindow::Pointer::Up: systems_->input.PointerUp(at.x, at.y); break;
    case SdlWindow::Pointer::Move: systems_->input.PointerMove(at.x, at.y); break;
  }
}

int AppHost::Run() {
  int status = options_.headless ? RunHeadless() : RunWindow();
  // Called whatever the status, and before the destructor takes the engine apart, so the hook can
  // still reach the scene.
  if (quit_) quit_();
  return status;
}

// Goes straight to the engine, past Continue, so the script and the time limit play no part.
void AppHost::Step(double seconds) { engine_->Step(seconds); }

namespace {
HostResult NoObject(std::string_view path) { return HostResult::Fail("no object at path '" + std::string(path) + "'"); }
}  // namespace

HostResult AppHost::Click(std::string_view path) {
  auto* go = ScenePath::Find(path);
  if (!go) return NoObject(path);
  std::string why;
  // The input system may turn the click down, and its reason becomes the text of the failure.
  if (!systems_->input.ClickObject(*go, &why)) return HostResult::Fail("click " + std::string(path) + ": " + why);
  return HostResult::Done();
}

HostResult AppHost::Tap(float canvasX, float canvasY) {
  if (canvasX < 0 || canvasY < 0 || canvasX > Letterbox::kCanvasWidth || canvasY > Letterbox::kCanvasHeight)
    return HostResult::Fail("tap " + std::to_string(canvasX) + " " + std::to_string(canvasY) + " is outside the canvas");
  // Canvas space has its origin at the centre.
  Vector2 canvas{canvasX - Letterbox::kCanvasWidth / 2, canvasY - Letterbox::kCanvasHeight / 2};
  // Tapping the middle of the canvas, 540 960 on 1080 by 1920, gives (0, 0) before the conversion
  // to the screen pixels that pointer input uses. Unlike Click, this reports success whatever lies
  // under the point.
  systems_->input.Click(Canvas::CanvasToScreen(canvas));
  return HostResult::Done();
}

HostResult AppHost::Type(std::string_view path, std::string_view text) {
  auto* go = ScenePath::Find(path);
  if (!go) return NoObject(path);
  auto* field = go->GetComponent<InputField>();
  if (!field) return HostResult::Fail("type " + std::string(path) + ": '" + go->name + "' is not an input field");
  // An inactive field is refused, as a player could not reach it either; Text below has no such
  // check and reads hidden objects too.
  if (!go->activeInHierarchy()) return HostResult::Fail("type " + std::string(path) + ": '" + go->name + "' is not active");
  field->SetText(text);
  return HostResult::Done();
}

HostResult AppHost::Text(std::string_view path) const {
  auto* go = ScenePath::Find(path);
  if (!go) return NoObject(path);
  // Qualified because inside this class plain Text means the method. An object with both a label
  // and an input field answers with the label.
  if (auto* label = go->GetComponent<engine::Text>()) return HostResult::Done(label->text);
  if (auto* field = go->GetComponent<InputField>()) return HostResult::Done(field->text);
  return HostResult::Fail("print " + std::string(path) + ": '" + go->name + "' has no text");
}

HostResult AppHost::Shot(const std::filesystem::path& png) {
  // Made on the first shot and kept for later ones, so a run without screenshots never pays for
  // it.
  if (!shot_) shot_ = std::make_unique<Screenshot>();
  std::string error;
  if (!shot_->Save(png, error)) return HostResult::Fail(error);
  return HostResult::Done();
}

bool AppHost::Exists(std::string_view path) const { return ScenePath::Find(path) != nullptr; }

int AppHost::Main(int argc, char** argv, const BootFn& boot, QuitFn quit) {
  AppOptions options;
  std::string error;
  if (!AppOptions::Parse({argv + 1, argv + argc}, options, error)) {
    std::cerr << "idle-dungeon: " << error << "\n" << AppOptions::Usage();
    return 2;
  }
  if (options.help) {
    std::cout << AppOptions::Usage();
    return 0;
  }
  std::vector<ScriptCommand> commands;
  // Parsed before the host exists, so a faulty script exits with 2 before any data folder is
  // touched.
  if (!options.script.empty() && !Script::Load(options.script.string(), commands, error)) {
    std::cerr << "idle-dungeon: " << error << "\n";
    return 2;
  }
  Log::SetVerbose(options.verbose);
  AppHost host(options);
  // Stays 1 when Start refuses, since Run is then never reached.
  int status = 1;
  if (host.Start(boot, error)) {
    if (!options.script.empty()) host.SetScript(std::move(commands));
    host.SetQuitHook(std::move(quit));
    status = host.Run();
  }
  // Serves refused starts and failures during play alike. The host is still alive here, so a
  // folder lock it took remains held while the message is up.
  if (host.failure()) Tell(*host.failure(), options.headless);
  return status;
}

}  // namespace engine

// What the game uses of the store platform's SDK: its start-up, and the anti-addiction module
// (init with a result callback, start-up for a user id, the player's age range). Any call may
// throw. The game ships a local stand-in (LocalStoreSdk); tests drive scripted fakes.
#pragma once
#include <functional>
#include <string>

namespace game::store {

enum class Region { MainlandChina, Global };

struct BootstrapConfig {
  std::string clientId;
  std::string clientToken;  // never logged
  std::string serverUrl;
  Region region = Region::MainlandChina;
};

struct AntiAddictionConfig {
  std::string gameId;
  bool usePlatformLogin = true;
  bool showSwitchAccount = false;
};

// The check's result: a code (9002: real-name verification stopped by the player) and a message.
using AntiAddictionCallback = std::function<void(int code, const std::string& message)>;

class StoreSdk {
 public:
  static constexpr int kRealNameStopped = 9002;
  static constexpr int kLoginSuccess = 500;
  static constexpr int kUnknownAge = -1;

  virtual ~StoreSdk() = default;
  virtual void BootstrapInit(const BootstrapConfig& config) = 0;
  virtual void AntiAddictionInit(const AntiAddictionConfig& config, AntiAddictionCallback callback) = 0;
  // The result reaches the callback afterwards, on the main loop.
  virtual void AntiAddictionStartup(const std::string& userId) = 0;
  // The age range of the player of the check; kUnknownAge when none is known.
  virtual int CurrentAgeRange() = 0;
};

}  // namespace game::store

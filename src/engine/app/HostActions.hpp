// What a driver can do to a running game: the script driver's commands, carried out by the host.
// The host that implements it lives in engine_sdl; the driver sees only this, so the engine library
// needs nothing of the SDL half.
#pragma once
#include <filesystem>
#include <string_view>

#include "engine/app/HostResult.hpp"

namespace engine {

class HostActions {
 public:
  virtual ~HostActions() = default;

  // A pointer press and release on a visible point of the object, through the UI hit test.
  virtual HostResult Click(std::string_view path) = 0;
  // A pointer press and release at a canvas point (1080 x 1920, origin bottom-left, y up).
  virtual HostResult Tap(float canvasX, float canvasY) = 0;
  // Sets the text of an input field.
  virtual HostResult Type(std::string_view path, std::string_view text) = 0;
  // The text of a label, in value.
  virtual HostResult Text(std::string_view path) const = 0;
  // Draws the current frame into a PNG file.
  virtual HostResult Shot(const std::filesystem::path& png) = 0;
};

}  // namespace engine

// The root of a UI tree drawn over the game ("UIRoot"): a 1080 x 1920 portrait canvas fitted
// whole into the screen and centred.
//
// Canvas space is the canvas object's local space: origin at the canvas centre, y up, in canvas
// units. Screen space is pixels with (0, 0) at the bottom-left corner, y up (Screen::width/height).
// A canvas is a top-level object.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class GameObject;
class Graphic;
class RectTransform;

class Canvas : public Component {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;
  static constexpr const char* kRootName = "UIRoot";

  int sortingOrder = 0;  // canvases with a higher order draw over lower ones

  // Gives the object a RectTransform of the reference size, centred on the origin.
  void Awake() override;

  // Screen pixels per canvas unit: the canvas fits whole, matching width or height.
  static float scaleFactor();
  static Vector2 ScreenToCanvas(Vector2 screen);
  static Vector2 CanvasToScreen(Vector2 canvas);

  // The graphics to draw, back to front: parents before children, earlier siblings first;
  // only enabled graphics of active objects.
  std::vector<Graphic*> DrawOrder() const;
  // Active top-level canvases, back to front (sortingOrder, then scene order).
  static std::vector<Canvas*> All();
  // The "UIRoot" canvas, created when the scene has none.
  static Canvas& Root();
  static GameObject* CreateRoot(std::string name = kRootName);
};

}  // namespace engine

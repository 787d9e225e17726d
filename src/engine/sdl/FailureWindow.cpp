/*
 * Draws a failure message on the game's canvas and waits until the player dismisses it. Show first
 * makes sure the font opens, then opens a window and loops: polling feeds pointer events to a
 * closure that tracks the button, and Painter redraws the whole picture from the current
 * letterbox. Layout is given in canvas units and scaled to pixels only at the moment of drawing,
 * while pointer points go the opposite way through OnCanvas.
 */
#include "engine/sdl/FailureWindow.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/sdl/FontLibrary.hpp"
#include "engine/sdl/SdlColor.hpp"
#include "engine/sdl/SdlWindow.hpp"
#include "engine/sdl/TextPainter.hpp"
#include "engine/ui/PathLines.hpp"

namespace engine {
namespace {

// The game's dungeon palette.
constexpr Color kBackground = Color::Hex(0x1A1C2C);
constexpr Color kPanelFill = Color::Hex(0x333C57);
constexpr Color kPanelEdge = Color::Hex(0x566C86);
constexpr Color kText = Color::Hex(0xF4F4F4);
constexpr Color kQuiet = Color::Hex(0x94B0C2);
constexpr Color kButtonFill = Color::Hex(0xB13E53);
constexpr Color kButtonEdge = Color::Hex(0xEF7D57);
constexpr int kFontSize = 48;  // the size checked before the window opens
// Latin characters on one line of the folder (at size 34) and of the detail (at size 28).
constexpr std::size_t kFolderLine = 40;
// Passed to BreakLongWords, since a long path inside the detail has no spaces to break at.
constexpr std::size_t kDetailLine = 48;

class Painter {
 public:
  Painter(SDL_Renderer* renderer, FontLibrary& fonts) : renderer_(renderer), text_(renderer, fonts) {}

  void Frame(const StartupFailure& failure, const Letterbox& box) {
    // Stored before anything is drawn, because Fill and Write take scale and offset from it; a
    // fresh box per frame lets the picture follow a resize.
    box_ = box;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);  // the bars
    SDL_RenderClear(renderer_);
    Fill({0, 0, Letterbox::kCanvasWidth, Letterbox::kCanvasHeight}, kBackground);
    Framed(FailureWindow::kPanel, kPanelFill, kPanelEdge);
    Framed(FailureWindow::kButton, kButtonFill, kButtonEdge);
    Write(StartupFailure::kTitle, FailureWindow::kTitle, 72, FailureWindow::kTitleColor);
    Write(failure.Why(), FailureWindow::kWhy, 44, kText);
    if (!failure.folder.empty())
      Write(std::string(StartupFailure::kFolderLabel) + "\n" + PathLines(failure.folder.string(), kFolderLine),
            FailureWindow::kFolder, 34, kQuiet);
    Write(BreakLongWords(failure.detail, kDetailLine), FailureWindow::kDetail, 28, kQuiet);
    Write(FailureWindow::kButtonText, FailureWindow::kButton, kFontSize, kText, TextPainter::Align::Center);
    SDL_RenderPresent(renderer_);
  }

 private:
  void Fill(const FailureWindow::Area& a, Color c) {
    SDL_Color b = SdlColor::Of(c);
    SDL_SetRenderDrawColor(renderer_, b.r, b.g, b.b, 255);
    // Both edges rounded, so that edges of equal width stay equal at any scale.
    auto at = [s = box_.scale()](float v) { return static_cast<int>(std::lround(v * s)); };
    // The size is the difference of rounded edges, not a rounded width. At scale 0.33 an area from
    // 90 to 106 covers pixels 30 to 35, and a neighbour starting at 106 begins at exactly 35,
    // without gap or overlap.
    int left = at(a.x), top = at(a.y);
    SDL_Rect r{box_.x + left, box_.y + top, at(a.x + a.width) - left, at(a.y + a.height) - top};
    SDL_RenderFillRect(renderer_, &r);
  }
  // A pixel-art box: a thick edge with its corners stepped in.
  void Framed(const FailureWindow::Area& a, Color fill, Color edge) {
    constexpr float kEdge = 16;
    // Two crossing bars leave a 16-unit square bare at each corner, which gives the stepped look.
    // For the 300 by 100 button they are 268 by 100 and 300 by 68, and the 268 by 68 fill goes on
    // last to cover their middle.
    Fill({a.x + kEdge, a.y, a.width - 2 * kEdge, a.height}, edge);
    Fill({a.x, a.y + kEdge, a.width, a.height - 2 * kEdge}, edge);
    Fill({a.x + kEdge, a.y + kEdge, a.width - 2 * kEdge, a.height - 2 * kEdge}, fill);
  }
  void Write(const std::string& text, const FailureWindow::Area& a, int size, Color color,
             TextPainter::Align vertical = TextPainter::Align::Start) {
    float s = box_.scale();
    TextPainter::Style style;
    // Text shrinks with the window but not below 4 pixels, the smallest size FontLibrary serves:
    // size 28 at scale 0.1 would come to 2.
    style.pixelSize = std::max(4, static_cast<int>(size * s));
    style.horizontal = TextPainter::Align::Center;
    style.vertical = vertical;
    text_.Draw({{text, color}}, {box_.x + a.x * s, box_.y + a.y * s, a.width * s, a.height * s}, style);
  }

  SDL_Renderer* renderer_;
  TextPainter text_;
  Letterbox box_;
};

// A pointer point of the canvas area (bottom-left origin, y up) in canvas units, top-left origin.
Vector2 OnCanvas(const Letterbox& box, Vector2 screen) {
  // At scale 0.5 the area is 960 pixels high, so the screen point (270, 310) becomes (540, 1300),
  // which lies on the button.
  return {screen.x / box.scale(), (box.height - screen.y) / box.scale()};
}

}  // namespace

bool FailureWindow::Show(const StartupFailure& failure) {
  FontLibrary fonts;
  // Tested before the window opens, so a missing font sends the caller to its fallback without an
  // empty window flashing up.
  if (!fonts.At(kFontSize)) return false;
  SdlWindow window;
  std::string error;
  if (!window.Open(StartupFailure::kTitle, error)) return false;
  bool pressed = false, done = false;
  SdlWindow::Sinks sinks{[&](SdlWindow::Pointer kind, Vector2 at) {
                           Vector2 p = OnCanvas(window.letterbox(), at);
                           bool on = kButton.Holds(p.x, p.y);
                           // A press counts only if it began and ended on the button; dragging off
                           // before release, or onto it from elsewhere, does nothing.
                           if (kind == SdlWindow::Pointer::Down) pressed = on;
                           if (kind == SdlWindow::Pointer::Up) done = pressed && on;
                         },
                         [](std::string_view) {}};
  // Declared after the fonts and the window, so it is destroyed before the renderer and fonts it
  // draws with.
  Painter painter(window.renderer(), fonts);
  while (!done && window.Poll(sinks)) {
    painter.Frame(failure, window.letterbox());
    // With a null event SDL leaves the event in the queue for the next Poll. The timeout repaints
    // about ten times a second when idle, without a busy loop.
    SDL_WaitEventTimeout(nullptr, 100);
  }
  return true;
}

}  // namespace engine

/*
 * Keeps the open screens in a map by name and runs their steps: OpenPanel raises a screen already
 * open or has Create build it from its layout, and Close takes it out of the map before running
 * its last steps. A step may itself open or close screens, so they are held as Ref and tested
 * again after each step.
 */
#include "engine/ui/PanelManager.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Layout.hpp"
#include "engine/ui/LayoutBinder.hpp"

namespace engine {
namespace {

// Open screens by name; a destroyed screen's entry reads as null.
std::map<std::string, Ref<Panel>, std::less<>>& OpenPanels() {
  static std::map<std::string, Ref<Panel>, std::less<>> open;
  return open;
}

// Why the last screen could not be built.
std::string& LastRefusal() {
  static std::string why;
  return why;
}

}  // namespace

Panel* PanelManager::Get(std::string_view name) {
  auto it = OpenPanels().find(name);
  return it == OpenPanels().end() ? nullptr : it->second.get();
}

const std::string& PanelManager::LastError() { return LastRefusal(); }

Panel* PanelManager::Create(const char* name, Factory make) {
  GameObject* root = Layout::Load(name, &Canvas::Root().transform(), &LastRefusal());
  if (!root) return nullptr;
  root->name = name;
  Panel* panel = make(*root);
  panel->name_ = name;
  LayoutBinder binder(name, *root);
  panel->BindControls(binder);
  if (!binder.ok()) {
    for (auto& e : binder.errors()) Log::Error("{}", e);
    LastRefusal() = binder.errors().front();
    Destroy(root);
    return nullptr;
  }
  return panel;
}

Panel* PanelManager::OpenPanel(const char* name, Factory make, std::shared_ptr<PanelData> data) {
  Ref<Panel> panel(Get(name));
  if (panel) {
    panel->transform().SetAsLastSibling();
  } else {
    panel = Ref<Panel>(Create(name, make));
    if (!panel) return nullptr;
    // Entered before OnInit, so that an open of the same name from within that step finds this
    // screen instead of building a second one.
    OpenPanels()[name] = panel;
    panel->OnInit(data);
  }
  // Any step may close the screen again (or open others over it).
  if (panel) panel->OnOpen(data);
  if (panel) panel->OnShow(data);
  RaiseOverlays();
  return panel.get();
}

void PanelManager::RaiseOverlays() {
  std::vector<Ref<Panel>> raised;
  for (auto& [name, panel] : OpenPanels())
    if (panel && panel->OverlayLayer() > 0) raised.push_back(panel);
  // Equal layers keep the map's order, by name. Each is then made the last sibling in turn, so the
  // highest layer ends on top.
  std::ranges::stable_sort(raised, {}, [](const Ref<Panel>& panel) { return panel->OverlayLayer(); });
  for (auto& panel : raised) panel->transform().SetAsLastSibling();
  for (auto& panel : raised)
    if (panel) panel->OnRaised();
}

void PanelManager::Close(std::string_view name) {
  auto it = OpenPanels().find(name);
  if (it == OpenPanels().end()) return;
  Ref<Panel> panel = it->second;
  // Erased before the steps run, so a step that closes this screen again finds no entry and
  // returns.
  OpenPanels().erase(it);
  if (!panel) return;
  panel->OnClose();
  if (panel) panel->OnClear();
  if (panel) Destroy(&panel->gameObject());
}

// The name is copied because Close erases the entry that owns it. Starting from begin() each time
// also closes screens that a closing step opens.
void PanelManager::CloseAll() {
  while (!OpenPanels().empty()) Close(std::string(OpenPanels().begin()->first));
}

}  // namespace engine

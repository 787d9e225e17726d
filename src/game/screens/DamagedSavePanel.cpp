#include "game/screens/DamagedSavePanel.hpp"

#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"

namespace game {
namespace {

bool Continues(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The end of the next piece of the path from `from`: just after its next "/", else the path's end;
// a piece wider than `width` is cut at a character's start.
std::size_t PieceEnd(const std::string& path, std::size_t from, std::size_t width) {
  std::size_t slash = path.find('/', from);
  std::size_t end = slash == std::string::npos ? path.size() : slash + 1;
  if (end - from <= width) return end;
  end = from + width;
  while (end > from + 1 && Continues(path[end])) --end;
  return end;
}

}  // namespace

void DamagedSavePanel::Show(const std::filesystem::path& keptAt) {
  auto data = std::make_shared<DamagedSavePanelData>();
  data->keptAt = keptAt;
  engine::PanelManager::Open<DamagedSavePanel>(data);
}

std::string DamagedSavePanel::PathLines(const std::string& path, std::size_t width) {
  std::string lines, line;
  for (std::size_t from = 0; from < path.size();) {
    std::size_t end = PieceEnd(path, from, width);
    if (!line.empty() && line.size() + (end - from) > width) lines += line + "\n", line.clear();
    line += path.substr(from, end - from);
    from = end;
  }
  return lines + line;
}

void DamagedSavePanel::Open() { MessageText->text = kMessage + PathLines(data_->keptAt.string()); }

void DamagedSavePanel::OnClear() {
  MessageText = nullptr;
  ZCloseBtn = OkBtn = nullptr;
  DialogScreen::OnClear();
}

}  // namespace game

/*
 * Maps each failure kind to the sentence the player reads; a value outside the enum gives an empty
 * string.
 */
#include "engine/sdl/StartupFailure.hpp"

namespace engine {

const char* StartupFailure::Why() const {
  switch (kind) {
    case Kind::FolderInUse: return "另一个游戏正在使用这个存档文件夹";
    case Kind::FolderUnusable: return "无法创建存档文件夹";
    case Kind::Data: return "游戏数据或设置文件无法读取";
    case Kind::Screen: return "游戏界面无法创建，游戏数据可能已损坏";
  }
  return "";
}

}  // namespace engine

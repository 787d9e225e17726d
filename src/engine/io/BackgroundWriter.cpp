#include "engine/io/BackgroundWriter.hpp"

namespace engine {

BackgroundWriter::BackgroundWriter(WriteFn write) : write_(std::move(write)) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void BackgroundWriter::Submit(const std::string& name, std::string text) {
  {
    std::lock_guard lock(mutex_);
    waiting_[name] = std::move(text);
    // Started on first use, so that programs that never save in the background run no thread.
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
  }
  wake_.notify_one();
}

void BackgroundWriter::Flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

bool BackgroundWriter::LastWriteOk(const std::string& name) {
  std::lock_guard lock(mutex_);
  auto it = lastOk_.find(name);
  return it != lastOk_.end() && it->second;
}

// Takes the oldest waiting file's newest text and writes it outside the lock; stops once nothing
// waits after a stop was asked for, so the destructor never drops a save.
void BackgroundWriter::Loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (waiting_.empty()) return;
    auto next = waiting_.begin();
    std::string name = next->first, text = std::move(next->second);
    waiting_.erase(next);
    writing_ = true;
    lock.unlock();
    bool ok = write_(name, text);
    lock.lock();
    writing_ = false;
    lastOk_[name] = ok;
    if (waiting_.empty()) idle_.notify_all();
  }
}

}  // namespace engine

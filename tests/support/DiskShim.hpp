// Steers the disk shim (tests/preload/DiskShim.cpp): a test runs its body again in a copy of the
// test binary with the shim preloaded, where the shim journals or fails the operations made in one
// folder as power loss, a full disk or a read-only folder would.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace test::disk {

// True inside the copy that runs with the shim.
bool InShimmedCopy();
// Runs the current test again in a copy of this binary with the shim preloaded; env adds "NAME=value"
// entries. The copy's exit status (0 when its checks passed); its output is added to a failure.
int RunCurrentTestWithShim(const std::vector<std::string>& env, std::string& output);
// In the copy: the shim acts on this folder, writing a journal of its operations when one is given.
void Watch(const std::filesystem::path& dir, const std::filesystem::path& journal = {});
// In the copy: the folder's writes fail with err from now on (ENOSPC a full disk, EROFS a read-only
// folder: every change fails); 0 ends it.
void Fail(int err);

}  // namespace test::disk

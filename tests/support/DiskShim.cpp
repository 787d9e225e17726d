/*
 * Reruns the current test in a child copy of the test binary with a library preloaded, and passes
 * commands to that library inside the copy. The parent marks the child with an environment
 * variable, which InShimmedCopy looks for, so one test body can tell which side it is on. Watch
 * and Fail find their functions by name at run time, so the binary links without the shim.
 */
#include "support/DiskShim.hpp"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>

#include "support/RunExecutable.hpp"
#include "support/TestFiles.hpp"

namespace test::disk {
namespace {

constexpr const char* kCopyVariable = "IDLE_DISK_SHIM_COPY";
constexpr double kDeadlineSeconds = 300;  // a sanitized copy booting the game, on a loaded machine

template <class Fn>
Fn Exported(const char* name) {
  // Searches the objects loaded in the process. A missing name fails the test and gives null,
  // which the callers check before they call.
  auto fn = reinterpret_cast<Fn>(dlsym(RTLD_DEFAULT, name));
  EXPECT_NE(fn, nullptr) << name << ": the disk shim is not loaded";
  return fn;
}

}  // namespace

bool InShimmedCopy() { return std::getenv(kCopyVariable) != nullptr; }

int RunCurrentTestWithShim(const std::vector<std::string>& env, std::string& output) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
  // Options already set stay in front: "a=1" becomes "a=1:verify_asan_link_order=0".
  const char* asan = std::getenv("ASAN_OPTIONS");
  // The preload comes ahead of the sanitizer's runtime in the load order, which it accepts when told.
  std::vector<std::string> all = {std::string("LD_PRELOAD=") + IDLE_DISK_SHIM, std::string(kCopyVariable) + "=1",
                                  "ASAN_OPTIONS=" + std::string(asan ? asan + std::string(":") : "") +
                                      "verify_asan_link_order=0"};
  all.insert(all.end(), env.begin(), env.end());
  auto dir = MakeTempFolder("diskshim-run");
  int pid = StartExecutable({"/proc/self/exe", filter}, dir / "out", dir / "err", all);
  // A timeout gives -1, as death by a signal does, so neither can pass for the 0 of a passed run.
  int status = WaitExecutableFor(pid, kDeadlineSeconds).value_or(-1);
  output = ReadFile(dir / "out") + ReadFile(dir / "err");
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return status;
}

void Watch(const std::filesystem::path& dir, const std::filesystem::path& journal) {
  if (auto watch = Exported<void (*)(const char*, const char*)>("idle_disk_watch"))
    watch(dir.c_str(), journal.empty() ? nullptr : journal.c_str());
}

void Fail(int err) {
  if (auto fail = Exported<void (*)(int)>("idle_disk_fail")) fail(err);
}

}  // namespace test::disk

// Real files for tests: fresh temporary folders and whole-file reads.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace test {

// A new empty folder under the system's temporary folder, named prefix-XXXXXX; empty when it cannot be made.
std::filesystem::path MakeTempFolder(std::string_view prefix);
// The whole file as text; empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace test

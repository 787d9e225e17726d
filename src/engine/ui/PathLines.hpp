// Breaks file paths into lines a label can show: a label breaks its lines only at spaces and wide
// characters, and a path usually has neither.
#pragma once
#include <cstddef>
#include <string>

namespace engine {

// The path in lines of at most `width` bytes, broken after a "/" where it can be and otherwise at a
// character's start.
std::string PathLines(const std::string& path, std::size_t width);
// The text with every word (a run without spaces) wider than `width` broken as PathLines breaks a
// path, so that a path inside a sentence wraps too.
std::string BreakLongWords(const std::string& text, std::size_t width);

}  // namespace engine

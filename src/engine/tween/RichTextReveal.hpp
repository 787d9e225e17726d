// Cuts rich text after a number of visible characters, keeping tags and UTF-8 sequences whole.
#pragma once
#include <string>
#include <vector>

namespace engine {

class RichTextReveal {
 public:
  explicit RichTextReveal(std::string text);

  // Characters a reader sees: code points outside tags.
  int visibleLength() const { return visible_; }
  // The first count visible characters with the tags around them; tags still open are closed,
  // so every cut is valid rich text. At the full length the text comes back exactly as given.
  std::string Prefix(int count) const;

 private:
  struct Token {
    size_t begin, size;
    bool tag = false;
    bool closing = false;
    std::string name;  // tag name, for matching closers
  };
  void Tokenize();
  size_t TagSize(size_t at, Token& token) const;
  size_t CharSize(size_t at) const;

  std::string text_;
  std::vector<Token> tokens_;
  int visible_ = 0;
};

}  // namespace engine

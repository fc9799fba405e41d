// Blocks of deferred output. A one-pass translator that meets "{" cannot yet write what
// belongs after the matching "}", so it pushes those lines as a block; the "}" writes the
// top block and removes it. Four marker lines act instead of being written.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zuv {

class Translator;

// Marker lines that act when their block is written.
inline constexpr char kMarkFuncEnd[] = "func_end";
inline constexpr char kMarkIfEnd[] = "if-end";
inline constexpr char kMarkElse[] = "else";
inline constexpr char kMarkDelCB[] = "del c/b";

struct hake {
  std::vector<std::string> text;  // the block's lines in insertion order

  void inserthaketext(const std::string& line) { text.push_back(line); }
  void inserthaketext(std::string&& line) { text.push_back(std::move(line)); }
  // Processes the lines in order: markers act on the compile, other lines are written.
  void writehake(Translator& t) const;
  void deletehake() { text.clear(); }
};

class hakeList {
 public:
  void newhake() { List.emplace_back(); }
  // The callers ensure a block exists (break and continue test getlistcount first); on an
  // empty stack these do nothing rather than touch memory that is not there.
  void inserthaketext(const std::string& line) {
    if (!List.empty()) List.back().inserthaketext(line);
  }
  void inserthaketext(std::string&& line) {
    if (!List.empty()) List.back().inserthaketext(std::move(line));
  }
  int getlistcount() const { return static_cast<int>(List.size()); }
  void deletelasthake() {
    if (!List.empty()) List.pop_back();
  }
  void writelasthake(Translator& t) const {
    if (!List.empty()) List.back().writehake(t);
  }
  void writeiflasthake(Translator& t) const { writelasthake(t); }
  void done() { List.clear(); }

  const std::vector<hake>& blocks() const { return List; }

 private:
  std::vector<hake> List;  // the blocks; the last one is the top
};

}  // namespace zuv

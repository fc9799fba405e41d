// Blocks of deferred output. A one-pass translator that meets "{" cannot yet write what
// belongs after the matching "}", so it pushes those lines as a block; the "}" writes the
// top block and removes it. Four marker lines act instead of being written.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zuv {

class Translator;

// Marker lines that act when their block is written.
inline constexpr char kMarkFuncEnd[] = "func_end";
inline constexpr char kMarkIfEnd[] = "if-end";
inline constexpr char kMarkElse[] = "else";
// A loop's end: its back jump (the line of its continue block) is written, and its break and
// continue blocks are removed.
inline constexpr char kMarkLoopEnd[] = "loop-end";

class hake {
 public:
  // The block's lines in insertion order.
  std::span<const std::string> lines() const { return {text.data(), used}; }
  // Adds the line made by the caller.
  void inserthaketext(std::string&& line) {
    if (used == text.size()) addRoom();
    text[used++] = std::move(line);
  }
  // Adds a line made of the pieces in order.
  void inserthaketext(std::string_view head, std::string_view middle = {},
                      std::string_view tail = {}) {
    if (used == text.size()) addRoom();
    std::string& line = text[used++];
    line.clear();
    line.append(head);
    if (!middle.empty()) line.append(middle);
    if (!tail.empty()) line.append(tail);
  }

  // Processes the lines in order: markers act on the compile, other lines are written.
  void writehake(Translator& t) const;
  void deletehake() { used = 0; }

 private:
  // One more string for a line. Out of line: a block grows only until its strings suffice,
  // and the growth would otherwise be inlined wherever a line is added.
  [[gnu::noinline]] void addRoom() { text.emplace_back(); }

  // The first `used` strings are the lines. A removed line keeps its string, with its room,
  // for the line added in its place: a block that comes and goes with every loop, branch or
  // function writes its lines without allocating once the strings have grown.
  std::vector<std::string> text;
  size_t used = 0;
};

class hakeList {
 public:
  // Blocks come and go with every "{" and "}": a removed block keeps its storage (the
  // emptied line list) for the next block pushed in its place.
  void newhake() {
    if (count_ == List.size()) addBlock();
    ++count_;
  }
  // The callers ensure a block exists (break and continue test getlistcount first); on an
  // empty stack these do nothing rather than touch memory that is not there.
  void inserthaketext(std::string_view head, std::string_view middle = {},
                      std::string_view tail = {}) {
    if (count_ > 0) List[count_ - 1].inserthaketext(head, middle, tail);
  }
  void inserthaketext(std::string&& line) {
    if (count_ > 0) List[count_ - 1].inserthaketext(std::move(line));
  }
  // A literal line (the markers), taken as a view rather than made into a string first.
  void inserthaketext(const char* line) { inserthaketext(std::string_view(line)); }
  int getlistcount() const { return static_cast<int>(count_); }
  void deletelasthake() {
    if (count_ > 0) List[--count_].deletehake();
  }
  void writelasthake(Translator& t) const {
    if (count_ > 0) List[count_ - 1].writehake(t);
  }
  void writeiflasthake(Translator& t) const { writelasthake(t); }
  void done() {
    List.clear();
    count_ = 0;
  }

  // The open blocks, the top one last.
  std::span<const hake> blocks() const { return {List.data(), count_}; }

 private:
  // One more block, for a depth not reached before (out of line, as hake::addRoom).
  [[gnu::noinline]] void addBlock() { List.emplace_back(); }

  std::vector<hake> List;  // the open blocks first, then emptied ones kept for reuse
  size_t count_ = 0;       // the number of open blocks; List[count_ - 1] is the top
};

}  // namespace zuv

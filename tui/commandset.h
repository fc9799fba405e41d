// A set of command numbers. Commands from kSize up cannot be disabled and are always in.
#pragma once

#include <bitset>
#include <cstdint>
#include <initializer_list>

namespace zuv::tui {

// Keeps one bit per command below kSize; numbers from there up have no bit, so has() reports them
// as present and enabling or disabling them singly does nothing. The range test comes before
// bits_.test(), which would throw for such a number. A default set has no bits set, all() has
// every bit set.
class TCommandSet {
 public:
  static constexpr std::size_t kSize = 4096;

  TCommandSet() = default;
  TCommandSet(std::initializer_list<std::uint16_t> cmds) {
    for (auto c : cmds) enableCmd(c);
  }
  static TCommandSet all() {
    TCommandSet s;
    s.bits_.set();
    return s;
  }

  bool has(std::uint16_t cmd) const { return cmd >= kSize || bits_.test(cmd); }
  void enableCmd(std::uint16_t cmd) {
    if (cmd < kSize) bits_.set(cmd);
  }
  void disableCmd(std::uint16_t cmd) {
    if (cmd < kSize) bits_.reset(cmd);
  }
  void enableCmd(const TCommandSet& s) { bits_ |= s.bits_; }
  void disableCmd(const TCommandSet& s) { bits_ &= ~s.bits_; }
  bool empty() const { return bits_.none(); }
  friend bool operator==(const TCommandSet& l, const TCommandSet& r) { return l.bits_ == r.bits_; }

 private:
  std::bitset<kSize> bits_;
};

}  // namespace zuv::tui

// What a compile tells its caller while it runs, and how the caller can stop it. The
// environment implements this with its progress dialog, `zuv` quietly, tests with a fake.
#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

namespace zuv {

class Progress {
 public:
  virtual ~Progress() = default;
  virtual void DisplayFile(const std::string& /*name*/) {}
  virtual void DisplayLines(std::int64_t /*line*/, std::int64_t /*total*/) {}
  virtual void DisplayDest(const std::string& /*asmfile*/) {}
  // The free-memory field ("123456Kb").
  virtual void DisplayFreeMem(const std::string& /*text*/) {}
  // Bytes in the largest free memory block. Asked before every statement; the system's
  // figure, which changes slowly and costs a clock reading, is taken again every
  // kFreeBlockEvery calls.
  virtual std::int64_t largestFreeBlock() {
    if (freeBlockAge_ == 0) freeBlock_ = takeFreeBlock();
    if (++freeBlockAge_ == kFreeBlockEvery) freeBlockAge_ = 0;
    return freeBlock_;
  }
  // The base display's figure and the number of calls of largestFreeBlock, this one among
  // them, that give it before the system is asked again; the calls count as made. A caller
  // that has the base display itself (isQuiet) asks this once for that many statements,
  // instead of largestFreeBlock before each of them.
  struct FreeBlockReading {
    std::int64_t bytes;
    unsigned calls;
  };
  FreeBlockReading readFreeBlock() {
    if (freeBlockAge_ == 0) freeBlock_ = takeFreeBlock();
    const unsigned calls = kFreeBlockEvery - freeBlockAge_;
    freeBlockAge_ = 0;
    return {freeBlock_, calls};
  }
  // Polled once per statement: true when the user pressed Esc (other keys are consumed).
  virtual bool escPressed() { return false; }

  static constexpr unsigned kFreeBlockEvery = 64;

  // This is the base display itself, which shows nothing and is never stopped: a caller may
  // leave out the calls that do nothing (all but largestFreeBlock).
  bool isQuiet() const { return typeid(*this) == typeid(Progress); }

 private:
  // The system's figure (out of line: the call above stays small enough to be inlined).
  static std::int64_t takeFreeBlock();

  std::int64_t freeBlock_ = 0;  // the figure last taken
  unsigned freeBlockAge_ = 0;   // calls since it was taken, up to kFreeBlockEvery
};

}  // namespace zuv

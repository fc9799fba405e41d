// The .asm writer, its fixed head and tail, and the file utilities the environment shares.
#include "compiler/xBase.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"

namespace zuv {

// The background writer of one file. The caller fills one block while the writer thread
// writes the blocks passed to it, in the order passed; the caller waits only when every other
// block is still in flight. The file is touched by one thread at a time: by the writer from
// its start to its end, by the caller only while the writer holds no block.
struct AsmWriter::Writer {
  // The caller's block and at most fifteen in flight. The writer sleeps until eight are
  // queued (or the caller needs it): a wake-up for every block costs more than it saves.
  static constexpr size_t kBlocks = 16;
  static constexpr size_t kWakeAt = 8;
  // Every block in flight is queued while the writer sleeps: it is woken before the caller
  // runs out of blocks.
  static_assert(kWakeAt < kBlocks);

  explicit Writer(std::FILE* to) : file(to) {
    spare.reserve(kBlocks);
    for (size_t i = 1; i < kBlocks; ++i) spare.emplace_back(new char[kBlock]);
  }

  // The thread's loop: writes queued blocks until the end is asked for and none is left.
  void run() {
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
      work.wait(hold, [this] { return count > 0 || stop; });
      if (count == 0) return;
      Pending next = std::move(queue[head]);
      head = (head + 1) % kBlocks;
      --count;
      hold.unlock();
      const bool written = std::fwrite(next.data.get(), 1, next.size, file) == next.size;
      hold.lock();
      if (!written) failed = true;
      spare.push_back(std::move(next.data));  // within the reserved room: cannot throw
      room.notify_one();
    }
  }

  // True when the writer holds no block: all passed to it are written.
  bool idle() const { return spare.size() == kBlocks - 1; }

  struct Pending {
    std::unique_ptr<char[]> data;
    size_t size = 0;
  };
  std::FILE* const file;
  std::mutex lock;                     // guards everything below
  std::condition_variable work;        // a block is queued, or the end is asked for
  std::condition_variable room;        // a block is written and free again
  std::array<Pending, kBlocks> queue;  // a ring of the blocks to write, oldest at head
  size_t head = 0;
  size_t count = 0;
  std::vector<std::unique_ptr<char[]>> spare;  // blocks free for the caller
  bool stop = false;    // the caller asks the thread to end once the queue is empty
  bool failed = false;  // a write of the thread failed
  std::thread thread;
};

AsmWriter::AsmWriter() : block_(new char[kBlock]) {}

AsmWriter::~AsmWriter() { close(); }

bool AsmWriter::openFile(const std::string& path) {
  close();
  if (platform::isDirectory(path)) return false;
  file_ = std::fopen(path.c_str(), "wb");
  // The blocks are the buffer: unbuffered, every block is one write of its own, not staged
  // through the stream's small buffer and split in two.
  if (file_) std::setvbuf(file_, nullptr, _IONBF, 0);
  failed_ = false;
  noWriter_ = false;
  out_.clear();
  used_ = 0;
  return file_ != nullptr;
}

void AsmWriter::openString() {
  close();
  toString_ = true;
  failed_ = false;
  out_.clear();
  used_ = 0;
}

void AsmWriter::writeSpilling(std::string_view a, std::string_view b, std::string_view c,
                              std::string_view d, std::string_view e) {
  partsSpilling(a, b, c, d, e);
  append("\r\n");
}

void AsmWriter::partsSpilling(std::string_view a, std::string_view b, std::string_view c,
                              std::string_view d, std::string_view e) {
  for (const std::string_view s : {a, b, c, d, e}) {
    if (!s.empty()) append(s);
  }
}

void AsmWriter::appendSpilling(std::string_view a, std::string_view b) {
  append(a);
  append(b);
}

void AsmWriter::spill(std::string_view s) {
  if (file_) {
    for (;;) {
      const size_t n = std::min(s.size(), kBlock - used_);
      std::memcpy(block_.get() + used_, s.data(), n);
      used_ += n;
      s.remove_prefix(n);
      if (s.empty()) return;
      passOn();
    }
  }
  takeBlock();
  out_.append(s);
}

bool AsmWriter::startWriter() {
  if (!threaded_ || noWriter_) return false;
  try {
    auto writer = std::make_unique<Writer>(file_);
    writer->thread = std::thread([w = writer.get()] { w->run(); });
    writer_ = std::move(writer);
    return true;
  } catch (const std::system_error&) {  // no thread to be had: this file is written here
  } catch (const std::bad_alloc&) {     // no room for the writer's blocks: the same
  }
  noWriter_ = true;
  return false;
}

void AsmWriter::passOn() {
  if (writer_ || startWriter()) {
    Writer& w = *writer_;
    std::unique_lock<std::mutex> hold(w.lock);
    w.room.wait(hold, [&w] { return !w.spare.empty(); });
    w.queue[(w.head + w.count) % Writer::kBlocks] = {std::move(block_), used_};
    ++w.count;
    block_ = std::move(w.spare.back());
    w.spare.pop_back();
    const bool wake = w.count >= Writer::kWakeAt;
    hold.unlock();
    if (wake) w.work.notify_one();
  } else if (std::fwrite(block_.get(), 1, used_, file_) != used_) {
    failed_ = true;
  }
  used_ = 0;
}

void AsmWriter::stopWriter() {
  if (!writer_) return;
  {
    std::lock_guard<std::mutex> hold(writer_->lock);
    writer_->stop = true;
  }
  writer_->work.notify_one();
  writer_->thread.join();
  if (writer_->failed) failed_ = true;
  writer_.reset();
}

const std::string& AsmWriter::unwrittenText() const {
  if (writer_) {  // the blocks in flight are written first, so that only the block is left
    writer_->work.notify_one();
    std::unique_lock<std::mutex> hold(writer_->lock);
    writer_->room.wait(hold, [w = writer_.get()] { return w->idle(); });
  }
  out_.assign(block_.get(), used_);
  return out_;
}

bool AsmWriter::close() {
  if (file_) {
    stopWriter();  // every block passed on is written before the last one and the close
    if (used_ > 0 && std::fwrite(block_.get(), 1, used_, file_) != used_) failed_ = true;
    used_ = 0;
    out_.clear();
    if (std::fflush(file_) != 0) failed_ = true;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
  } else {
    takeBlock();  // the collected text stays readable after the close
  }
  toString_ = false;
  return !failed_;
}

void AsmWriter::asmwritehead() {
  asmwriteln(".386P");
  asmwriteln("smart");
  asmwriteln("jumps");
  asmwriteln("locals @@");
}

bool Fileexists(const std::string& path) { return platform::isReadableFile(path); }

void del_file(const std::string& path) {
  if (Fileexists(path)) platform::removeFile(path);
}

}  // namespace zuv

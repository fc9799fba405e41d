// The symbol tables' storage: append-only lists in insertion order with indexes from a name
// to its entries, so that every lookup gives the answer a walk from the first entry would
// (first match wins) without walking. Entries are never removed, reordered or renamed; only
// flags that no index covers (a function's _defined and _used) change after insertion.
//
// The indexes are flat open-addressing tables whose slots hold entry numbers: no name is
// copied into an index (the names are read from the entries), and a lookup from a token
// hashes it once and reads one slot and the entry it answers with. With many names these
// reads miss the caches, so each depends on as few earlier ones as possible: an entry's
// address follows from its number without a read, and the entry's lines are all asked for
// as soon as that address is known.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/memory.h"

namespace zuv {

inline constexpr size_t kNoEntry = std::numeric_limits<size_t>::max();

namespace symtab_detail {

inline std::uint64_t load64(const char* p) {
  std::uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}
inline std::uint32_t load32(const char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// The bytes of a text of 1..8 characters as one number; with the length known, different
// texts give different numbers (the two loads overlap, the three bytes cover 1..3).
inline std::uint64_t shortBytes(const char* p, size_t n) {
  if (n >= 4) return (std::uint64_t{load32(p)} << 32) | load32(p + n - 4);
  if (n == 0) return 0;
  return (std::uint64_t{static_cast<unsigned char>(p[0])} << 16) |
         (std::uint64_t{static_cast<unsigned char>(p[n >> 1])} << 8) |
         static_cast<unsigned char>(p[n - 1]);
}

inline std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
  const unsigned __int128 r = static_cast<unsigned __int128>(a) * b;
  return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
}

// A hash of a name: eight bytes at a time, inline (names are short).
inline std::uint64_t textHash(const char* p, size_t n) {
  // The length is spread over the bits by one multiplication; a short name then takes one
  // mixing step.
  const std::uint64_t seed = n * 0x9E3779B97F4A7C15ull;
  if (n > 8) {
    std::uint64_t h = mix(seed ^ 0xA0761D6478BD642Full, 0xE7037ED1A0B428DBull);
    const char* const end = p + n;
    for (; end - p > 8; p += 8) h = mix(h ^ load64(p), 0xE7037ED1A0B428DBull);
    return mix(h ^ load64(end - 8), 0x8EBC6AF09C88C6E3ull);
  }
  return mix(seed ^ shortBytes(p, n), 0x8EBC6AF09C88C6E3ull);
}
inline std::uint64_t textHash(const std::string& s) { return textHash(s.data(), s.size()); }

// The n characters at a and at b are the same; short texts are compared inline.
inline bool sameText(const char* a, const char* b, size_t n) {
  if (n >= 8) {
    if (n > 16) return std::memcmp(a, b, n) == 0;
    return load64(a) == load64(b) && load64(a + n - 8) == load64(b + n - 8);
  }
  return shortBytes(a, n) == shortBytes(b, n);
}

// Asks for every cache line of the n bytes at p, without waiting for them: the reads that
// follow then wait for one miss at most, not for one after the other.
inline void prefetchBytes(const void* p, size_t n) {
  const char* c = static_cast<const char*>(p);
  // GCC drops a prefetch whose address comes out of a search loop (prefetchEntry's), and
  // the loop with it, as if a prefetch did nothing. An empty asm statement that takes the
  // address is kept, and with it the loop and the prefetches.
  asm volatile("" : "+r"(c));
  for (size_t off = 0; off < n; off += 64) __builtin_prefetch(c + off);
  __builtin_prefetch(c + n - 1);
}

// The same for the n whole cache lines that start at p, which starts one: the last byte
// needs no request of its own.
inline void prefetchLines(const void* p, size_t n) {
  const char* c = static_cast<const char*>(p);
  asm volatile("" : "+r"(c));  // as in prefetchBytes
  for (size_t line = 0; line < n; ++line) __builtin_prefetch(c + line * 64);
}

// The allocator of a table that may grow to megabytes read in random order: an array of a
// large page or more takes whole large pages (fewer address-translation misses), a smaller
// one the usual heap.
template <class T>
struct LargeTableAllocator {
  using value_type = T;
  LargeTableAllocator() = default;
  template <class U>
  LargeTableAllocator(const LargeTableAllocator<U>&) {}
  static bool large(size_t n) { return n * sizeof(T) >= platform::kLargePageBytes; }
  static size_t pageBytes(size_t n) {
    const size_t page = platform::kLargePageBytes;
    return (n * sizeof(T) + page - 1) / page * page;
  }
  T* allocate(size_t n) {
    if (large(n)) return static_cast<T*>(platform::allocateLargePages(pageBytes(n)));
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, size_t n) {
    if (large(n)) {
      platform::freeLargePages(p, pageBytes(n));
    } else {
      std::allocator<T>().deallocate(p, n);
    }
  }
  template <class U>
  bool operator==(const LargeTableAllocator<U>&) const { return true; }
};

// An open-addressing table with linear probing, at most half full, over slots R that carry
// the upper half of their key's hash (`tag`) and tell whether they are taken (`taken()`; a
// default R is free). What a slot holds besides is its owner's: the slots alone are enough
// to grow.
template <class R>
class SlotTable {
 public:
  static std::uint32_t tagOf(std::uint64_t h) { return static_cast<std::uint32_t>(h >> 32); }

  // The slot for which same(slot) holds among those with the hash, or none; valid until the
  // next add.
  template <class Same>
  const R* find(std::uint64_t h, Same same) const {
    if (slots_.empty()) return nullptr;
    const std::uint32_t tag = tagOf(h);
    for (size_t i = tag & mask_;; i = (i + 1) & mask_) {
      const R& s = slots_[i];
      if (!s.taken()) return nullptr;
      if (s.tag == tag && same(s)) return &s;
    }
  }
  template <class Same>
  R* find(std::uint64_t h, Same same) {
    return const_cast<R*>(std::as_const(*this).find(h, same));
  }
  // Enters the slot under the hash (the caller knows its key is not there yet); gives the
  // stored slot, valid until the next add.
  R& add(std::uint64_t h, R slot) {
    if ((count_ + 1) * 2 > slots_.size()) grow();  // at most half full: short probes
    ++count_;
    slot.tag = tagOf(h);
    return place(slot);
  }
  void clear() {
    slots_.clear();
    mask_ = 0;
    count_ = 0;
  }
  size_t slotCount() const { return slots_.size(); }
  // Asks for the line of the slot a key with the hash is probed at first.
  void prefetch(std::uint64_t h) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[tagOf(h) & mask_]);
  }
  // The first taken slot with the hash's tag, or none: mostly the key's own slot, told
  // without reading any entry (to ask for the entry ahead of a lookup).
  const R* firstTagged(std::uint64_t h) const {
    if (slots_.empty()) return nullptr;
    const std::uint32_t tag = tagOf(h);
    for (size_t i = tag & mask_;; i = (i + 1) & mask_) {
      const R& s = slots_[i];
      if (!s.taken()) return nullptr;
      if (s.tag == tag) return &s;
    }
  }

 private:
  R& place(const R& slot) {
    size_t i = slot.tag & mask_;
    while (slots_[i].taken()) i = (i + 1) & mask_;
    slots_[i] = slot;
    return slots_[i];
  }
  // A table past this many slots grows four times over: each growth places every slot
  // again, and a large table (a program of many names) then does so half as often. Its
  // slots are at most eight times its keys.
  static constexpr size_t kQuadrupleFrom = size_t{1} << 13;
  void grow() {
    std::vector<R, LargeTableAllocator<R>> old;
    old.swap(slots_);
    const size_t was = old.size();
    slots_.assign(was == 0 ? 64 : was * (was >= kQuadrupleFrom ? 4 : 2), R{});
    mask_ = slots_.size() - 1;
    for (const R& s : old) {
      if (s.taken()) place(s);
    }
  }
  std::vector<R, LargeTableAllocator<R>> slots_;
  size_t mask_ = 0;
  size_t count_ = 0;
};

// A slot of an entry number (the first entry of a key).
struct NumberSlot {
  static constexpr std::uint32_t kFree = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t tag = 0;
  std::uint32_t at = kFree;
  bool taken() const { return at != kFree; }
};
using Slots = SlotTable<NumberSlot>;

// The first characters of a table's names, as a set: a token whose first character no name
// starts with (an operator, a digit, a quote) is no name of the table, told without hashing.
// An empty text counts by its terminating NUL, so it is never turned away wrongly either.
// One flag per character: a test is one load, where the bits of a word would take a shift
// and a mask more (nearly every lookup and every word looked ahead at asks).
class FirstChars {
 public:
  void add(const std::string& name) { starts_[first(name)] = true; }
  bool mayName(const std::string& token) const { return starts_[first(token)]; }
  // Some name starts with the character c.
  bool mayStart(unsigned char c) const { return starts_[c]; }
  void clear() { starts_.fill(false); }

 private:
  static unsigned char first(const std::string& s) {
    return static_cast<unsigned char>(s.c_str()[0]);
  }
  std::array<bool, 256> starts_{};
};

// The text is a plain word: letters, digits and "_" only, as most names are. The operation
// names the translator enters itself ("i==", "xf<=") are not: no word read from a source
// can be one of those, since the operator characters end a word.
inline bool plainWord(const std::string& s) {
  for (const char c : s) {
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!letterOrDigit) return false;
  }
  return !s.empty();
}

// The two strings hold the same text.
inline bool sameString(const std::string& a, const std::string& b) {
  return a.size() == b.size() && sameText(a.data(), b.data(), a.size());
}

// s is the fixed text lit.
template <size_t N>
inline bool isText(const std::string& s, const char (&lit)[N]) {
  return s.size() == N - 1 && std::memcmp(s.data(), lit, N - 1) == 0;
}

}  // namespace symtab_detail

// A key of up to 16 characters held as its length and two numbers: equal keys of one length
// have equal numbers (the loads overlap), so keeping a key copies nothing and testing one is
// a length test and two comparisons.
struct ShortKey {
  static constexpr size_t kMax = 16;
  void set(const std::string& k) {
    size = k.size();
    load(k.data(), k.size(), a, b);
  }
  bool is(const std::string& k) const {
    if (k.size() != size) return false;
    std::uint64_t ka, kb;
    load(k.data(), k.size(), ka, kb);
    return ka == a && kb == b;
  }
  static void load(const char* p, size_t n, std::uint64_t& x, std::uint64_t& y) {
    if (n >= 8) {
      x = symtab_detail::load64(p);
      y = symtab_detail::load64(p + n - 8);
    } else {
      x = symtab_detail::shortBytes(p, n);
      y = 0;
    }
  }
  size_t size = kNoEntry;  // kNoEntry: no key (no text has that length)
  std::uint64_t a = 0;
  std::uint64_t b = 0;
};

// The last answer of a lookup with its key (and a second key). Keys longer than ShortKey
// holds are not kept. Copies start empty: a cached pointer points into the table it was
// taken from.
template <class T>
struct LastAnswer {
  LastAnswer() = default;
  LastAnswer(const LastAnswer&) {}
  LastAnswer& operator=(const LastAnswer&) {
    forget();
    return *this;
  }
  bool holds(const std::string& k) const { return key.is(k); }
  bool holds(const std::string& k, const std::string& k2) const {
    return key.is(k) && key2.is(k2);
  }
  const T* keep(const std::string& k, const T* answer) {
    if (k.size() <= ShortKey::kMax) {
      key.set(k);
      hit = answer;
    }
    return answer;
  }
  const T* keep(const std::string& k, const std::string& k2, const T* answer) {
    if (k.size() > ShortKey::kMax || k2.size() > ShortKey::kMax) {
      forget();  // the kept pair would mix the old key with the new second key
      return answer;
    }
    key.set(k);
    key2.set(k2);
    hit = answer;
    return answer;
  }
  void forget() { key.size = kNoEntry; }

  ShortKey key;
  ShortKey key2;
  const T* hit = nullptr;
};

// The answers of a lookup in one scope, with their keys, one per slot of a small table that
// the key's bytes choose: the passes over a statement ask about its names in turn, and a
// function's statements ask about the same few names again and again. A slot holds the
// generation it was filled in; forget starts a new one, which empties every slot at once.
// Keys longer than ShortKey holds are not kept; answers in another scope replace them all.
// Copies start empty: a cached pointer points into the table it was taken from.
template <class T, size_t N>
struct RecentAnswers {
  static_assert(N > 1 && (N & (N - 1)) == 0, "the slot count is a power of two");
  RecentAnswers() = default;
  RecentAnswers(const RecentAnswers&) {}
  RecentAnswers& operator=(const RecentAnswers&) {
    forget();
    return *this;
  }
  // Where holds found no answer for a key of the kept scope: its slot and bytes, which keep
  // then takes instead of working them out again (no other answer may be kept in between).
  // holds fills it on every miss (a hit has no use for it, so it starts unset).
  struct Miss {
    size_t slot;  // N: the key is too long or the scope not the kept one
    std::uint64_t a, b;
  };
  // The kept answer for the key in the scope, when there is one.
  bool holds(const std::string& k, const std::string& scope, const T*& answer) const {
    Miss miss;
    return holds(k, scope, answer, miss);
  }
  bool holds(const std::string& k, const std::string& scope, const T*& answer,
             Miss& miss) const {
    if (k.size() > ShortKey::kMax || !scopeKey.is(scope)) {
      miss.slot = N;
      return false;
    }
    std::uint64_t ka, kb;
    ShortKey::load(k.data(), k.size(), ka, kb);
    const size_t at = slotOf(k.size(), ka, kb);
    const Slot& s = slots[at];
    if (s.stamp != (generation | k.size()) || s.a != ka || s.b != kb) {
      miss.slot = at;
      miss.a = ka;
      miss.b = kb;
      return false;
    }
    answer = s.hit;
    return true;
  }
  const T* keep(const std::string& k, const std::string& scope, const T* answer) {
    // The kept answers stay right for their own scope when one cannot be kept.
    if (k.size() > ShortKey::kMax || scope.size() > ShortKey::kMax) return answer;
    if (!scopeKey.is(scope)) {
      forget();
      scopeKey.set(scope);
    }
    std::uint64_t ka, kb;
    ShortKey::load(k.data(), k.size(), ka, kb);
    put(slotOf(k.size(), ka, kb), k.size(), ka, kb, answer);
    return answer;
  }
  // keep after holds missed the key in the scope (only then is the miss filled in), with
  // what holds found.
  const T* keep(const std::string& k, const std::string& scope, const T* answer,
                const Miss& miss) {
    if (miss.slot == N) return keep(k, scope, answer);
    put(miss.slot, k.size(), miss.a, miss.b, answer);
    return answer;
  }
  void put(size_t at, size_t size, std::uint64_t a, std::uint64_t b, const T* answer) {
    Slot& s = slots[at];
    s.stamp = generation | size;
    s.a = a;
    s.b = b;
    s.hit = answer;
  }
  void forget() {
    scopeKey.size = kNoEntry;
    generation += kOneGeneration;
    if (generation == 0) {
      // Come round after 2^32 generations: the slots' stamps could be taken for new ones.
      for (Slot& s : slots) s.stamp = 0;
      generation = kOneGeneration;
    }
  }

  // The generation in the upper half of a stamp, the key's length in the lower.
  static constexpr std::uint64_t kOneGeneration = std::uint64_t{1} << 32;
  struct Slot {
    std::uint64_t stamp = 0;  // generation 0 is never the table's: empty
    std::uint64_t a = 0;      // the key's bytes as ShortKey holds them
    std::uint64_t b = 0;
    const T* hit = nullptr;
  };
  static size_t slotOf(size_t size, std::uint64_t a, std::uint64_t b) {
    // The bytes differ between names of one function mostly in their last characters.
    const std::uint64_t h = (a + b + size) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(h >> (64 - __builtin_ctzll(N)));  // the best mixed bits
  }

  ShortKey scopeKey;
  std::uint64_t generation = kOneGeneration;  // the current one, shifted as in a stamp
  Slot slots[N];
};

namespace symtab_detail {

// The texts nearly every entry has (sizes, type names, kinds, qualifier lists), by length,
// each with its bytes as ShortKey loads them: a text of a length is told among those of its
// length by two number comparisons each. Made once, on first use, for the whole process.
struct CommonTexts {
  static constexpr size_t kCount = 23;
  static constexpr size_t kMaxLength = ShortKey::kMax;
  static const CommonTexts& made() {
    static const CommonTexts common;
    return common;
  }
  CommonTexts();
  // The text is one of the stored copies themselves (by its address).
  bool holds(const std::string& text) const {
    const auto at = reinterpret_cast<std::uintptr_t>(&text);
    return at >= reinterpret_cast<std::uintptr_t>(texts.data()) &&
           at < reinterpret_cast<std::uintptr_t>(texts.data() + kCount);
  }
  // The stored copy of the text when it is one of them, or none.
  const std::string* find(const std::string& text) const {
    const size_t n = text.size();
    if (n > kMaxLength) return nullptr;
    std::uint64_t x, y;
    ShortKey::load(text.data(), n, x, y);
    for (size_t k = from[n]; k < from[n + 1]; ++k) {
      if (a[k] == x && b[k] == y) return &texts[k];
    }
    return nullptr;
  }

  std::array<std::string, kCount> texts{
      "",       "1",      "2",       "4",          "8",           "10",
      "int",    "char",   "lint",    "none",       "float",       "point",
      "const",  "label",  "dfloat",  "lfloat",     "import",      " nopax",
      "_import", " interrupt", "import nopax", "import interrupt", " interrupt nopax"};
  std::array<std::uint64_t, kCount> a{};
  std::array<std::uint64_t, kCount> b{};
  // The first position of each length 0..kMaxLength in texts, and the end.
  std::array<unsigned char, kMaxLength + 2> from{};
};

}  // namespace symtab_detail

// A text from a small set that many entries share (a type name, a size, a kind), held as
// the address of one stored copy: an entry carries eight bytes instead of a string. The
// stored copies live as long as the program. The common texts are found inline (every entry
// made asks for three or four), any other in a set out of line.
class SharedText {
 public:
  SharedText() : text_(&emptyText()) {}
  explicit SharedText(const std::string& text) : text_(&store(text)) {}
  // A text stored elsewhere for as long as the program, held as it is: no search.
  static SharedText kept(const std::string& text) { return SharedText(&text); }
  const std::string& str() const { return *text_; }
  operator const std::string&() const { return *text_; }
  bool empty() const { return text_->empty(); }
  size_t size() const { return text_->size(); }
  const char* data() const { return text_->data(); }
  friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }
  friend bool operator==(const SharedText& a, const SharedText& b) { return a.str() == b.str(); }
  template <class Out>
  friend Out& operator<<(Out& out, const SharedText& t) {
    out << t.str();
    return out;
  }

 private:
  static const std::string& store(const std::string& text) {
    const symtab_detail::CommonTexts& c = symtab_detail::CommonTexts::made();
    // A stored copy (another shared text's, handed on) and "" are themselves, with no search.
    if (c.holds(text)) return text;
    if (text.empty()) return c.texts[0];
    const std::string* common = c.find(text);
    return common ? *common : storeOther(text);
  }
  static const std::string& storeOther(const std::string& text);
  explicit SharedText(const std::string* kept) : text_(kept) {}
  // The stored copy of "".
  static const std::string& emptyText() { return symtab_detail::CommonTexts::made().texts[0]; }
  const std::string* text_;
};

// Entries in insertion order, in blocks of a fixed number that never move: an entry's
// address follows from its number through the short list of blocks (which stays in the
// caches), with no read of a per-entry address.
template <class T>
class AppendOnlyList {
  static constexpr size_t kBlockBits = 8;
  static constexpr size_t kBlock = size_t{1} << kBlockBits;  // entries per block
  static constexpr std::align_val_t kAlign{64};               // blocks start on a cache line

 public:
  class const_iterator {
   public:
    using value_type = T;
    using reference = const T&;
    using pointer = const T*;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;
    const_iterator() = default;
    const_iterator(const AppendOnlyList* list, size_t at) : list_(list), at_(at) {}
    const T& operator*() const { return (*list_)[at_]; }
    const T* operator->() const { return &(*list_)[at_]; }
    const_iterator& operator++() {
      ++at_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator was = *this;
      ++at_;
      return was;
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.at_ == b.at_;
    }

   private:
    const AppendOnlyList* list_ = nullptr;
    size_t at_ = 0;
  };

  AppendOnlyList() = default;
  // A copy has entries of its own.
  AppendOnlyList(const AppendOnlyList& other) { copyFrom(other); }
  AppendOnlyList& operator=(const AppendOnlyList& other) {
    if (this != &other) {
      destroy();
      copyFrom(other);
    }
    return *this;
  }
  ~AppendOnlyList() { destroy(); }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T& operator[](size_t i) const { return blocks_[i >> kBlockBits][i & (kBlock - 1)]; }
  const T& back() const { return (*this)[size_ - 1]; }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size_); }

 protected:
  template <class... Args>
  T& append(Args&&... args) {
    if ((size_ & (kBlock - 1)) == 0 && (size_ >> kBlockBits) == blocks_.size()) newBlock();
    T* item = new (&blocks_[size_ >> kBlockBits][size_ & (kBlock - 1)])
        T(std::forward<Args>(args)...);
    ++size_;
    return *item;
  }
  T& entry(size_t i) { return blocks_[i >> kBlockBits][i & (kBlock - 1)]; }
  const T& entry(size_t i) const { return (*this)[i]; }
  // Asks for the entry's cache lines ahead of reading it. The blocks start on a line (their
  // bytes are a multiple of one, from an aligned start), so an entry of whole lines starts
  // on one and is asked for line by line.
  void prefetch(size_t i) const {
    if constexpr (sizeof(T) % 64 == 0) {
      symtab_detail::prefetchLines(&(*this)[i], sizeof(T) / 64);
    } else {
      symtab_detail::prefetchBytes(&(*this)[i], sizeof(T));
    }
  }

 private:
  void copyFrom(const AppendOnlyList& other) {
    blocks_.reserve(other.blocks_.size());
    for (const T& item : other) append(item);
  }
  // The first blocks come from the heap: 16384 entries, a few megabytes at most, which the
  // address-translation caches still cover. Past them the blocks are cut from large pages,
  // so that a small table does not take a whole one.
  static constexpr size_t kHeapBlocks = 64;
  static constexpr size_t kBlockBytes = kBlock * sizeof(T);
  static_assert(kBlockBytes % 64 == 0, "blocks cut one after another start on a line");
  static constexpr size_t kBlocksPerSlab = platform::kLargePageBytes / kBlockBytes;
  static_assert(kBlocksPerSlab > 0, "a block fits in a large page");
  void newBlock() {
    // The lists grow first, so that a failed allocation loses nothing and leaves no place
    // without its memory.
    blocks_.push_back(nullptr);
    const size_t b = blocks_.size() - 1;
    if (b < kHeapBlocks) {
      try {
        blocks_[b] = static_cast<T*>(::operator new(kBlockBytes, kAlign));
      } catch (...) {
        blocks_.pop_back();
        throw;
      }
      return;
    }
    const size_t inSlab = (b - kHeapBlocks) % kBlocksPerSlab;
    if (inSlab == 0) {
      try {
        slabs_.push_back(nullptr);
        slabs_.back() = static_cast<char*>(platform::allocateLargePages(platform::kLargePageBytes));
      } catch (...) {
        if (!slabs_.empty() && !slabs_.back()) slabs_.pop_back();
        blocks_.pop_back();
        throw;
      }
    }
    blocks_[b] = reinterpret_cast<T*>(slabs_.back() + inSlab * kBlockBytes);
  }
  void destroy() {
    for (size_t i = size_; i > 0; --i) entry(i - 1).~T();
    for (size_t b = 0; b < blocks_.size() && b < kHeapBlocks; ++b) {
      ::operator delete(blocks_[b], kAlign);
    }
    for (char* slab : slabs_) platform::freeLargePages(slab, platform::kLargePageBytes);
    blocks_.clear();
    slabs_.clear();
    size_ = 0;
  }
  std::vector<T*> blocks_;
  std::vector<char*> slabs_;  // the large pages the blocks past the first ones are cut from
  size_t size_ = 0;
};

// Variables, parameters, registers, labels and constants. An entry is visible in a scope when
// it belongs to no function or to that one.
template <class Var>
class VarTable : public AppendOnlyList<Var> {
 public:
  template <class... Args>
  const Var& emplace_back(Args&&... args) {
    const auto& item = this->append(std::forward<Args>(args)...);
    index(this->size() - 1);
    return item;
  }

  // The first entry with the name visible in the scope, or none.
  const Var* firstVisible(const std::string& name, const std::string& scope) const {
    // An operand is asked about several times (declared? type? operand?), by several passes
    // over the statement: the last answers are kept until the next insertion.
    if (!firsts_.mayName(name)) return nullptr;
    const Var* kept;
    typename RecentAnswers<Var, kKeptSlots>::Miss miss;
    if (visible_.holds(name, scope, kept, miss)) return kept;
    return lookUpAndKeep(name, scope, miss);
  }
  // firstVisible's answer, without the kept answers: for a scope asked about once in a while
  // (the one no function has, for the parameters of a header), whose answers would replace
  // those kept for the current scope.
  const Var* firstVisibleOnce(const std::string& name, const std::string& scope) const {
    if (!firsts_.mayName(name)) return nullptr;
    if (!scope.empty() && !funcFirsts_.mayName(scope)) {
      // No entry belongs to a function whose name starts as the scope's: only an entry of
      // no function can be visible there.
      const Name* n = findName(symtab_detail::textHash(name), name);
      return n && n->firstGlobal != kNone ? &this->entry(n->firstGlobal) : nullptr;
    }
    return lookUpVisible(name, scope);
  }
  // Some entry has the name, in any scope.
  bool anyNamed(const std::string& name) const { return find(name) != nullptr; }
  // The name may be one of the table's (its first character is one of theirs).
  bool mayName(const std::string& name) const { return firsts_.mayName(name); }
  // Some name of the table starts with the character c.
  bool mayStart(char c) const { return firsts_.mayStart(static_cast<unsigned char>(c)); }
  // Ahead of lookups of names whose textHash is h, in two steps over several names: first
  // their slots, then, once those have come, the entries the slots give. Reads nothing else
  // and changes nothing.
  void prefetchSlot(std::uint64_t h) const { nameSlots_.prefetch(h); }
  void prefetchEntry(std::uint64_t h) const {
    if (const Name* n = nameSlots_.firstTagged(h)) this->prefetch(n->first());
  }
  // The same ahead of a lookup in a function of a name whose entries belong to several (a
  // shared parameter name), through the (name, function) table: sharedId reads the name's
  // slot, once it has come, and gives the number the pairs tell the name by (kNoShared for a
  // name without such entries); pairAhead gives the hash of the name's pair with a function
  // whose name's textHash is funcHash; then the pair's slot, and once that has come, its entry.
  static constexpr std::uint32_t kNoShared = std::numeric_limits<std::uint32_t>::max();
  std::uint32_t sharedId(std::uint64_t h) const {
    const Name* n = nameSlots_.firstTagged(h);
    return n && (n->flags & kManyFuncs) ? n->firstLocal : kNoShared;
  }
  static std::uint64_t pairAhead(std::uint32_t id, std::uint64_t funcHash) {
    return pairHashOf(id, funcHash);
  }
  void prefetchPairSlot(std::uint64_t ph) const { funcSlots_.prefetch(ph); }
  void prefetchPairEntry(std::uint64_t ph) const {
    if (const InFunc* p = funcSlots_.firstTagged(ph)) this->prefetch(p->at);
  }
  // Some entry of the name is a constant / a label, in any scope.
  // Few names are constants or labels: a name whose first character none of theirs has is
  // told without hashing.
  bool anyConst(const std::string& name) const {
    if (!constFirsts_.mayName(name)) return false;
    const Name* n = find(name);
    return n && (n->flags & kConst);
  }
  bool anyLabel(const std::string& name) const {
    if (!labelFirsts_.mayName(name)) return false;
    const Name* n = find(name);
    return n && (n->flags & kLabel);
  }

 private:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
  static constexpr std::uint32_t kTaken = 1, kConst = 2, kLabel = 4, kManyFuncs = 8;
  // Kept scoped answers: a function's names fit with few of them sharing a slot (8 KB).
  static constexpr size_t kKeptSlots = 256;

  // One slot per distinct name, of entry numbers only: the text is read from the entries (a
  // lookup that finds a name reads its entry anyway), and what a scope's answer needs is in
  // the slot itself, so that a lookup reads the slot and the answering entry. The index holds
  // no addresses, so a copied table may copy it.
  struct Name {
    std::uint32_t tag = 0;
    std::uint32_t firstGlobal = kNone;  // first entry that belongs to no function
    // First one that belongs to a function: while that function is the only one with an
    // entry of the name (the usual case), a scope is answered without the (name, function)
    // table.
    std::uint32_t firstLocal = kNone;
    // kTaken; kConst, kLabel: some entry of the name is one; kManyFuncs: entries of the name
    // belong to two functions or more.
    std::uint32_t flags = 0;
    bool taken() const { return flags & kTaken; }
    // The first entry of the name (each of its entries holds its text).
    std::uint32_t first() const { return firstGlobal < firstLocal ? firstGlobal : firstLocal; }
  };
  // The first entry of a name in one function, for names with entries in several; the name
  // is told by the number of its first local entry.
  struct InFunc {
    static constexpr std::uint32_t kFree = kNone;
    std::uint32_t tag = 0;
    std::uint32_t name = kFree;  // the first local entry of the name
    std::uint32_t at = kFree;    // the entry (holds the function's name)
    bool taken() const { return at != kFree; }
  };

  static std::uint64_t pairHashOf(std::uint32_t name, std::uint64_t funcHash) {
    return symtab_detail::mix(funcHash ^ name, 0x9FB21C651E98DF25ull);
  }
  static std::uint64_t pairHash(std::uint32_t name, const std::string& func) {
    return pairHashOf(name, symtab_detail::textHash(func));
  }
  const Name* findName(std::uint64_t h, const std::string& name) const {
    return nameSlots_.find(h, [&](const Name& n) {
      // The entry that mostly answers: all of its lines are asked for before its name is
      // read, so that reading the rest of it later waits for nothing more.
      const std::uint32_t at = n.first();
      this->prefetch(at);
      return symtab_detail::sameString(this->entry(at)._name, name);
    });
  }
  Name* findName(std::uint64_t h, const std::string& name) {
    return const_cast<Name*>(std::as_const(*this).findName(h, name));
  }

  void index(size_t at) {
    const Var& v = this->entry(at);
    const auto at32 = static_cast<std::uint32_t>(at);
    const std::uint64_t h = symtab_detail::textHash(v._name);
    Name* n = findName(h, v._name);
    if (!n) {
      Name fresh;
      fresh.flags = kTaken;
      (v._func.empty() ? fresh.firstGlobal : fresh.firstLocal) = at32;
      n = &nameSlots_.add(h, fresh);
    } else if (v._func.empty()) {
      if (n->firstGlobal == kNone) n->firstGlobal = at32;
    } else if (n->firstLocal == kNone) {
      n->firstLocal = at32;
    } else if (!symtab_detail::sameString(this->entry(n->firstLocal)._func, v._func)) {
      const std::uint32_t id = n->firstLocal;
      if (!(n->flags & kManyFuncs)) {
        n->flags |= kManyFuncs;
        addInFunc(pairHash(id, this->entry(id)._func), id, id);
      }
      // The pair's hash serves the lookup and the insertion.
      const std::uint64_t ph = pairHash(id, v._func);
      if (findInFunc(ph, id, v._func) < 0) addInFunc(ph, id, at32);
    }
    firsts_.add(v._name);
    if (!v._func.empty()) funcFirsts_.add(v._func);
    if (symtab_detail::isText(v._decltype, "const")) {
      n->flags |= kConst;
      constFirsts_.add(v._name);
    }
    if (symtab_detail::isText(v._decltype, "label")) {
      n->flags |= kLabel;
      labelFirsts_.add(v._name);
    }
    forget();
  }
  // Enters the pair whose hash is ph (pairHash of the name and the entry's function).
  void addInFunc(std::uint64_t ph, std::uint32_t name, std::uint32_t at) {
    InFunc pair;
    pair.name = name;
    pair.at = at;
    funcSlots_.add(ph, pair);
  }
  std::int64_t findInFunc(std::uint64_t ph, std::uint32_t name, const std::string& func) const {
    const InFunc* pair = funcSlots_.find(ph, [&](const InFunc& p) {
      return p.name == name && symtab_detail::sameString(this->entry(p.at)._func, func);
    });
    return pair ? static_cast<std::int64_t>(pair->at) : -1;
  }

  // The lookup behind a kept answer, out of line: the callers' kept-answer test stays small.
  [[gnu::noinline]] const Var* lookUpAndKeep(
      const std::string& name, const std::string& scope,
      const typename RecentAnswers<Var, kKeptSlots>::Miss& miss) const {
    return visible_.keep(name, scope, lookUpVisible(name, scope), miss);
  }
  const Var* lookUpVisible(const std::string& name, const std::string& scope) const {
    // Hashed here rather than through find: a name asked about in a scope is seldom asked
    // about in any scope next, so keeping its slot would not pay for the call.
    const Name* n = findName(symtab_detail::textHash(name), name);
    if (!n) return nullptr;
    std::uint32_t at = n->firstGlobal;
    // A local entry only wins when it stands before the first global one.
    if (!scope.empty() && n->firstLocal < at) {
      if (symtab_detail::sameString(this->entry(n->firstLocal)._func, scope)) {
        at = n->firstLocal;  // the first local entry is the first of its function
      } else if (n->flags & kManyFuncs) {
        const std::int64_t f = findInFunc(pairHash(n->firstLocal, scope), n->firstLocal, scope);
        if (f >= 0 && static_cast<std::uint32_t>(f) < at) at = static_cast<std::uint32_t>(f);
      }
    }
    return at == kNone ? nullptr : &this->entry(at);
  }
  const Name* find(const std::string& name) const {
    if (!firsts_.mayName(name)) return nullptr;
    if (found_.holds(name)) return found_.hit;
    return findAndKeep(name);
  }
  [[gnu::noinline]] const Name* findAndKeep(const std::string& name) const {
    return found_.keep(name, findName(symtab_detail::textHash(name), name));
  }
  // An insertion may change any answer (a name that was missing, a nearer entry) and may
  // move the slots.
  void forget() {
    found_.forget();
    visible_.forget();
  }

  symtab_detail::SlotTable<Name> nameSlots_;
  symtab_detail::SlotTable<InFunc> funcSlots_;  // (name, function) pairs
  symtab_detail::FirstChars firsts_;  // of the entries' names
  symtab_detail::FirstChars funcFirsts_;  // of the names of the functions entries belong to
  symtab_detail::FirstChars constFirsts_;  // of the constants' names
  symtab_detail::FirstChars labelFirsts_;  // of the labels' names
  // The last answers of find and firstVisible; insertions clear them, copies start empty.
  mutable LastAnswer<Name> found_;
  mutable RecentAnswers<Var, kKeptSlots> visible_;
};

// Functions, by name and by assembler label. The slot tables hold entry numbers: the first
// function of each name and of each label.
template <class Func>
class FuncTable : public AppendOnlyList<Func> {
 public:
  template <class... Args>
  const Func& emplace_back(Args&&... args) {
    const auto& item = this->append(std::forward<Args>(args)...);
    index(this->size() - 1);
    return item;
  }

  // The first function with the name, or none.
  const Func* firstNamed(const std::string& name) const {
    // A call asks several questions about the same name in a row: the last answer is kept
    // until the next insertion.
    if (!firsts_.mayName(name)) return nullptr;
    if (named_.holds(name)) return named_.hit;
    return findAndKeep(name);
  }
  // The name may be one of the table's (its first character is one of theirs).
  bool mayName(const std::string& name) const { return firsts_.mayName(name); }
  // Some name of the table starts with the character c.
  bool mayStart(char c) const { return firsts_.mayStart(static_cast<unsigned char>(c)); }
  // Some function whose name is a plain word (plainWord) starts with the character c: a
  // word ahead that starts otherwise is at best one of the others, which need no look-ahead.
  bool mayStartWord(char c) const { return wordFirsts_.mayStart(static_cast<unsigned char>(c)); }
  // Ahead of lookups of names whose textHash is h, as VarTable's.
  void prefetchSlot(std::uint64_t h) const { nameSlots_.prefetch(h); }
  void prefetchEntry(std::uint64_t h) const {
    if (const symtab_detail::NumberSlot* n = nameSlots_.firstTagged(h)) this->prefetch(n->at);
  }
  // Some function has the label.
  bool anyLabel(const std::string& label) const {
    return findLabel(symtab_detail::textHash(label), label) >= 0;
  }
  // Calls fn on every function with the name, in insertion order (for the flags).
  template <class Fn>
  void forEachNamed(const std::string& name, Fn fn) {
    // The name was mostly just asked about: firstNamed's kept answer tells its first entry.
    std::int64_t k;
    if (named_.holds(name)) {
      if (!named_.hit) return;
      k = namedAt_;
    } else {
      k = findName(symtab_detail::textHash(name), name);
    }
    if (k < 0) return;
    for (auto at = static_cast<std::uint32_t>(k); at != kNone; at = next_[at]) {
      fn(this->entry(at));
    }
  }

 private:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  // The first function of the name (its number), or -1.
  std::int64_t findName(std::uint64_t h, const std::string& name) const {
    const symtab_detail::NumberSlot* s = nameSlots_.find(h, [&](const symtab_detail::NumberSlot& n) {
      // The entry answers: all of its lines are asked for before its name is read, so that
      // the questions about it later wait for nothing more.
      this->prefetch(n.at);
      return symtab_detail::sameString(this->entry(n.at)._name, name);
    });
    return s ? std::int64_t{s->at} : -1;
  }
  [[gnu::noinline]] const Func* findAndKeep(const std::string& name) const {
    const std::int64_t k = findName(symtab_detail::textHash(name), name);
    // Only a kept key may change the number: a longer name leaves the kept answer as it was.
    if (name.size() <= ShortKey::kMax) namedAt_ = k;
    if (k < 0) return named_.keep(name, nullptr);
    const Func& f = this->entry(static_cast<size_t>(k));
    // A call reads the parameter list next.
    if (!f._Args.empty()) __builtin_prefetch(f._Args.data());
    return named_.keep(name, &f);
  }
  std::int64_t findLabel(std::uint64_t h, const std::string& label) const {
    const symtab_detail::NumberSlot* s =
        labelSlots_.find(h, [&](const symtab_detail::NumberSlot& n) {
          return symtab_detail::sameString(this->entry(n.at)._operator, label);
        });
    return s ? std::int64_t{s->at} : -1;
  }
  void index(size_t at) {
    const Func& f = this->entry(at);
    const auto at32 = static_cast<std::uint32_t>(at);
    next_.push_back(kNone);
    last_.push_back(at32);
    firsts_.add(f._name);
    // Read only while no plain word of the first character is there (once one is, the
    // set stays as it is).
    if (!wordFirsts_.mayName(f._name) && symtab_detail::plainWord(f._name)) {
      wordFirsts_.add(f._name);
    }
    const std::uint64_t h = symtab_detail::textHash(f._name);
    const std::int64_t k = findName(h, f._name);
    if (k < 0) {
      symtab_detail::NumberSlot fresh;
      fresh.at = at32;
      nameSlots_.add(h, fresh);
    } else {
      // Chained after the last function of the name, which the first one records.
      std::uint32_t& last = last_[static_cast<size_t>(k)];
      next_[last] = at32;
      last = at32;
    }
    const std::uint64_t lh = symtab_detail::textHash(f._operator);
    if (findLabel(lh, f._operator) < 0) {
      symtab_detail::NumberSlot fresh;
      fresh.at = at32;
      labelSlots_.add(lh, fresh);
    }
    named_.forget();  // the name may have been missing
  }

  std::vector<std::uint32_t> next_;  // per function: the next one of the same name
  std::vector<std::uint32_t> last_;  // per first function of a name: the last one
  symtab_detail::Slots nameSlots_;
  symtab_detail::Slots labelSlots_;
  symtab_detail::FirstChars firsts_;  // of the functions' names
  symtab_detail::FirstChars wordFirsts_;  // of those that are plain words
  // The last answer of firstNamed (entries do not move when others are appended); copies
  // start empty.
  mutable LastAnswer<Func> named_;
  mutable std::int64_t namedAt_ = -1;  // the number of named_.hit
};

}  // namespace zuv

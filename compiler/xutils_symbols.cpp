// The symbol tables: the three record types, the entries every translation starts with, the
// name rule and the queries. Every query answers as a walk of its table from the first entry
// would (the first match wins); the indexes of symtab.h and the length tests of the fixed
// lists give those answers without walking. Reads in_func (the scope); writes TypeList,
// VarList and FuncList.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "compiler/translator.h"

namespace zuv {

namespace {

struct TypeRow {
  const char* name;
  const char* bytes;
};

constexpr std::array<TypeRow, 7> kTypes{{
    {"char", "1"},
    {"int", "2"},
    {"lint", "4"},
    {"float", "4"},
    {"dfloat", "8"},
    {"lfloat", "10"},
    {"point", "4"},
}};

struct RegisterRow {
  const char* name;
  const char* type;
  const char* operat;
  const char* bytes;
};

// The machine registers readable and writable by name; the _p entries view a 32-bit
// register as a far pointer. There are none for SP, BP, ESP, EBP.
constexpr std::array<RegisterRow, 30> kRegisters{{
    {"_AL", "char", "al", "1"},     {"_BL", "char", "bl", "1"},     {"_CL", "char", "cl", "1"},
    {"_DL", "char", "dl", "1"},     {"_AH", "char", "ah", "1"},     {"_BH", "char", "bh", "1"},
    {"_CH", "char", "ch", "1"},     {"_DH", "char", "dh", "1"},     {"_AX", "int", "ax", "2"},
    {"_BX", "int", "bx", "2"},      {"_CX", "int", "cx", "2"},      {"_DX", "int", "dx", "2"},
    {"_SI", "int", "si", "2"},      {"_DI", "int", "di", "2"},      {"_EAX", "lint", "eax", "4"},
    {"_EBX", "lint", "ebx", "4"},   {"_ECX", "lint", "ecx", "4"},   {"_EDX", "lint", "edx", "4"},
    {"_ESI", "lint", "esi", "4"},   {"_EDI", "lint", "edi", "4"},   {"_pEAX", "point", "eax", "4"},
    {"_pEBX", "point", "ebx", "4"}, {"_pECX", "point", "ecx", "4"}, {"_pEDX", "point", "edx", "4"},
    {"_pESI", "point", "esi", "4"}, {"_pEDI", "point", "edi", "4"}, {"_DS", "int", "ds", "2"},
    {"_SS", "int", "ss", "2"},      {"_CS", "int", "cs", "2"},      {"_ES", "int", "es", "2"},
}};

// Built-in operation names and the type they yield.
struct BuiltinRow {
  std::string_view name;  // a view: the comparisons test the length first
  const char* type;
};

constexpr std::array<BuiltinRow, 22> kArithmetic{{
    {"+i", "int"},      {"-i", "int"},      {"*i", "int"},      {"/i", "int"},
    {"%i", "int"},      {"+xi", "lint"},    {"-xi", "lint"},    {"*xi", "lint"},
    {"/xi", "lint"},    {"%xi", "lint"},    {"+f", "float"},    {"-f", "float"},
    {"*f", "float"},    {"/f", "float"},    {"+xf", "dfloat"},  {"-xf", "dfloat"},
    {"*xf", "dfloat"},  {"/xf", "dfloat"},  {"+xxf", "lfloat"}, {"-xxf", "lfloat"},
    {"*xxf", "lfloat"}, {"/xxf", "lfloat"},
}};

constexpr std::array<BuiltinRow, 7> kConversions{{
    {"conv@char", "char"},
    {"conv@int", "int"},
    {"conv@lint", "lint"},
    {"conv@float", "float"},
    {"conv@dfloat", "dfloat"},
    {"conv@lfloat", "lfloat"},
    {"conv@point", "point"},
}};

constexpr std::array<std::string_view, 27> kReserved{
    "asm",    "break", "char", "_clean",  "const",   "continue", "dfloat",     "dowhile", "_far",
    "float",  "for",   "if",   "_import", "include", "int",      "_interrupt", "jump",    "label",
    "lfloat", "link",  "lint", "_near",   "none",    "point",    "return",     "use",     "while",
};

// The characters reserved words start with: a name starting with any other needs no walk.
constexpr std::array<bool, 256> kReservedFirst = [] {
  std::array<bool, 256> first{};
  for (const std::string_view r : kReserved) first[static_cast<unsigned char>(r[0])] = true;
  return first;
}();

constexpr std::array<const char*, 20> kSymbols{
    "{", "}", "(", ")", ",",  "[", "]", "^", "!", "<",
    ">", "&", "@", "=", "\"", "?", "~", ":", "#", ";",
};

// The characters of the symbols (each is one character long).
constexpr std::array<bool, 256> kSymbolChar = [] {
  std::array<bool, 256> symbol{};
  for (const char* s : kSymbols) symbol[static_cast<unsigned char>(s[0])] = true;
  return symbol;
}();

// What isnameallowed looks for in every character of a name: "." or "|" (never in a name),
// and the operator characters (only in a function's name).
constexpr unsigned char kDotOrBar = 1, kOperatorChar = 2;
constexpr std::array<unsigned char, 256> kNameCharMarks = [] {
  std::array<unsigned char, 256> marks{};
  for (const char c : {'.', '|'}) marks[static_cast<unsigned char>(c)] = kDotOrBar;
  for (const char c : {'+', '-', '*', '/', '%'}) marks[static_cast<unsigned char>(c)] = kOperatorChar;
  return marks;
}();

// The texts are the same (an inline comparison for the short names and keywords).
bool sameView(std::string_view a, std::string_view b) {
  return a.size() == b.size() && symtab_detail::sameText(a.data(), b.data(), a.size());
}

// The position of the text among the seven types (the order of kTypes, and of kConversions
// after "conv@"), told by length and one character and then compared; -1 for other texts.
[[gnu::always_inline]] inline int fixedTypeIndex(std::string_view s) {
  int at = -1;
  switch (s.size()) {
    case 3: at = 1; break;                                       // int
    case 4: at = s[0] == 'c' ? 0 : 2; break;                     // char, lint
    case 5: at = s[0] == 'f' ? 3 : 6; break;                     // float, point
    case 6: at = s[0] == 'd' ? 4 : 5; break;                     // dfloat, lfloat
    default: return -1;
  }
  return sameView(s, kTypes[static_cast<size_t>(at)].name) ? at : -1;
}

// The type names as strings, in the order of kTypes: the operations' and conversions' types
// are answered by reference to these.
const std::array<std::string, 7> kTypeTexts{"char", "int", "lint", "float", "dfloat", "lfloat",
                                            "point"};

// The size keyword of a memory operand of the type, told by the length and one character:
// char and int take a word (a char a whole stack word), dfloat a qword, lfloat a tbyte, and
// every other text a dword.
std::string_view sizeKeywordOf(const std::string& type) {
  switch (type.size()) {
    case 3:
      if (textIs(type, "int")) return "word";
      break;
    case 4:
      if (textIs(type, "char")) return "word";
      break;
    case 6:
      if (textIs(type, "dfloat")) return "qword";
      if (textIs(type, "lfloat")) return "tbyte";
      break;
    default:
      break;
  }
  return "dword";  // lint, float, point
}

// The texts the queries answer with when no entry gives one; they live as long as the
// program, like the entries' own texts.
const std::string kNoText;
const std::string kWordBytes = "2";  // the size of a stack word
const std::string kNoType = "# #";  // what getfuncreturn gives for a name that yields none



// A name's hash as prefetchNames keeps it: the tables that may hold the name are marked in
// its lowest two bits, which no slot table tells hashes by (they take the upper half).
constexpr std::uint64_t kInVars = 1, kInFuncs = 2;
std::uint64_t withTables(std::uint64_t h, bool var, bool func) {
  return (h & ~(kInVars | kInFuncs)) | (var ? kInVars : 0) | (func ? kInFuncs : 0);
}

}  // namespace

symtab_detail::CommonTexts::CommonTexts() {
  size_t k = 0;
  for (size_t n = 0; n <= kMaxLength; ++n) {
    from[n] = static_cast<unsigned char>(k);
    while (k < kCount && texts[k].size() == n) {
      ShortKey::load(texts[k].data(), n, a[k], b[k]);
      ++k;
    }
  }
  from[kMaxLength + 1] = static_cast<unsigned char>(k);
}

const std::string& SharedText::storeOther(const std::string& text) {
  // Shared by every compile of the process: two compiles on two threads must not meet here.
  static std::mutex guard;
  static std::unordered_set<std::string> others;
  const std::lock_guard<std::mutex> lock(guard);
  return *others.insert(text).first;
}

namespace {

bool sameItems(const std::vector<Item_>& a, const std::vector<Item_>& b) {
  if (a.size() != b.size()) return false;
  for (size_t k = 0; k < a.size(); ++k) {
    if (!symtab_detail::sameString(a[k]._Item, b[k]._Item)) return false;
  }
  return true;
}

std::uint64_t itemsHash(const std::vector<Item_>& items) {
  std::uint64_t h = items.size();
  for (const Item_& item : items) {
    h = symtab_detail::mix(h ^ symtab_detail::textHash(item._Item), 0x9E3779B97F4A7C15ull);
  }
  return h;
}

}  // namespace

const std::vector<Item_>& Translator::SharedItems::store(const std::vector<Item_>& items) {
  // The list met last on this thread: the functions of a program mostly repeat a list, and
  // the last one is told without the lock.
  thread_local const std::vector<Item_>* last = nullptr;
  if (last && sameItems(*last, items)) return *last;
  if (items.empty()) return emptyItems();
  // Shared by every compile of the process, as the shared texts are. The stored lists never
  // move (a deque grows at its end without moving its elements).
  static std::mutex guard;
  static std::deque<std::vector<Item_>> lists;
  static std::unordered_multimap<std::uint64_t, const std::vector<Item_>*> byHash;
  const std::uint64_t h = itemsHash(items);
  const std::lock_guard<std::mutex> lock(guard);
  for (auto [at, end] = byHash.equal_range(h); at != end; ++at) {
    if (sameItems(*at->second, items)) return *(last = at->second);
  }
  lists.push_back(items);
  byHash.emplace(h, &lists.back());
  return *(last = &lists.back());
}

const std::vector<Item_>& Translator::SharedItems::emptyItems() {
  static const std::vector<Item_> none;
  return none;
}

Translator::definetype::definetype(std::string name, std::string bytes)
    : _name(std::move(name)), _bytes(bytes), _shared(_name) {}

Translator::definevar::definevar(const std::string& decltype_, const std::string& type,
                                 std::string name, std::string operat, std::string func,
                                 const std::string& bytes)
    : _name(std::move(name)),
      _type(type),
      _decltype(decltype_),
      _operator(std::move(operat)),
      _func(std::move(func)),
      _bytes(bytes) {
  makeFrameOperand();
}

Translator::definevar::definevar(SharedText decltype_, SharedText type, std::string_view name,
                                 std::string_view operat, std::string_view func,
                                 SharedText bytes)
    : _name(name),
      _type(type),
      _decltype(decltype_),
      _operator(operat),
      _func(func),
      _bytes(bytes) {
  makeFrameOperand();
}

namespace {

// "KEYWORD ptr [bp-DEPTH]".
std::string frameOperandText(std::string_view keyword, std::string_view depth) {
  std::string operand;
  operand.reserve(keyword.size() + depth.size() + 10);
  operand.append(keyword).append(" ptr [bp-").append(depth).append("]");
  return operand;
}

// The frame operands of the depths most frames reach, by size keyword (word, dword, qword,
// tbyte: told by the first character) and depth. Each is made once for the process, the
// first time an entry needs it; every later entry of the keyword and depth takes it with one
// load, without a search or a lock. Two compiles on two threads may make one at the same
// time: the first stored is kept, the other dropped. Like the shared store's texts they live
// as long as the program.
constexpr size_t kKeptDepths = 1024;
std::atomic<const std::string*> keptFrameOperands[4][kKeptDepths];

size_t keywordSlot(std::string_view keyword) {
  switch (keyword[0]) {
    case 'w':
      return 0;
    case 'd':
      return 1;
    case 'q':
      return 2;
    default:
      return 3;
  }
}

// The depth the text names when it is decimal digits without a leading zero, below
// kKeptDepths; kKeptDepths for any other text.
size_t keptDepth(std::string_view depth) {
  if (depth.empty() || depth.size() > 4 || (depth[0] == '0' && depth.size() > 1))
    return kKeptDepths;
  size_t value = 0;
  for (const char c : depth) {
    if (c < '0' || c > '9') return kKeptDepths;
    value = value * 10 + static_cast<size_t>(c - '0');
  }
  return value < kKeptDepths ? value : kKeptDepths;
}

const std::string& makeKeptFrameOperand(std::atomic<const std::string*>& slot,
                                        std::string_view keyword, std::string_view depth) {
  auto made = std::make_unique<const std::string>(frameOperandText(keyword, depth));
  const std::string* first = nullptr;
  if (slot.compare_exchange_strong(first, made.get(), std::memory_order_acq_rel,
                                   std::memory_order_acquire))
    return *made.release();
  return *first;  // another thread stored the same text first
}

// The frame operand of an entry of the type whose operand may be a bare depth, or none.
[[gnu::noinline]] SharedText frameOperandOf(const std::string& type, const std::string& operat) {
  const size_t depth = keptDepth(operat);
  if (depth < kKeptDepths) {
    const std::string_view keyword = sizeKeywordOf(type);
    std::atomic<const std::string*>& slot = keptFrameOperands[keywordSlot(keyword)][depth];
    const std::string* kept = slot.load(std::memory_order_acquire);
    return SharedText::kept(kept ? *kept : makeKeptFrameOperand(slot, keyword, operat));
  }
  if (Translator::isdec(operat)) return SharedText(frameOperandText(sizeKeywordOf(type), operat));
  return SharedText();
}

}  // namespace

void Translator::definevar::makeFrameOperand() {
  // Only a local's operand is a bare depth below the frame pointer. Any other that is not
  // empty starts with neither a digit nor "-": most entries are told so at once.
  if (!_operator.empty()) {
    const char first = _operator[0];
    if ((first < '0' || first > '9') && first != '-') return;
  }
  _frameOperand = frameOperandOf(_type, _operator);
}

Translator::definefunc::definefunc(std::string name, std::string operat, int dist,
                                   const std::string& decltype_, const std::string& ret,
                                   const std::vector<Item_>& args)
    : _Args(args),
      _name(std::move(name)),
      _operator(std::move(operat)),
      _return(ret),
      _decltype(decltype_),
      _dist(dist),
      _defined(qualifiersHold(decltype_, "import")) {}

Translator::definefunc::definefunc(std::string_view name, std::string operat, int dist,
                                   SharedText decltype_, SharedText ret,
                                   const std::vector<Item_>& args)
    : _Args(args),
      _name(name),
      _operator(std::move(operat)),
      _return(ret),
      _decltype(decltype_),
      _dist(dist),
      _defined(qualifiersHold(decltype_, "import")) {}

void Translator::Initlists() {
  for (const TypeRow& t : kTypes) TypeList.emplace_back(t.name, t.bytes);
  for (const RegisterRow& r : kRegisters)
    VarList.emplace_back("", r.type, r.name, r.operat, "", r.bytes);
}

namespace {

// The first type entry of the name, by a walk (out of line: the callers' fast path stays
// small).
[[gnu::noinline]] const Translator::definetype* walkTypes(
    const std::vector<Translator::definetype>& types, std::string_view name) {
  for (const Translator::definetype& t : types) {
    if (t._name == name) return &t;
  }
  return nullptr;
}

// The type entry of the name, or none. The table holds the seven types Initlists enters: the
// name's length and one character tell the only entry it can be, and that one is compared.
[[gnu::always_inline]] inline const Translator::definetype* findType(
    const std::vector<Translator::definetype>& types, std::string_view name) {
  if (types.size() == kTypes.size()) {
    const int at = fixedTypeIndex(name);
    if (at < 0) return nullptr;
    const Translator::definetype& t = types[static_cast<size_t>(at)];
    if (sameView(t._name, name)) return &t;
  }
  return walkTypes(types, name);
}

}  // namespace

bool Translator::istypeWalk(const std::string& name) const {
  return findType(TypeList.entries(), name) != nullptr;
}

const Translator::definetype* Translator::typeEntryWalk(const std::string& name) const {
  return walkTypes(TypeList.entries(), name);
}

const std::string& Translator::typebyteOf(const definetype& t) const {
  // A char occupies a whole word on the machine stack.
  if (!in_func.empty() && textIs(t._bytes, "1")) return kWordBytes;
  return t._bytes;
}

const std::string& Translator::gettypebyte(const std::string& type) const {
  const definetype* t = findType(TypeList.entries(), type);
  return t ? typebyteOf(*t) : kNoText;
}

bool Translator::isvar(const std::string& name) const {
  // At program level every entry counts, the parameters and locals of all functions included.
  if (in_func.empty()) return VarList.anyNamed(name);
  return VarList.firstVisible(name, in_func) != nullptr;
}

const std::string& Translator::getvartype(const std::string& name) const {
  return vartypeOf(VarList.firstVisible(name, in_func));
}

const std::string& Translator::getvaroperat(const std::string& name) const {
  // A local's depth was made into its memory operand when the entry was made.
  return varoperatOf(VarList.firstVisible(name, in_func));
}

const std::string Translator::kNoVarText;
const std::string Translator::kConstVarType = "int";

std::string Translator::sizekeyword(const std::string& type) {
  return std::string(sizeKeywordOf(type));
}

void Translator::prefetchLargeTableNames() {
  // A statement ahead is looked at in at most this many bytes: a longer one (a long string
  // or comment) is not worth the scan.
  constexpr std::ptrdiff_t kAheadBytes = 512;
  NamesAhead& ahead = namesAhead;
  const fileobj* const f = CurrentFile();
  if (!f) {
    ahead.file = nullptr;
    return;
  }
  const char* const begin = f->_text.bufferedBegin();
  const char* const end = f->_text.bufferedEnd();
  // The slots of the statement's names are asked for in the tables that may hold them; the
  // hashes are kept when `keep`.
  auto wordHash = [](const StatementWords::Word& word) {
    return symtab_detail::textHash(word.text, word.size < kMaxToken ? word.size : kMaxToken);
  };
  auto askSlots = [&](const StatementWords& w, bool keep) {
    for (size_t k = 0; k < w.count; ++k) {
      const StatementWords::Word& word = w.words[k];
      const bool var = VarList.mayStart(*word.text), func = FuncList.mayStartWord(*word.text);
      if (!var && !func) continue;
      const std::uint64_t h = wordHash(word);
      if (var) VarList.prefetchSlot(h);
      if (func) FuncList.prefetchSlot(h);
      if (!keep) continue;
      ahead.hashes[ahead.count++] = withTables(h, var, func);
      if (!var || !ahead.inFunc) continue;
      const std::uint64_t bare = withTables(h, false, false);
      for (size_t s = 0; s < ahead.sharedCount; ++s) {
        if (ahead.sharedHashes[s] != bare) continue;
        const std::uint64_t ph = VarList.pairAhead(ahead.sharedIds[s], ahead.funcHash);
        VarList.prefetchPairSlot(ph);
        ahead.pairs[ahead.pairCount++] = ph;
        break;
      }
    }
  };
  // A statement "TYPE NAME ( ..." (a prototype or a function's header) starts the
  // statements of the function NAME.
  auto noteHeader = [&](const StatementWords& w, const char* lim) {
    if (w.count < 2) return;
    const char* p = w.words[0].text + w.words[0].size;
    while (p < w.words[1].text && (*p == ' ' || *p == '\t')) ++p;
    if (p != w.words[1].text) return;
    p += w.words[1].size;
    while (p < lim && (*p == ' ' || *p == '\t')) ++p;
    if (p == lim || *p != '(') return;
    ahead.inFunc = true;
    ahead.header = true;
    ahead.funcHash = wordHash(w.words[1]);
  };
  // A name of the kept statement, a header, with entries in several functions is
  // remembered: its parameters are the names that have them.
  auto noteShared = [&](std::uint64_t h) {
    const std::uint64_t bare = withTables(h, false, false);
    for (size_t s = 0; s < ahead.sharedCount; ++s) {
      if (ahead.sharedHashes[s] == bare) return;
    }
    const std::uint32_t id = VarList.sharedId(h);
    if (id == VarList.kNoShared) return;
    size_t at = ahead.sharedCount;
    if (at < NamesAhead::kShared) {
      ++ahead.sharedCount;
    } else {
      at = ahead.sharedNext;
      ahead.sharedNext = (at + 1) % NamesAhead::kShared;
    }
    ahead.sharedHashes[at] = bare;
    ahead.sharedIds[at] = id;
  };
  auto limit = [&](const char* from) {
    return end - from > kAheadBytes ? from + kAheadBytes : end;
  };

  const char* next = begin;  // where the statement after the next one starts
  if (ahead.file == f && ahead.at == f->_bufferpoint && ahead.size <= end - begin) {
    // The kept statement is the next one, its slots asked for a statement ago: they have
    // come, and the entries they give are asked for now.
    for (size_t k = 0; k < ahead.count; ++k) {
      const std::uint64_t h = ahead.hashes[k];
      if (h & kInVars) {
        VarList.prefetchEntry(h);
        if (ahead.header) noteShared(h);
      }
      if (h & kInFuncs) FuncList.prefetchEntry(h);
    }
    for (size_t k = 0; k < ahead.pairCount; ++k) VarList.prefetchPairEntry(ahead.pairs[k]);
    next += ahead.size;
  } else {
    // Nothing was asked for ahead of this statement (the first one, one after a skipped
    // region or a refill of the reader): its own names, the slots and then the entries, and
    // the slots of the next one.
    prefetchCodeNames();
    StatementWords w;
    pickStatementWords(begin, limit(begin), w);
    askSlots(w, false);
    ahead.file = nullptr;
    if (!w.end) return;
    next = w.end;
  }
  StatementWords w;
  const char* const lim = limit(next);
  pickStatementWords(next, lim, w);
  ahead.file = nullptr;
  ahead.count = 0;
  ahead.pairCount = 0;
  ahead.header = false;
  noteHeader(w, lim);
  askSlots(w, true);
  if (!w.end) return;  // the statement does not end within the buffered bytes
  ahead.file = f;
  ahead.at = f->_bufferpoint + (next - begin);
  ahead.size = w.end - next;
}

void Translator::prefetchCodeNames() const {
  // The first names of a statement are enough: their reads overlap, and a longer statement
  // would only push its first ones out of the caches again.
  constexpr size_t kMaxNames = 32;
  std::uint64_t hashes[kMaxNames];
  size_t n = 0;
  for (const Item_& item : Code) {
    const std::string& t = item._Item;
    const bool var = VarList.mayName(t), func = FuncList.mayName(t);
    if (!var && !func) continue;
    const std::uint64_t h = symtab_detail::textHash(t);
    if (var) VarList.prefetchSlot(h);
    if (func) FuncList.prefetchSlot(h);
    hashes[n] = withTables(h, var, func);
    if (++n == kMaxNames) break;
  }
  for (size_t k = 0; k < n; ++k) {
    if (hashes[k] & kInVars) VarList.prefetchEntry(hashes[k]);
    if (hashes[k] & kInFuncs) FuncList.prefetchEntry(hashes[k]);
  }
}

namespace {

// The row of kArithmetic the name would have: every operation name is its operator character
// and a type code, and the rows go by code, then by operator. The row is compared in the end,
// so any other text gives none.
const BuiltinRow* findArithmetic(const std::string& name) {
  const size_t n = name.size();
  if (n < 2 || n > 4) return nullptr;
  size_t op = 0;
  switch (name[0]) {
    case '+': op = 0; break;
    case '-': op = 1; break;
    case '*': op = 2; break;
    case '/': op = 3; break;
    case '%': op = 4; break;
    default: return nullptr;
  }
  size_t row = 0;
  const char last = name[n - 1];
  if (last == 'i') {
    row = n == 2 ? op : 5 + op;  // i, xi: all five operators
  } else if (last == 'f' && op < 4) {
    row = 10 + 4 * (n - 2) + op;  // f, xf, xxf: no remainder
  } else {
    return nullptr;
  }
  if (row >= kArithmetic.size()) return nullptr;
  return sameView(name, kArithmetic[row].name) ? &kArithmetic[row] : nullptr;
}

// The position of a conversion name's type among the seven, or -1.
int conversionIndex(const std::string& name) {
  if (name.size() <= 5 || name[0] != 'c' || std::memcmp(name.data(), "conv@", 5) != 0) return -1;
  const int at = fixedTypeIndex(std::string_view(name).substr(5));
  return at >= 0 && sameView(name, kConversions[static_cast<size_t>(at)].name) ? at : -1;
}

// The type an operation row yields, as one of the type texts.
const std::string& arithmeticType(const BuiltinRow& b) {
  return kTypeTexts[static_cast<size_t>(fixedTypeIndex(b.type))];
}

}  // namespace

const std::string& Translator::builtintype(const std::string& name) {
  if (const BuiltinRow* b = findArithmetic(name)) return arithmeticType(*b);
  const int at = conversionIndex(name);
  return at < 0 ? kNoText : kTypeTexts[static_cast<size_t>(at)];
}

bool Translator::isarithmetic(const std::string& name) { return findArithmetic(name) != nullptr; }

bool Translator::isconv(const std::string& token) { return conversionIndex(token) >= 0; }

bool Translator::isfunc(const std::string& name, const std::string& label) const {
  if (isarithmetic(name) || isconv(name)) return true;
  return FuncList.firstNamed(name) != nullptr || FuncList.anyLabel(label);
}

bool Translator::isfunc_eo(const std::string& name) const {
  return isarithmetic(name) || isconv(name) || FuncList.firstNamed(name) != nullptr;
}

bool Translator::isfuncdefined(const std::string& name) const {
  return isfuncdefined(FuncList.firstNamed(name));
}

bool Translator::isfuncimport(const std::string& name) const {
  return isfuncimport(FuncList.firstNamed(name));
}

bool Translator::isfuncinterrupt(const std::string& name) const {
  return isfuncinterrupt(FuncList.firstNamed(name));
}

int Translator::getisr_push_ax(const std::string& name) const {
  return getisr_push_ax(FuncList.firstNamed(name));
}

std::string Translator::isfunc_near_or_far(const std::string& name) const {
  return std::string(isfunc_near_or_far(FuncList.firstNamed(name)));
}

std::string Translator::getfuncoperat(const std::string& name) const {
  return std::string(getfuncoperat(FuncList.firstNamed(name)));
}

const std::vector<Item_>* Translator::getfuncargs(const std::string& name) const {
  return getfuncargs(FuncList.firstNamed(name));
}

const std::string& Translator::getfuncreturn(const std::string& name) const {
  if (const definevar* const v = visiblevar(name); isvar(name, v)) return vartypeOf(v);
  if (const definefunc* f = FuncList.firstNamed(name)) return f->_return;
  const std::string& type = builtintype(name);
  return type.empty() ? kNoType : type;
}

int Translator::getfuncnumofargs(const std::string& name) const {
  if (isarithmetic(name)) return 2;
  const definefunc* f = FuncList.firstNamed(name);
  return f ? static_cast<int>(f->_Args.size()) : 0;
}

std::string Translator::getfuncargbytes(const std::string& name) const {
  return std::to_string(funcargbytes(name));
}

long Translator::funcargbytes(const std::string& name) const {
  if (isconv(name)) return 0;
  const definefunc* f = FuncList.firstNamed(name);
  if (!f) return 0;
  // The sizes as gettypebyte gives them, of the type before each item's blank (a view: no
  // copies).
  long total = 0;
  for (const Item_& a : f->_Args) {
    const std::string_view type = std::string_view(a._Item).substr(0, a._Item.find(' '));
    const definetype* t = findType(TypeList.entries(), type);
    if (!t) continue;
    total += !in_func.empty() && textIs(t->_bytes, "1") ? 2 : std::stol(t->_bytes);
  }
  return total;
}

bool Translator::issymbol(const std::string& token) {
  // Every symbol is one character long: its character is looked up in the set of theirs.
  return token.size() == 1 && kSymbolChar[static_cast<unsigned char>(token[0])];
}

bool Translator::isnameallowed(const std::string& name, const std::string& kind) const {
  // The cheap tests come first; each refusal below stands for one of the rule's:
  // a decimal literal ("" and "-" followed by digits; others start with a digit), a floating
  // literal (always holds a "."), a reserved word, a symbol, a type, a leading digit, "." or
  // "|" anywhere, and in a variable's name an operator character.
  if (name.empty()) return false;
  const char first = name[0];
  if (first >= '0' && first <= '9') return false;
  // The marks of every character gathered without a branch per character.
  unsigned char marks = 0;
  for (const char c : name) marks |= kNameCharMarks[static_cast<unsigned char>(c)];
  if (marks & kDotOrBar) return false;
  const bool operatorChar = marks & kOperatorChar;
  if (first == '-' && isdec(name)) return false;
  if (kReservedFirst[static_cast<unsigned char>(first)] &&
      std::any_of(kReserved.begin(), kReserved.end(),
                  [&](std::string_view r) { return r[0] == first && sameView(name, r); }))
    return false;
  if (issymbol(name) || istype(name)) return false;
  // Operator characters are allowed in function names: the comparison functions use them.
  if (operatorChar && textIs(kind, "var")) return false;
  return true;
}

void Translator::copycollection(const std::vector<Item_>& source, std::vector<Item_>& dest) {
  if (&source == &dest) {
    const std::vector<Item_> copy = source;
    dest.insert(dest.end(), copy.begin(), copy.end());
    return;
  }
  dest.insert(dest.end(), source.begin(), source.end());
}

bool Translator::comparecollection(const std::vector<Item_>& a, const std::vector<Item_>& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](const Item_& x, const Item_& y) { return x._Item == y._Item; });
}

}  // namespace zuv

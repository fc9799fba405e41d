// The symbol tables' storage: append-only lists in insertion order with indexes from a name
// to its entries, so that every lookup gives the answer a walk from the first entry would
// (first match wins) without walking. Entries are never removed, reordered or renamed; only
// flags that no index covers (a function's _defined and _used) change after insertion.
#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zuv {

inline constexpr size_t kNoEntry = std::numeric_limits<size_t>::max();

// The last answer of a lookup with its key. Copies start empty: a cached pointer points into
// the table it was taken from.
template <class T>
struct LastAnswer {
  LastAnswer() = default;
  LastAnswer(const LastAnswer&) {}
  LastAnswer& operator=(const LastAnswer&) {
    valid = false;
    return *this;
  }
  bool holds(const std::string& k) const { return valid && k == key; }
  bool holds(const std::string& k, const std::string& k2) const {
    return valid && k == key && k2 == key2;
  }
  const T* keep(const std::string& k, const T* answer) {
    key = k;
    hit = answer;
    valid = true;
    return answer;
  }
  bool valid = false;
  std::string key;
  std::string key2;
  const T* hit = nullptr;
};

template <class T>
class AppendOnlyList {
 public:
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](size_t i) const { return items_[i]; }
  const T& back() const { return items_.back(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 protected:
  std::deque<T> items_;
};

// Variables, parameters, registers, labels and constants. An entry is visible in a scope when
// it belongs to no function or to that one.
template <class Var>
class VarTable : public AppendOnlyList<Var> {
 public:
  template <class... Args>
  const Var& emplace_back(Args&&... args) {
    this->items_.emplace_back(std::forward<Args>(args)...);
    const size_t at = this->items_.size() - 1;
    const Var& v = this->items_.back();
    Name& n = names_[v._name];
    if (n.first == kNoEntry) n.first = at;
    if (v._func.empty()) {
      if (n.firstGlobal == kNoEntry) n.firstGlobal = at;
    } else {
      n.firstInFunc.emplace(v._func, at);  // keeps the first one
    }
    if (v._decltype == "const") n.isConst = true;
    if (v._decltype == "label") n.isLabel = true;
    forget();
    return v;
  }

  // The first entry with the name visible in the scope, or none.
  const Var* firstVisible(const std::string& name, const std::string& scope) const {
    // An operand is asked about several times in a row (declared? type? operand?): the last
    // answer is kept until the next insertion.
    if (visible_.holds(name, scope)) return visible_.hit;
    visible_.key2 = scope;
    return visible_.keep(name, lookUpVisible(name, scope));
  }
  // Some entry has the name, in any scope.
  bool anyNamed(const std::string& name) const { return find(name) != nullptr; }
  // Some entry of the name is a constant / a label, in any scope.
  bool anyConst(const std::string& name) const {
    const Name* n = find(name);
    return n && n->isConst;
  }
  bool anyLabel(const std::string& name) const {
    const Name* n = find(name);
    return n && n->isLabel;
  }

 private:
  struct Name {
    size_t first = kNoEntry;                             // first entry of the name
    size_t firstGlobal = kNoEntry;                       // first one that belongs to no function
    std::unordered_map<std::string, size_t> firstInFunc; // first one of each function
    bool isConst = false;
    bool isLabel = false;
  };
  const Var* lookUpVisible(const std::string& name, const std::string& scope) const {
    const Name* n = find(name);
    if (!n) return nullptr;
    size_t at = n->firstGlobal;
    if (!scope.empty()) {
      const auto f = n->firstInFunc.find(scope);
      if (f != n->firstInFunc.end() && f->second < at) at = f->second;
    }
    return at == kNoEntry ? nullptr : &this->items_[at];
  }
  const Name* find(const std::string& name) const {
    if (found_.holds(name)) return found_.hit;
    const auto it = names_.find(name);
    return found_.keep(name, it == names_.end() ? nullptr : &it->second);
  }
  // An insertion may change any answer (a name that was missing, a nearer entry).
  void forget() { found_.valid = visible_.valid = false; }

  std::unordered_map<std::string, Name> names_;
  // The last answers of find and firstVisible; map nodes and deque elements do not move, so
  // the pointers stay valid, and insertions clear them.
  mutable LastAnswer<Name> found_;
  mutable LastAnswer<Var> visible_;
};

// Functions, by name and by assembler label.
template <class Func>
class FuncTable : public AppendOnlyList<Func> {
 public:
  template <class... Args>
  const Func& emplace_back(Args&&... args) {
    this->items_.emplace_back(std::forward<Args>(args)...);
    const size_t at = this->items_.size() - 1;
    const Func& f = this->items_.back();
    byName_[f._name].push_back(at);
    byLabel_.emplace(f._operator, at);
    named_.valid = false;  // the name may have been missing
    return f;
  }

  // The first function with the name, or none.
  const Func* firstNamed(const std::string& name) const {
    // A call asks several questions about the same name in a row: the last answer is kept
    // until the next insertion.
    if (named_.holds(name)) return named_.hit;
    const auto it = byName_.find(name);
    return named_.keep(name, it == byName_.end() ? nullptr : &this->items_[it->second.front()]);
  }
  // Some function has the label.
  bool anyLabel(const std::string& label) const { return byLabel_.count(label) != 0; }
  // Calls fn on every function with the name, in insertion order (for the flags).
  template <class Fn>
  void forEachNamed(const std::string& name, Fn fn) {
    const auto it = byName_.find(name);
    if (it == byName_.end()) return;
    for (size_t at : it->second) fn(this->items_[at]);
  }

 private:
  std::unordered_map<std::string, std::vector<size_t>> byName_;
  std::unordered_map<std::string, size_t> byLabel_;
  // The last answer of firstNamed (deque elements do not move when appended to).
  mutable LastAnswer<Func> named_;
};

}  // namespace zuv

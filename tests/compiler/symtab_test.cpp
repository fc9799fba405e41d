// The symbol tables' indexes against the walk from the first entry they stand in for, over
// random tables where names repeat across scopes, kinds and functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <thread>

#include "compiler/translator.h"

namespace zuv {
namespace {

using Var = Translator::definevar;
using Func = Translator::definefunc;

const Var* walkVisible(const VarTable<Var>& t, const std::string& name, const std::string& scope) {
  for (const Var& v : t) {
    if (v._name == name && (v._func.empty() || v._func == scope)) return &v;
  }
  return nullptr;
}

template <class Pred>
bool walkAny(const VarTable<Var>& t, Pred pred) {
  for (const Var& v : t) {
    if (pred(v)) return true;
  }
  return false;
}

TEST(SymbolIndex, VariableLookupsGiveTheWalksFirstMatch) {
  std::mt19937 rng(12345);
  const std::vector<std::string> names = {"a", "b", "c", "i", "__c1", "x"};
  const std::vector<std::string> funcs = {"", "", "f", "g", "h"};
  const std::vector<std::string> kinds = {"", "", "", "const", "label", "_import"};
  auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
  for (int round = 0; round < 50; ++round) {
    VarTable<Var> t;
    const int n = static_cast<int>(rng() % 40);
    for (int k = 0; k < n; ++k) {
      t.emplace_back(pick(kinds), "int", pick(names), std::to_string(k), pick(funcs), "2");
    }
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      for (const std::string& scope : {std::string(), std::string("f"), std::string("g"),
                                       std::string("zz")}) {
        EXPECT_EQ(t.firstVisible(name, scope), walkVisible(t, name, scope));
      }
      EXPECT_EQ(t.anyNamed(name), walkAny(t, [&](const Var& v) { return v._name == name; }));
      EXPECT_EQ(t.anyConst(name), walkAny(t, [&](const Var& v) {
                  return v._name == name && v._decltype == "const";
                }));
      EXPECT_EQ(t.anyLabel(name), walkAny(t, [&](const Var& v) {
                  return v._name == name && v._decltype == "label";
                }));
    }
  }
}

TEST(SymbolIndex, FunctionLookupsGiveTheWalksFirstMatch) {
  std::mt19937 rng(777);
  const std::vector<std::string> names = {"f", "g", "h", "_g"};
  const std::vector<std::string> labels = {"_f", "_g", "g", "__g", "h"};
  const std::vector<Item_> args = {Item_{"_none"}};
  for (int round = 0; round < 50; ++round) {
    FuncTable<Func> t;
    const int n = static_cast<int>(rng() % 12);
    for (int k = 0; k < n; ++k) {
      t.emplace_back(names[rng() % names.size()], labels[rng() % labels.size()], 1 + k % 2, "",
                     "int", args);
    }
    for (const std::string& name : names) {
      const Func* walked = nullptr;
      int count = 0;
      for (const Func& f : t) {
        if (f._name != name) continue;
        if (!walked) walked = &f;
        ++count;
      }
      EXPECT_EQ(t.firstNamed(name), walked);
      int visited = 0;
      t.forEachNamed(name, [&](Func& f) {
        EXPECT_EQ(f._name, name);
        ++visited;
      });
      EXPECT_EQ(visited, count);
    }
    for (const std::string& label : labels) {
      bool walked = false;
      for (const Func& f : t) walked = walked || f._operator == label;
      EXPECT_EQ(t.anyLabel(label), walked);
    }
  }
}

// A scoped lookup keeps its last few answers: names asked about in turn, more of them than
// are kept, in scopes that change (one too long to be kept among them), with names too long
// to be kept and insertions in between, all get the walk's answer.
TEST(SymbolIndex, RecentScopedAnswersGiveTheWalksFirstMatch) {
  std::mt19937 rng(31337);
  const std::vector<std::string> names = {"a", "b", "c", "d", "e", "f1", "f2",
                                          "a_variable_name_past_the_kept_length", "absent"};
  const std::vector<std::string> funcs = {"", "f", "g", "a_function_name_past_the_kept_length"};
  auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
  for (int round = 0; round < 20; ++round) {
    VarTable<Var> t;
    for (int step = 0; step < 300; ++step) {
      if (rng() % 10 == 0) {
        std::string name = pick(names);
        if (name == "absent") name = "a";
        t.emplace_back("", "int", name, std::to_string(step), pick(funcs), "2");
      }
      // A scope is kept for a while, as a function body keeps it.
      const std::string& scope = funcs[(step / 25 + round) % funcs.size()];
      const std::string& name = pick(names);
      EXPECT_EQ(t.firstVisible(name, scope), walkVisible(t, name, scope))
          << name << " in " << scope;
    }
  }
}

// A function body asks about more names than there are kept slots, over and over, while
// entries come in between: a local of the current function named as a kept global, a global
// of a name that was missing, a local of another function; and the scope leaves the function
// and comes back. Every answer is the walk's.
TEST(SymbolIndex, KeptAnswersFollowInsertionsAndScopeChanges) {
  std::vector<std::string> names;
  for (int k = 0; k < 150; ++k) names.push_back("v" + std::to_string(k));
  names.push_back("a_variable_name_past_the_kept_length");
  VarTable<Var> t;
  // Globals of every third name, locals of f of every fifth, of g of every seventh.
  for (size_t k = 0; k < names.size(); ++k) {
    if (k % 3 == 0) t.emplace_back("", "int", names[k], "_" + names[k], "", "2");
    if (k % 5 == 0) t.emplace_back("", "int", names[k], "4", "f", "2");
    if (k % 7 == 0) t.emplace_back("", "int", names[k], "6", "g", "2");
  }
  auto askAll = [&](const std::string& scope) {
    for (int turn = 0; turn < 2; ++turn) {
      for (const std::string& name : names) {
        ASSERT_EQ(t.firstVisible(name, scope), walkVisible(t, name, scope))
            << name << " in " << scope << " turn " << turn;
      }
    }
  };
  struct Step {
    std::string name, func;  // the entry added after asking
    std::string scope;       // the scope asked about
  };
  const std::vector<Step> steps = {
      {"v1", "f", "f"},     // a local of the current function, the name had no entry
      {"v2", "", "f"},      // a global of a name that was missing
      {"v4", "g", "f"},     // a local of another function
      {"v5", "", "g"},      // a global named as a local of f, asked about in g
      {"v10", "f", ""},     // a local named as a local of f and a global, outside functions
      {"v11", "", "f"},     // back in f
      {"v13", "f", "f"},    // a name asked about just before
      {"v13", "", "f"},     // and its global after its local
      {"zz_new", "", "f"},  // a name no one asked about
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name + " of " + step.func);
    askAll(step.scope);
    t.emplace_back("", "int", step.name, "8", step.func, "2");
    askAll(step.scope);
    askAll(step.scope == "f" ? "g" : "f");
    askAll(step.scope);
  }
}

// The kept answers alone, against a map of what was kept: keys that fall in one slot replace
// each other, a key is told from others of its length and slot by its bytes, a new scope
// and forget drop every answer, and a key or scope too long to keep leaves the others.
TEST(SymbolIndex, KeptAnswerSlotsAnswerOnlyForTheirKey) {
  using Answers = RecentAnswers<int, 8>;
  std::vector<std::string> keys;
  for (int k = 0; k < 40; ++k) keys.push_back("k" + std::to_string(k));
  for (int k = 0; k < 10; ++k) keys.push_back(std::string(9 + k % 8, 'p') + std::to_string(k));
  keys.push_back(std::string(17, 'x'));  // past the kept length
  const std::vector<std::string> scopes = {"f", "g", "", std::string(17, 's')};
  // Some keys share a slot: otherwise the test would not show that they replace each other.
  auto slot = [](const std::string& k) {
    ShortKey key;
    key.set(k);
    return Answers::slotOf(key.size, key.a, key.b);
  };
  bool shared = false;
  for (size_t i = 0; i < keys.size() && !shared; ++i) {
    for (size_t j = i + 1; j < keys.size() && !shared; ++j) {
      shared = keys[i].size() == keys[j].size() && slot(keys[i]) == slot(keys[j]);
    }
  }
  ASSERT_TRUE(shared);
  std::mt19937 rng(2024);
  std::vector<int> values(keys.size());
  Answers kept;
  std::string keptScope;  // the model: the scope and the key kept in each slot
  bool scopeKept = false;
  std::map<size_t, std::string> inSlot;
  for (int step = 0; step < 5000; ++step) {
    const std::string& k = keys[rng() % keys.size()];
    const std::string& scope = scopes[(step / 50) % scopes.size()];
    const size_t which = static_cast<size_t>(&k - keys.data());
    const int* answer = nullptr;
    const bool modelHolds = scopeKept && keptScope == scope && k.size() <= ShortKey::kMax &&
                            inSlot.count(slot(k)) && inSlot[slot(k)] == k;
    Answers::Miss miss;  // what the miss found, for a keep right after it
    ASSERT_EQ(kept.holds(k, scope, answer, miss), modelHolds) << k << " in " << scope;
    if (modelHolds) {
      ASSERT_EQ(answer, &values[which]) << k;
    }
    switch (rng() % 8) {
      case 0:
        kept.forget();
        scopeKept = false;
        inSlot.clear();
        break;
      default:
        // Half of the times after a miss with what holds found, as the table does.
        if (!modelHolds && step % 2 == 0) {
          EXPECT_EQ(kept.keep(k, scope, &values[which], miss), &values[which]);
        } else {
          EXPECT_EQ(kept.keep(k, scope, &values[which]), &values[which]);
        }
        if (k.size() <= ShortKey::kMax && scope.size() <= ShortKey::kMax) {
          if (!scopeKept || keptScope != scope) inSlot.clear();
          scopeKept = true;
          keptScope = scope;
          inSlot[slot(k)] = k;
        }
        break;
    }
  }
  // Generations come round after 2^32 forgets (here the last one is set directly): an answer
  // kept in an early generation must not come back when the count reaches it again.
  Answers round;
  round.keep("k1", "f", &values[1]);
  round.generation = ~std::uint64_t{0} << 32;
  round.keep("k2", "f", &values[2]);
  const int* last = nullptr;
  EXPECT_TRUE(round.holds("k2", "f", last));
  round.forget();
  round.keep("k3", "f", &values[3]);
  EXPECT_FALSE(round.holds("k1", "f", last));
  EXPECT_FALSE(round.holds("k2", "f", last));
  EXPECT_TRUE(round.holds("k3", "f", last));
  // A copy starts empty.
  kept.keep("k1", "f", &values[1]);
  const Answers copy = kept;
  const int* answer = nullptr;
  EXPECT_FALSE(copy.holds("k1", "f", answer));
  EXPECT_TRUE(kept.holds("k1", "f", answer));
}

// A lookup that leaves the kept answers alone gives firstVisible's answer in any scope, the
// one no function has and a function named as it among them, and the kept answers of the
// scope asked about in between stay right.
TEST(SymbolIndex, LookupOutsideTheKeptAnswersGivesTheWalksFirstMatch) {
  std::mt19937 rng(4242);
  const std::vector<std::string> names = {"a", "b", "x", "__c1", "absent"};
  const std::vector<std::string> funcs = {"", "", "f", "g", "___"};
  // Scopes asked about: those of the entries, and ones no entry has (of a first character
  // some entry's function has, or none has).
  const std::vector<std::string> scopes = {"", "f", "g", "___", "_", "ff", "h", "zz"};
  auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
  for (int round = 0; round < 40; ++round) {
    VarTable<Var> t;
    const int n = static_cast<int>(rng() % 30);
    for (int k = 0; k < n; ++k) {
      std::string name = pick(names);
      if (name == "absent") name = "b";
      t.emplace_back("", "int", name, std::to_string(k), pick(funcs), "2");
    }
    for (int step = 0; step < 60; ++step) {
      const std::string& name = pick(names);
      const std::string& scope = pick(scopes);
      EXPECT_EQ(t.firstVisibleOnce(name, "___"), walkVisible(t, name, "___")) << name;
      EXPECT_EQ(t.firstVisibleOnce(name, scope), walkVisible(t, name, scope))
          << name << " in " << scope;
      EXPECT_EQ(t.firstVisible(name, "f"), walkVisible(t, name, "f")) << name;
    }
  }
}

// The walk over the functions of a name starts from the kept answer of firstNamed when that
// answer is about the same name: after a question about the same name, about another one,
// about a missing one, about a name too long to be kept, and after an insertion, it visits
// what the walk over all entries visits.
TEST(SymbolIndex, FunctionsOfANameVisitedAfterAnyKeptAnswer) {
  std::mt19937 rng(9001);
  const std::vector<std::string> names = {"f", "g", "missing", "a_function_name_past_the_kept_length"};
  const std::vector<Item_> args = {Item_{"_none"}};
  for (int round = 0; round < 30; ++round) {
    FuncTable<Func> t;
    for (int step = 0; step < 40; ++step) {
      if (rng() % 3 == 0) {
        // "missing" is never entered.
        t.emplace_back(names[rng() % 2 == 0 ? 0 : (rng() % 2 == 0 ? 1 : 3)], "_x", 1, "", "int",
                       args);
        if (rng() % 2 == 0) continue;  // a walk right after an insertion
      } else {
        t.firstNamed(names[rng() % names.size()]);
      }
      const std::string& name = names[rng() % names.size()];
      std::vector<const Func*> walked;
      for (const Func& f : t) {
        if (f._name == name) walked.push_back(&f);
      }
      std::vector<const Func*> visited;
      t.forEachNamed(name, [&](Func& f) { visited.push_back(&f); });
      EXPECT_EQ(visited, walked) << name;
    }
  }
}

// The tables keep their last answer: queries repeated between insertions, an insertion that
// changes the answer (a name that was missing, a nearer entry) and a copied table must all
// still give the walk's answer, the copy's from its own entries.
TEST(SymbolIndex, KeptAnswersFollowInsertionsAndCopies) {
  std::mt19937 rng(4242);
  const std::vector<std::string> names = {"a", "b", "a_long_name_beyond_the_short_buffer"};
  const std::vector<std::string> funcs = {"", "f", "g"};
  const std::vector<Item_> args = {Item_{"_none"}};
  auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
  for (int round = 0; round < 20; ++round) {
    VarTable<Var> vars;
    FuncTable<Func> fns;
    for (int step = 0; step < 60; ++step) {
      if (rng() % 3 == 0) {
        vars.emplace_back(rng() % 4 == 0 ? "const" : "", "int", pick(names),
                          std::to_string(step), pick(funcs), "2");
        fns.emplace_back(pick(names), "_" + pick(names), 1, "", "int", args);
        continue;
      }
      const std::string name = pick(names);
      const std::string scope = pick(funcs);
      for (int again = 0; again < 2; ++again) {
        EXPECT_EQ(vars.firstVisible(name, scope), walkVisible(vars, name, scope));
        EXPECT_EQ(vars.anyConst(name), walkAny(vars, [&](const Var& v) {
                    return v._name == name && v._decltype == "const";
                  }));
        const Func* walked = nullptr;
        for (const Func& f : fns) {
          if (!walked && f._name == name) walked = &f;
        }
        EXPECT_EQ(fns.firstNamed(name), walked);
      }
      const VarTable<Var> varsCopy = vars;
      EXPECT_EQ(varsCopy.firstVisible(name, scope), walkVisible(varsCopy, name, scope));
      const FuncTable<Func> fnsCopy = fns;
      const Func* walkedCopy = nullptr;
      for (const Func& f : fnsCopy) {
        if (!walkedCopy && f._name == name) walkedCopy = &f;
      }
      EXPECT_EQ(fnsCopy.firstNamed(name), walkedCopy);
    }
  }
}

// A variable entry is two whole cache lines and starts on one, in the first blocks (from the
// heap) and in those cut from large pages past them: the entries are asked for ahead line by
// line, without a request for their last byte.
TEST(SymbolIndex, EntriesOfWholeLinesStartOnALine) {
  ASSERT_EQ(sizeof(Var) % 64, 0u);
  VarTable<Var> vars;
  for (int k = 0; k < 17000; ++k) {
    vars.emplace_back("", "int", "v" + std::to_string(k), "_v" + std::to_string(k), "", "2");
  }
  size_t k = 0;
  for (const Var& v : vars) {
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(&v) % 64, 0u) << k;
    ++k;
  }
  EXPECT_EQ(k, 17000u);
}

// Tables large enough to grow their indexes many times, with names of every length up to
// beyond the kept-answer buffers and names declared in many functions (parameters of the
// same name), against the walk.
TEST(SymbolIndex, LargeTablesGiveTheWalksFirstMatch) {
  std::mt19937 rng(2026);
  std::vector<std::string> names;
  for (int k = 0; k < 300; ++k) {
    std::string n = "n" + std::to_string(k);
    n.resize(1 + k % 41, static_cast<char>('a' + k % 26));
    names.push_back(n);
  }
  std::vector<std::string> funcs = {""};
  for (int k = 0; k < 40; ++k) funcs.push_back("func" + std::to_string(k));
  const std::vector<std::string> kinds = {"", "", "const", "label"};
  const std::vector<Item_> args = {Item_{"_none"}};
  auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
  VarTable<Var> vars;
  FuncTable<Func> fns;
  for (int k = 0; k < 1500; ++k) {
    // Names from the first few dozen repeat across many functions.
    const std::string& name = rng() % 2 ? names[rng() % 30] : pick(names);
    vars.emplace_back(pick(kinds), "int", name, std::to_string(k), pick(funcs), "2");
    if (k % 3 == 0) fns.emplace_back(name, "_" + pick(names), 1, "", "int", args);
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    for (const std::string& scope : {funcs[0], funcs[1], funcs[7], funcs[39], std::string("zz")}) {
      EXPECT_EQ(vars.firstVisible(name, scope), walkVisible(vars, name, scope));
    }
    EXPECT_EQ(vars.anyNamed(name), walkAny(vars, [&](const Var& v) { return v._name == name; }));
    EXPECT_EQ(vars.anyConst(name), walkAny(vars, [&](const Var& v) {
                return v._name == name && v._decltype == "const";
              }));
    EXPECT_EQ(vars.anyLabel(name), walkAny(vars, [&](const Var& v) {
                return v._name == name && v._decltype == "label";
              }));
    std::vector<const Func*> walkedAll;
    bool labelled = false;
    for (const Func& f : fns) {
      if (f._name == name) walkedAll.push_back(&f);
      labelled = labelled || f._operator == "_" + name;
    }
    EXPECT_EQ(fns.firstNamed(name), walkedAll.empty() ? nullptr : walkedAll.front());
    EXPECT_EQ(fns.anyLabel("_" + name), labelled);
    // Every function of the name, in insertion order.
    std::vector<const Func*> visited;
    fns.forEachNamed(name, [&](Func& f) { visited.push_back(&f); });
    EXPECT_EQ(visited, walkedAll);
  }
}

// The steps ahead of a lookup in a function: a name is told shared exactly when its entries
// belong to two functions or more, by the number of its first entry that belongs to one; and
// asking for slots and entries ahead, with right and wrong hashes, changes no answer.
TEST(SymbolIndex, SharedNamesAheadAreTheWalksAndChangeNoAnswer) {
  std::mt19937 rng(777);
  const std::vector<std::string> names = {"x", "y", "n1", "n2", "long_parameter_name", "g"};
  const std::vector<std::string> funcs = {"", "", "f", "g", "h", "fn_with_a_longer_name"};
  auto pick = [&](const std::vector<std::string>& v) { return v[rng() % v.size()]; };
  for (int round = 0; round < 60; ++round) {
    VarTable<Var> t;
    const int n = static_cast<int>(rng() % 50);
    for (int k = 0; k < n; ++k) {
      t.emplace_back("", "int", pick(names), std::to_string(k), pick(funcs), "2");
    }
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      std::uint32_t firstLocal = VarTable<Var>::kNoShared;
      std::vector<std::string> owners;
      for (size_t k = 0; k < t.size(); ++k) {
        const Var& v = t[k];
        if (v._name != name || v._func.empty()) continue;
        if (owners.empty()) firstLocal = static_cast<std::uint32_t>(k);
        if (std::find(owners.begin(), owners.end(), v._func) == owners.end()) {
          owners.push_back(v._func);
        }
      }
      const std::uint64_t h = symtab_detail::textHash(name);
      const std::uint32_t id = t.sharedId(h);
      EXPECT_EQ(id, owners.size() >= 2 ? firstLocal : VarTable<Var>::kNoShared);
      for (const std::string& scope : funcs) {
        t.prefetchSlot(h);
        t.prefetchEntry(h);
        const std::uint64_t ph =
            VarTable<Var>::pairAhead(id == VarTable<Var>::kNoShared ? 0 : id,
                                     symtab_detail::textHash(scope));
        t.prefetchPairSlot(ph);
        t.prefetchPairEntry(ph);
        t.prefetchPairEntry(ph ^ 0xFFFF000000000000ull);
        EXPECT_EQ(t.firstVisible(name, scope), walkVisible(t, name, scope));
      }
    }
  }
}

// Entries are kept in blocks, the later ones cut from large pages, and the index of a large
// table takes large pages too: over enough entries for several of those (and an index of
// more than a large page) an entry keeps its address while others are appended, reads back
// by number and in a walk in insertion order, is found by its name, and a copy holds entries
// of its own with the same fields.
TEST(SymbolIndex, EntriesKeepTheirPlaceAndOrderOverManyBlocks) {
  VarTable<Var> vars;
  std::vector<const Var*> made;
  const size_t n = 70000;
  for (size_t k = 0; k < n; ++k) {
    made.push_back(&vars.emplace_back("", "int", "n" + std::to_string(k), std::to_string(k),
                                      k % 3 ? "" : "f", "2"));
  }
  ASSERT_EQ(vars.size(), n);
  EXPECT_EQ(&vars.back(), made.back());
  size_t at = 0;
  for (const Var& v : vars) {
    ASSERT_LT(at, n);
    EXPECT_EQ(&v, made[at]);
    EXPECT_EQ(&vars[at], made[at]);
    EXPECT_EQ(v._name, "n" + std::to_string(at));
    EXPECT_EQ(v._operator, std::to_string(at));
    ++at;
  }
  EXPECT_EQ(at, n);
  for (size_t k = 0; k < n; k += 7) {
    const std::string name = "n" + std::to_string(k);
    ASSERT_EQ(vars.firstVisible(name, "f"), made[k]) << name;
    EXPECT_EQ(vars.firstVisible(name, ""), k % 3 ? made[k] : nullptr) << name;
    EXPECT_TRUE(vars.anyNamed(name));
  }
  EXPECT_FALSE(vars.anyNamed("n" + std::to_string(n)));
  VarTable<Var> copy = vars;
  ASSERT_EQ(copy.size(), n);
  for (size_t k = 0; k < n; k += 97) {
    EXPECT_NE(&copy[k], &vars[k]);
    EXPECT_EQ(copy[k]._name, vars[k]._name);
    EXPECT_EQ(copy[k]._func, vars[k]._func);
    const std::string name = "n" + std::to_string(k);
    EXPECT_EQ(copy.firstVisible(name, "f"), &copy[k]);
    EXPECT_EQ(vars.firstVisible(name, "f"), &vars[k]);
  }
  // Assigned over a table of other entries, a table gives the source's answers from its own.
  VarTable<Var> other;
  other.emplace_back("", "char", "n5", "_x", "", "1");
  other = vars;
  ASSERT_EQ(other.size(), n);
  EXPECT_EQ(other.firstVisible("n5", ""), &other[5]);
  EXPECT_EQ(other.firstVisible("n6", ""), nullptr);  // a local of f only
  EXPECT_EQ(other.firstVisible("n6", "f"), &other[6]);
}

// A slot table stays at most half full as it grows, by two while small and by four once
// large, so that its slots stay within eight times its keys; every key entered is found with
// what it was entered with, across every growth.
TEST(SymbolIndex, SlotTablesFindEveryKeyAcrossGrowthWithinLinearRoom) {
  symtab_detail::Slots t;
  auto hashOf = [](std::uint32_t k) { return symtab_detail::textHash("k" + std::to_string(k)); };
  auto found = [&](std::uint32_t k) {
    const symtab_detail::NumberSlot* s =
        t.find(hashOf(k), [&](const symtab_detail::NumberSlot& n) { return n.at == 3 * k; });
    return s != nullptr && s->at == 3 * k;
  };
  const std::uint32_t n = 200000;
  size_t grown = 0, quadrupled = 0, was = 0;
  for (std::uint32_t k = 0; k < n; ++k) {
    symtab_detail::NumberSlot s;
    s.at = 3 * k;
    t.add(hashOf(k), s);
    const size_t slots = t.slotCount(), keys = k + 1;
    ASSERT_EQ(slots & (slots - 1), 0u) << keys;
    ASSERT_LE(keys * 2, slots) << keys;
    ASSERT_LE(slots, std::max<size_t>(64, keys * 8)) << keys;
    if (slots != was) {
      if (was != 0) ++grown;
      if (was != 0 && slots == was * 4) ++quadrupled;
      was = slots;
      // Just after a growth every key so far is found in its new place.
      for (std::uint32_t j = 0; j <= k; j += 1 + j / 64) ASSERT_TRUE(found(j)) << j << " " << keys;
    }
  }
  EXPECT_GE(grown, 10u);
  EXPECT_GE(quadrupled, 2u);
  for (std::uint32_t k = 0; k < n; ++k) ASSERT_TRUE(found(k)) << k;
}

// The inline comparison of the indexes agrees with memcmp for every length the loads treat
// differently, with the texts differing at every position; equal texts hash equally.
TEST(SymbolIndex, InlineTextComparisonAgreesWithMemcmp) {
  for (size_t n = 0; n <= 40; ++n) {
    std::string a(n, 'x');
    for (size_t k = 0; k < n; ++k) a[k] = static_cast<char>('a' + (k * 7) % 26);
    const std::string same = a;
    EXPECT_TRUE(symtab_detail::sameText(a.data(), same.data(), n)) << n;
    EXPECT_EQ(symtab_detail::textHash(a), symtab_detail::textHash(same)) << n;
    for (size_t k = 0; k < n; ++k) {
      std::string b = a;
      b[k] = static_cast<char>(b[k] ^ 0x20);
      EXPECT_FALSE(symtab_detail::sameText(a.data(), b.data(), n)) << n << " at " << k;
      EXPECT_NE(symtab_detail::textHash(a), symtab_detail::textHash(b)) << n << " at " << k;
    }
  }
}

// A kept answer belongs to its key only: names of one length that differ in one character
// (at every position, for lengths up to beyond what is kept), asked in turns, and scopes that
// differ the same way.
TEST(SymbolIndex, KeptAnswersTellApartNamesOfOneLength) {
  for (size_t n = 1; n <= 20; ++n) {
    const std::string base(n, 'q');
    std::vector<std::string> names = {base};
    for (size_t k = 0; k < n; ++k) {
      std::string other = base;
      other[k] = 'Q';
      names.push_back(other);
    }
    const std::string f1 = base, f2 = names.back();  // two scopes of one length
    VarTable<Var> vars;
    FuncTable<Func> fns;
    const std::vector<Item_> args = {Item_{"_none"}};
    // Every other name gets a global, a local of f1 and a local of f2; the rest none.
    for (size_t k = 0; k < names.size(); k += 2) {
      vars.emplace_back("", "int", names[k], "_" + names[k], "", "2");
      vars.emplace_back("", "int", names[k], "4", f1, "2");
      vars.emplace_back("", "int", names[k], "6", f2, "2");
      fns.emplace_back(names[k], "_" + names[k], 1, "", "int", args);
    }
    for (int turn = 0; turn < 3; ++turn) {
      for (const std::string& name : names) {
        SCOPED_TRACE(name);
        for (const std::string& scope : {f1, f2, std::string()}) {
          EXPECT_EQ(vars.firstVisible(name, scope), walkVisible(vars, name, scope));
          EXPECT_EQ(vars.firstVisible(name, scope), walkVisible(vars, name, scope));
        }
        const Func* walked = nullptr;
        for (const Func& f : fns) {
          if (!walked && f._name == name) walked = &f;
        }
        EXPECT_EQ(fns.firstNamed(name), walked);
        EXPECT_EQ(fns.firstNamed(name), walked);
      }
    }
  }
}


// Tokens are turned away by their first character when no name of the table starts with it:
// operators, digits, quotes, an empty text, bytes above 127. Each is asked before and after an
// entry whose name starts with that character is added, so both answers must be the walk's.
TEST(SymbolIndex, FirstCharacterTestGivesTheWalksAnswer) {
  const std::vector<std::string> tokens = {"+i",  "*xf", "0",  "12", "\"", "",  "-",
                                           "(",   ";",   "~a", "\xE9t", "\x7f", "a", "k1",
                                           "\x80", "\xFFz"};
  const std::vector<Item_> args = {Item_{"_none"}};
  VarTable<Var> vars;
  FuncTable<Func> fns;
  vars.emplace_back("", "int", "a", "_a", "", "2");
  fns.emplace_back("a", "_a", 1, "", "int", args);
  auto check = [&](const std::string& token) {
    SCOPED_TRACE(token);
    for (const std::string& scope : {std::string(), std::string("f")}) {
      EXPECT_EQ(vars.firstVisible(token, scope), walkVisible(vars, token, scope));
    }
    EXPECT_EQ(vars.anyNamed(token), walkAny(vars, [&](const Var& v) { return v._name == token; }));
    EXPECT_EQ(vars.anyConst(token), walkAny(vars, [&](const Var& v) {
                return v._name == token && v._decltype == "const";
              }));
    EXPECT_EQ(vars.anyLabel(token), walkAny(vars, [&](const Var& v) {
                return v._name == token && v._decltype == "label";
              }));
    const Func* walked = nullptr;
    for (const Func& f : fns) {
      if (!walked && f._name == token) walked = &f;
    }
    EXPECT_EQ(fns.firstNamed(token), walked);
  };
  bool label = false;
  for (const std::string& token : tokens) {
    check(token);
    // An entry of exactly that name (a local and a constant, or a label every other time)
    // and a function of it.
    vars.emplace_back("", "int", token, "4", "f", "2");
    vars.emplace_back(label ? "label" : "const", "", token, "7", "", "");
    label = !label;
    fns.emplace_back(token, "_" + token, 1, "", "int", args);
    check(token);
    EXPECT_NE(vars.firstVisible(token, "f"), nullptr);
    EXPECT_NE(fns.firstNamed(token), nullptr);
    // A copy carries the characters with its entries.
    const VarTable<Var> copy = vars;
    EXPECT_EQ(copy.firstVisible(token, "f"), walkVisible(copy, token, "f"));
    EXPECT_EQ(copy.anyConst(token), vars.anyConst(token));
    EXPECT_EQ(copy.anyLabel(token), vars.anyLabel(token));
  }
  // Names that share a first character with a constant or a label but are neither.
  for (const std::string& token : tokens) check(token);
  for (const char* token : {"a2", "k", "~", "0x", "(("}) check(token);
}


// The look-ahead asks about a word in the functions only when some function's name that is
// a plain word (letters, digits, "_") starts with its first character: the operation names
// ("i==") and other names with further characters do not count, whatever comes before.
TEST(SymbolIndex, WordFirstCharactersAreThoseOfPlainFunctionNames) {
  const struct {
    const char* text;
    bool plain;
  } texts[] = {{"", false},    {"a", true},     {"A_9", true},  {"_", true},  {"i==", false},
               {"xf<=", false}, {"a.b", false}, {"a@b", false}, {"\xE9t", false}, {"z ", false}};
  for (const auto& t : texts) {
    SCOPED_TRACE(t.text);
    EXPECT_EQ(symtab_detail::plainWord(t.text), t.plain);
  }
  const std::vector<Item_> args = {Item_{"_none"}};
  FuncTable<Func> fns;
  auto add = [&](const std::string& name) { fns.emplace_back(name, "_" + name, 1, "", "int", args); };
  add("i==");
  add("a@b");
  add("xf<=");
  EXPECT_TRUE(fns.mayStart('i'));
  EXPECT_TRUE(fns.mayStart('a'));
  for (const char c : {'i', 'a', 'x', 'h', '_'}) {
    SCOPED_TRACE(c);
    EXPECT_FALSE(fns.mayStartWord(c));
  }
  add("ifoo");
  add("h1");
  add("i!=");  // after a plain name of its first character
  add("_x9");
  for (const char c : {'i', 'h', '_'}) {
    SCOPED_TRACE(c);
    EXPECT_TRUE(fns.mayStartWord(c));
  }
  EXPECT_FALSE(fns.mayStartWord('a'));
  EXPECT_FALSE(fns.mayStartWord('x'));
  EXPECT_NE(fns.firstNamed("i=="), nullptr);
  EXPECT_EQ(fns.firstNamed("i=="), &*fns.begin());
}

// Every common text is found in the table as its own stored copy (the table goes by length:
// one out of order would be missed), and texts next to them are not found.
TEST(SymbolIndex, CommonTextsAreFoundAsTheirStoredCopies) {
  const symtab_detail::CommonTexts& common = symtab_detail::CommonTexts::made();
  for (const std::string& text : common.texts) {
    SCOPED_TRACE("[" + text + "]");
    EXPECT_EQ(common.find(std::string(text.begin(), text.end())), &text);
    EXPECT_EQ(&SharedText(text).str(), &text);
    std::string changed = text + "x";
    EXPECT_EQ(common.find(changed), nullptr);
    if (!text.empty()) {
      changed = text;
      changed.back() ^= 0x20;
      EXPECT_EQ(common.find(changed), nullptr);
    }
  }
}

// Entries hold their type, kind and size as shared texts: every text reads back as given,
// equal texts share one stored copy whether common or not, and different texts stay apart.
TEST(SymbolIndex, SharedTextsReadBackAsGiven) {
  const std::vector<std::string> texts = {"",      "1",      "2",     "10",    "400",
                                          "int",   "lint",   "lfloat", "const", "label",
                                          "_import", "struct", "i",     "In",
                                          // qualifier lists, and texts of their lengths
                                          " nopax", " nopaX", " interrupt", "import nopax",
                                          "import interrupt", " interrupt nopax",
                                          "import interrupX", "import interrupt nopax",
                                          "word ptr [bp-2]"};
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    const SharedText a(text);
    const SharedText b(std::string(text.begin(), text.end()));
    EXPECT_EQ(a.str(), text);
    EXPECT_EQ(&a.str(), &b.str());
    EXPECT_TRUE(a == text);
    EXPECT_EQ(a.empty(), text.empty());
    for (const std::string& other : texts) {
      if (other != text) {
        EXPECT_FALSE(a == SharedText(other)) << other;
      }
    }
  }
  EXPECT_EQ(&SharedText().str(), &SharedText("").str());
  EXPECT_TRUE(SharedText().empty());
  // A shared text made from another's stored copy is that copy, common or not; an empty
  // text of any address is the stored "".
  for (const std::string& text : texts) {
    const SharedText a(text);
    EXPECT_EQ(&SharedText(a.str()).str(), &a.str()) << text;
    EXPECT_EQ(&SharedText(a).str(), &a.str()) << text;
  }
  const std::string empty;
  EXPECT_EQ(&SharedText(empty).str(), &SharedText().str());
  // A function entry gives back its return type and qualifiers; "import" makes it defined.
  const std::vector<Item_> args = {Item_{"int a"}};
  const Func imported("f", "_f", 2, "import interrupt", "none", args);
  EXPECT_EQ(imported._return, "none");
  EXPECT_EQ(imported._decltype, "import interrupt");
  EXPECT_EQ(imported._dist, 2);
  EXPECT_TRUE(imported._defined);
  EXPECT_FALSE(imported._used);
  const Func plain("g", "_g", 1, " nopax", "lint", args);
  EXPECT_EQ(plain._return, "lint");
  EXPECT_EQ(plain._decltype, " nopax");
  EXPECT_FALSE(plain._defined);
  ASSERT_EQ(plain._Args.size(), 1u);
  EXPECT_EQ(plain._Args[0]._Item, "int a");
  // An entry gives back every field it was made with.
  const Var v("label", "dfloat", "n", "_n", "f", "8");
  EXPECT_EQ(v._decltype, "label");
  EXPECT_EQ(v._type, "dfloat");
  EXPECT_EQ(v._bytes, "8");
  EXPECT_FALSE(v.used());
  // A local's memory operand is made from its depth and type; locals of one depth and type
  // share it, and an entry without a bare depth gives its own operand.
  const Var a("", "lint", "a", "6", "f", "4"), b("", "lint", "b", "6", "g", "4");
  const Var c("", "dfloat", "c", "6", "f", "8");
  EXPECT_EQ(Translator::varoperatOf(&a), "dword ptr [bp-6]");
  EXPECT_EQ(&Translator::varoperatOf(&a), &Translator::varoperatOf(&b));
  EXPECT_EQ(Translator::varoperatOf(&c), "qword ptr [bp-6]");
  EXPECT_EQ(a._operator, "6");
  EXPECT_EQ(Translator::varoperatOf(&v), "_n");
}

// Functions share their parameter lists: entries made from equal lists hold one stored copy,
// lists that differ in an item, its text or their number stay apart, each reads back as it
// was given, in order, and the list an entry is made from is left with its caller.
TEST(SymbolIndex, ParameterListsAreSharedAndReadBackAsGiven) {
  using Items = std::vector<Item_>;
  const std::vector<Items> lists = {
      {},
      {Item_{"_none"}},
      {Item_{"int x"}},
      {Item_{"int y"}},
      {Item_{"char x"}},
      {Item_{"int x"}, Item_{"int y"}},
      {Item_{"int y"}, Item_{"int x"}},
      {Item_{"int x"}, Item_{"int y"}, Item_{"lfloat a_parameter_with_a_long_name"}},
  };
  std::vector<Func> made;
  // Each list twice in a row and once more after all the others, so that every kept list
  // is met again after others.
  for (int round = 0; round < 2; ++round) {
    for (const Items& l : lists) {
      Items given = l;
      made.emplace_back("f", "_f", 1, "", "int", given);
      EXPECT_TRUE(Translator::comparecollection(given, l));  // left with the caller
      made.emplace_back("g", "_g", 1, "", "int", given);
    }
  }
  for (size_t k = 0; k < made.size(); ++k) {
    const Items& want = lists[(k / 2) % lists.size()];
    const Func& f = made[k];
    ASSERT_EQ(f._Args.size(), want.size()) << k;
    EXPECT_EQ(f._Args.empty(), want.empty()) << k;
    size_t at = 0;
    for (const Item_& item : f._Args) {
      EXPECT_EQ(item._Item, want[at]._Item) << k << " " << at;
      EXPECT_EQ(f._Args[at]._Item, want[at]._Item) << k << " " << at;
      ++at;
    }
    EXPECT_EQ(at, want.size());
    for (size_t j = 0; j < made.size(); ++j) {
      const bool same = (j / 2) % lists.size() == (k / 2) % lists.size();
      EXPECT_EQ(&made[j]._Args.items() == &f._Args.items(), same) << k << " " << j;
    }
  }
  EXPECT_TRUE(Translator::SharedItems().empty());
  EXPECT_EQ(&Translator::SharedItems(Items{}).items(), &Translator::SharedItems().items());
}

// Compiles on several threads at once make equal lists into one stored copy and never mix
// lists up.
TEST(SymbolIndex, ParameterListsSharedAcrossThreads) {
  constexpr int kThreads = 8, kLists = 300;
  auto listOf = [](int k) {
    return std::vector<Item_>{Item_{"int p" + std::to_string(k)},
                              Item_{"char q" + std::to_string(k % 7)}};
  };
  std::vector<std::vector<const std::vector<Item_>*>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int k = 0; k < kLists; ++k) {
        const int which = (k * (t + 1)) % kLists;
        seen[t].push_back(&Translator::SharedItems(listOf(which)).items());
      }
    });
  }
  for (std::thread& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) {
    for (int k = 0; k < kLists; ++k) {
      const int which = (k * (t + 1)) % kLists;
      const std::vector<Item_>& got = *seen[t][k];
      EXPECT_TRUE(Translator::comparecollection(got, listOf(which))) << t << " " << k;
      EXPECT_EQ(&got, &Translator::SharedItems(listOf(which)).items()) << t << " " << k;
    }
  }
}

}  // namespace
}  // namespace zuv

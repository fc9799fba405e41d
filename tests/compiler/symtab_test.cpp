// The symbol tables' indexes against the walk from the first entry they stand in for, over
// random tables where names repeat across scopes, kinds and functions.
#include <gtest/gtest.h>

#include <random>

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

}  // namespace
}  // namespace zuv

// Calls of declared functions inside the expression walk: the call line, the removal of the
// arguments by the caller, the argument count, string literals as arguments (pushed as a
// character or entered in the constant pool and passed as a far pointer), and a string
// placed on the stack for a local array. Reads the function table; writes code lines, `sp`,
// the functions' used marks and `FloatList`.
#include "compiler/translator.h"

namespace zuv {

namespace {

// TEXT between double quotes, made in one buffer.
std::string inQuotes(std::string_view text) {
  std::string q;
  q.reserve(text.size() + 2);
  q += '"';
  q += text;
  q += '"';
  return q;
}

}  // namespace

// NAME ( ARGUMENTS )   at the name, the arguments pushed
void Translator::callstep(int i, const definefunc* f) {
  const std::string& name = Codeat(i);
  // The function's entry was looked up once by the walk; its label is read in place.
  if (isfuncinterrupt(f)) {
    SetError(msg::kInterruptCall + quoted(name), kErrInterruptCall);
    return;
  }
  emit("call ", isfunc_near_or_far(f), " ptr ", getfuncoperat(f));
  setfuncused(name);
  const long bytes = argbytes(f);
  if (bytes != 0) addsp(static_cast<int>(bytes));
}

bool Translator::checkcall(int i, const definefunc* f) {
  return checkcount(callArgumentCount(i), f);
}

bool Translator::checkcount(int count, const definefunc* f) {
  // An empty list is written "_none": one item, and no argument.
  if (count == 0 && f && !f->_Args.empty() && textIs(f->_Args[0]._Item, "_none")) return true;
  return count == (f ? static_cast<int>(f->_Args.size()) : 0);
}

bool Translator::checkfuncall(int i) {
  const std::string& name = Codeat(i);
  // A conversion takes its one argument as it is: nothing to count.
  if (isconv(name)) return true;
  if (isnumriccount(name)) return callArgumentCount(i) == 2;  // an operation takes two
  return checkcall(i, FuncList.firstNamed(name));
}

// " TEXT "   at the closing quote
void Translator::operandString(Walk& w, std::string_view expected) {
  // The walk does not change the statement: the text is read in place.
  const std::string& text = Codeat(w.i - 1);
  if (expected == "char" && text.size() == 1) {
    pushop(inQuotes(text), 2);
  } else if (expected == "point") {
    // Every literal gets its own constant, also when the text repeats.
    std::string label = "_s" + getnewlabel();
    label.pop_back();
    FloatList.push_back(FloatItem_{label, "db", inQuotes(formatstringz(text))});
    pushop("ds", 2);
    pushop("offset ", label, 2);
  } else {
    SetError(msg::kArgumentMismatch, kErrArgMismatch);
    return;
  }
  w.i -= 3;
}

std::int64_t Translator::pushstring(const std::string& text) {
  std::int64_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) {
    const bool escape = text[i] == '|' && i + 1 < text.size() &&
                        (text[i + 1] == '0' || text[i + 1] == 'n' || text[i + 1] == '|');
    i += escape ? 2 : 1;
  }
  std::string label = "_s" + getnewlabel();
  label.pop_back();
  std::string data = text;
  if (count % 2 != 0) {
    // One zero byte fills the last word.
    ++count;
    data += "\",0,\"";
  }
  // The last word first, so that the string lies in order from the new top of the stack.
  for (std::int64_t k = count - 2; k >= 0; k -= 2) {
    pushop("word ptr " + label + "+" + std::to_string(k), 2);
  }
  FloatList.push_back(FloatItem_{label, "db", inQuotes(formatstring(data))});
  return count;
}

}  // namespace zuv

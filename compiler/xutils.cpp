// The statement token buffer with its access operations, the label generator, and the
// constant pool's data block.
#include <charconv>

#include "compiler/translator.h"

namespace zuv {

namespace {
const std::string kEmpty;
const std::string kBelowStart = "___";
}  // namespace

Translator::Translator(const Settings& s, ErrorState& e, Progress& p, File_List& files,
                       AsmWriter& o, std::string textSeg)
    : settings(s), err(e), progress(p), FileList(files), out(o), TEXT_seg(std::move(textSeg)) {
  Code.reserve(50);
  Initlists();
  // Writes nothing, so its place after the output's head makes no difference.
  initconditions();
}

const std::string& Translator::codeOutside(int n) { return n < 0 ? kBelowStart : kEmpty; }

const std::string& Translator::CodeLast(int n) const {
  if (Code.empty() || n < 0 || n >= static_cast<int>(Code.size())) return kEmpty;
  return Code[Code.size() - 1 - n]._Item;
}

void Translator::DelCodeat(int n) {
  if (n < 0 || n >= static_cast<int>(Code.size())) return;
  Code.erase(Code.begin() + n);
  --CodeIndex;
}

void Translator::replacecodeat(int n, const std::string& text) {
  if (n < 0 || n >= static_cast<int>(Code.size())) return;
  Code[n]._Item = text;
}

void Translator::inscodeat(int n, const std::string& text) {
  if (n < 0 || n >= static_cast<int>(Code.size())) return;
  Code.insert(Code.begin() + n, Item_{text});
  CodeIndex = static_cast<int>(Code.size());
}

std::string Translator::getnewlabel() {
  ++labelnum;
  // Made in place: a label of up to 15 characters needs no allocation.
  char text[32] = "@@__";
  char* end = std::to_chars(text + 4, text + sizeof text - 1, labelnum).ptr;
  *end++ = ':';
  return std::string(text, end);
}

void Translator::Data_Float() {
  CurSegEnd();
  DATA_();
  for (const FloatItem_& f : FloatList) {
    asmwrite(f._name);
    asmwrite(" ");
    asmwrite(f._type);
    asmwrite(" ");
    asmwriteln(f._operator);
  }
  DATA_end();
}

}  // namespace zuv

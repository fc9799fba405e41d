// The statement token buffer with its access operations, the label generator, and the
// constant pool's data block.
#include <cstdint>
#include <cstring>

#include "compiler/translator.h"

namespace zuv {

namespace {
const std::string kEmpty;
const std::string kBelowStart = "___";

// Writes "@@__" + n + ":" so that it ends at `end` and returns its first character. The
// digits are written from the end, two at a time.
char* writeLabel(char* end, std::uint64_t n) {
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* p = end;
  *--p = ':';
  while (n >= 100) {
    const auto pair = static_cast<size_t>(n % 100) * 2;
    n /= 100;
    p -= 2;
    std::memcpy(p, kPairs + pair, 2);
  }
  if (n >= 10) {
    p -= 2;
    std::memcpy(p, kPairs + n * 2, 2);
  } else {
    *--p = static_cast<char>('0' + n);
  }
  p -= 4;
  std::memcpy(p, "@@__", 4);
  return p;
}

}  // namespace

Translator::Translator(const Settings& s, ErrorState& e, Progress& p, File_List& files,
                       AsmWriter& o, std::string textSeg)
    : settings(s),
      err(e),
      progress(p),
      FileList(files),
      out(o),
      progress_shown(!p.isQuiet()),
      TEXT_seg(std::move(textSeg)) {
  Code.reserve(50);
  char* const end = labelText_ + sizeof labelText_;
  labelTextStart_ = static_cast<int>(writeLabel(end, 0) - labelText_);
  Initlists();
  // Writes nothing, so its place after the output's head makes no difference.
  initconditions();
}

const std::string& Translator::codeOutside(int n) { return n < 0 ? kBelowStart : kEmpty; }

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

std::string Translator::labelOf(std::int64_t number) {
  char text[32];
  char* const end = text + sizeof text;
  if (number >= 0) return std::string(writeLabel(end, static_cast<std::uint64_t>(number)), end);
  // Only where a caller set the number so (the general conversion): the magnitude's digits
  // after "@@__-". The magnitude is taken in unsigned arithmetic, so the least number has one.
  char* p = writeLabel(end, 0 - static_cast<std::uint64_t>(number)) - 1;
  std::memcpy(p, "@@__-", 5);
  return std::string(p, end);
}

std::string Translator::getnewlabel() {
  ++labelnum;
  if (labelnum <= 0) return labelOf(labelnum);
  // Labels are made one after another: the text of the last one is carried forward over the
  // few numbers taken since (reserved ones included) by counting up its digits, rather than
  // written anew. A number set from outside is written anew.
  char* const end = labelText_ + sizeof labelText_;
  const std::int64_t behind = labelnum - labelTextNumber_;
  char* const last = end - 2;  // the last digit, before the ":"
  if (behind > 0 && *last - '0' + behind <= 9) {
    // Mostly the last digit alone takes the few numbers: one addition, no carry.
    *last = static_cast<char>(*last + behind);
    labelTextNumber_ = labelnum;
  } else if (behind > 0 && behind <= kLabelCountUp) {
    for (; labelTextNumber_ < labelnum; ++labelTextNumber_) {
      char* p = last;
      while (*p == '9') *p-- = '0';
      if (*p == '_') {
        // Every digit was a 9: one digit more, the prefix moves one place down.
        *p = '1';
        labelTextStart_ -= 1;
        std::memcpy(labelText_ + labelTextStart_, "@@__", 4);
      } else {
        ++*p;
      }
    }
  } else {
    labelTextStart_ =
        static_cast<int>(writeLabel(end, static_cast<std::uint64_t>(labelnum)) - labelText_);
    labelTextNumber_ = labelnum;
  }
  return std::string(labelText_ + labelTextStart_, end);
}

void Translator::Data_Float() {
  CurSegEnd();
  DATA_();
  for (const FloatItem_& f : FloatList) {
    asmwriteline(f._name, " ", f._type, " ", f._operator);
  }
  DATA_end();
}

}  // namespace zuv

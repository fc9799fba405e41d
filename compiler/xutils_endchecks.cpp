// The checks that close a clean translation: the stack segment of a program that defines
// START, the external declarations the linker needs for imported globals and for imported
// functions that were called, and the test that every declared function was defined.
// Reads stack_seg, VarList and FuncList; writes the output and, for an undefined function,
// the error state.
#include "compiler/translator.h"

namespace zuv {

void Translator::Write_stack() {
  CurSegEnd();
  asmwriteln("");
  asmwriteln("_STACK   segment STACK 'STACK'");
  asmwriteln("         db " + stack_seg + " dup(?)");
  asmwriteln("_STACK   ends");
}

void Translator::checkvar() {
  CurSegEnd();
  for (const definevar& v : VarList) {
    if (!textIs(v._decltype, "_import")) continue;
    asmwrite("extrn ");
    asmwrite(v._operator);
    asmwriteln(":unknown");
  }
}

void Translator::checkfunc() {
  CurSegEnd();
  // Every entry is visited: the extrn lines are complete even after an undefined function;
  // the error state keeps the first one, which is the earliest declared.
  for (const definefunc& f : FuncList) {
    if (f._used && f._decltype.str().find("import") != std::string::npos) {
      asmwrite("extrn ");
      asmwrite(f._operator);
      asmwrite(":");
      asmwriteln(f._dist == 1 ? "near" : "far");
    }
    if (!f._defined) {
      SetError(msg::kFunction + quoted(f._name) + msg::kIsNotDefined, kErrFuncNotDefined);
    }
  }
}

}  // namespace zuv

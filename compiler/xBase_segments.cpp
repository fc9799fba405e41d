// Opening and closing the output's segments, and the translator's error recorder. `seg`
// moves between empty, "CODE" and "DATA" only here, so two segments are never open at once.
#include "compiler/translator.h"

namespace zuv {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

void Translator::SetError(const std::string& message, int number) {
  zuv::SetError(err, CurrentFile(), message, number);
}

void Translator::AssumeAll() { asmwriteln("assume cs:" + TEXT_seg + "_TEXT,ds:_DATA"); }

void Translator::TEXT_() {
  if (seg == "CODE") return;
  if (seg == "DATA") asmwriteln("_DATA   ends");
  asmwriteln("");
  asmwriteln(TEXT_seg + "_TEXT   segment byte public use16 'CODE'");
  AssumeAll();
  seg = "CODE";
}

void Translator::TEXT_end() {
  if (seg != "CODE") return;
  asmwriteln(TEXT_seg + "_TEXT   ends");
  seg.clear();
}

void Translator::DATA_() {
  if (seg == "DATA") return;
  if (seg == "CODE") asmwriteln(TEXT_seg + "_TEXT   ends");
  asmwriteln("");
  asmwriteln("_DATA   segment word public use16 'DATA'");
  seg = "DATA";
}

void Translator::DATA_end() {
  if (seg != "DATA") return;
  asmwriteln("_DATA   ends");
  seg.clear();
}

void Translator::CurSegEnd() {
  if (seg == "DATA") {
    asmwriteln("_DATA   ends");
  } else if (seg == "CODE") {
    asmwriteln(TEXT_seg + "_TEXT   ends");
  }
  seg.clear();
}

}  // namespace zuv

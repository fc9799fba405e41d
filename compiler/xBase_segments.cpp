// Opening and closing the output's segments, and the translator's error recorder. `seg`
// moves between empty, "CODE" and "DATA" only here, so two segments are never open at once.
#include "compiler/translator.h"

namespace zuv {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

void Translator::SetError(const std::string& message, int number) {
  zuv::SetError(err, CurrentFile(), message, number);
}

// Each line is written in pieces with one check for room: the segment names never make a
// joined temporary.
void Translator::AssumeAll() { asmwriteline("assume cs:", TEXT_seg, "_TEXT,ds:_DATA"); }

void Translator::TEXT_() {
  if (textIs(seg, "CODE")) return;
  if (textIs(seg, "DATA")) asmwriteln("_DATA   ends");
  asmwriteline("\r\n", TEXT_seg, "_TEXT   segment byte public use16 'CODE'");  // after a blank line
  AssumeAll();
  seg = "CODE";
}

void Translator::TEXT_end() {
  if (!textIs(seg, "CODE")) return;
  asmwriteline(TEXT_seg, "_TEXT   ends");
  seg.clear();
}

void Translator::DATA_() {
  if (textIs(seg, "DATA")) return;
  if (textIs(seg, "CODE")) asmwriteline(TEXT_seg, "_TEXT   ends");
  asmwriteline("\r\n_DATA   segment word public use16 'DATA'");  // after a blank line
  seg = "DATA";
}

void Translator::DATA_end() {
  if (!textIs(seg, "DATA")) return;
  asmwriteln("_DATA   ends");
  seg.clear();
}

void Translator::CurSegEnd() {
  if (textIs(seg, "DATA")) {
    asmwriteln("_DATA   ends");
  } else if (textIs(seg, "CODE")) {
    asmwriteline(TEXT_seg, "_TEXT   ends");
  }
  seg.clear();
}

}  // namespace zuv

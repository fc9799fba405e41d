// Opening and closing the output's segments, and the translator's error recorder. `seg`
// moves between empty, "CODE" and "DATA" only here, so two segments are never open at once.
#include "compiler/translator.h"

namespace zuv {

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

void Translator::SetError(const std::string& message, int number) {
  zuv::SetError(err, CurrentFile(), message, number);
}

// The lines are written in pieces: the segment names never make a joined temporary.
void Translator::AssumeAll() {
  asmwrite("assume cs:");
  asmwrite(TEXT_seg);
  asmwriteln("_TEXT,ds:_DATA");
}

void Translator::TEXT_() {
  if (textIs(seg, "CODE")) return;
  if (textIs(seg, "DATA")) asmwriteln("_DATA   ends");
  asmwriteln("");
  asmwrite(TEXT_seg);
  asmwriteln("_TEXT   segment byte public use16 'CODE'");
  AssumeAll();
  seg = "CODE";
}

void Translator::TEXT_end() {
  if (!textIs(seg, "CODE")) return;
  asmwrite(TEXT_seg);
  asmwriteln("_TEXT   ends");
  seg.clear();
}

void Translator::DATA_() {
  if (textIs(seg, "DATA")) return;
  if (textIs(seg, "CODE")) {
    asmwrite(TEXT_seg);
    asmwriteln("_TEXT   ends");
  }
  asmwriteln("");
  asmwriteln("_DATA   segment word public use16 'DATA'");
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
    asmwrite(TEXT_seg);
    asmwriteln("_TEXT   ends");
  }
  seg.clear();
}

}  // namespace zuv

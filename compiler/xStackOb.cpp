// Writing a deferred block: markers act in their place in the sequence, so a loop block
// writes its back jump from its continue block before that block and the break block are
// removed, and then its exit label.
#include "compiler/xStackOb.h"

#include "compiler/translator.h"

namespace zuv {

void hake::writehake(Translator& t) const {
  for (const std::string& line : lines()) {
    if (textIs(line, kMarkFuncEnd)) {
      t.writeEpilogue();
      t.in_func.clear();
      t.TEXT_end();
    } else if (textIs(line, kMarkIfEnd)) {
      t.if_list.deletelasthake();
    } else if (textIs(line, kMarkElse)) {
      t.if_list.writeiflasthake(t);
    } else if (textIs(line, kMarkLoopEnd)) {
      t.continue_list.writelasthake(t);
      t.break_list.deletelasthake();
      t.continue_list.deletelasthake();
    } else {
      t.asmwriteln(line);
    }
  }
}

}  // namespace zuv

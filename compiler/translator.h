// The translator: one object per compile holds all of its program-wide state, so two
// compiles never meet. Its construction is the set-up of a translation (`standby`), its
// destruction the release (`donecompiler`). The error state, the settings, the source-file
// stack and the output file belong to the caller (see compile.h) and are referenced here.
//
// The declarations are grouped by the module file that defines them; this header is the
// map of the translator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compiler/errors.h"
#include "compiler/progress.h"
#include "compiler/xBase.h"
#include "compiler/xScanObj.h"
#include "compiler/xStackOb.h"

namespace zuv {

// The directories a compile reads from the configuration; each ends in "/" or is empty.
struct Settings {
  std::string Outdir;  // where the .asm file goes
  std::string Incdir;  // interface files of `use <...>`
  std::string Libdir;  // libraries of `link <...>`
};

// One token of a statement, and one line of a deferred block.
struct Item_ {
  std::string _Item;
};

// Tokens are short strings: characters beyond this many are dropped.
inline constexpr size_t kMaxToken = 255;

class Translator {
 public:
  Translator(const Settings& settings, ErrorState& err, Progress& progress, File_List& files,
             AsmWriter& out, std::string textSeg);
  Translator(const Translator&) = delete;
  Translator& operator=(const Translator&) = delete;

  // ===== xScanObj: translation loop and tokenizer =====================================
  // The loop over the statements and the end sequence of a clean translation.
  void xTranslate();
  // Translates the statement now held in Code.
  void _Translate_();
  // Empties Code and fills it with the tokens of the next statement of the top file.
  void xScanCode();

  const Settings& settings;  // the caller's directories
  ErrorState& err;           // the caller's error state
  Progress& progress;        // the caller's display and Esc poll
  File_List& FileList;       // the caller's source-file stack
  AsmWriter& out;            // the caller's .asm file
  int flag_str = 0;          // 1 while the tokenizer is inside a string literal
  int flag_com = 0;          // 1 while the tokenizer is inside a comment
  std::int64_t Free_mem = 0; // largest free block in KB, measured before each statement

  fileobj* CurrentFile() const { return FileList.CurrentFile; }

  // ===== xBase: output, segments and the error recorder ===============================
  void SetError(const std::string& message, int number);
  bool Error() const { return err.Error; }
  void asmwrite(std::string_view s) { out.asmwrite(s); }
  void asmwritef(std::string_view s) { out.asmwritef(s); }
  void asmwritetab(std::string_view s) { out.asmwritetab(s); }
  void asmwriteln(std::string_view s) { out.asmwriteln(s); }
  void TEXT_();
  void TEXT_end();
  void DATA_();
  void DATA_end();
  void CurSegEnd();
  void AssumeAll();

  std::string seg;        // the segment open in the output: "CODE", "DATA" or empty
  std::string TEXT_seg;   // prefix of the code segment's name

  // ===== xutils: statement token buffer =============================================
  // Token n; "" at or beyond the end, "___" below 0.
  const std::string& Codeat(int n) const;
  // The n-th token from the end (0 = the last); "" for an empty buffer.
  const std::string& CodeLast(int n) const;
  void DelCodeat(int n);
  void replacecodeat(int n, const std::string& text);
  void inscodeat(int n, const std::string& text);
  // Appends a token (the tokenizer and the statements a translator builds itself).
  void addCode(std::string text) { Code.push_back(Item_{std::move(text)}); }
  void clearCode() { Code.clear(); }
  // A new label text, "@@__" + number + ":"; every call consumes a number.
  std::string getnewlabel();

  std::vector<Item_> Code;     // the tokens of the current statement, in source order
  int CodeIndex = 0;           // the number of tokens in Code
  bool flag_define = false;    // the statement starts with a type name or function keyword
  bool flag_equal = false;     // the statement contains "="
  bool flag_vect = false;      // it contains "[" after its first "="
  bool flag_func = false;      // it contains "("
  std::int64_t labelnum = 0;   // number of the last label made; never wraps

  // ===== xutils: statement rewriting (bracket check, SetCodeFlags) ===================

  // ===== xutils: literals and the constant pool =====================================
  struct FloatItem_ {
    std::string _name;      // the constant's label in the data segment
    std::string _type;      // its data directive: "dd", "dq", "dt", or "db" for strings
    std::string _operator;  // the literal's text as it stood in the source
  };
  // Writes the pool as one data-segment block (also when it is empty).
  void Data_Float();

  std::vector<FloatItem_> FloatList;  // floating and string constants, in insertion order

  // ===== xutils: symbol tables and queries ==========================================

  // ===== xutils: expression typing ==================================================

  // ===== xequals: the dispatchers ===================================================
  // The top-level dispatcher: directives, block ends, control statements, and the rest
  // through CodeLeader.
  void MainLeader();
  // The in-function dispatcher: increments, declarations, definitions, assignments, calls.
  void CodeLeader();

  bool ready = false;          // the current statement has been translated
  std::string in_func;         // the function whose body is being translated, or empty
  int if_def = 0;              // 1 while conditional translation skips statements
  std::string stack_seg = "4096";  // the stack segment's size text
  bool main_decl = false;      // START has been defined
  std::int64_t sp = 0;         // bytes between BP and SP at the code being written

  // ===== xequals: function definitions and prototypes ==============================

  // ===== xequals: global variables ==================================================

  // ===== xequals: local variables ===================================================

  // ===== xequals: expression evaluation and calls ===================================

  // ===== xequals: assignment ========================================================

  // ===== xconv_: type conversions ===================================================

  // ===== xif_: if statements and conditions =========================================

  // ===== xloop_: loops ==============================================================

  // ===== end-of-translation checks ==================================================

  // ===== xStackOb: block stacks =====================================================
  hakeList Hake_List;      // deferred text of every open "{" in a function body
  hakeList if_list;        // the jump to the end of each open if chain
  hakeList break_list;     // the jump to the exit of each open loop
  hakeList continue_list;  // the jump to the next iteration of each open loop

 private:
  // Tokenizer helpers.
  void tokenLineEnds(bool display);
  void endToken(std::string& token);
  // Raw copy of an `asm {` block up to its "}".
  void asmBlock();
  // `asm TOKENS ;`
  void asmTokens();
};

}  // namespace zuv

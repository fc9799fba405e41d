// The error state a compile leaves for its caller, and the table of every error the
// translator records. The caller owns the state: it outlives the compile, and the
// environment's tool steps set `Error` in it too.
#pragma once

#include <cstdint>
#include <string>

namespace zuv {

struct ErrorState {
  bool Error = false;          // an error has been recorded in this compile
  std::string ErrorMsg;        // message of the first error
  int ErrorCode = 0;           // number of the first error
  std::string bufferfile;      // name of the file being read when it was recorded
  std::int64_t bufferline = 0;   // that file's line number at that moment
  std::int64_t bufferpoint = 0;  // offset of its next unread character at that moment
  std::int64_t buffercolumn = 0; // 1-based column of bufferpoint in its line

  void clear() { *this = ErrorState(); }
};

// Error numbers. The texts are kept letter for letter, misspellings included: users and
// their scripts know them by heart.
enum ErrorNo : int {
  kErrAsmWrite = 6,
  kErrGeneral = 101,
  kErrDuplicate = 102,
  kErrIncludeNotFound = 103,
  kErrUnknownType = 104,
  kErrFuncNotDefined = 105,
  kErrUnknownFunc = 106,
  kErrFuncImported = 107,
  kErrFuncNeedsPrototype = 108,
  kErrFuncAlreadyDefined = 109,
  kErrFuncMismatch = 110,
  kErrInvalidFuncName = 111,
  kErrInvalidFuncRef = 112,
  kErrStartPrototype = 113,
  kErrInvalidStart = 114,
  kErrInvalidSymbol = 115,
  kErrValueNotPositive = 116,
  kErrArgMismatch = 117,
  kErrInvalidTypeRef = 118,
  kErrInvalidVectorRef = 119,
  kErrUnknownSymbol = 120,
  kErrInvalidVectorDecl = 121,
  kErrNotPointer = 122,
  kErrTypeMismatch = 123,
  kErrInvalidPointerDecl = 124,
  kErrIsConst = 125,
  kErrIllegalIf = 126,
  kErrBraceExpected = 127,
  kErrIllegalFor = 128,
  kErrIllegalWhile = 129,
  kErrIllegalDowhile = 130,
  kErrVarPlace = 131,
  kErrParenExpected = 132,
  kErrOpenParenExpected = 133,
  kErrBracketExpected = 134,
  kErrOpenBracketExpected = 135,
  kErrGtExpected = 136,
  kErrLtExpected = 137,
  kErrInterruptCall = 138,
  kErrInvalidFuncDecl = 141,
  kErrInvalidAsm = 142,
  kErrInvalidVarRef = 143,
  kErrSemicolonExpected = 144,
  kErrIllegalConversion = 145,
  kErrUnexpectedEof = 146,
  kErrEscPressed = 200,
  kErrOutOfMemory = 201,
  kErrSourceRead = 202,
};

// "\"" + name + "\"": how every message that names something quotes the name.
std::string quoted(const std::string& name);

// The fixed messages; the ones that name something are built by the caller from their parts.
namespace msg {
inline constexpr const char* kGeneral = "General expression fault";
inline constexpr const char* kDuplicate = "Duplicate identifier ";
inline constexpr const char* kIncludefile = "Includefile ";
inline constexpr const char* kNotFound = " not found";
inline constexpr const char* kUnknownType = "Unknown type ";
inline constexpr const char* kUnknowType = "Unknow type ";
inline constexpr const char* kFunction = "Function ";
inline constexpr const char* kIsNotDefined = " is not defined";
inline constexpr const char* kUnknownFunction = "Unknown function ";
inline constexpr const char* kIsDefinedAsImported = " is defined as imported";
inline constexpr const char* kMustHavePrototype = " must have a prototype";
inline constexpr const char* kIsAllreadyDefined = " is allready defined";
inline constexpr const char* kDoesNotMach = " does not mach with prototype";
inline constexpr const char* kInvalidFunctionName = "Invalid function name ";
inline constexpr const char* kInvalidFunctionRef = "Invalid function reference";
inline constexpr const char* kStartNoPrototype = "Function \"START\" does not need any prototype";
inline constexpr const char* kInvalidStart = "Invalid \"START\" function";
inline constexpr const char* kInvalidSymbolName = "Invalid symbol name ";
inline constexpr const char* kValueBigger = "Value must be bigger then 0";
inline constexpr const char* kArgumentMismatch = "Argument mismatch";
inline constexpr const char* kArgumantMismatch = "Argumant mismatch";
inline constexpr const char* kInvalidTypeRef = "Invalid type reference ";
inline constexpr const char* kInvalidVectorRef = "Invalid vector reference";
inline constexpr const char* kUnknownSymbol = "Unknown symbol ";
inline constexpr const char* kInvalidVectorDecl = "Invalid vector declaration";
inline constexpr const char* kSymbol = "Symbol ";
inline constexpr const char* kIsNotPointer = " is not a pointer";
inline constexpr const char* kTypeMismatch = "Type mismatch";
inline constexpr const char* kInvalidPointerDecl = "Invalid pointer declaration";
inline constexpr const char* kIsDeclaredWithConst = " is declared with const";
inline constexpr const char* kIllegal = "Illegal ";
inline constexpr const char* kStatement = "-statement";
inline constexpr const char* kIllegalIf = "Illegal if-statement";
inline constexpr const char* kIlegalFor = "Ilegal for-statement";
inline constexpr const char* kExpected = " expected";
inline constexpr const char* kBraceExpected = "\"}\" expected";
inline constexpr const char* kVarPlace = "Illegal place for variabel declaration";
inline constexpr const char* kParenExpected = "\")\" expected";
inline constexpr const char* kIlegalBreak = "Ilegal break-statement";
inline constexpr const char* kOpenParenExpected = "\"(\" expected";
inline constexpr const char* kIlegalContinue = "Ilegal continue-statement";
inline constexpr const char* kBracketExpected = "\"]\" expected";
inline constexpr const char* kOpenBracketExpected = "\"[\" expected";
inline constexpr const char* kGtExpected = "\">\" - expected";
inline constexpr const char* kLtExpected = "\"<\" - expected";
inline constexpr const char* kInterruptCall = "Illegal call to interrupt function ";
inline constexpr const char* kInvalidFuncDecl = "Invalid function declaration";
inline constexpr const char* kInvalidAsm = "Invalid asm-statement";
inline constexpr const char* kInvalidVarRef = "Invalid variable reference";
inline constexpr const char* kSemicolonExpected = "\";\" expected";
inline constexpr const char* kIllegalConversion = "Illegal type convertion";
inline constexpr const char* kUnexpectedEof = "Unexpected end of file";
inline constexpr const char* kEscPushed = "Esc pushed, process cancelled";
inline constexpr const char* kOutOfMemory = "Out of memory";
inline constexpr const char* kCouldNotWrite = "Could not write to asm-file ";
inline constexpr const char* kCouldNotRead = "Could not read ";
}  // namespace msg

}  // namespace zuv

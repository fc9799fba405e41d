// Local variables: a declaration at the outermost level of a function body reserves its slot
// below BP (by subtracting from SP, or by pushing the initial value), records the variable at
// the new depth, and initialises it; a value that is not a plain literal goes through the
// assignment. Reads the token buffer and the symbol tables; writes code lines, `sp`,
// `VarList`, `FloatList` and `ready`.
#include <charconv>

#include "compiler/translator.h"

namespace zuv {

namespace {

// A type's size text (decimal digits, as the type table holds them) as a number: what
// std::stoi gives for such a text, without its locale and error machinery.
int sizeValue(const std::string& size) {
  int value = 0;
  std::from_chars(size.data(), size.data() + size.size(), value);
  return value;
}

// The pool directive and size keyword of a floating type. The directive is a string made
// once: ConvFloat and Definefloat take it without a temporary per literal.
struct FloatType {
  const char* type;
  std::string dir;
  std::string_view keyword;
};

const FloatType kFloatTypes[] = {
    {"float", "dd", "dword"},
    {"dfloat", "dq", "qword"},
    {"lfloat", "dt", "tbyte"},
};

// The kind isnameallowed is asked about, made once rather than per declaration.
const std::string kVarKind = "var";

// Told by fixed-size comparisons with the three names, without measuring them per call.
const FloatType* floatType(const std::string& type) {
  if (textIs(type, "float")) return &kFloatTypes[0];
  if (textIs(type, "dfloat")) return &kFloatTypes[1];
  if (textIs(type, "lfloat")) return &kFloatTypes[2];
  return nullptr;
}

}  // namespace

const Translator::definevar* Translator::declareLocal(const definetype& type,
                                                      const std::string& bytes,
                                                      std::int64_t depth) {
  const std::string& name = Codeat(1);
  // isvar, but in a function without keeping the answer: the new entry's insertion drops
  // the kept answers at once.
  const bool taken = in_func.empty() ? VarList.anyNamed(name)
                                     : VarList.firstVisibleOnce(name, in_func) != nullptr;
  if (taken || isfunc_eo(name)) {
    SetError(msg::kDuplicate + quoted(name), kErrDuplicate);
    return nullptr;
  }
  // The name, the depth's digits and the function copied once each into the entry, the
  // type's name as the type entry shares it.
  char digits[24];
  const char* const end = std::to_chars(digits, digits + sizeof digits, depth).ptr;
  return &VarList.emplace_back(SharedText(), type._shared, std::string_view(name),
                               std::string_view(digits, static_cast<size_t>(end - digits)),
                               std::string_view(in_func), SharedText(bytes));
}

// TYPE NAME ;   TYPE NAME [ COUNT ] ;   TYPE NAME = VALUE ;   TYPE NAME [ ] = ELEMENTS ;
void Translator::Local_vars() {
  if (Error()) return;
  if (Hake_List.getlistcount() >= 2) {
    SetError(msg::kVarPlace, kErrVarPlace);
    return;
  }
  // Read in place: the statement changes only in the assignment that ends an
  // initialisation, after the last use of both.
  const std::string& type = Codeat(0);
  const std::string& name = Codeat(1);
  // "none" and the function qualifiers name no size: nothing could be reserved.
  const definetype* const entry = typeEntry(type);
  if (!entry) {
    SetError(msg::kUnknownType + quoted(type), kErrUnknownType);
    return;
  }
  const std::string& size = typebyteOf(*entry);
  const int bytes = sizeValue(size);
  if (!isnameallowed(name, kVarKind)) {
    SetError(msg::kInvalidSymbolName + quoted(name), kErrInvalidSymbol);
    return;
  }

  if (!flag_equal) {
    if (textIs(Codeat(2), ";")) {
      subsp(bytes);
      ready = true;
      declareLocal(*entry, size, sp);
    } else if (textIs(Codeat(2), "[") && textIs(Codeat(4), "]") && textIs(Codeat(5), ";")) {
      // The count reads as for a global.
      const std::int64_t count = arrayCount(3);
      if (count == 0) return;
      std::int64_t total = (textIs(type, "char") ? 1 : bytes) * count;
      if (textIs(type, "char") && total % 2 != 0) ++total;  // whole words on the stack
      subsp(static_cast<int>(total));
      ready = true;
      declareLocal(*entry, std::to_string(total), sp);
    }
    return;
  }

  if (textIs(Codeat(2), "=") && textIs(CodeLast(0), ";")) {
    localScalarInit(*entry, bytes, size);
  } else if (textIs(Codeat(2), "[") && textIs(Codeat(3), "]") && textIs(Codeat(4), "=") &&
             textIs(CodeLast(0), ";")) {
    localArrayInit(*entry, size);
  }
}

// TYPE NAME = VALUE ;
void Translator::localScalarInit(const definetype& typeRecord, int bytes,
                                 const std::string& size) {
  const std::string& type = typeRecord._name;
  const std::string& v = Codeat(3);
  const bool single = !flag_func && textIs(Codeat(4), ";");
  const definevar* const entry = declareLocal(typeRecord, size, sp + bytes);
  if (!entry) return;
  if (textIs(type, "char") && !flag_func && textIs(Codeat(6), ";") && textIs(v, "\"") &&
      textIs(Codeat(5), "\"") && Codeat(4).size() == 1) {
    const char quoted[] = {'"', Codeat(4)[0], '"'};  // the character between its quotes
    pushop(std::string_view(quoted, sizeof quoted), 2);
  } else if ((textIs(type, "int") || textIs(type, "lint")) && single && isnum(v)) {
    pushop(textIs(type, "int") ? "0" : "large 0", v, bytes);
  } else if (textIs(type, "point") && single && [&] {
               std::string hex = v;
               if (hex.find(':') != std::string::npos) hex.erase(hex.find(':'), 1);
               return ishex(hex);
             }()) {
    if (v.find(':') == std::string::npos) {
      SetError(msg::kInvalidPointerDecl, kErrInvalidPointerDecl);
      return;
    }
    std::string hex = v;
    hex.erase(hex.find(':'), 1);
    pushop("large 0", hex, 4);
  } else if (const FloatType* f = floatType(type); f && single && isfloat(v)) {
    subsp(bytes);
    const std::string label = ConvFloat(v, f->dir);
    asmwriteline(kIndent, "fld ", f->keyword, " ptr ", label);
    Definefloat(f->dir, v, label);
    // No other entry of the name was visible: the new one is what getvaroperat would find.
    emit("fstp ", varoperatOf(entry));
  } else {
    // Any other value, also a char value that is no character literal: NAME = VALUE ;
    subsp(bytes);
    DelCodeat(0);
    equal();
    if (Error()) return;
  }
  ready = true;
}

// TYPE NAME [ ] = ELEMENT , ELEMENT ... ;   pushed from the last to the first
void Translator::localArrayInit(const definetype& typeRecord, const std::string& size) {
  const std::string& type = typeRecord._name;
  if (textIs(type, "char")) {
    // char NAME [ ] = " TEXT " ;
    if (textIs(Codeat(5), "\"") && textIs(Codeat(7), "\"") && textIs(Codeat(8), ";")) {
      // The text is checked on its own first: a "|" at its end must not pair with the "|" of
      // the zero byte appended to it.
      formatstring(Codeat(6));
      if (Error()) return;
      pushstring(Codeat(6) + "|0");
      if (Error()) return;
      if (declareLocal(typeRecord, size, sp)) ready = true;
    }
    return;
  }
  const int bytes = sizeValue(size);
  const FloatType* f = floatType(type);
  bool complete = false;
  for (int j = CodeIndex - 2;;) {
    const std::string& t = Codeat(j);
    if (textIs(type, "int") || textIs(type, "lint")) {
      if (isnum(t)) {
        pushop(textIs(type, "int") ? "0" : "large 0", t, bytes);
      } else if (const definevar* const entry = visiblevar(t); isvar(t, entry)) {
        if (vartypeOf(entry) != type) {
          SetError(msg::kTypeMismatch, kErrTypeMismatch);
          return;
        }
        pushop(varoperatOf(entry), bytes);
      } else {
        SetError(msg::kGeneral, kErrGeneral);
        return;
      }
    } else if (textIs(type, "point")) {
      if (t.find(':') == std::string::npos && !textIs(t, ",") && !textIs(t, ";")) {
        SetError(msg::kInvalidPointerDecl, kErrInvalidPointerDecl);
        return;
      }
      std::string hex = t;
      if (hex.find(':') != std::string::npos) hex.erase(hex.find(':'), 1);
      if (!ishex(hex)) {
        SetError(msg::kGeneral, kErrGeneral);
        return;
      }
      pushop("large 0", hex, 4);
    } else if (f) {
      if (!isfloat(t)) {
        SetError(msg::kGeneral, kErrGeneral);
        return;
      }
      const std::string label = ConvFloat(t, f->dir);
      Definefloat(f->dir, t, label);
      if (textIs(type, "float")) {
        pushop("dword ptr ", label, 4);
      } else if (textIs(type, "dfloat")) {
        pushqword(label);
      } else {
        pushqword(label + "+2");  // the upper eight bytes first
        pushop("word ptr ", label, 2);
      }
    } else {
      return;
    }
    --j;
    if (textIs(Codeat(j), ",")) {
      --j;
    } else if (textIs(Codeat(j), "=")) {
      complete = true;
      break;
    } else {
      SetError(msg::kGeneral, kErrGeneral);
      return;
    }
  }
  if (declareLocal(typeRecord, size, sp) && complete) ready = true;
}

}  // namespace zuv

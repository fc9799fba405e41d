// Assignment: `target = value ;` and the value of `return value ;`. A simple value (literal,
// variable, constant, address) is loaded here, or moved straight into a plain variable; a
// call, operation or vector element goes through `caller`. The value then sits in the result
// register of its type and is stored into the variable, the vector element or the place a
// pointer points to; a returned value stays in its register. Reads the token buffer and the
// symbol tables; writes code lines, `sp` (back where it started) and `ready`.
#include "compiler/translator.h"

namespace zuv {

namespace {

enum class Target { Plain, Return, Vector, Pointer };

// The name a returned value's target goes by: no variable can be called so. At namespace
// scope, so that no statement asks whether it has been made yet.
const std::string kReturnName = "! return";

// The segment registers take no immediate: literals reach them through ax.
bool isSegmentRegister(const std::string& operand) {
  // Two characters, the second "s": most operands fail the length test.
  if (operand.size() != 2 || operand[1] != 's') return false;
  const char c = operand[0];
  return c == 'd' || c == 's' || c == 'e' || c == 'c';
}

// "qword ptr [bp-16]" -> "[bp-16]"; a label stays as it is.
std::string withoutSize(const std::string& o) {
  const size_t p = o.find(" ptr ");
  return p == std::string::npos ? o : o.substr(p + 5);
}

}  // namespace

bool Translator::loadvar(const std::string& type, const std::string& o) {
  if (textIs(type, "char")) {
    if (isregisteroperand(o)) {
      emit("mov al,", o);  // a byte register is no word operand
    } else {
      emit(isframeoperand(o) ? std::string_view("mov ax,") : "mov ax,word ptr ", o);
    }
  } else if (textIs(type, "int")) {
    emit("mov ax,", o);
  } else if (textIs(type, "lint") || textIs(type, "point")) {
    emit("mov eax,", o);
  } else if (isfloattype(type)) {
    emit("fld ", o);
  } else {
    return false;
  }
  return true;
}

Translator::ValueName Translator::valueName(const std::string& name) const {
  ValueName n;
  n.func = FuncList.firstNamed(name);
  if (n.func) {
    // A declared function comes before a built-in one, as in getfuncreturn.
    n.isfunc = true;
    n.yields = n.func->_return.str();
  } else if (maybeBuiltin(name)) {
    // An operation or a conversion is a built-in function: its type is not empty. An
    // operation's is read from its name (operationtype gives builtintype's answer for every
    // name that starts with an operator character), a conversion's from the table.
    const std::string_view builtin =
        name[0] == 'c' ? std::string_view(builtintype(name)) : operationtype(name);
    n.isfunc = !builtin.empty();
    n.yields = builtin;
  } else {
    n.isfunc = false;
    n.yields = {};
  }
  return n;
}

// The target P.TYPE of a store through a pointer: its name and the type after the ".", kept
// until the next one; nullptr when P is no pointer variable (the error is recorded).
const Translator::PointerTarget* Translator::pointerTarget(const std::string& t0) {
  const size_t dot = t0.find('.');
  PointerTarget& target = pointerTarget_;
  target.name.assign(t0, 0, dot);
  target.type.assign(t0, dot + 1);
  if (!isvar(target.name)) {
    SetError(msg::kUnknownSymbol + quoted(target.name), kErrUnknownSymbol);
    return nullptr;
  }
  if (!textIs(getvartype(target.name), "point")) {
    SetError(msg::kSymbol + quoted(target.name) + msg::kIsNotPointer, kErrNotPointer);
    return nullptr;
  }
  return &target;
}

// The out-of-line form of equal's put: "mov TO,SOURCE1SOURCE2" when direct, else the line
// "LOAD1LOAD2" that loads the register.
void Translator::putValueApart(bool direct, const std::string& to, std::string_view source1,
                               std::string_view source2, std::string_view load1,
                               std::string_view load2) {
  if (direct) {
    asmwriteline("        mov ", to, ",", source1, source2);
  } else {
    emit(load1, load2);
  }
}

// " C " into a char target: straight into the plain variable at `to` when direct, else into
// the register.
void Translator::putCharValue(const std::string& c, bool direct, const std::string& to) {
  const std::string literal = "\"" + c + "\"";
  putValueApart(direct, to, literal, "", "mov ax,", literal);
}

// SEGMENT:OFFSET into a point target, as putCharValue; false on an error (recorded).
bool Translator::putSegmentValue(const std::string& v, const std::string& ttype, bool direct,
                                 const std::string& to) {
  std::string hex = v;
  hex.erase(hex.find(':'), 1);
  if (!ishex(hex)) {
    SetError(msg::kInvalidPointerDecl, kErrInvalidPointerDecl);
    return false;
  }
  if (!textIs(ttype, "point")) {
    SetError(msg::kTypeMismatch, kErrTypeMismatch);
    return false;
  }
  putValueApart(direct, to, "large 0", hex, "mov eax,0", hex);
  return true;
}

// TARGET = VALUE ;   and   return VALUE ;
void Translator::equal() {
  if (Error()) return;
  const std::int64_t before = sp;
  if (!flag_equal) {
    SetError(msg::kGeneral, kErrGeneral);
    return;
  }
  int r = -1;
  // The tokens are read from the buffer; one beyond it reads "", which ends nothing.
  const Item_* const code = Code.data();
  const int count = static_cast<int>(Code.size());
  for (int j = 0; j < CodeIndex && j < count && j <= 60000; ++j) {
    const std::string& t = code[j]._Item;
    if (textIs(t, "return") || textIs(t, "=")) {
      r = j + 1;
      break;
    }
  }
  if (r < 0) {
    SetError(msg::kGeneral, kErrGeneral);
    return;
  }

  // The target. The statement is not changed while it is translated: its tokens are read in
  // place, and each name is looked up once.
  const std::string& t0 = Codeat(0);
  const definevar* const t0entry = visiblevar(t0);
  const bool t0var = isvar(t0, t0entry);
  Target kind;
  // The name of the target: token 0 itself, the pointer's name for a store through one, or a
  // fixed text for a return (no copy of token 0).
  const std::string* name = &t0;
  // The target's type: an entry's or the function table's text, read in place (they live as
  // long as the translator), or the type named after a pointer's ".".
  const std::string* ttypeOf = &noVarText();
  // The operand of a plain target, read in place (an entry's text lives as long as the
  // translator).
  const std::string* to = &noVarText();
  if (t0var && codeIs(1, "=")) {
    kind = Target::Plain;
    ttypeOf = &vartypeOf(t0entry);
    to = &varoperatOf(t0entry);
    // There is no instruction that loads cs.
    if (textIs(*to, "cs")) {
      SetError(msg::kInvalidVarRef, kErrInvalidVarRef);
      return;
    }
  } else if (textIs(t0, "return") && textIs(CodeLast(0), ";")) {
    kind = Target::Return;
    name = &kReturnName;
    ttypeOf = &getfuncreturn(in_func);
  } else if (t0var && codeIs(1, "[")) {
    kind = Target::Vector;
    ttypeOf = &vartypeOf(t0entry);
    if (isregister(t0)) {
      SetError(msg::kInvalidVectorRef, kErrInvalidVectorRef);
      return;
    }
  } else if (t0.find('.') != std::string::npos) {
    kind = Target::Pointer;
    const PointerTarget* const pointer = pointerTarget(t0);
    if (!pointer) return;
    name = &pointer->name;
    ttypeOf = &pointer->type;
  } else {
    if (!textIs(CodeLast(0), ";")) {
      SetError(msg::kGeneral, kErrGeneral);
    } else {
      SetError(msg::kUnknownSymbol + quoted(t0), kErrUnknownSymbol);
    }
    return;
  }

  const std::string& ttype = *ttypeOf;

  // The value.
  const std::string& v = Codeat(r);
  const std::string& next = Codeat(r + 1);
  const bool direct = kind == Target::Plain && !isSegmentRegister(*to);
  bool stored = false;
  // A literal or constant goes straight into a plain variable ("mov TARGET,SOURCE"), else
  // into the register ("LOAD" "VALUE" as one line).
  // Inline at each use, so that its fixed pieces are copied as constants.
  auto put = [&](std::string_view source1, std::string_view source2, std::string_view load1,
                 std::string_view load2) __attribute__((always_inline)) {
    if (direct) {
      asmwriteline("        mov ", *to, ",", source1, source2);
      stored = true;
    } else {
      emit(load1, load2);
    }
  };
  // The type of the value: a fixed text, the target's own type, or the text of a query (an
  // entry's or the function table's, which live as long as the translator): no copies.
  std::string_view vtype;
  const definevar* const ventry = visiblevar(v);
  const bool vvar = isvar(v, ventry);
  if (vvar && !isdeclasdefine(v) && !flag_vect) {
    if (textIs(next, ";")) {
      // VARIABLE
      const std::string& type = vartypeOf(ventry);
      vtype = type;
      if (!loadvar(type, varoperatOf(ventry))) {
        SetError(msg::kGeneral, kErrGeneral);
        return;
      }
    } else if (textIs(next, "&") && codeIs(r + 2, ";")) {
      // VARIABLE &
      const std::string& o = varoperatOf(ventry);
      if (isregisteroperand(o)) {
        SetError(msg::kInvalidVarRef, kErrInvalidVarRef);
        return;
      }
      if (isframeoperand(o)) {
        emit("mov ax,ss");
      } else {
        emit("mov ax,seg ", o);
      }
      emit("shl eax,16");
      emit("lea ax,", o);
      vtype = "point";
    } else {
      SetError(msg::kGeneral, kErrGeneral);
      return;
    }
  } else if (const ValueName vn = valueName(v); vn.isfunc || flag_vect) {
    if (flag_func && vn.isfunc) {
      // CALL or OPERATION: the type the name yields, a variable's type first.
      vtype = vvar ? vartypeOf(ventry) : vn.yields;
      caller(r, CodeIndex - 2);
    } else if (flag_vect && vvar) {
      // VECTOR [ INDEX ]
      vtype = vartypeOf(ventry);
      caller(r, CodeIndex - 2);
    } else if (textIs(next, "&") && codeIs(r + 2, ";")) {
      // FUNCTION &
      const std::string_view label = getfuncoperat(vn.func);
      emit("mov ax,seg ", label);
      emit("shl eax,16");
      emit("lea ax,", label);
      vtype = "point";
    } else {
      SetError(msg::kGeneral, kErrGeneral);
      return;
    }
    if (Error()) return;
  } else if (!vvar) {
    if (isnum(v) && textIs(next, ";")) {
      // NUMBER
      if (!textIs(ttype, "int") && !textIs(ttype, "lint")) {
        SetError(msg::kTypeMismatch, kErrTypeMismatch);
        return;
      }
      put("0", v, textIs(ttype, "int") ? std::string_view("mov ax,0") : "mov eax,0", v);
      vtype = ttype;
    } else if (isfloat(v) && textIs(next, ";")) {
      // FLOATING NUMBER
      const std::string* const directive = floatdirective(ttype);
      if (!directive) {
        SetError(msg::kTypeMismatch, kErrTypeMismatch);
        return;
      }
      const std::string& dir = *directive;
      // The entry's label, read in place: the pool does not change before the load.
      const std::string_view label = pooledFloat(dir, v);
      const std::string_view kw = textIs(dir, "dd")   ? "dword"
                                     : textIs(dir, "dq") ? "qword"
                                                         : "tbyte";
      emit("fld ", kw, " ptr ", label);
      vtype = ttype;
    } else if (textIs(v, "\"") && Codeat(r + 1).size() == 1 && codeIs(r + 2, "\"") &&
               codeIs(r + 3, ";")) {
      // " C "
      if (!textIs(ttype, "char")) {
        SetError(msg::kTypeMismatch, kErrTypeMismatch);
        return;
      }
      putCharValue(Codeat(r + 1), direct, *to);
      stored = direct;
      vtype = "char";
    } else if (v.find(':') != std::string::npos) {
      // SEGMENT:OFFSET
      if (!putSegmentValue(v, ttype, direct, *to)) return;
      stored = direct;
      vtype = "point";
    } else {
      SetError(msg::kUnknownSymbol + quoted(v), kErrGeneral);
      return;
    }
  } else {
    // CONSTANT
    if (!textIs(next, ";")) {
      SetError(quoted(v) + msg::kIsDeclaredWithConst, kErrIsConst);
      return;
    }
    const std::string& o = varoperatOf(ventry);
    put(o, "", "mov ax,", o);
    vtype = "int";
  }

  // The checks.
  if (isdeclasdefine(*name)) {
    SetError(quoted(*name) + msg::kIsDeclaredWithConst, kErrIsConst);
    return;
  }
  if (!sameType(vtype, ttype)) {
    SetError(msg::kTypeMismatch, kErrTypeMismatch);
    return;
  }
  if (!stored) {
    if (kind == Target::Plain) {
      storeplain(ttype, *to);
    } else if (kind == Target::Vector) {
      storevector(ttype, *name);
    } else if (kind == Target::Pointer) {
      storepointer(ttype, *name);
    }
    if (Error()) return;
  }
  ready = true;
  checkdepth(before, false);
}

void Translator::storeplain(const std::string& type, const std::string& o) {
  if (textIs(type, "char")) {
    emit("mov ", o, isframeoperand(o) ? std::string_view(",ax") : ",al");
  } else if (textIs(type, "int")) {
    emit("mov ", o, ",ax");
  } else if (textIs(type, "lint") || textIs(type, "point")) {
    emit("mov ", o, ",eax");
  } else if (isfloattype(type)) {
    emit("fstp ", o);
  }
}

// V [ INDEX ] = VALUE ;   the value is saved while the index is computed
void Translator::storevector(const std::string& type, const std::string& name) {
  int j = 0;
  while (j < CodeIndex && !textIs(Codeat(j), "=")) ++j;
  if (!textIs(Codeat(j - 1), "]")) {
    SetError(msg::kGeneral, kErrGeneral);
    return;
  }
  if (j - 2 < 2) {
    SetError(msg::kArgumentMismatch, kErrArgMismatch);  // an empty index
    return;
  }
  if (!pushresult(type)) return;  // a target of no known type writes no store
  const std::string& t2 = Codeat(2);
  caller(2, j - 2);
  if (Error()) return;
  if (isfunc_eo(t2) || textIs(Codeat(3), "[")) {
    // The index was computed into ax; an index of another type would store elsewhere.
    if ((isfunc_eo(t2) ? getfuncreturn(t2) : getvartype(t2)) != "int") {
      SetError(msg::kArgumentMismatch, kErrArgMismatch);
      return;
    }
    pushop("ax", 2);
  }
  popop("bx", 2);
  emit("mov ax," + std::to_string(elementbytes(type)));
  emit("mul bx");
  emit("mov di,ax");
  const std::string& o = getvaroperat(name);
  const std::string bare = withoutSize(o);
  if (textIs(type, "char")) {
    popop("ax", 2);
    const std::string elem = textIs(getvar_S_or_L(name), "S") ? o : "byte" + o.substr(4);
    emit("mov " + elem + "+di,al");
  } else if (textIs(type, "int")) {
    popop("ax", 2);
    emit("mov " + o + "+di,ax");
  } else if (textIs(type, "lint") || textIs(type, "float") || textIs(type, "point")) {
    popop("eax", 4);
    emit("mov " + o + "+di,eax");
  } else if (textIs(type, "dfloat")) {
    popop("eax", 4);
    emit("mov dword ptr " + bare + "+di,eax");
    popop("eax", 4);
    emit("mov dword ptr " + bare + "+di+4,eax");
  } else {
    popop("ax", 2);
    emit("mov word ptr " + bare + "+di,ax");
    popop("eax", 4);
    emit("mov dword ptr " + bare + "+di+2,eax");
    popop("eax", 4);
    emit("mov dword ptr " + bare + "+di+6,eax");
  }
}

// P.TYPE = VALUE ;   ecx carries the pointer, eax may hold the value
void Translator::storepointer(const std::string& type, const std::string& pointer) {
  static const struct {
    const char* type;
    const char* line;
  } kStores[] = {
      {"char", "mov byte ptr es:[bx],al"},    {"int", "mov word ptr es:[bx],ax"},
      {"lint", "mov dword ptr es:[bx],eax"},  {"float", "fstp dword ptr es:[bx]"},
      {"dfloat", "fstp qword ptr es:[bx]"},   {"lfloat", "fstp tbyte ptr es:[bx]"},
      {"point", "mov dword ptr es:[bx],eax"},
  };
  emit("mov ecx," + getvaroperat(pointer));
  emit("mov bx,cx");
  emit("shr ecx,16");
  emit("mov es,cx");
  for (const auto& s : kStores) {
    if (type == s.type) emit(s.line);
  }
}

}  // namespace zuv

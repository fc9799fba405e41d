// Type conversions: `converttype` loads a variable converted to another type (the single
// argument of a conversion), `convret` converts a value already in its result register (the
// result of a call, an operation or a vector element). Temporaries are pushed and popped
// inside the conversion's own lines, so `sp` is the same before and after; they are
// addressed from the depth right after their push. Reads the variable table; writes code.
#include <array>
#include <string_view>

#include "compiler/translator.h"

namespace zuv {

namespace {

bool isIntegerTarget(const std::string& t) {
  return textIs(t, "char") || textIs(t, "int") || textIs(t, "lint") || textIs(t, "point");
}

bool isSevenTypes(const std::string& t) {
  return isIntegerTarget(t) || textIs(t, "float") || textIs(t, "dfloat") || textIs(t, "lfloat");
}

// The masks that widen an unsigned register value, by source type.
struct Mask {
  std::string_view from;
  std::string_view word;   // to int
  std::string_view dword;  // to lint, point and through the dword route to the x87
};

constexpr std::array<Mask, 2> kMasks{{
    {"char", "and ax,00FFh", "and eax,000000FFh"},
    {"int", "", "and eax,0000FFFFh"},
}};

// Segment registers cannot be an operand of movsx or movzx; constants are immediates.
constexpr std::array<std::string_view, 4> kSegmentRegisters{"ds", "ss", "cs", "es"};

}  // namespace

// conv@T ( NAME )   the operand is a variable, or a function whose value is in its register
void Translator::converttype(const std::string& type, int i, int nest) {
  const std::string& tok = Codeat(i);
  std::string from;
  std::string o;
  bool loaded = false;
  if (const definevar* const entry = visiblevar(tok); isvar(tok, entry)) {
    from = vartypeOf(entry);
    o = varoperatOf(entry);
  } else if (isfunc_eo(tok)) {
    from = getfuncreturn(tok);
    loaded = true;
  }
  if (!isSevenTypes(from) || !isSevenTypes(type)) {
    SetError(msg::kIllegalConversion, kErrIllegalConversion);
    return;
  }
  const bool toInteger = isIntegerTarget(type);
  if (textIs(from, "char")) {
    // A character is one byte, also where its slot is a word: load the byte only.
    if (o.rfind("word ptr [bp", 0) == 0) o = "byte" + o.substr(4);
    if (!loaded) emit("movzx eax,", o);
    if (!toInteger) {
      pushop("ax", 2);
      emitslot("fild word ptr ", sp);
      popop("ax", 2);
    }
  } else if (textIs(from, "int")) {
    bool viaAx = false;
    for (std::string_view s : kSegmentRegisters) viaAx = viaAx || s == o;
    if (!loaded && (viaAx || isdeclasdefine(tok))) {
      // No extension takes an immediate or a segment register: load ax first.
      emit("mov ax,", o);
      loaded = true;
    }
    if (textIs(type, "char") || textIs(type, "lint")) {
      if (!loaded) {
        emit("movsx eax,", o);
      } else if (textIs(type, "lint")) {
        emit("movsx eax,ax");
      }
    } else if (textIs(type, "point")) {
      if (!loaded) {
        emit("movzx eax,", o);
      } else if (viaAx || isdeclasdefine(tok)) {
        emit("movzx eax,ax");
      }
    } else {
      if (!loaded) emit("mov ax,", o);
      if (!toInteger) {
        pushop("ax", 2);
        emitslot("fild word ptr ", sp);
        popop("ax", 2);
      }
    }
  } else if (textIs(from, "lint") || textIs(from, "point")) {
    if (!loaded) emit("mov eax,", o);
    if (!toInteger) {
      pushop("eax", 4);
      emitslot("fild dword ptr ", sp);
      popop("eax", 4);
    }
  } else {
    if (!loaded) emit("fld ", o);
    if (toInteger) {
      subsp(4);
      emitslot("fistp dword ptr ", sp);
      popop("eax", 4);
    }
  }
  if (nest > 0) pushresult(type);
}

void Translator::convret(const std::string& from, const std::string& conversion) {
  const std::string to = conversion.rfind("conv@", 0) == 0 ? conversion.substr(5) : "";
  if (!isSevenTypes(from) || !isSevenTypes(to)) {
    SetError(msg::kIllegalConversion, kErrIllegalConversion);
    return;
  }
  const bool fromFloat = isfloattype(from);
  const bool toFloat = isfloattype(to);
  if (fromFloat && toFloat) return;
  if (fromFloat) {
    if (textIs(to, "char") || textIs(to, "int")) {
      pushop("ax", 2);
      emitslot("fistp word ptr ", sp);
      popop("ax", 2);
    } else {
      pushop("eax", 4);
      emitslot("fistp dword ptr ", sp);
      popop("eax", 4);
    }
    return;
  }
  // An integer value is widened unsigned: masked, not sign-extended.
  for (const Mask& m : kMasks) {
    if (m.from != from || textIs(to, "char") || (textIs(from, "int") && textIs(to, "int")))
      continue;
    emit(textIs(to, "int") ? m.word : m.dword);
  }
  if (toFloat) {
    pushop("eax", 4);
    emitslot("fild dword ptr ", sp);
    popop("eax", 4);
  }
}

}  // namespace zuv

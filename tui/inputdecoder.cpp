/*
 * Translates raw terminal bytes into key, character and mouse events. decodeInput looks at the
 * first bytes and passes them to the decoder for control sequences, UTF-8 or plain characters;
 * each result says how many bytes to drop, and whether they gave an event, are to be skipped, or
 * need more input. The final flag means that no more bytes will follow, which settles what a lone
 * or cut-off escape sequence is. No state is kept between calls, so unfinished bytes must be
 * passed in again with those that follow.
 */
#include "tui/inputdecoder.h"

#include <string>

namespace zuv::tui {

namespace {

DecodeResult keyResult(TKeyCode code, std::size_t used, char32_t ch = 0) {
  DecodeResult r;
  r.status = DecodeResult::kEvent;
  r.event = TEvent::key(code, ch);
  r.used = used;
  return r;
}

DecodeResult skip(std::size_t used) {
  DecodeResult r;
  r.status = DecodeResult::kSkip;
  r.used = used;
  return r;
}

// The xterm modifier parameter is 1 plus Shift 1, Alt 2, Ctrl 4.
TKeyCode modifiers(int param) {
  if (param < 2) return 0;
  // Parameter 6 gives bits 5, that is Shift and Ctrl. A missing parameter arrives as 1 and means
  // no modifier.
  int bits = param - 1;
  TKeyCode m = 0;
  if (bits & 1) m |= kbShiftMod;
  if (bits & 2) m |= kbAltMod;
  if (bits & 4) m |= kbCtrlMod;
  return m;
}

// Named key of a CSI sequence ending in "~" with its first parameter.
TKeyCode tildeKey(int n) {
  // The numbers have gaps at 16 and 22, hence separate bases: 15 is F5, 17 is F6 and 21 is F10.
  // Zero tells the caller to skip an unknown key.
  switch (n) {
    case 1:
    case 7:
      return skHome;
    case 2:
      return skIns;
    case 3:
      return skDel;
    case 4:
    case 8:
      return skEnd;
    case 5:
      return skPgUp;
    case 6:
      return skPgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return skF1 + (n - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return skF6 + (n - 17);
    case 23:
      return skF11;
    case 24:
      return skF12;
    default:
      return 0;
  }
}

// Named key of a CSI or SS3 sequence ending in a letter.
TKeyCode letterKey(char c) {
  switch (c) {
    case 'A':
      return skUp;
    case 'B':
      return skDown;
    case 'C':
      return skRight;
    case 'D':
      return skLeft;
    case 'H':
      return skHome;
    case 'F':
      return skEnd;
    case 'P':
      return skF1;
    case 'Q':
      return skF2;
    case 'R':
      return skF3;
    case 'S':
      return skF4;
    default:
      return 0;
  }
}

DecodeResult mouseResult(int cb, int x, int y, bool release, std::size_t used) {
  DecodeResult r;
  r.used = used;
  if (cb & 64) return skip(used);  // wheel
  // The low two bits name the button, and 3 means none. The modifier bits 4, 8 and 16 are ignored.
  int button = cb & 3;
  std::uint8_t bits = button == 0   ? mbLeftButton
                      : button == 1 ? mbMiddleButton
                      : button == 2 ? mbRightButton
                                    : 0;
  std::uint16_t what;
  // Motion is tested before release, because a move without a button also has 3 in the low bits:
  // 35 is 32 + 3 and gives a move with no buttons.
  if (cb & 32)
    what = evMouseMove;  // motion, with the button held (or none: 3)
  else if (release || button == 3)
    what = evMouseUp, bits = 0;
  else
    what = evMouseDown;
  r.status = DecodeResult::kEvent;
  // Terminals count columns and rows from 1, the screen from 0.
  r.event = TEvent::mouseEvent(what, {x - 1, y - 1}, bits);
  return r;
}

// CSI: ESC "[" then parameters and one final byte. `start` is the index after "[".
DecodeResult decodeCsi(std::string_view in, bool final) {
  std::size_t i = 2;
  if (i < in.size() && in[i] == 'M') {  // X10 mouse: three bytes follow
    if (in.size() < 6) return final ? skip(in.size()) : DecodeResult{};
    // Each byte carries its value plus 32, so 32, 33, 33 is the left button at the top-left cell.
    // This form has no release marker; button 3 stands for it.
    return mouseResult(static_cast<unsigned char>(in[3]) - 32,
                       static_cast<unsigned char>(in[4]) - 32,
                       static_cast<unsigned char>(in[5]) - 32, false, 6);
  }
  if (i < in.size() && in[i] == '[') {  // Linux console F1..F5: ESC [ [ A..E
    if (in.size() < 4) return final ? skip(in.size()) : DecodeResult{};
    char c = in[3];
    if (c >= 'A' && c <= 'E') return keyResult(special(skF1 + (c - 'A')), 4);
    return skip(4);
  }
  bool sgrMouse = false;
  if (i < in.size() && in[i] == '<') sgrMouse = true, ++i;
  std::vector<int> params;
  // -1 means that no digit has been seen, so an empty parameter is stored as 0 and later takes its
  // default.
  int cur = -1;
  for (; i < in.size(); ++i) {
    char c = in[i];
    if (c >= '0' && c <= '9') {
      cur = (cur < 0 ? 0 : cur) * 10 + (c - '0');
      // Giving up here keeps a long run of digits from overflowing the int.
      if (cur > 100000) return skip(i + 1);
    } else if (c == ';') {
      params.push_back(cur < 0 ? 0 : cur);
      // Bytes from 0x40 to 0x7E end the sequence. In ESC [ 3 ; 5 ~ the parameters are 3 and 5,
      // giving Ctrl+Del with 6 bytes used.
      cur = -1;
    } else if (c >= 0x40 && c <= 0x7E) {
      params.push_back(cur < 0 ? 0 : cur);
      std::size_t used = i + 1;
      auto param = [&](std::size_t k, int def) {
        return k < params.size() && params[k] > 0 ? params[k] : def;
      };
      if (sgrMouse) {
        if ((c != 'M' && c != 'm') || params.size() < 3) return skip(used);
        // ESC [ < 0;10;5 M presses the left button at (9, 4); a final "m" releases it.
        return mouseResult(params[0], params[1], params[2], c == 'm', used);
      }
      if (c == '~') {
        TKeyCode k = tildeKey(param(0, 0));
        return k ? keyResult(special(k, modifiers(param(1, 1))), used) : skip(used);
      }
      if (c == 'Z') return keyResult(kbShiftTab, used);
      if (TKeyCode k = letterKey(c)) return keyResult(special(k, modifiers(param(1, 1))), used);
      return skip(used);
    } else if (c < 0x20 || c > 0x7E) {
      // The offending byte is left for the next call, since it may be an ESC that starts a new
      // sequence.
      return skip(i);  // broken sequence: drop what was read
    }
  }
  return final ? skip(in.size()) : DecodeResult{};
}

// SS3: ESC "O" then an optional modifier digit and a letter.
DecodeResult decodeSs3(std::string_view in, bool final) {
  std::size_t i = 2;
  int mod = 1;
  while (i < in.size() && in[i] >= '0' && in[i] <= '9') mod = in[i++] - '0';
  // Without a letter the sequence is unfinished. ESC O 5 P is Ctrl+F1 and uses 4 bytes; without
  // the digit, mod stays 1 and no modifier is set.
  if (i >= in.size()) return final ? skip(in.size()) : DecodeResult{};
  TKeyCode k = letterKey(in[i]);
  return k ? keyResult(special(k, modifiers(mod)), i + 1) : skip(i + 1);
}

DecodeResult decodeUtf8(std::string_view in, bool final) {
  unsigned char c = static_cast<unsigned char>(in[0]);
  // The leading bits give the length. A stray continuation byte or an invalid lead gives 0 and is
  // dropped alone, so decoding picks up again at the next byte.
  std::size_t len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
  if (len == 0) return skip(1);
  if (in.size() < len) return final ? skip(in.size()) : DecodeResult{};
  // The mask keeps the payload of the lead byte: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 86
  // 93 gives 2, then 0x86, then 0x2193.
  char32_t cp = c & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    unsigned char cc = static_cast<unsigned char>(in[k]);
    // Only the bytes before the bad one are dropped, as that one may begin a valid character.
    if ((cc >> 6) != 2) return skip(k);
    cp = (cp << 6) | (cc & 0x3F);
  }
  DecodeResult r;
  r.status = DecodeResult::kEvent;
  r.event = TEvent::character(cp);
  r.used = len;
  return r;
}

DecodeResult decodePlain(unsigned char c) {
  switch (c) {
    case 13:
    case 10:
      return keyResult(kbEnter, 1);
    case 9:
      return keyResult(kbTab, 1);
    case 8:
    case 127:
      return keyResult(kbBack, 1);
    case 0:
      return skip(1);
    default:
      break;
  }
  // Enter, Tab and Backspace share codes with Ctrl+letters and have been taken out above; what
  // remains is a key code without a character.
  if (c < 32) return keyResult(c, 1);  // Ctrl+letter
  return keyResult(c, 1, c);
}

}  // namespace

DecodeResult decodeInput(std::string_view in, bool final) {
  if (in.empty()) return {};
  unsigned char c = static_cast<unsigned char>(in[0]);
  if (c >= 0x80) return decodeUtf8(in, final);
  if (c != 27) return decodePlain(c);
  // A single ESC may be the Esc key or the start of a sequence; only final settles it.
  if (in.size() == 1) return final ? keyResult(kbEsc, 1) : DecodeResult{};
  char n = in[1];
  if (n == '[') return decodeCsi(in, final);
  if (n == 'O') {
    // Nothing follows the "O", so this is Alt+O and not the start of a function key.
    if (in.size() == 2 && final) return keyResult(altKey('o'), 2);
    return decodeSs3(in, final);
  }
  if (n == 27) {
    // ESC ESC: Alt with a named key (ESC ESC [ ...), or Esc twice.
    if (in.size() == 2) return final ? keyResult(kbEsc, 1) : DecodeResult{};
    if (in[2] == '[' || in[2] == 'O') {
      // Decodes from the second ESC onwards, then adds Alt to a named key and counts the first ESC
      // as used. An incomplete result passes through unchanged, so the caller keeps both bytes.
      DecodeResult r = decodeInput(in.substr(1), final);
      if (r.status == DecodeResult::kEvent && r.event.what == evKeyDown &&
          r.event.keyDown.keyCode >= kbSpecial) {
        r.event.keyDown.keyCode |= kbAltMod;
      }
      if (r.status != DecodeResult::kIncomplete) r.used += 1;
      return r;
    }
    // Reports the first Esc only; the second stays in the input and is decoded with what follows
    // it.
    return keyResult(kbEsc, 1);
  }
  if (n == 127 || n == 8) return keyResult(kbAltBack, 2);
  if (n == 13) return keyResult(special(skEnter, kbAltMod), 2);
  if (n > 32 && n < 127) return keyResult(altKey(n), 2);
  // The next byte forms no Alt key, so Esc stands alone and that byte is left for the next call.
  return keyResult(kbEsc, 1);
}

std::vector<TEvent> decodeAll(std::string_view in) {
  std::vector<TEvent> out;
  while (!in.empty()) {
    DecodeResult r = decodeInput(in, true);
    // A result that uses no bytes would repeat forever.
    if (r.used == 0) break;
    if (r.status == DecodeResult::kEvent) out.push_back(r.event);
    in.remove_prefix(r.used);
  }
  return out;
}

}  // namespace zuv::tui

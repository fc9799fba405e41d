/*
 * Turns views into bytes and back through a registry keyed by type number. Writing looks the
 * record up by the view's streamable name; reading looks it up by the stored number, builds an
 * empty view and lets it read its own fields. Types must therefore be registered before either
 * direction is used, and each write() must match its read() field for field. Errors set a flag
 * that stays set, so a caller can check once at the end.
 */
#include "tui/stream.h"

#include <map>

#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/inputline.h"
#include "tui/statictext.h"
#include "tui/window.h"

namespace zuv::tui {

namespace {

// The map is created on first use, so types can be registered even while other static objects are
// being initialised.
std::map<std::uint16_t, TStreamRec>& registry() {
  static std::map<std::uint16_t, TStreamRec> r;
  return r;
}

}  // namespace

bool registerType(const TStreamRec& rec) {
  // emplace() leaves an existing record untouched: the first registration of a number stays, and a
  // repeat succeeds only under the same name.
  auto [it, added] = registry().emplace(rec.objType, rec);
  return added || std::string(it->second.name) == rec.name;
}

const TStreamRec* findStreamRec(std::uint16_t objType) {
  auto it = registry().find(objType);
  return it == registry().end() ? nullptr : &it->second;
}

const TStreamRec* findStreamRec(const std::string& name) {
  for (auto& [id, rec] : registry())
    if (name == rec.name) return &rec;
  return nullptr;
}

// These numbers are stored in the streams, so changing one would make existing data load as
// another type or fail.
void registerFrameworkTypes() {
  registerType({"TView", 1, &TView::build});
  registerType({"TGroup", 2, &TGroup::build});
  registerType({"TFrame", 3, &TFrame::build});
  registerType({"TWindow", 4, &TWindow::build});
  registerType({"TDialog", 5, &TDialog::build});
  registerType({"TButton", 6, &TButton::build});
  registerType({"TStaticText", 7, &TStaticText::build});
  registerType({"TInputLine", 8, &TInputLine::build});
}

// Low byte first: 0x1234 is stored as 34 12.
void opstream::writeWord(std::uint16_t v) {
  writeByte(static_cast<std::uint8_t>(v & 0xFF));
  writeByte(static_cast<std::uint8_t>(v >> 8));
}

void opstream::writeLong(std::int32_t v) {
  // Going through unsigned keeps the bit pattern of negative values: -2 becomes the words FFFE and
  // FFFF, which readLong() joins again.
  auto u = static_cast<std::uint32_t>(v);
  writeWord(static_cast<std::uint16_t>(u & 0xFFFF));
  writeWord(static_cast<std::uint16_t>(u >> 16));
}

void opstream::writeString(const std::string& s) {
  // The length is counted in bytes and must fit a word, so both it and the data stop at 65535.
  writeWord(static_cast<std::uint16_t>(std::min<size_t>(s.size(), 0xFFFF)));
  data_.append(s.substr(0, 0xFFFF));
}

void opstream::writeObject(const TView* v) {
  if (!v) {
    writeWord(0);
    return;
  }
  const TStreamRec* rec = findStreamRec(v->streamableName());
  if (!rec) {
    failed_ = true;
    // Number 0 keeps the stream readable: the reader gets a null view and the fields after it stay
    // in place.
    writeWord(0);
    return;
  }
  writeWord(rec->objType);
  v->write(*this);
}

std::uint8_t ipstream::readByte() {
  if (pos_ >= data_.size()) {
    failed_ = true;
    return 0;
  }
  return static_cast<std::uint8_t>(data_[pos_++]);
}

std::uint16_t ipstream::readWord() {
  // Two statements fix the order of the reads; within one expression C++ would leave it open.
  std::uint16_t lo = readByte();
  std::uint16_t hi = readByte();
  return static_cast<std::uint16_t>(lo | (hi << 8));
}

std::int32_t ipstream::readLong() {
  std::uint32_t lo = readWord();
  std::uint32_t hi = readWord();
  return static_cast<std::int32_t>(lo | (hi << 16));
}

std::string ipstream::readString() {
  std::size_t n = readWord();
  if (pos_ + n > data_.size()) {
    failed_ = true;
    // Skipping to the end makes every later read of a byte fail too, instead of taking text for
    // numbers.
    pos_ = data_.size();
    return "";
  }
  std::string s = data_.substr(pos_, n);
  pos_ += n;
  return s;
}

TView* ipstream::readObject() {
  std::uint16_t id = readWord();
  // The flag may also stem from an earlier read; once it is set, no more objects are built.
  if (failed_ || id == 0) return nullptr;
  const TStreamRec* rec = findStreamRec(id);
  if (!rec) {
    failed_ = true;
    return nullptr;
  }
  TView* v = rec->build();
  v->read(*this);
  return v;
}

}  // namespace zuv::tui

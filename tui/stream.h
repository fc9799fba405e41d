// Streams of views: a view type is registered with a number, stored as that number followed
// by its fields, and loaded back by building the registered type and reading its fields.
#pragma once

#include <cstdint>
#include <string>

namespace zuv::tui {

class TView;

// Registration record of a view type: its name, its number, and how to build an empty one
// that read() then fills.
struct TStreamRec {
  const char* name;
  std::uint16_t objType;
  TView* (*build)();
};

// Registers a type; false when its number is already taken by another name.
bool registerType(const TStreamRec& rec);
const TStreamRec* findStreamRec(std::uint16_t objType);
const TStreamRec* findStreamRec(const std::string& name);

// The framework's own view types (numbers 1..20); registering twice does no harm.
void registerFrameworkTypes();

class opstream {
 public:
  void writeByte(std::uint8_t v) { data_.push_back(static_cast<char>(v)); }
  void writeWord(std::uint16_t v);
  void writeLong(std::int32_t v);
  void writeString(const std::string& s);
  // Writes the view's registered number and its fields; a null view or an unregistered type
  // writes number 0 (and sets the error flag for the latter).
  void writeObject(const TView* v);
  const std::string& data() const { return data_; }
  bool failed() const { return failed_; }

 private:
  std::string data_;
  bool failed_ = false;
};

class ipstream {
 public:
  explicit ipstream(std::string data) : data_(std::move(data)) {}
  std::uint8_t readByte();
  std::uint16_t readWord();
  std::int32_t readLong();
  std::string readString();
  // Builds and reads the next object; null for number 0, an unknown number or a short
  // stream (the last two set the error flag).
  TView* readObject();
  bool failed() const { return failed_; }

 private:
  std::string data_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace zuv::tui

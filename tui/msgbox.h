// Message boxes and input boxes, run modally on the desktop.
#pragma once

#include <string>

#include "tui/geometry.h"

namespace zuv::tui {

enum : std::uint16_t {
  // The kind of message, which gives the title.
  mfWarning = 0x0000,
  mfError = 0x0001,
  mfInformation = 0x0002,
  mfConfirmation = 0x0003,
  // The buttons.
  mfYesButton = 0x0100,
  mfNoButton = 0x0200,
  mfOKButton = 0x0400,
  mfCancelButton = 0x0800,
  mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
  mfOKCancel = mfOKButton | mfCancelButton,
};

// The text of a message box, with "%s" replaced by `arg` (a poor man's format, enough for
// the file-name messages).
std::string formatMessage(const std::string& text, const std::string& arg);

// Shows the message in a 40 × 9 box centred on the desktop; returns the command of the
// button pressed (cmYes, cmNo, cmOK) or cmCancel.
std::uint16_t messageBox(const std::string& msg, std::uint16_t options);
// The same in a box of the given screen-independent rectangle (desktop coordinates).
std::uint16_t messageBoxRect(const TRect& r, const std::string& msg, std::uint16_t options);

// An input box: title, label, one input line of at most `limit` characters, OK and Cancel.
// `s` is shown first and receives the text only when the box ends with OK; returns the
// ending command.
std::uint16_t inputBox(const std::string& title, const std::string& label, std::string& s,
                       int limit);
std::uint16_t inputBoxRect(const TRect& bounds, const std::string& title, const std::string& label,
                           std::string& s, int limit);

}  // namespace zuv::tui

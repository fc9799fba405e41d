// Turns the bytes a terminal sends into events: xterm-style escape sequences for the named
// keys with their Shift, Ctrl and Alt combinations, ESC-prefixed Alt keys, control
// characters, UTF-8 characters and SGR or X10 mouse reports. A pure function, so every
// sequence can be tested with a table.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "tui/event.h"

namespace zuv::tui {

struct DecodeResult {
  enum Status {
    kEvent,       // `event` holds the decoded event
    kIncomplete,  // the bytes start a sequence that needs more bytes
    kSkip,        // the bytes form a sequence that means nothing to us
  };
  Status status = kIncomplete;
  TEvent event;
  std::size_t used = 0;  // bytes taken from the input (0 when incomplete)
};

// Decodes the first event in `in`. With `final` set no more bytes are waiting, so a lone ESC
// is the Esc key and a cut sequence is skipped rather than waited for.
DecodeResult decodeInput(std::string_view in, bool final);

// Decodes a whole buffer, its end taken as final.
std::vector<TEvent> decodeAll(std::string_view in);

}  // namespace zuv::tui

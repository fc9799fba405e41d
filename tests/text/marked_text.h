// Texts in the editor tests mark the cursor with "|" and, where a selection matters, its
// anchor with "^"; the markers are not part of the text.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "text/editor.h"

namespace zuv::text::marked {

inline void load(Editor& e, const std::string& marked) {
  std::string text;
  std::size_t cursor = 0;
  std::size_t anchor = std::string::npos;
  for (char c : marked) {
    if (c == '|') {
      cursor = text.size();
    } else if (c == '^') {
      anchor = text.size();
    } else {
      text.push_back(c);
    }
  }
  e.setText(text);
  e.select(anchor == std::string::npos ? cursor : anchor, cursor);
}

inline std::string show(const Editor& e) {
  std::string out = e.text();
  if (e.hasSelection()) {
    const bool anchorFirst = e.anchor() < e.cursor();
    out.insert(e.selEnd(), anchorFirst ? "|" : "^");
    out.insert(e.selStart(), anchorFirst ? "^" : "|");
  } else {
    out.insert(e.cursor(), "|");
  }
  return out;
}

// One row of a key table: the text before, what the keys do, the text after.
struct KeyCase {
  const char* name;
  const char* before;
  std::function<void(Editor&)> keys;
  const char* after;
};

// Runs each row on a fresh editor with a one-byte gap, so every edit moves or grows it.
inline void runKeyCases(const std::vector<KeyCase>& cases) {
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    Editor e(1, 1);
    load(e, c.before);
    c.keys(e);
    EXPECT_EQ(show(e), c.after);
    // The gap follows the cursor, and the counted lines agree with the text.
    EXPECT_EQ(e.buffer().gapPosition(), e.cursor());
    const std::string text = e.text();
    EXPECT_EQ(e.lineCount(),
              1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    EXPECT_EQ(e.cursorLine(),
              static_cast<std::size_t>(std::count(
                  text.begin(), text.begin() + static_cast<std::ptrdiff_t>(e.cursor()), '\n')));
  }
}

}  // namespace zuv::text::marked

#include "platform/textreader.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/files.h"

namespace zuv::platform {
namespace {

std::string tempWith(const std::string& text) {
  const std::string path = makeTempFile("zuv-reader");
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Reads the whole text back as characters and line-end markers: "<2>" for CR LF, "<1>" for LF.
std::string walk(const std::string& text) {
  const std::string path = tempWith(text);
  TextReader r;
  EXPECT_TRUE(r.open(path));
  std::string out;
  while (!r.atFileEnd()) {
    if (r.atLineEnd()) {
      out += '<';
      out += std::to_string(r.skipLineEnd());
      out += '>';
    } else {
      out += r.read();
    }
  }
  removeFile(path);
  return out;
}

TEST(TextReader, LineEndsCountTheCharactersTheyHave) {
  EXPECT_EQ(walk("ab\r\ncd\nef"), "ab<2>cd<1>ef");
  EXPECT_EQ(walk("a\rb\r\n"), "a\rb<2>");  // a lone CR is an ordinary character
  EXPECT_EQ(walk(""), "");
}

TEST(TextReader, CtrlZEndsTheFile) {
  EXPECT_EQ(walk("ab\x1a" "cd"), "ab");
}

TEST(TextReader, LongTextCrossesBufferBoundaries) {
  std::string text;
  for (int i = 0; i < 100000; ++i) text += "line\r\n";
  std::string expect;
  for (int i = 0; i < 100000; ++i) expect += "line<2>";
  EXPECT_EQ(walk(text), expect);
}

// A reader that takes the buffered bytes directly gets the whole file in order, also when it
// leaves some of them unread before asking for more (they are kept in front of the new ones).
// The stop byte stands after the buffered bytes every time (the text holds no line feed).
TEST(TextReader, BufferedBytesTakenDirectlyGiveTheWholeFile) {
  std::string text;
  for (int i = 0; i < 200000; ++i) text += static_cast<char>('a' + i % 7 + (i % 1000 == 0));
  const std::string path = tempWith(text);
  for (const size_t keep : {size_t{0}, size_t{1}, size_t{3}}) {
    SCOPED_TRACE("keeping " + std::to_string(keep));
    TextReader r;
    ASSERT_TRUE(r.open(path));
    std::string got;
    for (;;) {
      const char* begin = r.bufferedBegin();
      const char* end = r.bufferedEnd();
      ASSERT_EQ(*end, TextReader::kStopByte) << "after " << got.size() << " bytes";
      const size_t take = static_cast<size_t>(end - begin) > keep ? end - begin - keep : 0;
      got.append(begin, take);
      r.consumeTo(begin + take);
      if (!r.readMore()) break;
    }
    ASSERT_EQ(*r.bufferedEnd(), TextReader::kStopByte) << "at the end";
    got.append(r.bufferedBegin(), r.bufferedEnd());
    r.consumeTo(r.bufferedEnd());
    EXPECT_TRUE(got == text);
    EXPECT_TRUE(r.atFileEnd());
    EXPECT_FALSE(r.failed());
  }
  removeFile(path);
}

TEST(TextReader, DirectoryAndMissingFileDoNotOpen) {
  TextReader r;
  EXPECT_FALSE(r.open("/tmp"));
  EXPECT_FALSE(r.open("/nonexistent/zuv"));
  EXPECT_TRUE(r.atFileEnd());
}

}  // namespace
}  // namespace zuv::platform

// Stream registration of view types by number, and storing and loading views.
#include "tui/stream.h"

#include <gtest/gtest.h>

#include "tui/button.h"
#include "tui/dialog.h"
#include "tui/statictext.h"

namespace zuv::tui {
namespace {

// A view with a field of its own, stored after the view's fields.
class TCounter : public TView {
 public:
  TCounter() : TView(TRect(0, 0, 10, 1)) {}
  // The view's own part goes first, and read must take the values back in exactly this order.
  void write(opstream& os) const override {
    TView::write(os);
    os.writeLong(value);
  }
  void read(ipstream& is) override {
    TView::read(is);
    value = is.readLong();
  }
  const char* streamableName() const override { return "TCounter"; }
  static TView* build() { return new TCounter; }
  std::int32_t value = 0;
};

TEST(Streams, RegisteredTypesAreStoredAndLoadedByNumber) {
  registerFrameworkTypes();
  // Loading needs the type as well as storing: the reader finds the build function by this number.
  ASSERT_TRUE(registerType({"TCounter", 10031, &TCounter::build}));
  EXPECT_TRUE(registerType({"TCounter", 10031, &TCounter::build}));  // again: harmless
  EXPECT_FALSE(registerType({"TOther", 10031, &TCounter::build}));   // number taken

  TDialog d(TRect(5, 4, 45, 14), "Stored");
  d.insert(new TStaticText(TRect(2, 2, 30, 3), "\x03Hello"));
  d.insert(new TButton(TRect(10, 6, 20, 8), "O~K~", cmOK, bfDefault));
  auto* c = new TCounter;
  // Too large for 16 bits: cut to a word, -70000 would come back as -4464.
  c->value = -70000;
  d.insert(c);

  opstream os;
  os.writeObject(&d);
  ASSERT_FALSE(os.failed());
  ipstream is(os.data());
  std::unique_ptr<TView> v(is.readObject());
  ASSERT_FALSE(is.failed());
  auto* back = dynamic_cast<TDialog*>(v.get());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->title, "Stored");
  EXPECT_EQ(back->getBounds(), TRect(5, 4, 45, 14));
  EXPECT_NE(back->frame, nullptr);
  // Three views were inserted here; the dialog's own frame takes index 0, so the others start at
  // 1. The assertion also guards the indexing below.
  ASSERT_EQ(back->subviews().size(), 4u);  // frame, text, button, counter
  auto* text = dynamic_cast<TStaticText*>(back->subviews()[1]);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, "\x03Hello");
  auto* button = dynamic_cast<TButton*>(back->subviews()[2]);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->title, "O~K~");
  EXPECT_EQ(button->command, cmOK);
  EXPECT_TRUE(button->isDefault());
  auto* counter = dynamic_cast<TCounter*>(back->subviews()[3]);
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->value, -70000);
  // The owner must be the newly built dialog, not d, so the link is made again on loading.
  EXPECT_EQ(counter->owner, back);
}

TEST(Streams, UnknownNumbersAndShortStreamsFail) {
  opstream os;
  // A stream that holds just a type number, one that no type was registered under.
  os.writeWord(54321);
  ipstream unknown(os.data());
  EXPECT_EQ(unknown.readObject(), nullptr);
  EXPECT_TRUE(unknown.failed());

  registerFrameworkTypes();
  opstream full;
  TButton b(TRect(0, 0, 10, 2), "~Y~es", cmYes, bfNormal);
  full.writeObject(&b);
  // With the last three bytes gone, the type number is still found but the button's data runs out
  // midway.
  ipstream cut(full.data().substr(0, full.data().size() - 3));
  std::unique_ptr<TView> v(cut.readObject());
  EXPECT_TRUE(cut.failed());

  // The name alone is not enough: this type never went through registerType, so storing it already
  // fails, before any reading.
  struct Unregistered : TView {
    Unregistered() : TView(TRect()) {}
    const char* streamableName() const override { return "TUnregistered"; }
  } u;
  opstream bad;
  bad.writeObject(&u);
  EXPECT_TRUE(bad.failed());
}

}  // namespace
}  // namespace zuv::tui

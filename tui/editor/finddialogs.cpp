/*
 * Builds the find and replace dialogs and translates between their controls and the records
 * callers pass. The constructors stack input lines, check boxes and buttons from shared helpers;
 * setData fills the controls and getData reads them back. Both dialogs share one bit layout for
 * the search options, so the order of the check box labels and the bit constants must agree.
 */
#include "tui/editor/finddialogs.h"

#include "tui/button.h"
#include "tui/cluster.h"
#include "tui/history.h"
#include "tui/inputline.h"
#include "tui/statictext.h"

namespace zuv::tui {

namespace {

constexpr int kTextLength = 80;

// Check box bits of the two dialogs.
constexpr std::uint32_t kCaseBit = 1u << 0, kWholeBit = 1u << 1, kPromptBit = 1u << 2,
                        kAllBit = 1u << 3;

// Puts the label on row y and the input line with its history button on the row below. In a dialog
// 38 wide the line spans columns 3 to 31 and the button 32 to 34. The line is created first
// because label and history both refer to it.
TInputLine* textLine(TDialog& d, int y, const std::string& label, std::uint8_t history) {
  auto* line = new TInputLine(TRect(3, y + 1, d.size.x - 6, y + 2), kTextLength);
  d.insert(line);
  d.insert(new TLabel(TRect(2, y, d.size.x - 6, y + 1), label, line));
  d.insert(new THistory(TRect(d.size.x - 6, y + 1, d.size.x - 3, y + 2), line, history));
  return line;
}

void okCancel(TDialog& d, int y) {
  const int mid = d.size.x / 2;
  d.insert(new TButton(TRect(mid - 13, y, mid - 3, y + 2), "O~K~", cmOK, bfDefault));
  d.insert(new TButton(TRect(mid + 1, y, mid + 13, y + 2), "Cancel", cmCancel, bfNormal));
}

// Bit n stands for check box n: case sensitive with replace all gives 1 | 8 = 9.
std::uint32_t optionBits(const text::SearchOptions& o) {
  return (o.caseSensitive ? kCaseBit : 0) | (o.wholeWords ? kWholeBit : 0) |
         (o.promptOnReplace ? kPromptBit : 0) | (o.replaceAll ? kAllBit : 0);
}

text::SearchOptions optionsOf(std::uint32_t bits) {
  text::SearchOptions o;
  o.caseSensitive = bits & kCaseBit;
  o.wholeWords = bits & kWholeBit;
  o.promptOnReplace = bits & kPromptBit;
  o.replaceAll = bits & kAllBit;
  return o;
}

}  // namespace

TFindDialog::TFindDialog() : TDialog(TRect(0, 0, 38, 12), "Find") {
  options |= ofCentered;
  findLine = textLine(*this, 2, "~T~ext to find", kFindHistory);
  optionBoxes = new TCheckBoxes(TRect(3, 5, 35, 7), {"~C~ase sensitive", "~W~hole words only"});
  insert(optionBoxes);
  okCancel(*this, 9);
  findLine->select();
}

void TFindDialog::setData(const TFindDialogRec& rec) {
  findLine->setData(rec.find);
  // This dialog has just two boxes, so the replace bits are masked off: 9 becomes 1.
  optionBoxes->value = optionBits(rec.options) & (kCaseBit | kWholeBit);
  optionBoxes->drawView();
}

TFindDialogRec TFindDialog::getData() const {
  TFindDialogRec rec;
  rec.find = findLine->data();
  rec.options = optionsOf(optionBoxes->value);
  // A find neither prompts nor replaces.
  rec.options.promptOnReplace = false;
  rec.options.replaceAll = false;
  return rec;
}

TReplaceDialog::TReplaceDialog() : TDialog(TRect(0, 0, 40, 16), "Replace") {
  options |= ofCentered;
  findLine = textLine(*this, 2, "~T~ext to find", kFindHistory);
  replaceLine = textLine(*this, 5, "~N~ew text", kReplaceHistory);
  optionBoxes = new TCheckBoxes(TRect(3, 8, 37, 12), {"~C~ase sensitive", "~W~hole words only",
                                                      "~P~rompt on replace", "~R~eplace all"});
  insert(optionBoxes);
  okCancel(*this, 13);
  findLine->select();
}

void TReplaceDialog::setData(const TReplaceDialogRec& rec) {
  findLine->setData(rec.find);
  replaceLine->setData(rec.replace);
  // All four options have a box here, so the bits go in unmasked.
  optionBoxes->value = optionBits(rec.options);
  optionBoxes->drawView();
}

TReplaceDialogRec TReplaceDialog::getData() const {
  return {findLine->data(), replaceLine->data(), optionsOf(optionBoxes->value)};
}

}  // namespace zuv::tui

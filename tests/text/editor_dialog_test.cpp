/*
 * Checks the table of the editor's message boxes and the replies given when no user interface is
 * attached. A code selects an entry with the kind of box and its buttons; editorDialogMessage
 * gives the text for that code with the file name put in. The codes are compared as plain numbers
 * too, because the application relies on their values, so inserting or reordering one breaks the
 * first test.
 */
#include "text/editor_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zuv::text {
namespace {

TEST(EditorDialogCodes, AreNumberedAsTheApplicationExpects) {
  EXPECT_EQ(edOutOfMemory, 0);
  EXPECT_EQ(edReadError, 1);
  EXPECT_EQ(edWriteError, 2);
  EXPECT_EQ(edCreateError, 3);
  EXPECT_EQ(edSaveModify, 4);
  EXPECT_EQ(edSaveUntitled, 5);
  EXPECT_EQ(edSaveAs, 6);
  EXPECT_EQ(edFind, 7);
  EXPECT_EQ(edSearchFailed, 8);
  EXPECT_EQ(edReplace, 9);
  EXPECT_EQ(edReplacePrompt, 10);
}

TEST(EditorDialogCodes, EachBoxHasItsTextLetterForLetter) {
  struct Row {
    EditorDialogCode code;
    const char* message;  // with the file name "f.z"
    BoxKind kind;
    BoxButtons buttons;
  };
  // The rows cover codes 0 to 10. Those of kind Dialog have an empty message and no buttons.
  const std::vector<Row> rows = {
      {edOutOfMemory, "Not enough memory for this operation.", BoxKind::Error, BoxButtons::Ok},
      {edReadError, "Error reading file f.z.", BoxKind::Error, BoxButtons::Ok},
      {edWriteError, "Error writing file f.z.", BoxKind::Error, BoxButtons::Ok},
      {edCreateError, "Error creating file f.z.", BoxKind::Error, BoxButtons::Ok},
      {edSaveModify, "f.z has been modified. Save?", BoxKind::Information, BoxButtons::YesNoCancel},
      {edSaveUntitled, "Save untitled file?", BoxKind::Information, BoxButtons::YesNoCancel},
      {edSaveAs, "", BoxKind::Dialog, BoxButtons::None},
      {edFind, "", BoxKind::Dialog, BoxButtons::None},
      {edSearchFailed, "Search string not found.", BoxKind::Error, BoxButtons::Ok},
      {edReplace, "", BoxKind::Dialog, BoxButtons::None},
      {edReplacePrompt, "Replace this occurence?", BoxKind::Information, BoxButtons::YesNoCancel},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(static_cast<int>(r.code));
    EXPECT_EQ(editorDialogMessage(r.code, "f.z"), r.message);
    EXPECT_EQ(editorDialogText(r.code).code, r.code);
    EXPECT_EQ(editorDialogText(r.code).kind, r.kind);
    EXPECT_EQ(editorDialogText(r.code).buttons, r.buttons);
  }
  // 11 is one past the last code; a value outside the table must give an empty message.
  EXPECT_EQ(editorDialogMessage(static_cast<EditorDialogCode>(11), "f.z"), "");
}

TEST(EditorDialogCodes, WithoutAHookQuestionsAreCancelledAndMessagesAcknowledged) {
  EditorDialogData d;
  // Cancel is the reply that neither saves nor discards: an unanswered question about a modified
  // file must not decide its fate. A plain error message has nothing to decide, so it gets Ok.
  EXPECT_EQ(defaultEditorDialog(edSaveModify, d), EditorReply::Cancel);
  EXPECT_EQ(defaultEditorDialog(edSaveAs, d), EditorReply::Cancel);
  EXPECT_EQ(defaultEditorDialog(edFind, d), EditorReply::Cancel);
  EXPECT_EQ(defaultEditorDialog(edWriteError, d), EditorReply::Ok);
}

}  // namespace
}  // namespace zuv::text

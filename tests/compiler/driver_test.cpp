// The compile as a whole: its phases, the first-error rule, Esc and the memory guard.
#include <gtest/gtest.h>

#include <filesystem>
#include <new>

#include "compiler/compile.h"
#include "platform/paths.h"
#include "support.h"

namespace zuv::test {
namespace {

// Runs whole compiles and checks the text they produce, the first error with its number and
// position, and the files left on disk. Some tests pass a source text to compileText and read its
// result; those that need real files or a Progress of their own fill a CompileJob and call
// CompileRun::Compile. The error state and the display belong to the caller and outlive the run,
// so both are read afterwards. FakeProgress records what the run reports and also steers it,
// through escAfter and freeBytes.
std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A whole compile of a job, with the error state and the progress it reported.
struct Driven {
  // The run ends with this call, while err and progress stay for the test to read. Nothing here
  // resets them, so the tests make a new Driven for each compile.
  bool compile(const CompileJob& job) {
    CompileRun run(Settings{}, err, progress);
    return run.Compile(job);
  }
  ErrorState err;
  FakeProgress progress;
};

// The title gives the segment and asm names; host is the path the source is read from, and the two
// may differ. The output is left open: the caller still sets asmToString or asmPath before
// compiling.
CompileJob jobFor(const std::string& title, const std::string& host) {
  CompileJob job;
  job.title = title;
  job.editorHost = host;
  return job;
}

TEST(Compile, EmptySourceGivesHeadPoolAndEnd) {
  const CompileResult r = compileText("");
  ASSERT_TRUE(r.ok) << r.err.ErrorMsg;
  EXPECT_EQ(asmLines(r.asmText), concat(headLines(), emptyTailLines()));
}

TEST(Compile, CommentsAndBlankLinesOnlyAreAnEmptyProgram) {
  const CompileResult r = compileText("' nothing here '\r\n\r\n   \r\n");
  ASSERT_TRUE(r.ok) << r.err.ErrorMsg;
  EXPECT_EQ(asmLines(r.asmText), concat(headLines(), emptyTailLines()));
}

TEST(Compile, UntranslatedStatementIsGeneralFault) {
  const CompileResult r = compileText("\r\nfoo bar ;\r\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.err.ErrorCode, 101);
  EXPECT_EQ(r.err.ErrorMsg, "General expression fault");
  EXPECT_EQ(r.err.bufferline, 2);
  EXPECT_EQ(r.err.bufferpoint, 11);
  EXPECT_EQ(r.err.buffercolumn, 10);
  EXPECT_EQ(r.err.bufferfile, "EDITOR");
}

TEST(Compile, FirstErrorWinsAndLaterOnesChangeNothing) {
  ErrorState err;
  fileobj f;
  f._name = "a.i";
  f._line = 7;
  f._bufferpoint = 42;
  SetError(err, &f, "first", 120);
  // Moving the file on between the two calls shows that the first SetError copied the position:
  // the line stays 7, not 9.
  f._line = 9;
  SetError(err, &f, "second", 123);
  EXPECT_TRUE(err.Error);
  EXPECT_EQ(err.ErrorMsg, "first");
  EXPECT_EQ(err.ErrorCode, 120);
  EXPECT_EQ(err.bufferline, 7);
  EXPECT_EQ(err.bufferpoint, 42);
  EXPECT_EQ(err.bufferfile, "a.i");
}

TEST(Compile, EscStopsAfterTheCurrentStatement) {
  FakeProgress p;
  p.escAfter = 2;
  const CompileResult r = compileText("asm nop ;\r\nasm nop ;\r\nasm nop ;\r\n", "t.z", {}, &p);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.err.ErrorCode, 200);
  EXPECT_EQ(r.err.ErrorMsg, "Esc pushed, process cancelled");
  // The second poll reports Esc and ends the loop, so the third statement is never polled for.
  EXPECT_EQ(p.polls, 2);
}

TEST(Compile, LowMemoryStopsBeforeTranslating) {
  FakeProgress p;
  // One byte below 10 KiB: 10239 / 1024 is shown as 9Kb and refused, while exactly 10240 bytes
  // pass further down. The reading is reported even when the compile stops on it.
  p.freeBytes = 9 * 1024 + 1023;
  const CompileResult r = compileText("asm nop ;", "t.z", {}, &p);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.err.ErrorCode, 201);
  EXPECT_EQ(r.err.ErrorMsg, "Out of memory");
  EXPECT_EQ(p.freeMem, "9Kb");

  FakeProgress enough;
  enough.freeBytes = 10 * 1024;
  EXPECT_TRUE(compileText("asm nop ;", "t.z", {}, &enough).ok);
  EXPECT_EQ(enough.freeMem, "10Kb");
}

TEST(Compile, ProgressIsToldFileLinesAndDestination) {
  FakeProgress p;
  const CompileResult r = compileText("asm nop ;\r\nasm nop ;\r\n", "/src/HELLO.Z", {}, &p);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(p.dest, "HELLO.asm");
  ASSERT_FALSE(p.files.empty());
  EXPECT_EQ(p.files.front(), "EDITOR");
  EXPECT_EQ(p.lastLine, 3);
  EXPECT_EQ(p.lastTotal, 3);
}

// The quiet base display's calls are left out of the translation loop: that changes nothing
// in the output, the error or its position. Any other display is told everything.
TEST(Compile, TheQuietDisplayGivesTheSameResultAsAShownOne) {
  // Leaves isQuiet alone, yet answers false below: one overridden method is enough for a display
  // to count as shown.
  struct OnlyMemory : Progress {
    std::int64_t largestFreeBlock() override { return std::int64_t(1) << 30; }
  };
  Progress base;
  FakeProgress fake;
  OnlyMemory onlyMemory;
  EXPECT_TRUE(base.isQuiet());
  EXPECT_FALSE(fake.isQuiet());
  EXPECT_FALSE(onlyMemory.isQuiet());

  const std::string sources[] = {
      "' a program '\r\nint g = 1 ;\r\nnone START ( ) {\r\n  int x = 5 ;\r\n"
      "  x = < x + g > ;\r\n  if ( x == 6 ) { x = 4 ; }\r\n}\r\n",
      "asm nop ;\r\nx = \"open",
      "none main ( ) {\r\n  int y ;\r\n",
      "int a ;\r\n  b = 1 ;\r\n",
  };
  for (const std::string& text : sources) {
    SCOPED_TRACE(text);
    ScratchDir dir;
    const std::string src = dir.write("source.z", text);
    // Each call has its own run and error state over the same source file. The text is taken from
    // run.out before the run goes out of scope.
    auto compileWith = [&](Progress& progress, std::string& asmText) {
      ErrorState err;
      CompileRun run(Settings{}, err, progress);
      CompileJob job;
      job.title = "source.z";
      job.editorHost = src;
      job.asmToString = true;
      const bool ok = run.Compile(job);
      asmText = run.out.text();
      EXPECT_EQ(ok, !err.Error);
      return err;
    };
    std::string quietAsm, shownAsm;
    Progress quiet;
    FakeProgress shown;
    const ErrorState a = compileWith(quiet, quietAsm);
    const ErrorState b = compileWith(shown, shownAsm);
    EXPECT_EQ(quietAsm, shownAsm);
    EXPECT_EQ(a.Error, b.Error);
    EXPECT_EQ(a.ErrorCode, b.ErrorCode);
    EXPECT_EQ(a.ErrorMsg, b.ErrorMsg);
    EXPECT_EQ(a.bufferline, b.bufferline);
    EXPECT_EQ(a.buffercolumn, b.buffercolumn);
    EXPECT_EQ(a.bufferfile, b.bufferfile);
    if (!b.Error) {
      EXPECT_GT(shown.lineCalls, 0);
    }
    // These hold for failing sources too: the file and the memory are reported before an error of
    // the text can end the run.
    EXPECT_FALSE(shown.files.empty());
    EXPECT_FALSE(shown.freeMem.empty());
  }
}

TEST(Compile, TwoCompilesInARowAreIndependent) {
  const std::string src = "asm mov ax , 1 ;\r\nasm { x }\r\n";
  const CompileResult a = compileText(src);
  const CompileResult b = compileText(src);
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.asmText, b.asmText);
}

TEST(Compile, SegmentAndAsmNamesComeFromTheTitle) {
  ErrorState err;
  FakeProgress p;
  Settings s;
  s.Outdir = "out/";
  CompileRun run(s, err, p);
  CompileJob job;
  job.title = "/src/HELLO.Z";
  // The host file does not exist: both names are made from the title and Outdir alone. Outdir is
  // put in front as it stands, so it brings its own slash.
  job.editorHost = "/nonexistent";
  run.GetZUVsourcefile(job);
  EXPECT_EQ(run.TEXT_seg, "HELLO");
  EXPECT_EQ(run.Asmfile, "out/HELLO.asm");
}

TEST(Compile, MissingMainFileIsIncludefileNotFound) {
  Driven d;
  CompileJob job = jobFor("x.z", "/nonexistent/zuv/x.z");
  job.asmToString = true;
  EXPECT_FALSE(d.compile(job));
  EXPECT_EQ(d.err.ErrorCode, 103);
  EXPECT_EQ(d.err.ErrorMsg, "Includefile \"EDITOR\" not found");
}

TEST(Compile, UncreatableAsmFileIsError6AndNothingIsTranslated) {
  ScratchDir dir;
  const std::string src = dir.write("a.z", "asm nop ;");
  Driven d;
  CompileJob job = jobFor(src, src);
  job.asmPath = dir.path("missing-dir/a.asm");
  EXPECT_FALSE(d.compile(job));
  EXPECT_EQ(d.err.ErrorCode, 6);
  EXPECT_EQ(d.err.ErrorMsg, "Could not write to asm-file \"" + job.asmPath + "\"");
  // No file was announced, so the output is opened before the source is read.
  EXPECT_TRUE(d.progress.files.empty());
}

TEST(Compile, FailedTranslationLeavesNoAsmFile) {
  ScratchDir dir;
  const std::string src = dir.write("a.z", "asm nop ;\r\nnonsense ;\r\n");
  Driven d;
  CompileJob job = jobFor(src, src);
  job.asmPath = dir.path("a.asm");
  EXPECT_FALSE(d.compile(job));
  EXPECT_FALSE(std::filesystem::exists(job.asmPath));
  EXPECT_TRUE(std::filesystem::exists(src)) << "the source itself is never deleted";
}

TEST(Compile, ScratchEditorFileIsDeletedAtTheEnd) {
  ScratchDir dir;
  const std::string scratch = dir.write("EDITOR-scratch", "asm nop ;");
  Driven d;
  CompileJob job = jobFor(dir.path("w.z"), scratch);
  // This flag permits the deletion; in the test above jobFor leaves it alone and the source
  // survives.
  job.ownsEditorHost = true;
  job.asmToString = true;
  EXPECT_TRUE(d.compile(job));
  EXPECT_FALSE(std::filesystem::exists(scratch));
}

// Output of many 64 KiB blocks, to a file: written whole as in memory, removed after Esc
// (closed and complete before the removal), reported when the disk is full.
TEST(Compile, LargeOutputToAFileIsCompleteOrRemoved) {
  ScratchDir dir;
  std::string text;
  for (int i = 0; i < 40000; ++i) text += "asm mov ax , " + std::to_string(i) + " ;\r\n";
  const std::string src = dir.write("big.z", text);
  const CompileResult inMemory = compileText(text, src);
  ASSERT_TRUE(inMemory.ok);
  ASSERT_GT(inMemory.asmText.size(), size_t{10} << 16);

  Driven whole;
  CompileJob job = jobFor(src, src);
  job.asmPath = dir.path("big.asm");
  ASSERT_TRUE(whole.compile(job));
  // A plain comparison keeps a mismatch from printing two texts of more than 650000 bytes.
  EXPECT_TRUE(slurp(job.asmPath) == inMemory.asmText);

  Driven cancelled;
  // The job still names big.asm, so the cancelled run has to remove a path where a finished file
  // already stood.
  cancelled.progress.escAfter = 30000;
  EXPECT_FALSE(cancelled.compile(job));
  EXPECT_EQ(cancelled.err.ErrorCode, 200);
  EXPECT_FALSE(std::filesystem::exists(job.asmPath));

  Driven full;
  // This Linux device opens normally and fails on writing, so error 6 here comes from the write
  // and not from the creation as above.
  job.asmPath = "/dev/full";
  EXPECT_FALSE(full.compile(job));
  EXPECT_EQ(full.err.ErrorCode, 6);
  EXPECT_EQ(full.err.ErrorMsg, "Could not write to asm-file \"/dev/full\"");
}

// Progress whose memory reading throws as an allocation that fails would.
class ExhaustedProgress : public FakeProgress {
 public:
  std::int64_t largestFreeBlock() override { throw std::bad_alloc(); }
};

TEST(Compile, AllocationFailureBecomesOutOfMemory) {
  ScratchDir dir;
  const std::string src = dir.write("a.z", "asm nop ;");
  ErrorState err;
  ExhaustedProgress p;
  CompileRun run(Settings{}, err, p);
  CompileJob job = jobFor(src, src);
  job.asmPath = dir.path("a.asm");
  // The exception starts inside Compile and has to be turned into error 201 there; otherwise it
  // would leave the test body.
  EXPECT_FALSE(run.Compile(job));
  EXPECT_EQ(err.ErrorCode, 201);
  EXPECT_EQ(err.ErrorMsg, "Out of memory");
  EXPECT_FALSE(std::filesystem::exists(job.asmPath));
}

}  // namespace
}  // namespace zuv::test

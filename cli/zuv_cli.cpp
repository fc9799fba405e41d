/*
 * Turns an argument list into one compile, and that compile's result into an exit code. The
 * options go into a Settings and two names, which are checked before any output is created. They
 * then fill a CompileJob for a CompileRun, and when that fails its ErrorState supplies the message
 * and the exit code.
 */
#include "cli/zuv_cli.h"

#include <ostream>

#include "compiler/compile.h"
#include "platform/paths.h"

namespace zuv::cli {

namespace {

constexpr const char* kUsage =
    "usage: zuv [-o OUT] [-I DIR] [-L DIR] SOURCE\n"
    "\n"
    "Translates the ZUV source SOURCE into an assembler file.\n"
    "\n"
    "  -o OUT   write the assembler file to OUT (default: SOURCE's base name with\n"
    "           \".asm\" in the current directory); \"-o -\" writes to standard output\n"
    "  -I DIR   directory of the interface files named as use <NAME>\n"
    "  -L DIR   directory of the libraries named as link <NAME>\n"
    "  --help   show this text\n"
    "\n"
    "On a translation error zuv prints FILE:LINE:COL: error NNN: MESSAGE on standard\n"
    "error, removes the output and exits with 1. Usage and I/O errors exit with 2.\n";

// Errors 6 and 202 exit with 2, like a usage error; other failures exit with 1, running out of
// memory (201) included.
bool isIoError(int code) { return code == kErrAsmWrite || code == kErrSourceRead; }

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& errout) {
  Settings settings;
  std::string source, output;
  bool haveOutput = false;
  // Arguments are handled strictly left to right: a repeated option overrides the earlier one, and
  // "-x --help" fails on -x before the help is reached.
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") {
      out << kUsage;
      return kExitOk;
    }
    if (a == "-o" || a == "-I" || a == "-L") {
      if (i + 1 >= args.size()) {
        errout << "zuv: option " << a << " needs an argument\n" << kUsage;
        return kExitUsage;
      }
      // The value is taken even when it starts with a dash: "-o -I a.zuv" names the output "-I".
      const std::string& v = args[++i];
      if (a == "-o") {
        output = v;
        haveOutput = true;
      } else if (a == "-I") {
        settings.Incdir = platform::withTrailingSlash(v);
      } else {
        settings.Libdir = platform::withTrailingSlash(v);
      }
    } else if (a.size() > 1 && a[0] == '-') {
      errout << "zuv: unknown option " << a << "\n" << kUsage;
      return kExitUsage;
    } else if (source.empty()) {
      // A lone "-" is taken as a file name here.
      source = a;
    } else {
      errout << "zuv: only one SOURCE may be given\n" << kUsage;
      return kExitUsage;
    }
  }
  if (source.empty()) {
    errout << "zuv: no SOURCE given\n" << kUsage;
    return kExitUsage;
  }
  if (platform::isDirectory(source)) {
    errout << "zuv: " << source << " is a directory\n";
    return kExitUsage;
  }
  if (!platform::isReadableFile(source)) {
    errout << "zuv: cannot read " << source << "\n";
    return kExitUsage;
  }
  // Without this test an empty asmPath would silently select the default output name.
  if (haveOutput && output.empty()) {
    errout << "zuv: the output name is empty\n";
    return kExitUsage;
  }

  CompileJob job;
  job.title = source;
  // ownsEditorHost stays false, so donecompiler does not delete the user's source.
  job.editorHost = source;
  job.asmToString = haveOutput && output == "-";
  if (haveOutput && !job.asmToString) job.asmPath = output;

  ErrorState err;
  Progress quiet;
  CompileRun compile(settings, err, quiet);
  if (compile.Compile(job)) {
    if (job.asmToString) out << compile.out.text();
    return kExitOk;
  }
  // The main source is opened under kEditorName, so messages about it get the path the user typed.
  const std::string file = err.bufferfile == kEditorName ? source : err.bufferfile;
  if (file.empty()) {
    errout << "zuv: error " << err.ErrorCode << ": " << err.ErrorMsg << "\n";
  } else {
    errout << file << ":" << err.bufferline << ":" << err.buffercolumn << ": error "
           << err.ErrorCode << ": " << err.ErrorMsg << "\n";
  }
  return isIoError(err.ErrorCode) ? kExitUsage : kExitTranslation;
}

}  // namespace zuv::cli

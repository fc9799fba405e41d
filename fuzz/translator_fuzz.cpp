// libFuzzer target over the whole translator. Each input is compiled twice, output to
// memory: once as the main source, and once as an interface file that a small main source
// pulls in with `use <fuzz> ;` before a function of its own, so that the end of an interface
// file meets every state the input may leave behind. A crash, a sanitizer report, a leak or
// a hang in either compile is a finding.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "compiler/compile.h"

namespace {

// Inputs go to files in one scratch folder per process (under $TMPDIR); the translator reads
// files only. libFuzzer may end a process without running destructors, so scripts/fuzz gives
// the runs a TMPDIR of their own and removes it afterwards.
struct Scratch {
  std::string dir;
  Scratch() {
    const char* tmp = std::getenv("TMPDIR");
    std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/zuv-fuzz-XXXXXX";
    const char* made = ::mkdtemp(templ.data());
    if (!made) {
      std::perror("mkdtemp");
      std::abort();
    }
    dir = made;
  }
  ~Scratch() {
    ::unlink((dir + "/main.z").c_str());
    ::unlink((dir + "/user.z").c_str());
    ::unlink((dir + "/fuzz.i").c_str());
    ::rmdir(dir.c_str());
  }
  std::string write(const char* name, const uint8_t* data, size_t size) const {
    const std::string path = dir + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
      std::perror(path.c_str());
      std::abort();
    }
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
  }
};

Scratch& scratch() {
  static Scratch s;
  return s;
}

void compile(const std::string& host, const std::string& title, const zuv::Settings& settings) {
  zuv::ErrorState err;
  zuv::Progress quiet;
  zuv::CompileRun run(settings, err, quiet);
  zuv::CompileJob job;
  job.title = title;
  job.editorHost = host;
  job.asmToString = true;
  run.Compile(job);
  // A recorded error has a number and a message; without one both are empty.
  if (err.Error != (err.ErrorCode != 0) || err.Error == err.ErrorMsg.empty()) std::abort();
}

constexpr char kUser[] =
    "use <fuzz> ;\r\n"
    "none START ( ) {\r\n"
    "  int x = 5 ;\r\n"
    "}\r\n";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Scratch& s = scratch();
  zuv::Settings settings;
  settings.Incdir = s.dir + "/";
  settings.Libdir = s.dir + "/";

  compile(s.write("main.z", data, size), "main.z", settings);

  s.write("fuzz.i", data, size);
  compile(s.write("user.z", reinterpret_cast<const uint8_t*>(kUser), sizeof kUser - 1), "user.z",
          settings);
  return 0;
}

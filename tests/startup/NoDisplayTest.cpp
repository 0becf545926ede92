// The program started where there is no display to connect to: one line on standard error
// naming the problem and exit status 1, never Qt's abort (status 134, a core dump).
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Outcome {
  int status = 0;  // as waitpid reports it
  std::string out, err;
};

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(fd);
  return text;
}

// Runs the program with exactly the given environment; standard output and error go to
// files so that neither pipe can fill while the other is read.
Outcome RunProgram(const std::vector<std::string>& environment) {
  char outName[] = "/tmp/pzdesign-outXXXXXX";
  char errName[] = "/tmp/pzdesign-errXXXXXX";
  const int outFd = mkstemp(outName);
  const int errFd = mkstemp(errName);
  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(outFd, 1);
    dup2(errFd, 2);
    char program[] = PZDESIGN_PROGRAM;
    char* argv[] = {program, nullptr};
    execve(program, argv, envp.data());
    _exit(127);
  }
  Outcome outcome;
  waitpid(pid, &outcome.status, 0);
  lseek(outFd, 0, SEEK_SET);
  lseek(errFd, 0, SEEK_SET);
  outcome.out = ReadAll(outFd);
  outcome.err = ReadAll(errFd);
  unlink(outName);
  unlink(errName);
  return outcome;
}

TEST(NoDisplayTest, SaysWhyInOneLineAndExitsWithOne) {
  char runtime[] = "/tmp/pzdesign-runtimeXXXXXX";
  ASSERT_NE(mkdtemp(runtime), nullptr);
  const std::string runtimeDir = std::string("XDG_RUNTIME_DIR=") + runtime;
  // A display number no server here answers on.
  const std::string deadDisplay = "DISPLAY=:4719";
  ASSERT_NE(access("/tmp/.X11-unix/X4719", F_OK), 0);

  static const struct {
    const char* name;
    std::vector<std::string> environment;
    const char* mentions;  // a word the line must contain
  } cases[] = {
      {"neither DISPLAY nor WAYLAND_DISPLAY", {runtimeDir}, "DISPLAY"},
      {"a DISPLAY that does not answer", {runtimeDir, deadDisplay}, ":4719"},
      {"a WAYLAND_DISPLAY that does not answer", {runtimeDir, "WAYLAND_DISPLAY=wayland-47"}, "wayland-47"},
      {"both, neither answering", {runtimeDir, deadDisplay, "WAYLAND_DISPLAY=wayland-47"}, "wayland-47"},
      {"xcb asked for, no DISPLAY", {runtimeDir, "QT_QPA_PLATFORM=xcb"}, "DISPLAY"},
      {"xcb asked for, dead DISPLAY", {runtimeDir, "QT_QPA_PLATFORM=xcb", deadDisplay}, ":4719"},
      {"wayland asked for, none there", {runtimeDir, "QT_QPA_PLATFORM=wayland", deadDisplay}, "Wayland"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome outcome = RunProgram(c.environment);
    ASSERT_FALSE(WIFSIGNALED(outcome.status)) << "killed by signal " << WTERMSIG(outcome.status) << "\n" << outcome.err;
    ASSERT_TRUE(WIFEXITED(outcome.status));
    EXPECT_EQ(WEXITSTATUS(outcome.status), 1) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    ASSERT_FALSE(outcome.err.empty());
    EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1) << "more than one line:\n" << outcome.err;
    EXPECT_EQ(outcome.err.rfind("pzdesign: ", 0), 0u) << outcome.err;
    EXPECT_NE(outcome.err.find(c.mentions), std::string::npos) << outcome.err;
  }
  rmdir(runtime);
}

}  // namespace

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "drive/session.hpp"

// One app at a time on a data folder: a second copy would write the same stored files over the first's, and a word
// heard in one would be lost to the other's next save.
namespace {

namespace fs = std::filesystem;

class OneAppAFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("fablewick-one-app-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  platform::DesktopOptions options(const std::string& data) const {
    return {.dataFolder = (folder_ / data).string(), .resourceFolder = std::getenv("FABLEWICK_RESOURCES")};
  }

  fs::path folder_;
};

// The driver as a person starts it, on `data`, its answers and console in files. Its standard input stays open, so it
// lives until it is killed or the input is closed.
struct Drive {
  pid_t pid = -1;
  int input = -1;
};

Drive startDrive(const fs::path& data, const fs::path& output, const fs::path& console) {
  int pipe[2];
  if (::pipe(pipe) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipe[0], STDIN_FILENO);
    ::close(pipe[0]);
    ::close(pipe[1]);
    const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(err, STDERR_FILENO);
    // The tests run in the build folder, beside the driver.
    ::execl("./fablewick-drive", "fablewick-drive", "--data", data.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipe[0]);
  return {.pid = child, .input = pipe[1]};
}

std::string contentsOf(const fs::path& file) {
  std::ifstream stream(file);
  std::stringstream text;
  text << stream.rdbuf();
  return text.str();
}

// Waits until the driver has answered a first command: by then it has the folder.
bool answers(const Drive& drive, const fs::path& output) {
  const std::string command = "wait 100\n";
  if (::write(drive.input, command.data(), command.size()) != ssize_t(command.size())) return false;
  for (int tries = 0; tries < 6000; ++tries) {
    if (contentsOf(output).find("\"ms\"") != std::string::npos) return true;
    int status = 0;
    if (::waitpid(drive.pid, &status, WNOHANG) == drive.pid) return false;
    ::usleep(10'000);
  }
  return false;
}

int statusOf(const Drive& drive) {
  int status = 0;
  while (::waitpid(drive.pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

TEST_F(OneAppAFolder, ASecondProgramIsRefusedUntilTheFirstIsKilled) {
  const fs::path data = folder_ / "data";
  const Drive first = startDrive(data, folder_ / "first.out", folder_ / "first.err");
  ASSERT_TRUE(answers(first, folder_ / "first.out")) << contentsOf(folder_ / "first.err");

  const Drive second = startDrive(data, folder_ / "second.out", folder_ / "second.err");
  ::close(second.input);
  const int refused = statusOf(second);
  EXPECT_TRUE(WIFEXITED(refused) && WEXITSTATUS(refused) == 1) << "status " << refused;
  EXPECT_NE(contentsOf(folder_ / "second.err").find("is already in use by another copy of the app"), std::string::npos)
      << contentsOf(folder_ / "second.err");
  EXPECT_EQ(contentsOf(folder_ / "second.out"), "") << "the second copy answers nothing";

  // A kill leaves no lock behind.
  ::kill(first.pid, SIGKILL);
  const int killed = statusOf(first);
  ::close(first.input);
  ASSERT_TRUE(WIFSIGNALED(killed));
  const Drive third = startDrive(data, folder_ / "third.out", folder_ / "third.err");
  EXPECT_TRUE(answers(third, folder_ / "third.out")) << contentsOf(folder_ / "third.err");
  ::close(third.input);
  const int ended = statusOf(third);
  EXPECT_TRUE(WIFEXITED(ended) && WEXITSTATUS(ended) == 0) << contentsOf(folder_ / "third.err");
}

TEST_F(OneAppAFolder, OneProcessGetsOneSessionAFolderAtATime) {
  auto first = drive::Session::open(options("data"));
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<drive::Session>>(first)) << std::get<std::string>(first);

  auto again = drive::Session::open(options("data"));
  ASSERT_TRUE(std::holds_alternative<std::string>(again));
  EXPECT_NE(std::get<std::string>(again).find("is already in use"), std::string::npos) << std::get<std::string>(again);

  first = std::string();  // Closed, the folder is free again, and any other as well.
  for (const char* data : {"data", "other", "data"}) {
    auto after = drive::Session::open(options(data));
    EXPECT_TRUE(std::holds_alternative<std::unique_ptr<drive::Session>>(after)) << data;
  }
}

}  // namespace

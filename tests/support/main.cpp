#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> SelectedTests() {
  // Listing is the only way to have GoogleTest apply its filter without running anything.
  GTEST_FLAG_SET(list_tests, true);
  testing::internal::CaptureStdout();
  static_cast<void>(RUN_ALL_TESTS() == 0);
  testing::internal::GetCapturedStdout();
  GTEST_FLAG_SET(list_tests, false);

  std::vector<std::string> names;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int s = 0; s < all.total_test_suite_count(); ++s) {
    const testing::TestSuite& suite = *all.GetTestSuite(s);
    for (int t = 0; t < suite.total_test_count(); ++t) {
      const testing::TestInfo& test = *suite.GetTestInfo(t);
      if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
    }
  }
  return names;
}

bool PassesInOwnProcess(const std::string& name) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    GTEST_FLAG_SET(filter, name);
    std::exit(RUN_ALL_TESTS());
  }
  int status = 1;
  waitpid(child, &status, 0);
  return status == 0;
}

}  // namespace

// The client keeps state for the life of its process, so every test gets a process of its own.
int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const std::vector<std::string> names = SelectedTests();
  if (names.size() <= 1) return RUN_ALL_TESTS();

  std::vector<std::string> failed;
  for (const std::string& name : names) {
    if (!PassesInOwnProcess(name)) failed.push_back(name);
  }
  for (const std::string& name : failed) std::printf("FAILED %s\n", name.c_str());
  std::printf("%zu passed, %zu failed\n", names.size() - failed.size(), failed.size());
  return failed.empty() ? 0 : 1;
}

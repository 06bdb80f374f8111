/*
 * Checks the rule that picks a thread count for the software driver, first as a plain function of
 * its three inputs, then through the process environment. The function returns no value where the
 * driver's own choice should stand, and ChooseSoftwareDriverThreads then leaves LP_NUM_THREADS
 * unset.
 */
#include <gtest/gtest.h>
#include <sched.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/SoftwareDriverThreads.h"

namespace {

constexpr long long Monitor1080 = 1920LL * 1080;

}  // namespace

// The player's own LP_NUM_THREADS always holds, even empty; the game asks for
// fewer threads only where the driver would start more and no monitor is so
// large that a window on it needs them all.
TEST(SoftwareDriverThreads, FewerThreadsOnlyWhereTheDriverWouldStartMoreAndNoMonitorIsLarge) {
  struct Case {
    // Null means the variable is unset, which differs from an empty string.
    const char* PlayerValue;
    unsigned Cores;
    long long MonitorPixels;
    std::optional<unsigned> Asked;
  };
  // The limits are probed on both sides: 5 cores ask for 4 threads but 4 cores ask for none, and
  // 1920 x 1200 pixels still count as small while one more does not.
  const Case cases[] = {
      {nullptr, 16, Monitor1080, 4u},
      {nullptr, 5, Monitor1080, 4u},
      {nullptr, 16, 1920LL * 1200, 4u},
      {nullptr, 4, Monitor1080, std::nullopt},
      {nullptr, 1, Monitor1080, std::nullopt},
      {nullptr, 0, Monitor1080, std::nullopt},
      {nullptr, 16, 1920LL * 1200 + 1, std::nullopt},
      {nullptr, 16, 2560LL * 1600, std::nullopt},
      {nullptr, 16, 3840LL * 2160, std::nullopt},
      {nullptr, 16, 0, std::nullopt},
      {"8", 16, Monitor1080, std::nullopt},
      {"", 16, Monitor1080, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::SoftwareDriverThreads(c.PlayerValue, c.Cores, c.MonitorPixels), c.Asked)
        << (c.PlayerValue ? c.PlayerValue : "unset") << ", " << c.Cores << " cores, " << c.MonitorPixels << " pixels";
}

TEST(SoftwareDriverThreads, TheEnvironmentGetsTheChoiceAndKeepsThePlayersValue) {
  setenv("LP_NUM_THREADS", "7", 1);
  platform::ChooseSoftwareDriverThreads(Monitor1080);
  EXPECT_STREQ(std::getenv("LP_NUM_THREADS"), "7");

  unsetenv("LP_NUM_THREADS");
  platform::ChooseSoftwareDriverThreads(3840LL * 2160);
  EXPECT_EQ(std::getenv("LP_NUM_THREADS"), nullptr);

  platform::ChooseSoftwareDriverThreads(Monitor1080);
  cpu_set_t cores;
  CPU_ZERO(&cores);
  ASSERT_EQ(sched_getaffinity(0, sizeof cores, &cores), 0);
  const char* set = std::getenv("LP_NUM_THREADS");
  // The expected result depends on the cores this process may run on, so both outcomes are
  // accepted on their own machines.
  if (CPU_COUNT(&cores) > 4) {
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(std::string(set), "4");
  } else {
    EXPECT_EQ(set, nullptr);
  }
  unsetenv("LP_NUM_THREADS");
}

// The JSON the view feed and the simulator write: numbers at thousandths without trailing
// zeros (the scenario lines depend on them), and control characters escaped.
#include "platform/json_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace pelunix::json {
namespace {

TEST(JsonText, NumbersAreRoundedToThousandthsWithoutTrailingZeros) {
  const struct {
    double value;
    const char* written;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {-0.0004, "0"},
      {3, "3"},
      {-42, "-42"},
      {0.5, "0.5"},
      {-0.5, "-0.5"},
      {1.05, "1.05"},
      {1.005, "1.005"},
      {2.0004, "2"},
      {2.0005, "2.001"},
      {12.3456, "12.346"},
      {-7.1, "-7.1"},
      {1080, "1080"},
      {0.001, "0.001"},
      {-0.0996, "-0.1"},
      {359.99, "359.99"},
      {4294967295, "4294967295"},
      {1e12 + 0.25, "1000000000000.25"},
      {std::nan(""), "0"},
      {std::numeric_limits<double>::infinity(), "0"},
  };
  for (const auto& c : cases) {
    std::string out;
    appendNumber(out, c.value);
    EXPECT_EQ(out, c.written) << c.value;
  }
}

TEST(JsonText, QuotesEscapeWhatJsonMust) {
  std::string out;
  appendQuoted(out, std::string("a\"b\\c\nd\te\x01\x1f\x7f\0", 13));
  EXPECT_EQ(out, "\"a\\\"b\\\\c\\nd\\te\\u0001\\u001f\x7f\\u0000\"");
}

}  // namespace
}  // namespace pelunix::json

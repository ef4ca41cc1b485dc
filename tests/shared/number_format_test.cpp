/*
 * Checks the functions that write a float as decimal text, character for character. Fixed tables
 * pin the rounding rules; the wide sweeps compare with reference_fixed, a slow second way to the
 * same text that uses whole-number arithmetic on digit strings. format_fixed and format_decimals
 * are held against that reference, and format_two_decimals against format_fixed, so its check is
 * only as good as theirs. A change to the rounding rules has to be made in the reference and in
 * the tables as well.
 */
#include "shared/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace framewise {
namespace {

// The text is bounded by what format_fixed returns, so no terminating null is relied on.
std::string fixed(float value, int decimals) {
  char buffer[max_fixed_length];
  return std::string(buffer, format_fixed(buffer, value, decimals));
}

// The reference: the exact decimal expansion by schoolbook arithmetic on
// decimal digit strings, then rounded by the rules of the texts.
void multiply_digits(std::string& digits, long long factor) {
  // Works from the last digit to the first as on paper. For 25 times 20, the 5 gives 100: write 0,
  // carry 10; the 2 gives 40 + 10 = 50: write 0, carry 5, which goes in front to make 500.
  long long carry = 0;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    long long product = (*it - '0') * factor + carry;
    *it = static_cast<char>('0' + product % 10);
    carry = product / 10;
  }
  // What is carried out of the first digit can have several digits itself, so they go in front one
  // by one.
  while (carry != 0) {
    digits.insert(digits.begin(), static_cast<char>('0' + carry % 10));
    carry /= 10;
  }
}

std::string reference_fixed(float value, int decimals) {
  std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  int biased = static_cast<int>((bits >> 23) & 0xFF);
  std::uint32_t mantissa = bits & 0x7FFFFF;
  // The value is mantissa times 2 to the exponent. A subnormal has the fixed exponent -149 and no
  // hidden leading bit; other floats get that bit on the next line.
  int exponent = biased == 0 ? -149 : biased - 150;
  if (biased != 0) mantissa |= 0x800000;

  std::string all = std::to_string(mantissa);  // integer digits, then fraction digits
  std::size_t point;
  if (exponent >= 0) {
    for (int left = exponent; left > 0; left -= 20) multiply_digits(all, 1LL << std::min(left, 20));
    point = all.size();
  } else {
    // Dividing by 2^k is multiplying by 5^k and moving the point k places left, so the expansion
    // stays exact. For 0.125 the mantissa 2^23 times 5^26 is 125 and 23 zeros, with 26 fraction
    // digits. Nines of powers are taken at a time so that the factor stays small.
    for (int left = -exponent; left > 0; left -= 9) {
      long long power = 1;
      for (int i = 0; i < std::min(left, 9); ++i) power *= 5;
      multiply_digits(all, power);
    }
    std::size_t fraction = static_cast<std::size_t>(-exponent);
    // Leading zeros leave at least one digit before the point: the 26 digits of 0.125 become 27,
    // with the point after the first.
    if (all.size() <= fraction) all.insert(0, fraction - all.size() + 1, '0');
    point = all.size() - fraction;
  }
  // A whole number has no fraction digits yet; these zeros make sure that there is a digit at the
  // cut.
  all.append(decimals + 1, '0');

  std::size_t cut = point + decimals;
  std::size_t first = all.find_first_not_of('0');
  // At most sixteen significant digits are kept, even before the point. 2^56 = 72057594037927936
  // has seventeen, so it is cut before its last 6 and rounds up to 72057594037927940.
  if (first != std::string::npos && cut > first + 16) cut = first + 16;
  bool up = all[cut] >= '5';
  for (std::size_t i = cut; i < all.size(); ++i) all[i] = '0';
  // Rounding up carries leftwards through nines and stops at the first other digit: 0.125 cut
  // after two decimals turns its 2 into 3 and gives 0.13.
  for (std::size_t i = cut; up && i-- > 0;) {
    up = all[i] == '9';
    all[i] = up ? '0' : static_cast<char>(all[i] + 1);
  }
  // Every kept digit was a nine, as when 9.996 becomes 10.00: the new leading digit moves the
  // point one place.
  if (up) {
    all.insert(all.begin(), '1');
    ++point;
  }
  std::string integer = all.substr(0, point);
  integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
  if (integer.empty()) integer = "0";
  std::string text = integer;
  if (decimals > 0) text += "." + all.substr(point, decimals);
  // Negative zero loses its sign, but a negative value that rounds to zero keeps it: -0.001 gives
  // -0.00.
  bool zero = (bits & 0x7FFFFFFF) == 0;
  return (std::signbit(value) && !zero ? "-" : "") + text;
}

// A value counts as the float holds it, not as it is typed. Infinity is expected to give the text
// of the largest float.
TEST(NumberFormat, RoundsHalfAwayFromZeroOnTheExactValue) {
  constexpr float largest = std::numeric_limits<float>::max();
  struct Case {
    float value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.125f, 2, "0.13"},
      {0.375f, 2, "0.38"},
      {-0.125f, 2, "-0.13"},
      {2.5f, 0, "3"},
      {0.5f, 0, "1"},
      {-2.5f, 0, "-3"},
      {1.005f, 2, "1.00"},  // the float is just below 1.005
      {4.985006f, 2, "4.99"},
      {-1.5f, 2, "-1.50"},
      {-0.001f, 2, "-0.00"},
      {-0.4f, 0, "-0"},
      {0.0f, 2, "0.00"},
      {-0.0f, 2, "0.00"},
      {-0.0f, 0, "0"},
      {std::numeric_limits<float>::denorm_min(), 2, "0.00"},
      {9.995f, 2, "9.99"},
      {9.996f, 2, "10.00"},
      {1e15f, 2, "999999986991104.00"},
      {largest, 2, "340282346638528900000000000000000000000.00"},
      {-largest, 0, "-340282346638528900000000000000000000000"},
      {std::numeric_limits<float>::infinity(), 0, "340282346638528900000000000000000000000"},
      {std::ldexp(1.0f, 46), 2, "70368744177664.00"},
      {std::ldexp(1.0f, 56), 0, "72057594037927940"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixed(c.value, c.decimals), c.text) << c.value;
}

// A failed ASSERT leaves only this helper, so the caller's loop goes on to its next value.
void expect_matches_reference(float value) {
  for (int decimals : {0, 2}) {
    ASSERT_EQ(fixed(value, decimals), reference_fixed(value, decimals))
        << std::hexfloat << value << " with " << decimals << " decimals";
  }
}

TEST(NumberFormat, MatchesExactArithmeticOnEveryTieAndItsNeighbours) {
  // Every float that lies exactly halfway at the rounding place is a whole
  // number of eighths (two decimals) or halves (none).
  for (int n = -(1 << 17); n <= (1 << 17); ++n) {
    float tie = static_cast<float>(n) / 8.0f;
    expect_matches_reference(tie);
    expect_matches_reference(std::nextafter(tie, 1e30f));
    expect_matches_reference(std::nextafter(tie, -1e30f));
  }
  for (int e = 24; e < 104; ++e) {
    // Floats this large are whole numbers, so only the cut at sixteen digits can round them.
    float tie = std::ldexp(1.0f, e) * 1.5f;
    expect_matches_reference(tie);
    expect_matches_reference(std::nextafter(tie, 0.0f));
  }
}

TEST(NumberFormat, MatchesExactArithmeticAcrossTheFloatRange) {
  std::mt19937 random(20261222);
  for (int i = 0; i < 300000; ++i) {
    // Random bit patterns reach all exponents and both signs; those that are infinite or not a
    // number are skipped. The fixed seed repeats the same values on each run.
    float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    if (std::isfinite(value)) expect_matches_reference(value);
  }
  for (int e = -149; e < 128; ++e) {
    float power = std::ldexp(1.0f, e);
    // The spacing of floats changes at a power of two, so its neighbours are tried too.
    for (float v : {power, std::nextafter(power, 0.0f), -std::nextafter(power, 1e38f)}) {
      if (std::isfinite(v)) expect_matches_reference(v);
    }
  }
  for (float decade = 1e-3f; decade < 1e38f; decade *= 10.0f) {
    expect_matches_reference(decade);
    expect_matches_reference(std::nextafter(decade, 0.0f));
  }
}

TEST(FormatDecimals, MatchesExactArithmeticForEveryCountOfDecimals) {
  const auto text = [](float value, int decimals) {
    char buffer[max_value_length];
    return std::string(buffer, format_decimals(buffer, value, decimals));
  };
  EXPECT_EQ(text(0.0026f, 4), "0.0026");
  EXPECT_EQ(text(0.5f, 9), "0.500000000");
  EXPECT_EQ(text(std::numeric_limits<float>::max(), 9), "340282346638528900000000000000000000000.000000000");
  std::mt19937 random(20261231);
  std::vector<float> values;
  // 8193 is the count of n from -4096 to 4096, and 277 that of the powers from -149 to 127.
  values.reserve(100000 + 8193 + 277);
  for (int i = 0; i < 100000; ++i) values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
  // Ties at every count of decimals: odd multiples of a half unit there
  // that a float holds exactly.
  for (int n = -4096; n <= 4096; ++n) values.push_back(std::ldexp(static_cast<float>(2 * n + 1), -10));
  for (int e = -149; e < 128; ++e) values.push_back(std::ldexp(1.0f, e));
  for (float value : values) {
    if (!std::isfinite(value)) continue;
    for (int decimals = 2; decimals <= 9; ++decimals) {
      ASSERT_EQ(text(value, decimals), reference_fixed(value, decimals))
          << std::hexfloat << value << " with " << decimals << " decimals";
    }
  }
}

TEST(FormatTwoDecimals, WritesWhatFormatFixedWrites) {
  // Runs of nearly equal values, as a slow ramp gives, signs and zeros of
  // both signs, ties, and values past the short way's texts.
  std::vector<float> values = {0.0f,    -0.0f,      -0.001f,    0.001f,   -0.0f,     0.125f,  0.125f,
                               -1.5f,   99999.99f,  999999.99f, 1e7f,     -1e12f,    3.4e38f, 0.005f,
                               -0.005f, 0.0049999f, 999.99f,    999.995f, -999.995f, 1000.0f};
  std::mt19937 random(7);
  float ramp = -3;
  for (int i = 0; i < 20000; ++i) {
    // Steps below 0.003 leave the two-decimal text unchanged over several values. The ramp climbs
    // from -3 through zero, and a random pattern breaks the run at every 97th step.
    ramp += std::uniform_real_distribution<float>(0, 0.003f)(random);
    values.push_back(ramp);
    if (i % 97 == 0) values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
  }
  // A curve's values, new every frame: every digit count below 10,000 and
  // past it, both signs.
  for (int i = -1600; i < 1600; ++i) values.push_back(static_cast<float>(i) * 6.37f + 0.004f);
  for (float value : values) {
    if (std::isnan(value)) continue;  // never a frame value
    char buffer[max_fixed_length];
    EXPECT_EQ(std::string(buffer, format_two_decimals(buffer, value)), fixed(value, 2)) << value;
  }
}

}  // namespace
}  // namespace framewise

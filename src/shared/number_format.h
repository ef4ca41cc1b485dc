// Fixed-point numbers as the summary and the script show them: rounded half
// away from zero on the value's exact decimal expansion (0.125 gives 0.13,
// 2.5 gives 3), at most 16 significant digits with any integer positions
// beyond them written as 0, a minus sign kept on a negative value that
// rounds to zero (-0.00), and no sign on a zero of either sign.
#pragma once

#include <cstddef>
#include <cstdint>

namespace framewise {

// Enough for the sign, 39 integer digits, the point and two decimals.
inline constexpr std::size_t max_fixed_length = 48;

// Writes `value` with 0 or 2 decimals at `out` and returns the end.
char* format_fixed(char* out, float value, int decimals);

// Writes n in decimal at `out` (at most 20 characters) and returns the end.
char* format_unsigned(char* out, std::uint64_t n);

}  // namespace framewise

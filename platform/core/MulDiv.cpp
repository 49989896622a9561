#include "platform/core/MulDiv.h"

#include <cstdint>
#include <limits>

namespace {

std::uint64_t Magnitude(std::int64_t v)
{
    return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

}  // namespace

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const bool negative = (product < 0) != (denominator < 0);
    const std::uint64_t divisor = Magnitude(denominator);
    const std::uint64_t rounded = (Magnitude(product) + divisor / 2) / divisor;
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<int>::max()) + (negative ? 1 : 0);
    if (rounded > limit)
        return -1;
    return negative ? static_cast<int>(0 - rounded) : static_cast<int>(rounded);
}

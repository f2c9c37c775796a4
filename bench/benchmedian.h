// The median the benchmarks report: of per-round ratios, or of repeated timings.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The middle value (the mean of the two middle ones for an even count); 0 for no values.
inline double benchMedian(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

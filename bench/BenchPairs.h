// What every comparison reports: the median of interleaved pairs (ours, then
// the other tool, one after the other, so that both meet the same load of the
// machine), the range of the pairs, and the load average when it ran.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace benchpairs {

struct Spread {
    double median = 0, low = 0, high = 0;
    size_t count = 0;
};

inline Spread SpreadOf(std::vector<double> v)
{
    Spread s;
    s.count = v.size();
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    s.low = v.front();
    s.high = v.back();
    return s;
}

// "12.75 13.59 14.31" (1, 5 and 15 minutes), or "?" where it cannot be read.
inline std::string LoadAverage()
{
    double one = 0, five = 0, fifteen = 0;
    FILE *f = std::fopen("/proc/loadavg", "r");
    const bool read = f && std::fscanf(f, "%lf %lf %lf", &one, &five, &fifteen) == 3;
    if (f)
        std::fclose(f);
    if (!read)
        return "?";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", one, five, fifteen);
    return text;
}

// Both sides' medians and the spread of the pairs' ratios ours / other, of
// the pairs in which both sides gave a figure (above 0).
struct PairFigures {
    Spread ours, other, ratio;
};

inline PairFigures FiguresOf(const std::vector<std::pair<double, double>> &pairs)
{
    std::vector<double> ours, other, ratios;
    for (const auto &[o, t] : pairs) {
        if (o <= 0 || t <= 0)
            continue;
        ours.push_back(o);
        other.push_back(t);
        ratios.push_back(o / t);
    }
    return {SpreadOf(ours), SpreadOf(other), SpreadOf(ratios)};
}

// "1.23 (1.10 to 1.31, 5 pairs)"
inline std::string Describe(const Spread &s, int decimals = 2)
{
    char text[128];
    std::snprintf(text, sizeof text, "%.*f (%.*f to %.*f, %zu pairs)", decimals, s.median, decimals, s.low, decimals,
                  s.high, s.count);
    return text;
}

} // namespace benchpairs

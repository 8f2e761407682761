#pragma once

#include <cstdint>
#include <string>

namespace Generate {

struct Options
{
    std::uint64_t seed = 1;
    int entries = 1000; // per book
    int depth = 8;      // levels of the tree, top level included
    std::string out;
    // Pages are small and many: storing them is several times faster than deflating each one.
    bool deflatePages = false;
};

// Limits the command line accepts; beyond them ids would leave the range that is easy to read.
constexpr int kMaxEntries = 10'000'000;
constexpr int kMaxDepth = 32;

// Words put into the Index texts at fixed shares, for searches of known selectivity. Entry n of a
// book (n counted from 0 in the order of its Id) gets kEvery2 when n is even, kEvery20 when n is
// a multiple of 20 and kEvery25 when it is a multiple of 25, so both of the last two appear in
// every 100th entry. No other text of the library contains any of them.
inline constexpr const char* kEvery2 = "Taiyang";
inline constexpr const char* kEvery20 = "Yunmen";
inline constexpr const char* kEvery25 = "Shaoyin";

// Writes the library to options.out, replacing it. Throws std::runtime_error when it cannot.
void WriteLibrary(const Options& options);

} // namespace Generate

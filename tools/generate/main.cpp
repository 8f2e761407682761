// qivanto-generate: writes a synthetic tcm.zip of any size for benchmarks and trials.

#include "LibraryGenerator.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace {

void PrintHelp()
{
    std::printf("Usage: qivanto-generate --out PATH [--seed N] [--entries N] [--depth N] [--deflate-pages]\n"
                "\n"
                "Writes a synthetic library in the format of tcm.zip: the four book files and one page per\n"
                "entry. The same arguments always give a byte-identical archive.\n"
                "\n"
                "  --out PATH        the archive to write (replaced if it exists)\n"
                "  --seed N          seed of the generator, 0 .. 2^64-1 (default 1)\n"
                "  --entries N       entries per book, 1 .. %d (default 1000)\n"
                "  --depth N         levels of each book's tree, 1 .. %d (default 8); the top level holds\n"
                "                    up to 16 chapters, and the deepest level most entries\n"
                "  --deflate-pages   deflate the pages too (level 1); by default they are stored, which is\n"
                "                    several times faster. Book files are always deflated at level 1.\n"
                "\n"
                "What the archive holds:\n"
                "  Book n (0 Arzneimittel, 1 Rezepturen, 2 Akupunktur, 3 Fertigarzneien) numbers its\n"
                "  entries k = 0 .. N-1 level by level; entry k has Id 1 + n*N + k and Docid 4*N + Id, so\n"
                "  Ids and Docids are unique across the archive. ParentId is -1 or the Id of an entry one\n"
                "  level up. The book files list the entries shuffled. Reihenfolge is a real, the rank\n"
                "  among siblings (about one sibling in 30 repeats the value before it). TextColor is\n"
                "  \"Black\" or \"#RRGGBB\". Names and Index texts are German with umlauts, Pinyin with and\n"
                "  without tone marks, Chinese characters, Latin, English and Spanish. Each page has a\n"
                "  plain <body>, {uikitcss} in <style>, {uikitjs} then {uikiticons} in <script>, and\n"
                "  docid:// links to its parent, up to two children and two entries of any book.\n"
                "\n"
                "Search words of known share (in the Index texts only; entry k as above, every book):\n"
                "  %-9s  k even                    50 %%\n"
                "  %-9s  k a multiple of 20         5 %%\n"
                "  %-9s  k a multiple of 25         4 %%\n"
                "  \"%s %s\" thus matches k a multiple of 100: 1 %% of the entries. No other text of\n"
                "  the archive contains any of these words (in any letter case).\n",
                Generate::kMaxEntries, Generate::kMaxDepth, Generate::kEvery2, Generate::kEvery20,
                Generate::kEvery25, Generate::kEvery20, Generate::kEvery25);
}

// The whole text must be consumed, so "12x", "" or a value out of range for T is rejected rather
// than cut short.
template <typename T> bool ParseNumber(std::string_view text, T& value)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Exit status 2 marks a bad command line, kept apart from the 1 that main returns when writing the
// library throws.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "qivanto-generate: %s\n(--help explains the arguments)\n", message.c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Generate::Options options;
    // Options start from the defaults of Generate::Options, and each argument that parses
    // overwrites one field, so a later repeat of the same option wins.
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        std::string_view value;
        bool hasValue = false;
        // Only arguments starting with "--" that contain '=' are split, e.g. "--entries=500" gives
        // argument "--entries" and value "500"; "-h=x" stays whole and ends as an unknown
        // argument.
        if (const auto equals = argument.find('='); argument.starts_with("--") && equals != argument.npos) {
            value = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
            hasValue = true;
        }
        // Without the '=' form the value is the next argv entry, and i is advanced past it so the
        // value is not read as an argument too; an option given last with no value yields false.
        auto takeValue = [&]() -> bool {
            if (hasValue)
                return true;
            if (i + 1 >= argc)
                return false;
            value = argv[++i];
            return true;
        };
        // Help stops parsing at once and exits 0, so arguments after it are never checked.
        if (argument == "--help" || argument == "-h") {
            PrintHelp();
            return 0;
        } else if (argument == "--deflate-pages" && !hasValue) {
            options.deflatePages = true;
        } else if (argument == "--seed") {
            if (!takeValue() || !ParseNumber(value, options.seed))
                return Fail("--seed needs a number from 0 to 2^64-1");
        } else if (argument == "--entries") {
            // The range check runs only after a successful parse, so "0" and numbers above
            // kMaxEntries fail with the same message as text that is not a number.
            if (!takeValue() || !ParseNumber(value, options.entries) || options.entries < 1 ||
                options.entries > Generate::kMaxEntries)
                return Fail("--entries needs a number from 1 to " + std::to_string(Generate::kMaxEntries));
        } else if (argument == "--depth") {
            if (!takeValue() || !ParseNumber(value, options.depth) || options.depth < 1 ||
                options.depth > Generate::kMaxDepth)
                return Fail("--depth needs a number from 1 to " + std::to_string(Generate::kMaxDepth));
        } else if (argument == "--out") {
            // An empty value such as "--out=" counts as missing.
            if (!takeValue() || value.empty())
                return Fail("--out needs a path");
            options.out = std::string(value);
        } else {
            // argv[i] rather than argument, so the message shows the full text including any
            // "=value".
            return Fail("unknown argument " + std::string(argv[i]));
        }
    }
    // --out is the one required option and is checked only once the loop has accepted every
    // argument.
    if (options.out.empty())
        return Fail("--out is missing");

    // Only the call to WriteLibrary is timed; parsing is excluded.
    const auto start = std::chrono::steady_clock::now();
    try {
        Generate::WriteLibrary(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qivanto-generate: %s\n", e.what());
        return 1;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // Zero-initialised so that, since stat's result is not checked, a failed stat reports 0.0 MB
    // instead of an undefined size.
    struct stat info
    {};
    stat(options.out.c_str(), &info);
    // MB here is decimal, 10^6 bytes, so a 2,500,000-byte archive prints as 2.5 MB.
    std::printf("%s: 4 books of %d entries, depth %d, %.1f MB in %.2f s\n", options.out.c_str(),
                options.entries, options.depth, double(info.st_size) / 1e6, elapsed.count());
    return 0;
}

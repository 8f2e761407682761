#include "LibraryGenerator.h"

#include "Words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>
#include <zip.h>

namespace Generate {

namespace {

// 2024-01-01 00:00:00 UTC for every entry, so that equal input gives equal bytes.
constexpr time_t kEntryTime = 1704067200;
constexpr int kBookCount = 4;
// In the numbering the program uses for its books.
constexpr std::array<const char*, kBookCount> kBookFiles = {"Arzneimittel.json", "Rezepturen.json",
                                                            "Akupunktur.json", "Fertigarzneien.json"};
enum BookNumber
{
    Arzneimittel = 0,
    Rezepturen = 1,
    Akupunktur = 2,
    Fertigarzneien = 3,
};

// SplitMix64: small, fast and the same on every platform, unlike the standard distributions.
class Random final
{
public:
    explicit Random(std::uint64_t state) : m_state(state) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= result < bound
    std::uint32_t Below(std::uint32_t bound) { return std::uint32_t(((Next() >> 32) * bound) >> 32); }
    bool OneIn(std::uint32_t n) { return Below(n) == 0; }
    template <typename T, size_t Extent> const T& Pick(std::span<const T, Extent> list)
    {
        return list[Below(std::uint32_t(list.size()))];
    }

private:
    std::uint64_t m_state;
};

std::uint64_t Mix(std::uint64_t a, std::uint64_t b)
{
    Random r(a ^ (b * 0xD6E8FEB86659FD93ull));
    return r.Next();
}

// Everything about one entry is derived from (seed, book, n, purpose), so any entry's texts can
// be made again when a page links to it, without holding all texts in memory.
enum Salt : std::uint64_t
{
    SaltShape = 1,
    SaltTexts = 2,
    SaltPage = 3,
    SaltOrder = 4,
};

Random EntryRandom(std::uint64_t seed, int book, std::int64_t n, Salt salt, int attempt = 0)
{
    return Random(
        Mix(Mix(Mix(Mix(seed, std::uint64_t(book) + 1), std::uint64_t(n)), salt), std::uint64_t(attempt)));
}

void Append(std::string& out, std::int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// A JSON real that stays a real when read back: 3.0, never 3.
void AppendReal(std::string& out, double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, size_t(result.ptr - buffer));
    out.append(text);
    if (text.find_first_of(".eEn") == std::string_view::npos)
        out.append(".0");
}

void AppendJsonString(std::string& out, std::string_view text)
{
    out.push_back('"');
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c != '"' && c != '\\' && c >= 0x20)
            continue;
        out.append(text.substr(start, i - start));
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(char(c));
        } else {
            static constexpr char hex[] = "0123456789abcdef";
            out.append("\\u00");
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xF]);
        }
        start = i + 1;
    }
    out.append(text.substr(start));
    out.push_back('"');
}

void AppendHtml(std::string& out, std::string_view text)
{
    while (!text.empty()) {
        const size_t special = text.find_first_of("<>&\"");
        out.append(text.substr(0, special));
        if (special == std::string_view::npos)
            break;
        switch (text[special]) {
        case '<':
            out.append("&lt;");
            break;
        case '>':
            out.append("&gt;");
            break;
        case '&':
            out.append("&amp;");
            break;
        default:
            out.append("&quot;");
            break;
        }
        text.remove_prefix(special + 1);
    }
}

// Pinyin without tone marks, as students type it: "Huáng Qí" -> "Huang Qi".
std::string WithoutToneMarks(std::string_view pinyin)
{
    struct Mark
    {
        std::string_view marked;
        char plain;
    };
    static constexpr Mark marks[] = {
        {"ā", 'a'}, {"á", 'a'}, {"ǎ", 'a'}, {"à", 'a'}, {"ē", 'e'}, {"é", 'e'}, {"ě", 'e'}, {"è", 'e'},
        {"ī", 'i'}, {"í", 'i'}, {"ǐ", 'i'}, {"ì", 'i'}, {"ō", 'o'}, {"ó", 'o'}, {"ǒ", 'o'}, {"ò", 'o'},
        {"ū", 'u'}, {"ú", 'u'}, {"ǔ", 'u'}, {"ù", 'u'}, {"ǖ", 'u'}, {"ǘ", 'u'}, {"ǚ", 'u'}, {"ǜ", 'u'},
        {"ü", 'u'}, {"Ā", 'A'}, {"Á", 'A'}, {"Ǎ", 'A'}, {"À", 'A'}, {"Ē", 'E'}, {"É", 'E'}, {"Ě", 'E'},
        {"È", 'E'}, {"Ō", 'O'}, {"Ó", 'O'}, {"Ǒ", 'O'}, {"Ò", 'O'},
    };
    std::string out;
    out.reserve(pinyin.size());
    for (size_t i = 0; i < pinyin.size();) {
        bool replaced = false;
        if (static_cast<unsigned char>(pinyin[i]) >= 0x80) {
            for (const auto& mark : marks) {
                if (pinyin.substr(i, mark.marked.size()) == mark.marked) {
                    out.push_back(mark.plain);
                    i += mark.marked.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out.push_back(pinyin[i++]);
    }
    return out;
}

std::string WithoutBlanks(std::string_view text)
{
    std::string out;
    for (const char c : text)
        if (c != ' ')
            out.push_back(c);
    return out;
}

bool ContainsMarker(std::string_view text)
{
    static const std::array<std::string, 3> markers = [] {
        std::array<std::string, 3> lower = {kEvery2, kEvery20, kEvery25};
        for (auto& word : lower)
            for (char& c : word)
                c = char(std::tolower(static_cast<unsigned char>(c)));
        return lower;
    }();
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (const auto& marker : markers) {
        const auto found = std::search(text.begin(), text.end(), marker.begin(), marker.end(),
                                       [&](char a, char b) { return lower(a) == b; });
        if (found != text.end())
            return true;
    }
    return false;
}

struct EntryTexts
{
    std::string nameDe, nameEn, nameEs, namePinyin, nameChin, latin, textColor, index;
    std::vector<std::string_view> actions;
};

// The tree of one book. Entries are numbered n = 0 .. N-1 level by level, so a parent always has
// a smaller number than its children; Id and Docid follow from n.
struct BookShape
{
    int book = 0;
    std::vector<std::int32_t> parent; // -1 at the top level
    std::vector<std::uint8_t> level;
    std::vector<double> reihenfolge;
    std::vector<std::int32_t> firstChild, childList; // children of n: childList[firstChild[n] ..]
    std::vector<std::int32_t> fileOrder;
    int levels = 0;
    int chapters = 0;
};

class Library final
{
public:
    explicit Library(const Options& options) : m_options(options)
    {
        for (int book = 0; book < kBookCount; ++book)
            m_books[size_t(book)] = Shape(book);
    }

    std::int64_t Id(int book, std::int64_t n) const { return 1 + std::int64_t(book) * N() + n; }
    // Docids are unique across the whole archive, since pages are found by Docid alone.
    std::int64_t Docid(int book, std::int64_t n) const { return 4 * std::int64_t(N()) + Id(book, n); }
    std::string PageName(int book, std::int64_t n) const
    {
        std::string name;
        Append(name, Docid(book, n));
        name.append("_de.html");
        return name;
    }

    std::string BookFile(int book) const;
    std::string Page(int book, std::int64_t n) const;

private:
    int N() const { return m_options.entries; }
    BookShape Shape(int book) const;
    std::span<const char* const> Chapters(int book) const;
    int RootOf(const BookShape& shape, std::int32_t n) const;
    EntryTexts Texts(int book, std::int32_t n) const;
    void ComposeTexts(int book, std::int32_t n, Random& random, EntryTexts& texts) const;

    Options m_options;
    std::array<BookShape, kBookCount> m_books;
    const std::string& NameDe(int book, std::int32_t n) const;

    // The German names, for the texts of links: a page links to up to five entries. Filled
    // while the book file is made, which libzip writes before the pages.
    mutable std::array<std::vector<std::string>, kBookCount> m_names;
};

std::span<const char* const> Library::Chapters(int book) const
{
    switch (book) {
    case Arzneimittel:
        return Words::ArzneiChapters();
    case Rezepturen:
        return Words::RezepturChapters();
    case Fertigarzneien:
        return Words::FertigChapters();
    default: {
        static const std::vector<const char*> channels = [] {
            std::vector<const char*> names;
            for (const auto& channel : Words::Channels())
                names.push_back(channel.german);
            return names;
        }();
        return channels;
    }
    }
}

// A few chapters at the top, then levels that grow by the same factor down to `depth`, so the
// deepest level holds most entries, as in a real book.
BookShape Library::Shape(int book) const
{
    BookShape shape;
    shape.book = book;
    const int n = N();
    const int depth = m_options.depth;
    const int roots = std::min<int>(int(Chapters(book).size()), std::max(1, n / 10));
    shape.chapters = roots;

    // Growth factor g with roots * (1 + g + ... + g^(depth-1)) = n.
    auto total = [&](double g) {
        double sum = 0, term = roots;
        for (int l = 0; l < depth; ++l, term *= g)
            sum += term;
        return sum;
    };
    double low = 0, high = n;
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2;
        (total(mid) < n ? low : high) = mid;
    }
    std::vector<int> sizes;
    int placed = 0;
    double target = roots;
    for (int l = 0; l < depth && placed < n; ++l, target *= low) {
        int size = l == depth - 1 ? n - placed : std::max(1, int(std::lround(target)));
        size = std::min(size, n - placed);
        sizes.push_back(size);
        placed += size;
    }
    shape.levels = int(sizes.size());

    Random random = EntryRandom(m_options.seed, book, -1, SaltShape);
    shape.parent.resize(size_t(n));
    shape.level.resize(size_t(n));
    shape.reihenfolge.resize(size_t(n));
    std::vector<std::int32_t> childCount(size_t(n), 0);
    std::int32_t rootCount = 0;
    int levelStart = 0;
    for (int l = 0; l < shape.levels; ++l) {
        const int previousStart = l == 0 ? 0 : levelStart - sizes[size_t(l - 1)];
        for (int i = levelStart; i < levelStart + sizes[size_t(l)]; ++i) {
            std::int32_t parent = -1;
            if (l > 0)
                parent = previousStart + std::int32_t(random.Below(std::uint32_t(sizes[size_t(l - 1)])));
            std::int32_t& rank = parent < 0 ? rootCount : childCount[size_t(parent)];
            // About one sibling in 30 shares its order number with the one before.
            const bool same = rank > 0 && random.OneIn(30);
            shape.parent[size_t(i)] = parent;
            shape.level[size_t(i)] = std::uint8_t(l);
            shape.reihenfolge[size_t(i)] = double(same ? rank : rank + 1);
            ++rank;
        }
        levelStart += sizes[size_t(l)];
    }

    shape.firstChild.assign(size_t(n) + 1, 0);
    for (int i = 0; i < n; ++i)
        if (shape.parent[size_t(i)] >= 0)
            ++shape.firstChild[size_t(shape.parent[size_t(i)]) + 1];
    for (int i = 0; i < n; ++i)
        shape.firstChild[size_t(i) + 1] += shape.firstChild[size_t(i)];
    shape.childList.resize(size_t(shape.firstChild[size_t(n)]));
    std::vector<std::int32_t> fill(shape.firstChild.begin(), shape.firstChild.end() - 1);
    for (int i = 0; i < n; ++i)
        if (shape.parent[size_t(i)] >= 0)
            shape.childList[size_t(fill[size_t(shape.parent[size_t(i)])]++)] = i;

    // The file lists entries in no particular order: children often come before their parents.
    shape.fileOrder.resize(size_t(n));
    for (int i = 0; i < n; ++i)
        shape.fileOrder[size_t(i)] = i;
    Random shuffle = EntryRandom(m_options.seed, book, -1, SaltOrder);
    for (int i = n - 1; i > 0; --i)
        std::swap(shape.fileOrder[size_t(i)], shape.fileOrder[shuffle.Below(std::uint32_t(i) + 1)]);
    return shape;
}

int Library::RootOf(const BookShape& shape, std::int32_t n) const
{
    while (shape.parent[size_t(n)] >= 0)
        n = shape.parent[size_t(n)];
    return n;
}

EntryTexts Library::Texts(int book, std::int32_t n) const
{
    // Re-rolls the rare combination whose letters happen to spell a marker word, so that the
    // markers' shares stay exact.
    EntryTexts texts;
    for (int attempt = 0;; ++attempt) {
        Random random = EntryRandom(m_options.seed, book, n, SaltTexts, attempt);
        texts = EntryTexts();
        ComposeTexts(book, n, random, texts);
        if (!ContainsMarker(texts.index))
            break;
        if (attempt == 100)
            throw std::logic_error("the word lists spell a marker word");
    }
    for (const auto& [every, word] : {std::pair{2, kEvery2}, {20, kEvery20}, {25, kEvery25}}) {
        if (n % every == 0) {
            texts.index.append(", ");
            texts.index.append(word);
        }
    }
    return texts;
}

void Library::ComposeTexts(int book, std::int32_t n, Random& random, EntryTexts& t) const
{
    const BookShape& shape = m_books[size_t(book)];
    const int level = shape.level[size_t(n)];
    const bool chapter = shape.levels > 1 && level == 0;
    const bool item = level == shape.levels - 1;
    const int root = RootOf(shape, n);
    const auto colours = Words::Colours();

    auto syllables = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                text.push_back(' ');
            text.append(random.Pick(Words::Syllables()));
        }
        return text;
    };
    auto hanzi = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text.append(random.Pick(Words::Hanzi()));
        return text;
    };
    auto addActions = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const std::string_view action = random.Pick(Words::Actions());
            if (std::find(t.actions.begin(), t.actions.end(), action) == t.actions.end())
                t.actions.push_back(action);
        }
    };

    if (chapter) {
        t.nameDe = Chapters(book)[size_t(root) % Chapters(book).size()];
        if (book == Akupunktur) {
            const auto& channel = Words::Channels()[size_t(root) % Words::Channels().size()];
            t.nameDe = std::string(channel.german) + " (" + channel.abbreviation + ")";
            t.namePinyin = channel.pinyin;
            t.nameChin = channel.chinese;
            t.nameEn = channel.english;
        }
        t.textColor = colours[size_t(root) % colours.size()];
        addActions(2);
    } else if (!item) {
        switch (book) {
        case Arzneimittel:
            t.nameDe = random.Pick(Words::ArzneiGroups());
            break;
        case Rezepturen:
            t.nameDe = random.Pick(Words::RezepturGroups());
            break;
        case Akupunktur:
            t.nameDe = random.Pick(Words::AkupunkturGroups());
            break;
        default:
            t.nameDe = random.Pick(Words::FertigGroups());
            break;
        }
        t.textColor = random.OneIn(2) ? random.Pick(colours) : "Black";
        addActions(1);
    } else {
        const auto& genus = random.Pick(Words::Genera());
        switch (book) {
        case Arzneimittel: {
            const auto& part = random.Pick(Words::PlantParts());
            t.nameDe = std::string(genus.german) + part.germanSuffix;
            t.nameEn = std::string(genus.english) + " " + part.english;
            t.nameEs = std::string(part.spanish) + " " + genus.spanish;
            t.latin = std::string(part.latin) + " " + genus.latin;
            t.namePinyin = syllables(random.OneIn(4) ? 3 : 2);
            t.nameChin = hanzi(2);
            break;
        }
        case Rezepturen: {
            const auto& form = random.Pick(Words::FormulaForms());
            t.nameDe = std::string(genus.german) + "-" + form.german;
            if (random.OneIn(2))
                t.nameDe += std::string(" ") + random.Pick(Words::Purposes());
            t.nameEn = std::string(genus.english) + " " + form.english;
            t.nameEs = std::string(form.spanish) + " de " + genus.spanish;
            t.namePinyin = syllables(2 + int(random.Below(2))) + " " + form.pinyin;
            t.nameChin = hanzi(3);
            t.latin = "mit";
            for (int i = 0; i < 3; ++i) {
                const auto& other = random.Pick(Words::Genera());
                const auto& part = random.Pick(Words::PlantParts());
                t.latin += std::string(i == 0 ? " " : ", ") + other.german + part.germanSuffix;
            }
            break;
        }
        case Akupunktur: {
            const auto& channel = Words::Channels()[size_t(root) % Words::Channels().size()];
            const auto& point = random.Pick(Words::Points());
            std::string number;
            Append(number, 1 + random.Below(std::uint32_t(channel.points)));
            t.nameDe = std::string(channel.abbreviation) + " " + number + " " + point.pinyin;
            t.namePinyin = point.pinyin;
            t.nameChin = point.chinese;
            t.nameEn = point.english;
            t.latin =
                std::string(channel.abbreviation) + number + ", " + point.german + ", " + channel.german;
            break;
        }
        default: {
            const auto& form = random.Pick(Words::PreparationForms());
            t.nameDe = std::string(genus.german) + "-" + form.german;
            if (random.OneIn(2))
                t.nameDe += std::string(" ") + random.Pick(Words::Purposes());
            t.namePinyin = syllables(2 + int(random.Below(2))) + " " + form.pinyin;
            t.nameEn = WithoutToneMarks(t.namePinyin) + " " + form.english;
            t.nameEs = std::string(form.spanish) + " de " + genus.spanish;
            t.nameChin = hanzi(3);
            t.latin = "nach Rezeptur " + syllables(2) + " " + random.Pick(Words::FormulaForms()).pinyin;
            break;
        }
        }
        t.textColor = random.OneIn(10) ? random.Pick(colours) : "Black";
        addActions(2 + int(random.Below(3)));
    }

    // The search text: every name, Pinyin with and without tone marks, written apart and
    // together, and the main actions.
    std::string& index = t.index;
    auto add = [&](std::string_view part) {
        if (part.empty())
            return;
        if (!index.empty())
            index.append(", ");
        index.append(part);
    };
    add(t.nameDe);
    add(t.latin);
    add(t.namePinyin);
    if (!t.namePinyin.empty()) {
        const std::string plain = WithoutToneMarks(t.namePinyin);
        add(plain);
        if (plain.find(' ') != std::string::npos)
            add(WithoutBlanks(plain));
    }
    add(t.nameChin);
    add(t.nameEn);
    add(t.nameEs);
    for (const auto action : t.actions)
        add(action);
}

std::string Library::BookFile(int book) const
{
    const BookShape& shape = m_books[size_t(book)];
    auto& names = m_names[size_t(book)];
    names.assign(size_t(N()), std::string());
    std::string out;
    out.reserve(size_t(N()) * 420 + 16);
    out.append("[\n");
    bool first = true;
    for (const std::int32_t n : shape.fileOrder) {
        const EntryTexts t = Texts(book, n);
        names[size_t(n)] = t.nameDe;
        out.append(first ? "  {" : ",\n  {");
        first = false;
        out.append("\"Docid\": ");
        Append(out, Docid(book, n));
        out.append(", \"Id\": ");
        Append(out, Id(book, n));
        out.append(", \"ParentId\": ");
        const std::int32_t parent = shape.parent[size_t(n)];
        Append(out, parent < 0 ? -1 : Id(book, parent));
        out.append(", \"Reihenfolge\": ");
        AppendReal(out, shape.reihenfolge[size_t(n)]);
        for (const auto& [key, value] : {std::pair<const char*, const std::string*>{"NameDe", &t.nameDe},
                                         {"NameEn", &t.nameEn},
                                         {"NameEs", &t.nameEs},
                                         {"NamePinyin", &t.namePinyin},
                                         {"NameChin", &t.nameChin},
                                         {"TextColor", &t.textColor},
                                         {"Index", &t.index}}) {
            out.append(", \"");
            out.append(key);
            out.append("\": ");
            AppendJsonString(out, *value);
        }
        out.push_back('}');
    }
    out.append("\n]\n");
    return out;
}

const std::string& Library::NameDe(int book, std::int32_t n) const
{
    auto& names = m_names[size_t(book)];
    if (names.empty()) {
        names.reserve(size_t(N()));
        for (std::int32_t i = 0; i < N(); ++i)
            names.push_back(Texts(book, i).nameDe);
    }
    return names[size_t(n)];
}

std::string Library::Page(int book, std::int64_t n) const
{
    const BookShape& shape = m_books[size_t(book)];
    const EntryTexts t = Texts(book, std::int32_t(n));
    Random random = EntryRandom(m_options.seed, book, n, SaltPage);

    std::string page;
    page.reserve(1400);
    page.append("<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
    AppendHtml(page, t.nameDe);
    page.append("</title>\n<style>{uikitcss}</style>\n<script>{uikitjs}</script>\n"
                "<script>{uikiticons}</script>\n</head>\n<body>\n"
                "<div class=\"uk-container uk-padding-small\">\n<h2 class=\"uk-heading-bullet\">");
    AppendHtml(page, t.nameDe);
    page.append("</h2>\n");
    if (!t.namePinyin.empty() || !t.nameChin.empty()) {
        page.append("<p class=\"uk-text-meta\">");
        AppendHtml(page, t.namePinyin);
        page.append(" · ");
        AppendHtml(page, t.nameChin);
        if (!t.latin.empty()) {
            page.append(" · <em>");
            AppendHtml(page, t.latin);
            page.append("</em>");
        }
        page.append("</p>\n");
    }
    page.append("<div class=\"uk-card uk-card-default uk-card-body uk-card-small\">\n"
                "<h3 class=\"uk-card-title\"><span uk-icon=\"icon: bolt\"></span> Wirkungen</h3>\n<ul "
                "class=\"uk-list uk-list-bullet\">\n");
    for (const auto action : t.actions) {
        page.append("<li>");
        AppendHtml(page, action);
        page.append("</li>\n");
    }
    page.append("</ul>\n</div>\n");

    // Links to the parent, a few children and entries anywhere in the library, in the forms an
    // entry link may take.
    std::vector<std::pair<int, std::int64_t>> targets;
    if (shape.parent[size_t(n)] >= 0)
        targets.emplace_back(book, shape.parent[size_t(n)]);
    for (std::int32_t i = shape.firstChild[size_t(n)];
         i < shape.firstChild[size_t(n) + 1] && i < shape.firstChild[size_t(n)] + 2; ++i)
        targets.emplace_back(book, shape.childList[size_t(i)]);
    for (int i = 0; i < 2; ++i)
        targets.emplace_back(int(random.Below(kBookCount)), random.Below(std::uint32_t(N())));
    page.append("<h3>Siehe auch</h3>\n<ul class=\"uk-list uk-list-divider\">\n");
    static constexpr const char* prefixes[] = {"docid://", "docid://", "docid://", "DocId://"};
    static constexpr const char* suffixes[] = {"", "", "/", "_true", "_false/"};
    for (const auto& [targetBook, target] : targets) {
        page.append("<li><a href=\"");
        page.append(random.Pick(std::span(prefixes)));
        Append(page, Docid(targetBook, target));
        page.append(random.Pick(std::span(suffixes)));
        page.append("\">");
        AppendHtml(page, NameDe(targetBook, std::int32_t(target)));
        page.append("</a></li>\n");
    }
    page.append("</ul>\n<p class=\"uk-text-small uk-text-muted\">Lehrmaterial für das Studium der "
                "Chinesischen Medizin – kein Ersatz für die Behandlung durch qualifizierte "
                "Therapeutinnen und Therapeuten.</p>\n</div>\n</body>\n</html>\n");
    return page;
}

// A zip source that makes its data only when libzip reads it, and drops it afterwards: the pages
// of a large library never have to be in memory at once.
class LazySource final
{
public:
    explicit LazySource(std::function<std::string()> produce) : m_produce(std::move(produce))
    {
        zip_error_init(&m_error);
    }
    ~LazySource() { zip_error_fini(&m_error); }

    static zip_int64_t Callback(void* user, void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        auto* self = static_cast<LazySource*>(user);
        try {
            return self->Handle(data, length, command);
        } catch (...) {
            zip_error_set(&self->m_error, ZIP_ER_INTERNAL, 0);
            return -1;
        }
    }

private:
    zip_int64_t Handle(void* data, zip_uint64_t length, zip_source_cmd_t command)
    {
        switch (command) {
        case ZIP_SOURCE_OPEN:
            Produce();
            m_offset = 0;
            return 0;
        case ZIP_SOURCE_READ: {
            if (!m_produced)
                return 0;
            const size_t count = std::min<size_t>(size_t(length), m_data.size() - m_offset);
            std::memcpy(data, m_data.data() + m_offset, count);
            m_offset += count;
            // libzip closes its sources only when the whole archive is written: let go at the end.
            if (m_offset == m_data.size())
                Release();
            return zip_int64_t(count);
        }
        case ZIP_SOURCE_CLOSE:
            Release();
            return 0;
        case ZIP_SOURCE_STAT: {
            // libzip asks for the size just before it reads the entry: keep what was made.
            if (m_size < 0) {
                Produce();
                m_size = zip_int64_t(m_data.size());
            }
            auto* stat = static_cast<zip_stat_t*>(data);
            zip_stat_init(stat);
            stat->size = zip_uint64_t(m_size);
            stat->mtime = kEntryTime;
            stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&m_error, data, length);
        case ZIP_SOURCE_FREE:
            delete this;
            return 0;
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&m_error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    void Produce()
    {
        if (!m_produced) {
            m_data = m_produce();
            m_produced = true;
        }
    }

    void Release()
    {
        // Assigning an empty string would keep the buffer.
        std::string().swap(m_data);
        m_produced = false;
    }

    std::function<std::string()> m_produce;
    std::string m_data;
    size_t m_offset = 0;
    zip_int64_t m_size = -1;
    bool m_produced = false;
    zip_error_t m_error;
};

struct ArchiveDiscarder
{
    void operator()(zip_t* archive) const noexcept { zip_discard(archive); }
};

void AddEntry(zip_t* archive, const std::string& name, std::function<std::string()> produce, bool deflate)
{
    auto* lazy = new LazySource(std::move(produce));
    zip_source_t* source = zip_source_function(archive, &LazySource::Callback, lazy);
    if (!source) {
        delete lazy;
        throw std::runtime_error("cannot create a zip source");
    }
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw std::runtime_error(std::string("cannot add ") + name + ": " + zip_strerror(archive));
    }
    const auto i = zip_uint64_t(index);
    // Level 1: the book files shrink to a fifth at a fraction of the default level's time.
    if (zip_set_file_compression(archive, i, deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, deflate ? 1 : 0) < 0 ||
        zip_file_set_mtime(archive, i, kEntryTime, 0) < 0 ||
        zip_file_set_external_attributes(archive, i, 0, ZIP_OPSYS_UNIX, 0100644u << 16) < 0)
        throw std::runtime_error(std::string("cannot set up ") + name + ": " + zip_strerror(archive));
}

} // namespace

void WriteLibrary(const Options& options)
{
    if (options.entries < 1 || options.entries > kMaxEntries)
        throw std::runtime_error("entries per book out of range");
    if (options.depth < 1 || options.depth > kMaxDepth)
        throw std::runtime_error("depth out of range");

    // Zip stores local time: fix the zone so that the bytes do not depend on the machine's.
    setenv("TZ", "UTC0", 1);
    tzset();

    const Library library(options);
    int error = 0;
    std::unique_ptr<zip_t, ArchiveDiscarder> archive(
        zip_open(options.out.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, error);
        const std::string message =
            std::string("cannot create ") + options.out + ": " + zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        throw std::runtime_error(message);
    }
    for (int book = 0; book < kBookCount; ++book)
        AddEntry(
            archive.get(), kBookFiles[size_t(book)], [&library, book] { return library.BookFile(book); },
            true);
    for (int book = 0; book < kBookCount; ++book) {
        for (std::int64_t n = 0; n < options.entries; ++n)
            AddEntry(
                archive.get(), library.PageName(book, n),
                [&library, book, n] { return library.Page(book, n); }, options.deflatePages);
    }
    if (zip_close(archive.get()) < 0)
        throw std::runtime_error(std::string("cannot write ") + options.out + ": " +
                                 zip_strerror(archive.get()));
    archive.release();
}

} // namespace Generate

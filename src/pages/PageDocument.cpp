#include "PageDocument.h"

#include <QByteArrayView>
#include <QResource>
#include <QVarLengthArray>
#include <array>
#include <charconv>
#include <cstring>

namespace Pages {

namespace {

constexpr QByteArrayView BodyTagText =
    "<body oncontextmenu=\"return false;\" onselectstart=\"return false;\" unselectable=\"on\" "
    "style=\"-moz-user-select: none; -webkit-user-select: none; -ms-user-select:none; "
    "user-select:none;-o-user-select:none;\" >";
static_assert(BodyTagText.size() == 204);

QByteArray resourceData(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        throw std::logic_error("built-in file missing: " + path.toStdString());
    // Stored uncompressed, so this refers to the program's constant data without a copy.
    return resource.uncompressedData();
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// `pattern` is lower case.
bool matchesAt(QByteArrayView text, qsizetype at, QByteArrayView pattern)
{
    if (text.size() - at < pattern.size())
        return false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (asciiLower(text[at + i]) != pattern[i])
            return false;
    }
    return true;
}

} // namespace

QByteArray ReplacementBodyTag()
{
    return BodyTagText.toByteArray();
}

const QByteArray& UikitScript()
{
    static const QByteArray data = resourceData(QStringLiteral(":/uikit/js/uikit.min.js"));
    return data;
}

const QByteArray& UikitStyleSheet()
{
    static const QByteArray data = resourceData(QStringLiteral(":/uikit/css/uikit.min.css"));
    return data;
}

const QByteArray& UikitIcons()
{
    static const QByteArray data = resourceData(QStringLiteral(":/uikit/js/uikit-icons.min.js"));
    return data;
}

// The four replacements are meant as replace-all passes, one after the other, each over the
// result of the one before. A single scan of the page gives the same result: no two patterns
// can overlap (each starts with '<' or '{' and ends with '>' or '}'), none occurs in any
// replacement text, and no replacement text starts with '}' or '>' or ends with '<' or '{',
// so a replacement can neither create nor break a later match. The tests hold the toolkit
// files to this.
QByteArray BuildPageDocument(const QByteArray& page)
{
    struct Substitution
    {
        QByteArrayView pattern;
        QByteArrayView text;
    };
    const std::array<Substitution, 4> substitutions{{
        {"<body>", BodyTagText},
        {"{uikitjs}", UikitScript()},
        {"{uikitcss}", UikitStyleSheet()},
        {"{uikiticons}", UikitIcons()},
    }};

    struct Match
    {
        qsizetype at;
        const Substitution* substitution;
    };
    QVarLengthArray<Match, 16> matches;
    qsizetype size = page.size();
    for (qsizetype at = 0; at < page.size();) {
        const char c = page[at];
        const Substitution* found = nullptr;
        if (c == '<' || c == '{') {
            for (const Substitution& substitution : substitutions) {
                if (matchesAt(page, at, substitution.pattern)) {
                    found = &substitution;
                    break;
                }
            }
        }
        if (!found) {
            ++at;
            continue;
        }
        matches.append({at, found});
        size += found->text.size() - found->pattern.size();
        at += found->pattern.size();
    }
    if (matches.isEmpty())
        return page;

    QByteArray document(size, Qt::Uninitialized);
    char* out = document.data();
    auto append = [&out](QByteArrayView part) {
        std::memcpy(out, part.data(), part.size());
        out += part.size();
    };
    qsizetype copied = 0;
    for (const Match& match : matches) {
        append(QByteArrayView(page).sliced(copied, match.at - copied));
        append(match.substitution->text);
        copied = match.at + match.substitution->pattern.size();
    }
    append(QByteArrayView(page).sliced(copied));
    return document;
}

} // namespace Pages

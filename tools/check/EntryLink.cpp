#include "EntryLink.h"

#include <QByteArray>
#include <QString>
#include <charconv>

namespace Check {

namespace {

// `needle` is lower-case ASCII; only ASCII letters match regardless of case, so a long s or a
// Kelvin sign never stands in for a letter of it.
QString RemovedEverywhere(QStringView text, QLatin1StringView needle)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        bool match = text.size() - at >= needle.size();
        for (qsizetype i = 0; match && i < needle.size(); ++i) {
            char16_t c = text[at + i].unicode();
            if (c >= u'A' && c <= u'Z')
                c = char16_t(c + (u'a' - u'A'));
            match = c == char16_t(needle[i].unicode());
        }
        if (match) {
            at += needle.size();
        } else {
            result += text[at];
            ++at;
        }
    }
    return result;
}

} // namespace

EntryLink ParseEntryLink(QStringView address)
{
    constexpr QLatin1StringView Scheme("docid://");
    if (!address.startsWith(Scheme, Qt::CaseInsensitive))
        return {};

    QString rest = RemovedEverywhere(address, Scheme);
    for (const QLatin1StringView part :
         {QLatin1StringView("_true"), QLatin1StringView("_false"), QLatin1StringView("/")})
        rest = RemovedEverywhere(rest, part);

    for (const QChar c : rest) {
        if (c.unicode() > 0x7F)
            return {EntryLink::Bad, 0};
    }
    const QByteArray digits = rest.toLatin1();
    qint64 id = 0;
    const char* end = digits.constData() + digits.size();
    const auto [stop, error] = std::from_chars(digits.constData(), end, id, 10);
    if (digits.isEmpty() || error != std::errc() || stop != end)
        return {EntryLink::Bad, 0};
    return {EntryLink::Entry, id};
}

} // namespace Check

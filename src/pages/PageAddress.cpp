#include "PageAddress.h"

#include <charconv>

namespace Pages {

QString PageEntryName(qint64 id)
{
    return QString::number(id) + QStringLiteral("_de.html");
}

namespace {

// `needle` is lower-case ASCII; only ASCII letters match without regard to case.
QString removedEverywhere(QStringView text, QLatin1StringView needle)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        bool match = text.size() - at >= needle.size();
        for (qsizetype i = 0; match && i < needle.size(); ++i) {
            char16_t c = text[at + i].unicode();
            if (c >= u'A' && c <= u'Z')
                c += u'a' - u'A';
            match = c == needle[i].unicode();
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

std::optional<qint64> EntryLinkTarget(const QString& address)
{
    constexpr QLatin1StringView Scheme("docid://");
    if (!address.startsWith(Scheme, Qt::CaseInsensitive))
        return std::nullopt;

    QString rest = removedEverywhere(address, Scheme);
    for (const QLatin1StringView part :
         {QLatin1StringView("_true"), QLatin1StringView("_false"), QLatin1StringView("/")})
        rest = removedEverywhere(rest, part);

    // Plain decimal only: digits with an optional leading minus, as from_chars reads them,
    // and nothing that is not ASCII (toLatin1 would turn it into '?', which fails too).
    const QByteArray digits = rest.toLatin1();
    qint64 id = 0;
    const char* end = digits.constData() + digits.size();
    const auto [stop, error] = std::from_chars(digits.constData(), end, id, 10);
    if (digits.isEmpty() || error != std::errc() || stop != end)
        throw BadDataError("entry link without a document id: " + address.toStdString());
    return id;
}

} // namespace Pages

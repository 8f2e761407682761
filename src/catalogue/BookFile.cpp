#include "BookFile.h"

#include "JsonValue.h"
#include "PlainBookReader.h"

#include <algorithm>
#include <cmath>

namespace BookFile {

namespace {

bool isDecimalDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// -1 for a character that is not a hexadecimal digit.
int hexDigitValue(QChar c)
{
    if (isDecimalDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Reads a number the way the classic Val() does: leading blanks skipped, "&h" followed by
// hexadecimal digits or a decimal number with optional sign, fraction and exponent, and
// reading stops at the first character that does not fit, so "#00FF00zz" still gives green
// and "#FFF" gives 0xFFF. Text that does not begin with a number gives 0. The value is cut to
// its low 32 bits (decimals first truncated toward zero), which keeps every digit of a long
// hexadecimal text that matters for a colour.
quint32 lowBitsOfNumber(QStringView text)
{
    qsizetype pos = 0;
    while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
        ++pos;
    text = text.mid(pos);

    if (text.size() >= 2 && text[0] == u'&' && (text[1] == u'h' || text[1] == u'H')) {
        quint32 value = 0;
        for (qsizetype i = 2; i < text.size() && hexDigitValue(text[i]) >= 0; ++i)
            value = (value << 4) | quint32(hexDigitValue(text[i]));
        return value;
    }

    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'+' || text[end] == u'-'))
        ++end;
    const qsizetype digitsStart = end;
    while (end < text.size() && isDecimalDigit(text[end]))
        ++end;
    qsizetype mantissaDigits = end - digitsStart;
    if (end < text.size() && text[end] == u'.') {
        const qsizetype fractionStart = ++end;
        while (end < text.size() && isDecimalDigit(text[end]))
            ++end;
        mantissaDigits += end - fractionStart;
    }
    if (mantissaDigits == 0)
        return 0;
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == u'+' || text[exponent] == u'-'))
            ++exponent;
        const qsizetype exponentDigits = exponent;
        while (exponent < text.size() && isDecimalDigit(text[exponent]))
            ++exponent;
        if (exponent > exponentDigits)
            end = exponent;
    }
    const double value = std::trunc(text.left(end).toString().toDouble());
    if (!std::isfinite(value))
        return 0;
    double low = std::fmod(value, 4294967296.0); // exact for every double
    if (low < 0)
        low += 4294967296.0;
    return quint32(low);
}

} // namespace

QString FileName(GlobalModule::Book book)
{
    switch (book) {
    case GlobalModule::Book::Arzneimittel:
        return QStringLiteral("Arzneimittel.json");
    case GlobalModule::Book::Rezepturen:
        return QStringLiteral("Rezepturen.json");
    case GlobalModule::Book::Akupunktur:
        return QStringLiteral("Akupunktur.json");
    case GlobalModule::Book::Fertigarzneien:
        return QStringLiteral("Fertigarzneien.json");
    }
    return {};
}

quint32 ColorFromText(const QString& text)
{
    if (text == QLatin1String("Black"))
        return 0;
    QString number = text;
    const qsizetype hash = number.indexOf(u'#');
    if (hash >= 0)
        number.replace(hash, 1, QStringLiteral("&h00"));
    return lowBitsOfNumber(number);
}

int TcmItemSort(const TcmItem& a, const TcmItem& b)
{
    if (a.Reihenfolge > b.Reihenfolge)
        return 1;
    if (a.Reihenfolge < b.Reihenfolge)
        return -1;
    return 0;
}

QList<TcmItemRef> DecodeWithJansson(const QByteArray& text, const QString& fileName)
{
    const auto fail = [&fileName](const QString& why) {
        throw BookFileError(QString(fileName + QStringLiteral(": ") + why).toStdString());
    };
    if (text.isEmpty())
        fail(QStringLiteral("missing or empty"));
    QString error;
    const Json::OwnedValue root = Json::Parse(text, &error);
    if (!root)
        fail(error);
    const Json::Value entries(root.get());
    if (!entries.IsArray())
        fail(QStringLiteral("the top level is not an array"));

    QList<TcmItemRef> items;
    items.reserve(entries.Count());
    for (qsizetype i = 0; i < entries.Count(); ++i) {
        const Json::Value entry = entries[i];
        if (!entry.IsObject())
            fail(QStringLiteral("element %1 is not an object").arg(i));
        auto item = std::make_shared<TcmItem>();
        item->Docid = entry.IntegerValueByKey("Docid");
        item->Id = entry.IntegerValueByKey("Id");
        item->ParentId = entry.IntegerValueByKey("ParentId");
        item->NameDe = entry.StringValueByKey("NameDe");
        item->NameEn = entry.StringValueByKey("NameEn");
        item->NameEs = entry.StringValueByKey("NameEs");
        item->NamePinyin = entry.StringValueByKey("NamePinyin");
        item->NameChin = entry.StringValueByKey("NameChin");
        item->Reihenfolge = entry.DoubleValueByKey("Reihenfolge");
        item->TextColor = ColorFromText(entry.StringValueByKey("TextColor"));
        item->Index = entry.StringValueByKey("Index");
        items.append(std::move(item));
    }
    return items; // the decoded document is freed here, before sorting
}

QList<TcmItemRef> Decode(const QByteArray& text, const QString& fileName)
{
    // A plainly written file is read in one pass; anything else, faults included, the
    // jansson way, which gives the same entries where both read a file.
    std::optional<QList<TcmItemRef>> items = ReadPlainBook(text);
    if (!items)
        items = DecodeWithJansson(text, fileName);
    // Decoded JSON holds no NaN, so this is a strict weak order.
    std::stable_sort(items->begin(), items->end(),
                     [](const TcmItemRef& a, const TcmItemRef& b) { return TcmItemSort(*a, *b) < 0; });
    return std::move(*items);
}

} // namespace BookFile

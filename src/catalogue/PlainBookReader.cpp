#include "PlainBookReader.h"

#include "BookFile.h"

#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>

namespace BookFile {

namespace {

// The members an entry takes from its object; every other key is read and passed over.
enum class Field
{
    Other,
    Docid,
    Id,
    ParentId,
    Reihenfolge,
    NameDe,
    NameEn,
    NameEs,
    NamePinyin,
    NameChin,
    TextColor,
    Index
};

Field fieldOf(std::string_view key)
{
    using namespace std::string_view_literals;
    static constexpr std::pair<std::string_view, Field> Fields[] = {
        {"Docid"sv, Field::Docid},       {"Id"sv, Field::Id},
        {"ParentId"sv, Field::ParentId}, {"Reihenfolge"sv, Field::Reihenfolge},
        {"NameDe"sv, Field::NameDe},     {"NameEn"sv, Field::NameEn},
        {"NameEs"sv, Field::NameEs},     {"NamePinyin"sv, Field::NamePinyin},
        {"NameChin"sv, Field::NameChin}, {"TextColor"sv, Field::TextColor},
        {"Index"sv, Field::Index},
    };
    for (const auto& [name, field] : Fields) {
        if (name == key)
            return field;
    }
    return Field::Other;
}

// One member's value as decoding sees it.
struct Scalar
{
    enum Kind
    {
        String,
        Integer,
        Real,
        Other
    } kind = Other;
    qint64 integer = 0;
    double real = 0.0;
    QString string; // filled only where the member is wanted as text
};

void appendUtf8(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xC0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(char(0xE0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    } else {
        out.append(char(0xF0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3F)));
        out.append(char(0x80 | ((c >> 6) & 0x3F)));
        out.append(char(0x80 | (c & 0x3F)));
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

class Reader
{
public:
    explicit Reader(QByteArrayView text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    std::optional<QList<TcmItemRef>> Book()
    {
        skipBlanks();
        if (!take('['))
            return std::nullopt;
        QList<TcmItemRef> items;
        skipBlanks();
        if (!take(']')) {
            do {
                skipBlanks();
                auto item = std::make_shared<TcmItem>();
                if (!entry(*item))
                    return std::nullopt;
                items.append(std::move(item));
                skipBlanks();
            } while (take(','));
            if (!take(']'))
                return std::nullopt;
        }
        skipBlanks();
        if (m_at != m_end)
            return std::nullopt; // only white space may follow
        return items;
    }

private:
    bool take(char c)
    {
        if (m_at == m_end || *m_at != c)
            return false;
        ++m_at;
        return true;
    }

    // JSON's white space: blank, tab, line feed, carriage return.
    void skipBlanks()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    bool entry(TcmItem& item)
    {
        if (!take('{'))
            return false;
        skipBlanks();
        if (take('}'))
            return true;
        Scalar value;
        do {
            skipBlanks();
            std::string_view key;
            if (!plainKey(key))
                return false;
            skipBlanks();
            if (!take(':'))
                return false;
            skipBlanks();
            const Field field = fieldOf(key);
            if (!scalar(value, field >= Field::NameDe))
                return false;
            assign(item, field, value);
            skipBlanks();
        } while (take(','));
        return take('}');
    }

    // A key, which our books never escape; its bytes are checked as any string's.
    bool plainKey(std::string_view& key)
    {
        if (!take('"'))
            return false;
        const char* start = m_at;
        while (m_at != m_end && *m_at != '"') {
            const auto c = uchar(*m_at);
            if (c == '\\' || c < 0x20)
                return false;
            if (c < 0x80)
                ++m_at;
            else if (!skipUtf8Sequence())
                return false;
        }
        if (m_at == m_end)
            return false;
        key = std::string_view(start, size_t(m_at - start));
        ++m_at;
        return true;
    }

    // A member's value; false for what this reader leaves to jansson.
    bool scalar(Scalar& value, bool wantText)
    {
        if (m_at == m_end)
            return false;
        value.kind = Scalar::Other;
        switch (*m_at) {
        case '"':
            value.kind = Scalar::String;
            return string(wantText ? &value.string : nullptr);
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default:
            return number(value);
        }
    }

    bool literal(std::string_view word)
    {
        if (size_t(m_end - m_at) < word.size() || std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return m_at == m_end || !std::isalnum(uchar(*m_at));
    }

    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?; an integer unless it has a fraction or an
    // exponent. Values beyond 64 bits or beyond a double's range are left to jansson.
    bool number(Scalar& value)
    {
        const char* start = m_at;
        take('-');
        if (take('0')) {
            if (isDigit())
                return false;
        } else if (isDigit()) {
            while (isDigit())
                ++m_at;
        } else {
            return false;
        }
        bool real = false;
        if (take('.')) {
            real = true;
            if (!isDigit())
                return false;
            while (isDigit())
                ++m_at;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            real = true;
            ++m_at;
            if (!take('+'))
                take('-');
            if (!isDigit())
                return false;
            while (isDigit())
                ++m_at;
        }
        if (real) {
            value.kind = Scalar::Real;
            const auto [stop, error] = std::from_chars(start, m_at, value.real);
            return error == std::errc() && stop == m_at;
        }
        value.kind = Scalar::Integer;
        const auto [stop, error] = std::from_chars(start, m_at, value.integer);
        return error == std::errc() && stop == m_at;
    }

    bool isDigit() const { return m_at != m_end && *m_at >= '0' && *m_at <= '9'; }

    // A string; its text goes to `text` when given. Control characters, broken UTF-8, "\u0000"
    // and unpaired surrogates decline.
    bool string(QString* text)
    {
        ++m_at; // the opening quote
        const char* start = m_at;
        QByteArray unescaped; // used only once an escape shows up
        bool escaped = false;
        for (;;) {
            if (m_at == m_end)
                return false;
            const auto c = uchar(*m_at);
            if (c == '"')
                break;
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (!escaped) {
                    escaped = true;
                    unescaped = QByteArray(start, m_at - start);
                }
                if (!escape(unescaped))
                    return false;
                continue;
            }
            const char* from = m_at;
            if (c < 0x80)
                ++m_at;
            else if (!skipUtf8Sequence())
                return false;
            if (escaped)
                unescaped.append(from, m_at - from);
        }
        if (text)
            *text = escaped ? QString::fromUtf8(unescaped) : QString::fromUtf8(start, m_at - start);
        ++m_at; // the closing quote
        return true;
    }

    bool escape(QByteArray& out)
    {
        ++m_at; // the backslash
        if (m_at == m_end)
            return false;
        const char c = *m_at++;
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out.append(c);
            return true;
        case 'b':
            out.append('\b');
            return true;
        case 'f':
            out.append('\f');
            return true;
        case 'n':
            out.append('\n');
            return true;
        case 'r':
            out.append('\r');
            return true;
        case 't':
            out.append('\t');
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        char32_t unit = 0;
        if (!hex4(unit) || unit == 0 || (unit >= 0xDC00 && unit <= 0xDFFF))
            return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            char32_t low = 0;
            if (!take('\\') || !take('u') || !hex4(low) || low < 0xDC00 || low > 0xDFFF)
                return false;
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(out, unit);
        return true;
    }

    bool hex4(char32_t& value)
    {
        if (m_end - m_at < 4)
            return false;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(*m_at++);
            if (digit < 0)
                return false;
            value = (value << 4) | char32_t(digit);
        }
        return true;
    }

    // One well-formed UTF-8 sequence of two to four bytes: no overlong form, no surrogate,
    // nothing above U+10FFFF.
    bool skipUtf8Sequence()
    {
        const auto lead = uchar(*m_at);
        int length = 0;
        char32_t c = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            c = lead & 0x07;
        } else {
            return false;
        }
        if (m_end - m_at < length)
            return false;
        for (int i = 1; i < length; ++i) {
            const auto next = uchar(m_at[i]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        if ((length == 3 && c < 0x800) || (length == 4 && c < 0x10000) || (c >= 0xD800 && c <= 0xDFFF) ||
            c > 0x10FFFF)
            return false;
        m_at += length;
        return true;
    }

    // A member given twice counts with its last value, of whatever kind: a value of another
    // kind than the field's sets the field back to nothing.
    static void assign(TcmItem& item, Field field, Scalar& value)
    {
        const auto integer = [&value] { return value.kind == Scalar::Integer ? value.integer : 0; };
        const auto text = [&value] {
            return value.kind == Scalar::String ? std::move(value.string) : QString();
        };
        switch (field) {
        case Field::Other:
            return;
        case Field::Docid:
            item.Docid = integer();
            return;
        case Field::Id:
            item.Id = integer();
            return;
        case Field::ParentId:
            item.ParentId = integer();
            return;
        case Field::Reihenfolge:
            item.Reihenfolge = value.kind == Scalar::Real ? value.real : 0.0;
            return;
        case Field::NameDe:
            item.NameDe = text();
            return;
        case Field::NameEn:
            item.NameEn = text();
            return;
        case Field::NameEs:
            item.NameEs = text();
            return;
        case Field::NamePinyin:
            item.NamePinyin = text();
            return;
        case Field::NameChin:
            item.NameChin = text();
            return;
        case Field::TextColor:
            item.TextColor = ColorFromText(text());
            return;
        case Field::Index:
            item.Index = text();
            return;
        }
    }

    const char* m_at;
    const char* m_end;
};

} // namespace

std::optional<QList<TcmItemRef>> ReadPlainBook(QByteArrayView text)
{
    return Reader(text).Book();
}

} // namespace BookFile

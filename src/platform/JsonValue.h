#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

struct json_t;

namespace Json {

struct ValueDeleter
{
    void operator()(json_t* value) const noexcept;
};
// Owns one reference to a decoded value and, through it, the whole tree below.
using OwnedValue = std::unique_ptr<json_t, ValueDeleter>;

// Decodes with jansson's strict defaults (no flags): the top level must be an array or an
// object, nothing but white space may follow it, integers must fit 64 bits and "\u0000" is
// refused. The whole text counts, NUL bytes included. Null when the text does not decode;
// `error` then describes why.
OwnedValue Parse(const QByteArray& text, QString* error = nullptr);

// Call once on one thread before Parse runs on several: jansson seeds its object hashing on
// first use, and this makes that happen here rather than in a race between decoders.
void PrepareForThreads();

// A borrowed view of a value inside a tree that an OwnedValue keeps alive.
class Value final
{
public:
    explicit Value(const json_t* value = nullptr) : m_value(value) {}

    bool IsNull() const { return m_value == nullptr; }
    bool IsArray() const;
    bool IsObject() const;

    // Arrays only; 0 and a null Value for everything else.
    qsizetype Count() const;
    Value operator[](qsizetype index) const;

    // Objects only. Each answers its fallback unless the key holds exactly that JSON kind:
    // an integer for IntegerValueByKey (a real such as 7.0 is not one), a real for
    // DoubleValueByKey (an integer such as 3 is not one), a string for StringValueByKey.
    qint64 IntegerValueByKey(const char* key) const;
    double DoubleValueByKey(const char* key) const;
    QString StringValueByKey(const char* key) const;

private:
    const json_t* m_value;
};

} // namespace Json

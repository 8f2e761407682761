#include "JsonValue.h"

#include <jansson.h>

namespace Json {

void ValueDeleter::operator()(json_t* value) const noexcept
{
    json_decref(value);
}

OwnedValue Parse(const QByteArray& text, QString* error)
{
    json_error_t details;
    // The length is passed so that text after a NUL byte is still checked, not cut off.
    OwnedValue root(json_loadb(text.constData(), size_t(text.size()), 0, &details));
    if (!root && error)
        *error = QStringLiteral("%1 (line %2, column %3)")
                     .arg(QString::fromUtf8(details.text))
                     .arg(details.line)
                     .arg(details.column);
    return root;
}

void PrepareForThreads()
{
    json_object_seed(0); // 0: jansson picks the seed, and only if none is set yet
}

bool Value::IsArray() const
{
    return m_value && json_is_array(m_value);
}

bool Value::IsObject() const
{
    return m_value && json_is_object(m_value);
}

qsizetype Value::Count() const
{
    return IsArray() ? qsizetype(json_array_size(m_value)) : 0;
}

Value Value::operator[](qsizetype index) const
{
    if (!IsArray() || index < 0)
        return Value();
    return Value(json_array_get(m_value, size_t(index)));
}

qint64 Value::IntegerValueByKey(const char* key) const
{
    const json_t* member = IsObject() ? json_object_get(m_value, key) : nullptr;
    return json_is_integer(member) ? qint64(json_integer_value(member)) : 0;
}

double Value::DoubleValueByKey(const char* key) const
{
    const json_t* member = IsObject() ? json_object_get(m_value, key) : nullptr;
    return json_is_real(member) ? json_real_value(member) : 0.0;
}

QString Value::StringValueByKey(const char* key) const
{
    const json_t* member = IsObject() ? json_object_get(m_value, key) : nullptr;
    if (!json_is_string(member))
        return {};
    return QString::fromUtf8(json_string_value(member), qsizetype(json_string_length(member)));
}

} // namespace Json

#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

// Where pages live and how pages point at each other: no web engine needed, so that the
// archive checker reads links exactly as the page view does.
namespace Pages {

// Archive entry name of an entry's page: the id in plain decimal, then "_de.html".
QString PageEntryName(qint64 id);

// Thrown for an entry link whose target is not a decimal number.
class BadDataError final : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The target id of an entry link ("docid://1234"), or nothing for any other address.
// Throws BadDataError when the address is an entry link without a usable number.
std::optional<qint64> EntryLinkTarget(const QString& address);

} // namespace Pages

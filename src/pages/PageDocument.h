#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <stdexcept>

namespace Pages {

// Archive entry name of an entry's page: the id in plain decimal, then "_de.html".
QString PageEntryName(qint64 id);

// The page as the view shows it: the plain body tag replaced by one that switches off
// selection and the context menu, and the toolkit placeholders by the toolkit itself.
// Works on the bytes as they are: nothing else of the page changes.
QByteArray BuildPageDocument(const QByteArray& page);

// The body tag that BuildPageDocument puts in place of "<body>".
QByteArray ReplacementBodyTag();

// The UIkit 3.1.4 files built into the program, byte for byte as released.
const QByteArray& UikitScript();
const QByteArray& UikitStyleSheet();
const QByteArray& UikitIcons();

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

#include "PageDocument.h"

namespace Pages {

QString PageEntryName(qint64 id)
{
    return QString::number(id) + QStringLiteral("_de.html");
}

QByteArray BuildPageDocument(const QByteArray& page)
{
    return page;
}

std::optional<qint64> EntryLinkTarget(const QString&)
{
    return std::nullopt;
}

} // namespace Pages

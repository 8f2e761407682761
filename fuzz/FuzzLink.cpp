// A link address as a page may hold it, read the way the window reads a followed link: an
// entry's id, no entry link at all, or the bad-data error.
#include "FuzzCheck.h"
#include "PageAddress.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString address = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    std::optional<qint64> id;
    try {
        id = Pages::EntryLinkTarget(address);
    } catch (const Pages::BadDataError&) {
        FUZZ_CHECK(address.startsWith(QLatin1StringView("docid://"), Qt::CaseInsensitive));
        return 0;
    }
    FUZZ_CHECK(id.has_value() == address.startsWith(QLatin1StringView("docid://"), Qt::CaseInsensitive));
    if (id) {
        // The page name is the id in plain decimal, and reads back as the same link.
        const QString name = Pages::PageEntryName(*id);
        FUZZ_CHECK(name == QString::number(*id) + QLatin1StringView("_de.html"));
        FUZZ_CHECK(Pages::EntryLinkTarget(QLatin1StringView("docid://") + QString::number(*id)) == id);
    }
    return 0;
}

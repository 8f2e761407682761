#pragma once

#include <QStringView>

namespace Check {

// What a click on a link with this address does in the program's page view.
struct EntryLink
{
    enum Kind
    {
        Other, // not an entry link: the view loads the address itself
        Entry, // shows the page of `id`
        Bad,   // an entry link without a usable number: the program ends with an error
    };
    Kind kind = Other;
    qint64 id = 0;
};

// The page view's rule: an address beginning with "docid://" (any case) is an entry link; every
// "docid://", "_true", "_false" and "/" (any case, wherever they stand) is removed, and what is
// left must be a plain decimal 64-bit number, an optional '-' and ASCII digits only.
// Kept in step with Pages::EntryLinkTarget, which lives beside the web view and is too heavy to
// link into a command-line tool.
EntryLink ParseEntryLink(QStringView address);

} // namespace Check

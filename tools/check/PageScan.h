#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Check {

// What the page rendering and the link handling depend on in a page, found by a small HTML
// tokenizer: start tags with their attributes, comments, and the raw text of script and style
// elements (where a '<' starts no tag).
struct PageScan
{
    enum Placeholder
    {
        Css,   // {uikitcss}
        Js,    // {uikitjs}
        Icons, // {uikiticons}
    };
    struct PlaceholderUse
    {
        Placeholder which;
        qsizetype offset;
        // Lower-case name of the element whose text holds it ("style", "script", "title", …),
        // "!--" inside a comment, empty anywhere else.
        QByteArray container;
    };
    struct BodyTag
    {
        qsizetype offset;
        QByteArray text; // from '<' to '>' as written
    };
    struct Link
    {
        qsizetype offset;
        QString href; // entities decoded, as the page's script reads the attribute
    };

    QList<BodyTag> bodyTags;
    QList<PlaceholderUse> placeholders; // in page order
    QList<Link> docidLinks;             // href values that begin with "docid:", any case
};

PageScan ScanPage(const QByteArray& html);

// The 1-based line of a byte offset.
int LineAt(const QByteArray& text, qsizetype offset);

const char* PlaceholderText(PageScan::Placeholder which);

} // namespace Check

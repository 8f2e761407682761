/*
 * Builds the expected page document by four full replace passes. The replacements come from the
 * code under test, except the body tag, which is written out here.
 */
#include "PlainPageDocument.h"

#include "PageDocument.h"

namespace TestSupport {

const QByteArray& ExpectedBodyTag()
{
    // Written out here rather than taken from the code under test.
    static const QByteArray tag =
        R"(<body oncontextmenu="return false;" onselectstart="return false;" unselectable="on" )"
        R"(style="-moz-user-select: none; -webkit-user-select: none; -ms-user-select:none; )"
        R"(user-select:none;-o-user-select:none;" >)";
    return tag;
}

const QByteArray (&PagePatterns())[4]
{
    static const QByteArray patterns[4] = {"<body>", "{uikitjs}", "{uikitcss}", "{uikiticons}"};
    return patterns;
}

QByteArray PageDocumentInPasses(QByteArray text)
{
    const QByteArray(&Patterns)[4] = PagePatterns();
    const QByteArray replacements[] = {ExpectedBodyTag(), Pages::UikitScript(), Pages::UikitStyleSheet(),
                                       Pages::UikitIcons()};
    for (int i = 0; i < 4; ++i) {
        // Lower-casing ASCII leaves every byte in its place, so offsets found in lower apply to
        // text. Each pass lowers afresh because the previous pass changed the text, and it also
        // searches whatever earlier passes inserted.
        const QByteArray lower = text.toLower(); // ASCII letters only
        QByteArray result;
        qsizetype from = 0;
        for (qsizetype at; (at = lower.indexOf(Patterns[i], from)) >= 0; from = at + Patterns[i].size())
            result += QByteArray(text.mid(from, at - from) + replacements[i]);
        text = QByteArray(result + text.mid(from));
    }
    return text;
}

} // namespace TestSupport

#pragma once

#include <QByteArray>

namespace TestSupport {

// The page document the plain way: replace-all passes for "<body>", "{uikitjs}", "{uikitcss}"
// and "{uikiticons}", ASCII letters without regard to case, one after the other, each over the
// whole result of the previous one. The yardstick for the single-scan builder.
QByteArray PageDocumentInPasses(QByteArray text);

// The body tag that takes the place of "<body>", written out as the contract states it.
const QByteArray& ExpectedBodyTag();

// The four patterns, in the order of the passes.
const QByteArray (&PagePatterns())[4];

} // namespace TestSupport

#pragma once

#include "PageAddress.h"

#include <QByteArray>
#include <QString>

namespace Pages {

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

} // namespace Pages

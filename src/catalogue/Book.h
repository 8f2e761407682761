#pragma once

#include <QtGlobal>

namespace GlobalModule {

// The four books. The numbers are exchanged between toolbar, window and catalogue, and
// are not the order in which the toolbar shows the books.
enum class Book : qint64
{
    Arzneimittel = 0,
    Rezepturen = 1,
    Akupunktur = 2,
    Fertigarzneien = 3,
};

} // namespace GlobalModule

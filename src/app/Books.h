#pragma once

#include "BookRepository.h"

#include <memory>

namespace GlobalModule {

// The one catalogue, set once while the application opens and kept until the process ends.
extern std::unique_ptr<BookRepository> Books;

} // namespace GlobalModule

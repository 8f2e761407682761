#include "Books.h"

namespace GlobalModule {

std::unique_ptr<BookRepository> Books;

} // namespace GlobalModule

// A page as the archive may hold it, built into the document the view shows. The single scan
// must give exactly what the four replace-all passes give.
#include "FuzzCheck.h"
#include "PageDocument.h"
#include "PlainPageDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray page(reinterpret_cast<const char*>(data), qsizetype(size));
    FUZZ_CHECK(Pages::BuildPageDocument(page) == TestSupport::PageDocumentInPasses(page));
    return 0;
}

// Any text as a shipped picture: reading it never fails badly, and a drawing it gives places on
// a page and writes as a PDF.
#include "report/PdfDocument.h"
#include "report/SvgDrawing.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const auto drawing = trinca::readSvgDrawing(text, why);
    if (!drawing)
        return 0;
    trinca::pdf::Document document;
    document.pages.emplace_back();
    for (const auto& shape : drawing->shapes)
        document.pages.back().items.push_back(trinca::placed(shape.item, {0, 0}, 0.5f, {10, 10}));
    (void)drawing->frames();
    (void)trinca::pdf::writePdf(document);
    return 0;
}

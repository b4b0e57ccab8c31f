#include "documents/DocumentTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<DocumentText>& table() {
    static const TextTable<DocumentText> texts = {
#include "texts/DocumentText.inc"
    };
    return texts;
}

} // namespace

std::string documentText(DocumentText id) {
    return table()[id];
}

} // namespace trinca

#include "report/AttachmentTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/AttachmentText.inc"

std::string attachmentText(AttachmentText id) {
    return catalogueText(id);
}

} // namespace trinca

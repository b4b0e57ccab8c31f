/*
 * Looks up attachment wording by id in one shared table, built from the included list on first
 * use.
 */
#include "report/AttachmentTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<AttachmentText>& table() {
    static const TextTable<AttachmentText> texts = {
#include "texts/AttachmentText.inc"
    };
    return texts;
}

} // namespace

std::string attachmentText(AttachmentText id) {
    return table()[id];
}

} // namespace trinca

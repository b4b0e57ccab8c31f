/*
 * Fetches an answer's words by id; the count is passed on so the catalogue can pick the plural.
 */
#include "calculators/AnswerTexts.h"

#include "base/TextTable.h"

namespace trinca {

#include "texts/RespuestaCount.inc"
#include "texts/RespuestaText.inc"

std::string respuestaText(RespuestaText id) {
    return catalogueText(id);
}

std::string respuestaCount(RespuestaCount id, unsigned long count) {
    return catalogueCount(id, count);
}

} // namespace trinca

#include "calculators/AnswerTexts.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<RespuestaText>& texts() {
    static const TextTable<RespuestaText> table = {
#include "texts/RespuestaText.inc"
    };
    return table;
}

} // namespace

std::string respuestaText(RespuestaText id) {
    return texts()[id];
}

} // namespace trinca

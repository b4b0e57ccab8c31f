#include "report/ResultWords.h"

namespace trinca {

ReportWords resultWords(const PrintRecord& record, const MethodReportBlocks& blocks) {
    ReportWords w = blocks.spoken;
    const std::string answer = record.answer ? record.answer->texto : std::string();
    if (answer.empty())
        return w;
    // The calculator's answer replaces the words; a mark the notes explain stays with it, and
    // notes about a figure go where no number holds the load.
    if (record.answer->imposible)
        return {answer, blocks.notesWhenImpossible};
    const std::string mark = " (*)";
    const bool marked = w.words.size() >= mark.size() &&
                        w.words.compare(w.words.size() - mark.size(), mark.size(), mark) == 0;
    w.words = answer + (marked && !w.notes.empty() ? mark : "");
    return w;
}

} // namespace trinca

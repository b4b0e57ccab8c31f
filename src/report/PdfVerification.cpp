/*
 * Turns the history's check of a PDF's bytes into sentences for the user and an exit status.
 * verifyPdf runs checkPdf once and builds two lines from it: the first says which entry the bytes
 * belong to, if any, and the second comes from chainText, which words each problem through
 * problemText. A file that could not be read goes through unreadablePdf instead, which takes no
 * history and gives a single line.
 */
#include "report/PdfVerification.h"

#include "base/TextTable.h"
#include "platform/HistoryChain.h"
#include "report/SealTexts.h"

namespace trinca {

namespace {

std::string problemText(const ChainProblem& p) {
    const std::string n = std::to_string(p.number);
    switch (p.kind) {
    case ChainProblem::Kind::Missing:
        return fill(sealText(SealText::FaltaEntrada), {n});
    case ChainProblem::Kind::Altered:
        return fill(sealText(SealText::EntradaAlterada), {n});
    case ChainProblem::Kind::Damaged:
        return fill(sealText(SealText::EntradaDanada), {n});
    case ChainProblem::Kind::StartMissing:
        return fill(sealText(SealText::FaltaInicio), {n});
    }
    // Reached only by a kind the switch does not name; the bare number still tells which entry is
    // meant.
    return n;
}

std::string chainText(const ChainCheck& chain) {
    // Answered before the intact test, so an empty history is not reported as a range of entries.
    if (chain.last == 0)
        return sealText(SealText::CadenaVacia);
    if (chain.intact())
        return fill(sealText(SealText::CadenaIntacta),
                    {std::to_string(chain.first), std::to_string(chain.last)});
    std::string problems;
    for (const ChainProblem& p : chain.problems)
        problems += (problems.empty() ? "" : "; ") + problemText(p);
    return fill(sealText(SealText::CadenaRota), {problems});
}

} // namespace

PdfVerdict verifyPdf(History& history, std::string_view pdfBytes) {
    const PdfCheck check = checkPdf(history, pdfBytes);
    PdfVerdict verdict;
    if (!check.entry) {
        verdict.lines.push_back(sealText(SealText::PdfNoRegistrado));
    } else if (check.entry->removed) {
        verdict.lines.push_back(
            fill(sealText(SealText::PdfDeEntradaBorrada), {std::to_string(check.entry->number)}));
    } else {
        verdict.lines.push_back(fill(sealText(SealText::PdfDeEntrada),
                                     {std::to_string(check.entry->number), check.entry->method}));
    }
    verdict.lines.push_back(chainText(check.chain));
    // An unrecorded file outranks a broken chain, which then shows only in the second line. A
    // removed entry still counts as recorded.
    verdict.status = !check.entry            ? PdfVerdict::NotRecorded
                     : !check.chain.intact() ? PdfVerdict::ChainBroken
                                             : PdfVerdict::Recorded;
    return verdict;
}

PdfVerdict unreadablePdf(const std::string& why) {
    return {PdfVerdict::Unreadable, {fill(sealText(SealText::PdfIlegible), {why})}};
}

} // namespace trinca

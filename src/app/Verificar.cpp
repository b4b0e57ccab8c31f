/*
 * Runs the check from argument list to exit status. Every complaint about the arguments or the
 * folder is thrown before the PDF is read or the history opened. An unreadable PDF is not an
 * exception here: it yields a verdict whose lines and status go out like any other.
 */
#include "app/Verificar.h"

#include "app/CommandLineTexts.h"
#include "base/TextTable.h"
#include "platform/AtomicFile.h"
#include "report/PdfVerification.h"
#include "report/SealTexts.h"

#include <ostream>
#include <stdexcept>

namespace trinca {

int runVerificar(const std::vector<std::string>& args, std::filesystem::path dataFolder,
                 const std::function<History&(const std::filesystem::path&)>& openHistory,
                 std::ostream& out) {
    std::string file;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A trailing --data with no value fails this test and ends up as an unknown option, as
        // does a second file name.
        if (args[i] == "--data" && i + 1 < args.size())
            dataFolder = args[++i];
        else if (file.empty() && !args[i].starts_with("--"))
            file = args[i];
        else
            throw std::runtime_error(
                fill(commandLineText(CommandLineText::OpcionDesconocida), {args[i]}));
    }
    if (file.empty())
        throw std::runtime_error(sealText(SealText::FaltaPdf));
    std::error_code ec;
    if (!std::filesystem::is_directory(dataFolder, ec))
        throw std::runtime_error(fill(sealText(SealText::NoHayCarpeta), {dataFolder.string()}));
    const std::optional<std::string> bytes = readWholeFile(file);
    const PdfVerdict verdict =
        bytes ? verifyPdf(openHistory(dataFolder), *bytes) : unreadablePdf(file);
    for (const std::string& line : verdict.lines)
        out << line << '\n';
    return verdict.status;
}

} // namespace trinca

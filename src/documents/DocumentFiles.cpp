/*
 * Takes a document out of the read-only folder and offers it for sharing: the path copyOutDocument
 * answers is what shareDocumentCopy expects.
 */
#include "documents/DocumentFiles.h"

#include "platform/AtomicFile.h"
#include "ui/App.h"

namespace trinca {

std::optional<std::filesystem::path> copyOutDocument(App& app, const std::string& file) {
    std::optional<std::string> bytes = app.documents().readAll(file);
    if (!bytes) {
        app.log("No se puede leer el documento " + file + "; no se copia ni se comparte");
        return std::nullopt;
    }
    std::filesystem::path copy = app.dataFolder() / file;
    // The whole document is in memory by now, so reading cannot fail halfway through the write.
    writeFileAtomic(copy, *bytes);
    return copy;
}

void shareDocumentCopy(App& app, const std::filesystem::path& copy) {
    app.log("videoPath = " + copy.string());
    app.share({copy.string()});
}

} // namespace trinca

#include "documents/DocumentFiles.h"

#include "platform/AtomicFile.h"
#include "ui/App.h"

namespace trinca {

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name.find("..") != std::string_view::npos)
        return false;
    for (char c : name) {
        auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7f)
            return false;
    }
    std::filesystem::path p{std::string(name)};
    return !p.has_root_path() && p.filename() == p;
}

std::optional<std::filesystem::path> copyOutDocument(App& app, const std::string& file) {
    std::optional<std::string> bytes = app.documents().readAll(file);
    if (!bytes) {
        app.log("No se puede leer el documento " + file + "; no se copia ni se comparte");
        return std::nullopt;
    }
    std::filesystem::path copy = app.dataFolder() / file;
    writeFileAtomic(copy, *bytes);
    return copy;
}

void shareDocumentCopy(App& app, const std::filesystem::path& copy) {
    app.log("videoPath = " + copy.string());
    app.share({copy.string()});
}

} // namespace trinca

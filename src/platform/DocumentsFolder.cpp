#include "platform/DocumentsFolder.h"

#include "platform/AtomicFile.h"

namespace trinca {

std::optional<std::string> DirectoryDocumentsFolder::readAll(const std::string& relative) const {
    return readWholeFile(root_ / relative);
}

bool DirectoryDocumentsFolder::exists(const std::string& relative) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(root_ / relative, ec);
}

} // namespace trinca

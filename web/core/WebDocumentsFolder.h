#pragma once

#include "platform/DocumentsFolder.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace trinca {

// The documents a web page serves as static files beside it: which exist comes from the list
// the site was built with; a file's bytes from the copy the page fetched into the local folder
// once it started (from the offline cache when there is no network), or else from a request to
// the site, whose answer is kept in the local folder too.
class WebDocumentsFolder final : public DocumentsFolder {
  public:
    WebDocumentsFolder(std::string baseUrl, std::filesystem::path local,
                       std::set<std::string> files)
        : baseUrl_(std::move(baseUrl)), local_(std::move(local)), files_(std::move(files)) {}
    // Without a list: every file the site serves under `baseUrl`.
    WebDocumentsFolder(std::string baseUrl, std::filesystem::path local)
        : baseUrl_(std::move(baseUrl)), local_(std::move(local)) {}

    std::optional<std::string> readAll(const std::string& relative) const override;
    bool exists(const std::string& relative) const override {
        return !files_ || files_->count(relative) > 0;
    }
    std::string location() const override { return baseUrl_; }

  private:
    std::string baseUrl_;
    std::filesystem::path local_;
    std::optional<std::set<std::string>> files_;
};

} // namespace trinca

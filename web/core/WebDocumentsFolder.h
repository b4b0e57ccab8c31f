#pragma once

#include "platform/DocumentsFolder.h"

#include <set>
#include <string>

namespace trinca {

// The documents a web page serves as static files beside it: which exist comes from the list
// the site was built with, a file's bytes from a request to the site (answered from the
// offline cache once it is installed).
class WebDocumentsFolder final : public DocumentsFolder {
  public:
    WebDocumentsFolder(std::string baseUrl, std::set<std::string> files)
        : baseUrl_(std::move(baseUrl)), files_(std::move(files)) {}

    std::optional<std::string> readAll(const std::string& relative) const override;
    bool exists(const std::string& relative) const override { return files_.count(relative) > 0; }
    std::string location() const override { return baseUrl_; }

  private:
    std::string baseUrl_;
    std::set<std::string> files_;
};

} // namespace trinca

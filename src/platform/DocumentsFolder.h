#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace trinca {

// The read-only documents shipped with the application.
class DocumentsFolder {
  public:
    virtual ~DocumentsFolder() = default;
    // The whole file at a path relative to the folder; nothing when it cannot be read.
    virtual std::optional<std::string> readAll(const std::string& relative) const = 0;
    virtual bool exists(const std::string& relative) const = 0;
    virtual std::string location() const = 0;
};

// A folder on disk. Only regular files inside it count: links are never followed below the
// folder itself, and names that climb out of it are refused.
class DirectoryDocumentsFolder final : public DocumentsFolder {
  public:
    explicit DirectoryDocumentsFolder(std::filesystem::path root) : root_(std::move(root)) {}
    std::optional<std::string> readAll(const std::string& relative) const override;
    bool exists(const std::string& relative) const override;
    std::string location() const override { return root_.string(); }

  private:
    std::filesystem::path root_;
};

} // namespace trinca

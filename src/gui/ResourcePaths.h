#pragma once

#include <QString>

namespace trinca {

// Where the images and documents that ship with the application are: under the executable's own
// prefix (../share/trinca/…), as platform/ShippedFiles.h finds them.
class ResourcePaths {
  public:
    static QString imagesDir();
    static QString documentsDir();
    // The file of a built-in image addressed without extension ("micro/micro_AEB_05"), or an
    // empty string when there is none.
    static QString imageFile(const QString& imagesDir, const QString& resource);
};

} // namespace trinca

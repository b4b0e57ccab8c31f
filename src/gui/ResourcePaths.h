#pragma once

#include <QString>

namespace trinca {

// Where the images and documents that ship with the application are: beside the executable as
// installed (../share/trinca/…), else where the build put them.
class ResourcePaths {
  public:
    static QString imagesDir();
    static QString documentsDir();
    // The file of a built-in image addressed without extension ("micro/micro_AEB_05"), or an
    // empty string when there is none.
    static QString imageFile(const QString& imagesDir, const QString& resource);
};

} // namespace trinca

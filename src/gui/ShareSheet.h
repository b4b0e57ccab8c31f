#pragma once

#include <QString>
#include <QStringList>

namespace trinca {

// Hands files to another application. On a Linux desktop the desktop portal asks the user which
// application receives each file; without a portal the file is shown in the file manager. The
// Android share intent is built only for Android.
class ShareSheet {
  public:
    // Returns how the files were handed over: "portal", "gestor de archivos", "android".
    static QString share(const QStringList& files);

  private:
    static bool viaPortal(const QString& file);
    static bool viaFileManager(const QString& file);
};

} // namespace trinca

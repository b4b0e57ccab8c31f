/*
 * Gives files one by one to another application, by the route the platform offers. In a build with
 * TRINCA_ANDROID_SHARE the files go out through an Android share intent and the desktop routes are
 * not tried. Otherwise share() asks the desktop portal over the D-Bus session bus first and turns
 * to the file manager when viaPortal() returns false. The D-Bus calls block the caller, for up to
 * five seconds each.
 */
#include "gui/ShareSheet.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusUnixFileDescriptor>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QVariantMap>

#ifdef TRINCA_ANDROID_SHARE
#include <QJniObject>
#endif

namespace trinca {

#ifdef TRINCA_ANDROID_SHARE
namespace {
// ACTION_SEND through the application's FileProvider ("<package>.fileprovider").
bool viaAndroidIntent(const QString& file) {
    QJniObject context = QNativeInterface::QAndroidApplication::context();
    QJniObject jfile("java/io/File", "(Ljava/lang/String;)V",
                     QJniObject::fromString(file).object<jstring>());
    // Android does not let one application open another's private files by path, so the file
    // travels as a content URI. The authority must be the one the FileProvider is declared with,
    // or getUriForFile finds no provider.
    QJniObject authority = QJniObject::fromString(
        context.callObjectMethod<jstring>("getPackageName").toString() + ".fileprovider");
    QJniObject uri = QJniObject::callStaticObjectMethod(
        "androidx/core/content/FileProvider", "getUriForFile",
        "(Landroid/content/Context;Ljava/lang/String;Ljava/io/File;)Landroid/net/Uri;",
        context.object(), authority.object<jstring>(), jfile.object());
    QJniObject intent("android/content/Intent", "(Ljava/lang/String;)V",
                      QJniObject::fromString("android.intent.action.SEND").object<jstring>());
    QString mime = file.endsWith(".pdf") ? "application/pdf" : "image/png";
    intent.callObjectMethod("setType", "(Ljava/lang/String;)Landroid/content/Intent;",
                            QJniObject::fromString(mime).object<jstring>());
    intent.callObjectMethod(
        "putExtra", "(Ljava/lang/String;Landroid/os/Parcelable;)Landroid/content/Intent;",
        QJniObject::fromString("android.intent.extra.STREAM").object<jstring>(), uri.object());
    intent.callObjectMethod("addFlags", "(I)Landroid/content/Intent;", 1);
    QJniObject chooser = QJniObject::callStaticObjectMethod(
        "android/content/Intent", "createChooser",
        "(Landroid/content/Intent;Ljava/lang/CharSequence;)Landroid/content/Intent;",
        intent.object(), QJniObject::fromString("Compartir").object<jstring>());
    context.callMethod<void>("startActivity", "(Landroid/content/Intent;)V", chooser.object());
    return true;
}
} // namespace
#endif

// With several files the result names the route of the last one; an empty list gives a null
// string.
QString ShareSheet::share(const QStringList& files) {
    QString how;
    for (const QString& f : files) {
#ifdef TRINCA_ANDROID_SHARE
        viaAndroidIntent(f);
        how = "android";
        continue;
#endif
        if (viaPortal(f)) {
            how = "portal";
        } else {
            viaFileManager(f);
            how = "gestor de archivos";
        }
    }
    return how;
}

bool ShareSheet::viaPortal(const QString& file) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
        "org.freedesktop.portal.OpenURI", "OpenFile");
    QVariantMap options;
    // "ask" makes the portal offer the choice of application instead of the default one.
    options.insert("ask", true);
    // The portal gets an open descriptor instead of a path, so the file has to be readable here.
    // QDBusUnixFileDescriptor keeps its own duplicate, which is why `f` may close when the
    // function returns.
    call << QString() << QVariant::fromValue(QDBusUnixFileDescriptor(f.handle())) << options;
    QDBusReply<QDBusObjectPath> reply = bus.call(call, QDBus::Block, 5000);
    // A valid reply means the portal accepted the request. It carries the path of a request
    // object, not the user's choice, so a cancelled dialog still counts as true.
    return reply.isValid();
}

bool ShareSheet::viaFileManager(const QString& file) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
            "org.freedesktop.FileManager1", "ShowItems");
        call << QStringList{QUrl::fromLocalFile(file).toString()} << QString();
        QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    // Reached without a bus or when ShowItems fails: the folder is opened instead, so for
    // /tmp/a/acta.pdf it is /tmp/a.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

} // namespace trinca

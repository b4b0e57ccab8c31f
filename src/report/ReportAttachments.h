#pragma once

#include "platform/PrintRecord.h"
#include "platform/ReportDocument.h"
#include "platform/Signature.h"
#include "ui/Screen.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace trinca {

class App;

// What the user adds to a report on its screen: up to four photos (files of the data folder)
// and a signature. Kept in the print's record.
struct Attachments {
    static constexpr std::size_t kMaxPhotos = 4;

    std::vector<std::string> photos;
    Signature signature;

    // As the record keeps them; a name that is not a file of the data folder is left out.
    static Attachments of(const PrintRecord& record);
    // Into the record.
    void keepIn(PrintRecord& record) const;
    bool empty() const { return photos.empty() && signature.empty(); }
};

// What the report screen needs from the rest of the report.
struct AttachmentHooks {
    // The attachments changed: the print's record keeps them (and its history entry), and the
    // report's PDF is printed again with them.
    std::function<void(App&, const Attachments&)> changed;
    // Says on the report screen what could not be kept.
    std::function<void(App&, const std::string&)> notice;
};

// The elements of the photos and the signature, in the order they are shown.
std::vector<Element> attachmentElements();
// The handlers of those elements, on the report screen whose locals hold the attachments.
void addAttachmentHandlers(ScreenDef& def, AttachmentHooks hooks);

// The report shown now takes these attachments; an editable report takes more photos and a
// signature.
void showAttachments(App& app, Attachments attachments, bool editable);
// The attachments of the report shown; nothing when it has none.
const Attachments* shownAttachments(App& app);
// Shows or hides the controls that add to the report (hidden while its picture is taken).
void showAttachmentControls(App& app, bool shown);
// The document with the photos' bytes (as the data folder holds them now) and the signature.
void attachToDocument(App& app, const Attachments& attachments, ReportDocument& doc);
// Removes the photo files of a report that is removed from the history.
void removeAttachmentFiles(App& app, const Attachments& attachments);

} // namespace trinca

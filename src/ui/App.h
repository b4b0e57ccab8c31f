#pragma once

#include "base/Session.h"
#include "platform/DeveloperLog.h"
#include "platform/DocumentsFolder.h"
#include "platform/History.h"
#include "platform/Photo.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "ui/Failures.h"
#include "ui/ScreenCatalog.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trinca {

// What the application needs from outside; owned by the front end.
struct Services {
    PreferenceStore& prefs;
    Platform& platform;
    DeveloperLog& log;
    const DocumentsFolder& documents;
    std::filesystem::path dataFolder;
    // The printed reports; without one the application keeps them for the run only.
    History* history = nullptr;
    // The pictures shipped with the application, which the report's sketch draws from; without
    // them its PDF has no sketch.
    const DocumentsFolder* pictures = nullptr;
};

// The application loop: the current screen, the class-wide values, the dispatcher of handlers,
// frames and timed sequences. Both front ends drive it through the same user entry points.
class App {
  public:
    App(const ScreenCatalog& catalog, Services services, std::string startScreen);

    // Starts the application: a fresh Session and the start-up screen.
    void start();
    // The system ended the application and started it again.
    void restart();

    // --- user entry points (throw InputError for what no user could do) ---
    void userCall(const std::string& handler);
    void userType(const std::string& name, const std::string& text);
    // Leaving a field ends its editing: every user action but the editing of the same field
    // first runs the end-of-editing action of the field being edited, with its text as it
    // stands. A screen change or a restart drops that field without it.
    void userEdit(const std::string& name, const std::string& text);
    // The user confirms the field (Return, Enter, the end of a script's `type`): its
    // end-of-editing action runs, also when the text was not changed.
    void userEndEdit(const std::string& name);
    // The field lost the focus (a window's focus-out, a page's blur): its end-of-editing action
    // runs only when it is the field being edited, so an action that already ended the editing
    // is not followed by a second run. A field no longer on the screen runs nothing.
    void userLeave(const std::string& name);
    // The field whose editing has not ended yet; empty when there is none.
    std::string editingField() const;
    void userSelect(const std::string& name, int index);
    void userCheck(const std::string& name, bool on);
    void userRow(const std::string& name, int oneBased);
    // The user attached a picture (the bytes of a JPEG or PNG) to the current screen's photo
    // button, from the camera or a file chooser. A picture that cannot be used is told to the
    // user and refused with InputError, as is a screen without a photo button in use.
    void userPhoto(std::string_view bytes);
    // The same with the picture in a file the user chose; a file that cannot be read (a link, a
    // FIFO, a folder, too large) is told and refused in the same way.
    void userPhotoFile(const std::filesystem::path& file);
    // Refuses the file as userPhotoFile would, telling the user, when it is not a picture the
    // screen could take; for a script driver that hands the file to a window's real input,
    // whose refusal the script would not see.
    void checkPhotoFile(const std::filesystem::path& file);
    // The user drew one stroke on signature pad NAME, in the pad's units; its action runs.
    void userSign(const std::string& name, const SignatureStroke& stroke);
    // The current screen's signature pad that can be drawn on now; empty when there is none.
    std::string signaturePad() const;
    // The current screen's back action, as the title bar's back arrow, Escape or a phone's back
    // key press it; a screen without one refuses it.
    void userBack();
    bool canGoBack() const;
    void advanceFrames(int count);
    void advanceTime(long long micros);
    static constexpr long long kFrameMicros = 20000;

    // --- for handlers ---
    Session& session() { return *session_; }
    const Session& session() const { return *session_; }
    PreferenceStore& prefs() { return services_.prefs; }
    const DocumentsFolder& documents() const { return services_.documents; }
    const DocumentsFolder* pictures() const { return services_.pictures; }
    const std::filesystem::path& dataFolder() const { return services_.dataFolder; }
    Platform& platform() { return services_.platform; }
    void log(std::string_view line) { services_.log.write(line); }
    // Lines are written at the end of each action; a reader of the log file flushes first.
    void flushLog() { services_.log.flush(); }
    History& history() { return services_.history ? *services_.history : ownHistory_; }

    // Loads a screen once the running handler has returned.
    void loadScreen(const std::string& name);
    // The element on the current screen; throws HandlerFailure when it is missing.
    Element& element(const std::string& name);
    Element* findElement(const std::string& name);

    std::string text(const std::string& name) { return element(name).text; }
    // Setting a text from code raises no event.
    void setText(const std::string& name, const std::string& text);
    int selected(const std::string& name) { return element(name).selected; }
    // Notifies the list's change action when the index differs, as a user's choice does.
    void setSelected(const std::string& name, int index);
    // A list's entries and the one shown as chosen, set from code: no change action runs.
    void setOptions(const std::string& name, std::vector<std::string> options, int selected);
    bool checked(const std::string& name) { return element(name).checked; }
    void setChecked(const std::string& name, bool on);
    void setImage(const std::string& name, const std::string& path);
    void setVisible(const std::string& name, bool visible);
    // The message a front end shows under a field; empty: none.
    void setError(const std::string& name, const std::string& error);
    // The title bar's text while this screen shows, in place of its definition's title.
    void setTitle(const std::string& title);
    // A control that cannot be used now, with a short reason shown beside it.
    void setEnabled(const std::string& name, bool enabled, const std::string& hint = {});
    void clearRows(const std::string& name);
    void addRow(const std::string& name, Row row);
    void showDocument(const std::string& name, PdfDocument doc);
    // The row whose click is being handled, while its handler runs.
    const Row* activeRow() const { return activeRow_; }
    // The picture being attached, while the photo button's action runs.
    const PreparedPhoto* activePhoto() const { return activePhoto_; }
    void setSignature(const std::string& name, Signature signature);
    // Values a screen's components keep while it is shown.
    ScreenInstance& screen();
    void startSequence(TimedSequence sequence);

    void openUrl(const std::string& url);
    void share(const std::vector<std::string>& paths);
    void requestCapture(const std::string& fileName, int scale);
    // Writes a report's PDF file in the data folder, replacing it whole, and tells how that
    // turned out as a front end tells of a capture (fileWritten()).
    void writePdf(const std::string& fileName, const std::string& bytes);
    // A front end tells how writing a file it was asked for (a capture, a PDF) turned out:
    // `error` is empty when the file is whole on disk, else why not, for the user. Logged; a
    // listener for that file runs as one user action.
    void fileWritten(const std::string& path, const std::string& error);
    using FileListener = std::function<void(App&, const std::string& error)>;
    // Runs `then` once, when the outcome of writing the file of that name in the data folder is
    // told, on whatever screen is shown then. Listeners for one file wait in the order they
    // came, as a front end writes the requests for one file in order.
    void whenFileWritten(const std::string& fileName, FileListener then);
    // Asks the device for its position; `then` runs as one user action when the front end
    // tells it (degrees; nothing when the user or the device refused, with why, for the user).
    // A later request replaces a pending one.
    struct Position {
        double latitude = 0.0;
        double longitude = 0.0;
    };
    using PositionListener =
        std::function<void(App&, std::optional<Position>, const std::string& why)>;
    void requestPosition(PositionListener then);
    void positionFound(double latitude, double longitude);
    void positionFailed(const std::string& why);
    // Shows the user a short message now, and logs it.
    void tellUser(const std::string& message);
    void quit();
    // Tells the user, once a run, that a choice could not be saved.
    void reportUnsavedWrites();
    void keepDataFolder();

    // --- what the application did in this run ---
    bool closed() const { return closed_; }
    const ScreenInstance* current() const { return current_ ? &*current_ : nullptr; }
    const ScreenCatalog& catalog() const { return catalog_; }
    long long now() const { return now_; }
    int shareCount() const { return shareCount_; }
    const std::vector<std::string>& lastShare() const { return lastShare_; }
    const std::optional<std::string>& lastUrl() const { return lastUrl_; }
    const std::vector<std::string>& captures() const { return captures_; }
    const std::vector<std::string>& pdfs() const { return pdfs_; }
    // What the user was told in this run, oldest first.
    const std::vector<std::string>& toldUser() const { return toldUser_; }
    // Grows with every change a front end may have to draw.
    unsigned long revision() const { return revision_; }
    // Changes whenever a screen is loaded, also when it is the same screen again.
    unsigned long screenSerial() const { return instanceId_; }

    // Runs one handler of the current screen as the platform does: a failure is logged and stops
    // only that handler.
    void invoke(const std::string& handler);

  private:
    void dispatch(const std::string& label, const Handler& handler);
    void runHandler(const std::string& label, const Handler& handler);
    // Runs work as one user action: its writes are one transaction, and a write that could not
    // be kept is told once the action is over.
    void asOneAction(const std::function<void()>& work);
    void processPendingLoads();
    void runFrame(long long micros);
    Element& userElement(const std::string& name, ElementKind kind);
    // Ends the editing of the field being edited unless it is `keep`. Returns false when that
    // ended the screen the user was acting on: the action then has nothing left to act on.
    bool leaveEditing(const std::string& keep = {});
    // Runs the end-of-editing action; `how` says in the log what ended it.
    void endEditing(const std::string& name, std::string_view how);
    void touched() { ++revision_; }

    const ScreenCatalog& catalog_;
    Services services_;
    std::string startScreen_;
    std::unique_ptr<Session> session_;
    std::optional<ScreenInstance> current_;
    unsigned long instanceId_ = 0;
    std::vector<std::string> pending_;
    int depth_ = 0;
    bool loading_ = false;
    bool closed_ = false;
    const Row* activeRow_ = nullptr;
    const PreparedPhoto* activePhoto_ = nullptr;
    // A field of one loaded screen (by its serial): the one being edited, and the last one
    // whose editing ended, which tells a late focus-out apart from a new one.
    struct FieldOnScreen {
        std::string name;
        unsigned long screen = 0;
        bool is(const std::string& n, unsigned long s) const { return name == n && screen == s; }
    };
    std::optional<FieldOnScreen> editing_;
    std::optional<FieldOnScreen> lastEnded_;
    long long now_ = 0;
    unsigned long revision_ = 0;

    int shareCount_ = 0;
    std::vector<std::string> lastShare_;
    std::optional<std::string> lastUrl_;
    std::vector<std::string> captures_;
    std::vector<std::string> pdfs_;
    MemoryHistory ownHistory_;
    std::map<std::string, std::deque<FileListener>> fileListeners_;
    PositionListener positionListener_;
    std::vector<std::string> toldUser_;
    bool toldUnsaved_ = false;
};

} // namespace trinca

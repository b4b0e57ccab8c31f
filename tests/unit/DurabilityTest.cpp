/*
 * Kills a process that is busy writing preferences and checks what its store holds afterwards. The
 * child runs the real application over a ReportingStore, which sends a "B" line with key and value
 * before a write, then "D" if it was committed or "F" if it failed. The parent kills it, replays
 * the lines into a Trial, opens the same file and compares. All rounds share one data folder and
 * one map of expected values, so a loss can also show in a later round.
 */
#include "TestApp.h"
#include "app/Catalog.h"
#include "base/ScreenNames.h"
#include "platform/SqlitePreferenceStore.h"

#include <bit>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <poll.h>
#include <random>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace trinca {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// Keys and texts travel as hex because a blank or a line break in them would break the report
// lines. The bytes are taken as unsigned, since a negative char would index before the digits.
std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Undoes hex(), two digits to a byte: "6b" gives "k". A last odd digit is ignored, and text that
// is not hex makes stoi throw.
std::string unhex(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        out += char(std::stoi(text.substr(i, 2), nullptr, 16));
    return out;
}

// The first letter keeps the types apart: the number 5 is "i5", the text "5" is "s35". A float is
// written as its bits, so 1.0f is "f1065353216" and equality is exact, with no rounding to hide a
// change.
std::string describe(const PreferenceValue& v) {
    if (const auto* i = std::get_if<std::int32_t>(&v))
        return "i" + std::to_string(*i);
    if (const auto* f = std::get_if<float>(&v))
        return "f" + std::to_string(std::bit_cast<std::uint32_t>(*f));
    return "s" + hex(std::get<std::string>(v));
}

// Tells the parent, through a pipe, of each write before it starts and once it is committed.
// Each line is one write(2) well under PIPE_BUF, so a kill never leaves half a line.
class ReportingStore final : public PreferenceStore {
  public:
    ReportingStore(PreferenceStore& store, int fd) : store_(store), fd_(fd) {}

    std::int32_t getInt(const std::string& key) override { return store_.getInt(key); }
    float getFloat(const std::string& key) override { return store_.getFloat(key); }
    std::string getString(const std::string& key) override { return store_.getString(key); }
    std::optional<PreferenceValue> find(const std::string& key) override {
        return store_.find(key);
    }
    void setInt(const std::string& key, std::int32_t v) override {
        around(key, v, [&] { store_.setInt(key, v); });
    }
    void setFloat(const std::string& key, float v) override {
        around(key, v, [&] { store_.setFloat(key, v); });
    }
    void setString(const std::string& key, const std::string& v) override {
        around(key, v, [&] { store_.setString(key, v); });
    }

  private:
    // The order matters. A kill after the commit but before the "D" leaves a lone "B", so the
    // parent has to accept either the old or the new value for that key.
    template <class Write> void around(const std::string& key, PreferenceValue v, Write write) {
        send("B " + hex(key) + " " + describe(v) + "\n");
        write();
        send(store_.takeWriteFailure() ? "F\n" : "D\n");
    }
    // Written straight to the descriptor: a buffer inside the process would be lost with the kill.
    void send(const std::string& line) { (void)::write(fd_, line.data(), line.size()); }

    PreferenceStore& store_;
    int fd_;
};

// What a user does over and over: edits in a calculator, prints, a catalogue choice.
[[noreturn]] void useTheApplication(const fs::path& data, int fd, unsigned seed) {
    // Opened here, after the fork, because an SQLite connection must not be carried from one
    // process into another. The application sees the file only through the reporting wrapper.
    SqlitePreferenceStore file(data / HeadlessRuntime::kStoreFile, {});
    ReportingStore prefs(file, fd);
    HeadlessPlatform platform;
    DeveloperLog log;
    DirectoryDocumentsFolder documents(data / "documentos");
    App app(applicationCatalog(), Services{prefs, platform, log, documents, data},
            screens::kArranque);
    app.start();
    std::mt19937 random(seed);
    const std::pair<const char*, const char*> calculators[] = {
        {"AbrirPantallaADD", "ImpresionADD"},  {"AbrirPantallaAEB", "ImpresionAEB"},
        {"AbrirPantallaAPR", "ImpresionAPR"},  {"AbrirPantallaASEV", "ImpresionAS"},
        {"AbrirPantallaASEVL", "ImpresionAS"},
    };
    // A random step may fail, for instance on a row that does not exist. The rest of that step is
    // dropped and the loop goes on, as the child must keep writing until it is killed.
    auto attempt = [](auto&& step) {
        try {
            step();
        } catch (const std::exception&) {
        }
    };
    while (true) {
        attempt([&] {
            if (app.current()->def->name == "StartNueva") {
                app.userCheck("toggle", random() % 2 == 0);
                app.userCall("AbrirMenuPrincipal");
            }
        });
        // Every round sets out from the main menu, wherever the previous one stopped.
        app.loadScreen(screens::kMenuPrincipal);
        if (random() % 4 == 0) {
            attempt([&] {
                app.userCall("OpcionFichas");
                app.userRow("opciones", int(1 + random() % 40));
            });
            continue;
        }
        const auto& calculator = calculators[random() % std::size(calculators)];
        attempt([&] {
            app.userCall("OpcionCalculo");
            app.userCall(calculator.first);
            app.userType("InputMasa", std::to_string(100 + random() % 30000));
            app.userCall(calculator.second);
            app.advanceTime(2'000'000);
        });
    }
}

struct Trial {
    std::map<std::string, std::string> committed; // key -> described value
    // Still set after the replay when a write was announced but its end was never reported.
    std::optional<std::pair<std::string, std::string>> inFlight;
};

// Reads what the killed process reported; a write it began may or may not have been committed.
void readReports(int fd, Trial& trial, std::string all) {
    char buf[4096];
    ssize_t got;
    // The loop ends at end of file, which comes once no process holds the write end: the child is
    // dead and the parent has closed its own copy.
    while ((got = ::read(fd, buf, sizeof buf)) > 0 || (got < 0 && errno == EINTR))
        if (got > 0)
            all.append(buf, std::size_t(got));
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t end = all.find('\n', start);
        ASSERT_NE(end, std::string::npos) << "half a report line";
        const std::string line = all.substr(start, end - start);
        start = end + 1;
        // In "B 6b i5" the key is the hex between the two blanks and the rest is the described
        // value.
        if (line[0] == 'B') {
            const std::size_t space = line.find(' ', 2);
            trial.inFlight.emplace(unhex(line.substr(2, space - 2)), line.substr(space + 1));
        } else if (trial.inFlight) {
            // A later commit of the same key replaces the earlier one, so the map ends with the
            // last. A failed write is dropped.
            if (line == "D")
                trial.committed[trial.inFlight->first] = trial.inFlight->second;
            trial.inFlight.reset();
        }
    }
}

// Waits until the child has reported something (at most ten seconds) and returns what came.
std::string firstReport(int fd) {
    // The single read may stop in the middle of a line. The caller hands the text on to
    // readReports, which appends the rest before it splits lines.
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10'000) <= 0)
        return {};
    char buf[4096];
    const ssize_t got = ::read(fd, buf, sizeof buf);
    return got > 0 ? std::string(buf, std::size_t(got)) : std::string();
}

// Uses a connection of its own, so the keys come from the file and not from the store under test.
// If it cannot be read the list is empty. Finalize and close both accept null, and close is needed
// even after a failed open.
std::vector<std::string> storedKeys(const fs::path& file) {
    std::vector<std::string> keys;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return keys;
}

// A kill -9 at a random moment of edits and prints, a hundred times over one data folder: each
// time the store opens as it is, holds only whole values, and keeps every committed write.
TEST(Durability, KilledAtRandomWhileEditingAndPrintingTheStoreKeepsEveryCommittedWrite) {
    // Setting the variable repeats the choices and waits of an earlier run, though not the exact
    // instruction at which a kill lands.
    unsigned seed = std::random_device{}();
    if (const char* s = std::getenv("TRINCA_DURABILITY_SEED"))
        seed = unsigned(std::strtoul(s, nullptr, 10));
    SCOPED_TRACE("TRINCA_DURABILITY_SEED=" + std::to_string(seed));
    std::mt19937 random(seed);
    TempDir dir;
    const fs::path file = dir.path() / HeadlessRuntime::kStoreFile;
    std::map<std::string, std::string> expected;
    int killedMidWrite = 0;
    constexpr int kTrials = 120;
    for (int trial = 0; trial < kTrials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const unsigned childSeed = unsigned(random());
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            // Never returns, so the child cannot fall through into the parent's checks.
            useTheApplication(dir.path(), pipeFds[1], childSeed);
        }
        ::close(pipeFds[1]);
        // The kill's moment counts from the child's first write, not from the fork, so a slow
        // start (a sanitizer build, a loaded machine) still leaves writes to interrupt.
        const std::string first = firstReport(pipeFds[0]);
        // Between 2 and just under 42 milliseconds.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 40000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // A child that crashed or left by itself would also stop writing, so the round counts only
        // if this signal ended it.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

        Trial t;
        readReports(pipeFds[0], t, first);
        ::close(pipeFds[0]);
        for (const auto& [key, value] : t.committed)
            expected[key] = value;
        killedMidWrite += t.inFlight ? 1 : 0;

        std::vector<std::string> log;
        // Closed at the end of the round, before the next fork. The callback collects messages,
        // and a single one while opening fails the test.
        SqlitePreferenceStore store(file, [&](std::string_view l) { log.emplace_back(l); });
        EXPECT_TRUE(log.empty()) << log.front();
        for (const std::string& key : storedKeys(file)) {
            const auto found = store.find(key);
            ASSERT_TRUE(found) << key;
            const std::string value = describe(*found);
            // With "i5" committed and "i6" announced when the kill came, the file may hold either,
            // but nothing else.
            const bool lastCommitted = expected.count(key) && expected[key] == value;
            const bool inFlight =
                t.inFlight && t.inFlight->first == key && t.inFlight->second == value;
            EXPECT_TRUE(lastCommitted || inFlight) << key << " holds " << value;
            // The interrupted write did reach the file, so from now on it is the value to keep;
            // otherwise the next round would take it for a wrong one.
            if (inFlight)
                expected[key] = value;
        }
        // The loop above sees only keys that are present, so lost ones are looked for here.
        for (const auto& [key, value] : expected)
            EXPECT_TRUE(store.find(key)) << key << " was committed and is gone";
        // The folder is carried on, so one fault would be reported again in each later round.
        if (HasFailure())
            break;
    }
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".damaged-"), std::string::npos);
    // The trials must have hit writes, or they prove nothing.
    EXPECT_GT(expected.size(), 10u);
    EXPECT_GT(killedMidWrite, 0);
    RecordProperty("killed_mid_write", killedMidWrite);
}

} // namespace
} // namespace trinca

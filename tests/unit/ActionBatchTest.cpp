// The writes of one user action are one transaction: invisible to other readers until the action
// (with the screen loads that follow it) is over, kept when a handler fails halfway, and, once
// committed, never lost to a kill.
#include "FullDisk.h"
#include "TestApp.h"
#include "platform/SqlitePreferenceStore.h"
#include "ui/Layout.h"

#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace trinca {
namespace {

using test::TempDir;
namespace fs = std::filesystem;

// What another program reading the file sees: committed entries only.
std::optional<PreferenceValue> committed(const fs::path& file, const std::string& key) {
    return SqlitePreferenceStore(file, {}).find(key);
}

struct Probe {
    ScreenCatalog catalog;
    fs::path file;
    std::vector<bool> seenDuringAction;

    Probe() {
        using namespace layout;
        ScreenDef a;
        a.name = "A";
        a.elements = {button("G", "", "Guardar"), button("F", "", "Fallar")};
        a.handlers["Guardar"] = [this](App& app) {
            app.prefs().setInt("a", 1);
            seenDuringAction.push_back(committed(file, "a").has_value());
            app.loadScreen("B");
        };
        a.handlers["Fallar"] = [](App& app) {
            app.prefs().setInt("antes", 1);
            app.element("NoExiste");
            app.prefs().setInt("despues", 1);
        };
        catalog.add(a);
        ScreenDef b;
        b.name = "B";
        b.onLoad = {"Cargar"};
        b.handlers["Cargar"] = [this](App& app) {
            app.prefs().setInt("cargada", 1);
            seenDuringAction.push_back(committed(file, "a").has_value());
        };
        catalog.add(b);
    }
};

class ActionBatchTest : public ::testing::Test {
  protected:
    TempDir dir;
    Probe probe;
    fs::path file = dir.path() / "prefs.sqlite";
    SqlitePreferenceStore prefs{file, {}};
    HeadlessPlatform platform;
    DeveloperLog log;
    DirectoryDocumentsFolder docs{dir.path()};
    App app{probe.catalog, Services{prefs, platform, log, docs, dir.path()}, "A"};

    void SetUp() override {
        probe.file = file;
        app.start();
    }
};

TEST_F(ActionBatchTest, AnActionAndTheScreenLoadItCausesCommitTogetherWhenItIsOver) {
    app.userCall("Guardar");
    EXPECT_EQ(probe.seenDuringAction, (std::vector<bool>{false, false}));
    EXPECT_EQ(committed(file, "a"), PreferenceValue(1));
    EXPECT_EQ(committed(file, "cargada"), PreferenceValue(1));
}

TEST_F(ActionBatchTest, AHandlerThatFailsKeepsWhatItWroteBeforeTheFailure) {
    app.userCall("Fallar");
    EXPECT_EQ(committed(file, "antes"), PreferenceValue(1));
    EXPECT_EQ(committed(file, "despues"), std::nullopt);
}

TEST(ActionBatch, ABatchThatCannotBeCommittedKeepsItsValuesForTheRunAndSaysSo) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite";
    SqlitePreferenceStore store(file, {});
    store.setInt("antes", 1);
    store.beginBatch();
    store.setInt("a", 2);
    store.setString("b", "tres");
    {
        test::FullDisk full;
        store.commitBatch();
    }
    EXPECT_TRUE(store.takeWriteFailure());
    EXPECT_EQ(store.getInt("a"), 2);
    EXPECT_EQ(store.getString("b"), "tres");
    EXPECT_EQ(committed(file, "antes"), PreferenceValue(1));
    // The store goes on working once there is room again.
    store.beginBatch();
    store.setInt("c", 4);
    store.commitBatch();
    EXPECT_EQ(store.takeWriteFailure(), std::nullopt);
    EXPECT_EQ(committed(file, "c"), PreferenceValue(4));
}

// A print of the ADD calculator again and again, each telling the parent the mass it printed once
// the action is over; the parent kills it at a random moment. Every told mass must be stored.
TEST(ActionBatch, KilledAtRandomAfterActionsTheStoreHoldsTheLastCommittedOne) {
    TempDir dir;
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> wait(0, 30);
    int last = 0;
    for (int trial = 0; trial < 30; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            test::TestApp app(dir.path());
            app.toCalculator("AbrirPantallaADD");
            for (int mass = last + 1;; ++mass) {
                app->userType("InputMasa", std::to_string(mass));
                app->userCall("ImpresionADD");
                const std::string line = std::to_string(mass) + "\n";
                (void)::write(fds[1], line.data(), line.size());
                app->loadScreen("ScreenADD_QN");
            }
        }
        ::close(fds[1]);
        // The kill comes at a random moment after the first print is over, however slow the
        // machine.
        std::string told;
        char buf[4096];
        for (ssize_t got;
             told.find('\n') == std::string::npos && (got = ::read(fds[0], buf, sizeof buf)) > 0;)
            told.append(buf, std::size_t(got));
        std::this_thread::sleep_for(std::chrono::milliseconds(wait(random)));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        for (ssize_t got; (got = ::read(fds[0], buf, sizeof buf)) > 0;)
            told.append(buf, std::size_t(got));
        ::close(fds[0]);
        const std::size_t end = told.rfind('\n');
        if (end != std::string::npos) {
            const std::size_t start = told.rfind('\n', end - 1);
            last = std::stoi(told.substr(start == std::string::npos ? 0 : start + 1));
        }
        // The print in flight when the kill came may or may not have been committed.
        const float stored =
            SqlitePreferenceStore(dir.path() / HeadlessRuntime::kStoreFile, {}).getFloat("masaADD");
        EXPECT_TRUE(stored == float(last) || stored == float(last + 1)) << stored;
        if (stored == float(last + 1))
            ++last;
    }
}

} // namespace
} // namespace trinca

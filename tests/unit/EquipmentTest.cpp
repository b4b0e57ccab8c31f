#include "base/Equipment.h"

#include "TestApp.h"
#include "platform/MapPreferenceStore.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace trinca {
namespace {

using test::TestApp;

const OwnLashing kCinta{"Cinta azul", LashingKind::Cinta, 2000.0f, 400.0f};

TEST(Equipment, AnEntryIsCheckedAsTheFormTakesIt) {
    const std::vector<OwnLashing> list{kCinta};
    struct Case {
        OwnLashing entry;
        LashingProblem problem;
    };
    const std::string forty(40, 'x');
    std::string fortyEnye;
    for (int i = 0; i < 40; ++i)
        fortyEnye += "ñ";
    const Case cases[] = {
        {{"Cadena", LashingKind::Cadena, 8000.0f, 1000.0f}, LashingProblem::None},
        {{"", LashingKind::Cinta, 2000.0f, 400.0f}, LashingProblem::NameEmpty},
        {{fortyEnye, LashingKind::Cinta, 2000.0f, 400.0f}, LashingProblem::None},
        {{forty + "x", LashingKind::Cinta, 2000.0f, 400.0f}, LashingProblem::NameTooLong},
        {{"Cinta azul", LashingKind::Cable, 2000.0f, 400.0f}, LashingProblem::NameTaken},
        {{"A", LashingKind::Cinta, 0.0f, 400.0f}, LashingProblem::LcNotPositive},
        {{"A", LashingKind::Cinta, -2500.0f, 400.0f}, LashingProblem::LcNotPositive},
        {{"A", LashingKind::Cinta, 20000.0f, 2000.0f}, LashingProblem::None},
        {{"A", LashingKind::Cinta, 20001.0f, 2001.0f}, LashingProblem::LcTooHigh},
        {{"A", LashingKind::Cinta, 2000.0f, 0.0f}, LashingProblem::StfNotPositive},
        {{"A", LashingKind::Cinta, 800.0f, 400.0f}, LashingProblem::None},  // 2 x STF
        {{"A", LashingKind::Cinta, 4000.0f, 400.0f}, LashingProblem::None}, // 10 x STF
        {{"A", LashingKind::Cinta, 799.0f, 400.0f}, LashingProblem::RatioOutOfRange},
        {{"A", LashingKind::Cinta, 4001.0f, 400.0f}, LashingProblem::RatioOutOfRange},
        {{"A", LashingKind::Cinta, 2000.0f, std::nanf("")}, LashingProblem::StfNotPositive},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checkLashing(c.entry, list), c.problem) << c.entry.name << " " << c.entry.lc;
    // Changing an entry may keep its own name.
    EXPECT_EQ(checkLashing(kCinta, list, 0), LashingProblem::None);

    std::vector<OwnLashing> full;
    for (std::size_t i = 0; i < kOwnLashingsMax; ++i)
        full.push_back({"C" + std::to_string(i), LashingKind::Cinta, 2000.0f, 400.0f});
    EXPECT_EQ(checkLashing({"Otra", LashingKind::Cinta, 2000.0f, 400.0f}, full),
              LashingProblem::ListFull);
    EXPECT_EQ(checkLashing({"Otra", LashingKind::Cinta, 2000.0f, 400.0f}, full, 3),
              LashingProblem::None);

    EXPECT_EQ(cleanLashingName("  Cinta\t azul \n"), "Cinta azul");
    EXPECT_EQ(cleanLashingName(" \t "), "");
}

// What the store holds is read line by line: a line that the form would not have taken is
// skipped and named, and the others survive it.
TEST(Equipment, ADamagedStoredEntryIsSkippedAndTheRestKept) {
    const std::vector<OwnLashing> list{kCinta,
                                       {"Cadena 10", LashingKind::Cadena, 8000.0f, 1000.0f},
                                       {"Cable", LashingKind::Cable, 2500.5f, 300.25f}};
    std::vector<std::size_t> damaged;
    auto note = [&](std::size_t line) { damaged.push_back(line); };
    EXPECT_EQ(readEquipment(writeEquipment(list), note), list);
    EXPECT_TRUE(damaged.empty());

    const std::string stored = "cinta\t2000\t400\tCinta azul\n"  // kept
                               "cinta\t2000\t400\n"              // a field missing
                               "soga\t2000\t400\tSoga\n"         // no such kind
                               "cinta\tmucho\t400\tCinta roja\n" // no number
                               "cinta\t6000\t400\tCinta verde\n" // LC beyond 10 x STF
                               "cinta\t2000\t400\tCinta azul\n"  // the same name again
                               "cinta\t2000\t400\t Cinta gris\n" // a name no form writes
                               "\n"
                               "cadena\t8000\t1000\tCadena\t10\n" // a field too many
                               "cable\t2500\t500\tCable";         // kept
    const auto read = readEquipment(stored, note);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0], kCinta);
    EXPECT_EQ(read[1].name, "Cable");
    EXPECT_EQ(damaged, (std::vector<std::size_t>{2, 3, 4, 5, 6, 7, 8, 9}));
    damaged.clear();
    EXPECT_TRUE(readEquipment("", note).empty());
    EXPECT_TRUE(damaged.empty());
}

// A damaged store reaches the screens without harm: the calculator offers what could be read,
// the log says what was skipped, and a list stored with another kind reads as no list at all.
TEST(Equipment, TheCalculatorsReadADamagedStoreWithoutHarm) {
    TestApp t;
    t->prefs().setString(kPrefMisAmarres,
                         "cinta\t2000\t400\tCinta azul\n\xff\xfe\tbasura\ncable\t9\t1\tCable");
    t->prefs().setString(kPrefAmarreElegido, "Cinta azul");
    t.toCalculator("AbrirPantallaASED");
    EXPECT_TRUE(t->element("DropboxMisAmarres").visible);
    EXPECT_EQ(t->element("DropboxMisAmarres").options.size(), 3u); // the typed value, two kept
    EXPECT_EQ(t.text("InputSTF"), "400");
    EXPECT_NE(t.log().find("Mis amarres: la entrada 2 guardada no se puede leer y se omite"),
              std::string::npos);
    t->userBack();
    t->userCall("VolverMenuPrincipal");
    t->userCall("AbrirAjustes");
    t->userCall("AbrirMisAmarres");
    EXPECT_EQ(t->element("listaAmarres").rows.size(), 2u);

    // Saving from the screen writes back only what it shows: the damaged line is gone.
    t->userRow("listaAmarres", 2);
    t->userType("InputSTFAmarre", "0,9");
    t->userCall("GuardarAmarre");
    EXPECT_EQ(t->prefs().getString(kPrefMisAmarres),
              "cinta\t2000\t400\tCinta azul\ncable\t9\t0.9\tCable");

    t->prefs().setInt(kPrefMisAmarres, 7);
    t->userCall("AbrirAjustes");
    t->userCall("AbrirMenuPrincipal");
    t.toCalculator("AbrirPantallaASED");
    EXPECT_FALSE(t->element("DropboxMisAmarres").visible);
    EXPECT_EQ(t.text("InputSTF"), "500");
}

} // namespace
} // namespace trinca

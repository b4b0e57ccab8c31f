#include "TestApp.h"

#include <gtest/gtest.h>

namespace trinca {
namespace {

using test::TestApp;

// The advice on a typed text or on an input out of range is also shown under the field it is
// about, until that field gets a valid entry.
TEST(FieldError, TheFieldConcernedCarriesItsAdviceUntilTheNextValidEntry) {
    TestApp t;
    t.toCalculator("AbrirPantallaADD");
    t->userType("InputMasa", "12a");
    const std::string unread = t->element("InputMasa").error;
    EXPECT_NE(unread, "");
    EXPECT_NE(t->text("TextAviso").find(unread), std::string::npos);

    t->userType("InputRozamiento", "-1");
    t->userCall("CalcularAmarresADD");
    const std::string out = t->element("InputRozamiento").error;
    EXPECT_NE(out, "");
    EXPECT_NE(t->text("TextAviso").find(out), std::string::npos);
    // A computation does not clear what was wrong with a text that never read.
    EXPECT_EQ(t->element("InputMasa").error, unread);
    EXPECT_EQ(t->element("InputAngulo").error, "");

    t->userType("InputMasa", "1200");
    EXPECT_EQ(t->element("InputMasa").error, "");
    t->userType("InputRozamiento", "0,4");
    EXPECT_EQ(t->element("InputRozamiento").error, "");
    t->userCall("CalcularAmarresADD");
    EXPECT_EQ(t->element("InputRozamiento").error, "");
}

} // namespace
} // namespace trinca

#include "calculators/BalanceCompleta.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace trinca {
namespace {

using G = GrupoAmarres;
using T = TipoGrupo;
using D = Direccion;

G porEncima(int n, float stf, float alfa) {
    return {T::PorEncima, n, stf, alfa, 0.0f, D::Adelante};
}

// One direction's balance as worked out by hand (N), with the addition expected when it fails.
struct Lado {
    SentidoBalance sentido;
    double requerido;
    double base;
    std::vector<double> aportes; // each group's total, in the order of the balance
    double bloqueo;
    bool cumple;
    std::optional<std::int64_t> anadir = std::nullopt; // count of the first group's kind
};

struct Caso {
    const char* name;
    BalanceInputs in;
    std::vector<Lado> lados;
};

BalanceInputs carga(float masa, float mu, std::vector<G> grupos) {
    BalanceInputs in;
    in.masa = masa;
    in.rozamiento = mu;
    in.grupos = std::move(grupos);
    return in;
}

BalanceInputs conCabecera(BalanceInputs in, float bc) {
    in.bloqueoParedes[0] = bc;
    return in;
}

BalanceInputs conMedidas(BalanceInputs in, float alto, float ancho, float largo) {
    in.alto = alto;
    in.ancho = ancho;
    in.largo = largo;
    return in;
}

BalanceInputs enMar(BalanceInputs in) {
    in.transporte = Transporte::MarC;
    return in;
}

const std::vector<Caso>& casos() {
    static const std::vector<Caso> kCasos{
        // 10 000 kg, µ 0.45, 11 straps STF 350 at 90°, headboard 5 000 daN.
        // Forward: 0.8·10 000·9.81 = 78 480 against friction 0.45·10 000·9.81 = 44 145,
        // straps 11 · 2·0.45·1·10·350/1.25 = 11 · 2 520 = 27 720, blocking 50 000: 121 865.
        // Rearward and sideways: 0.5·m·g = 49 050 against 44 145 + 11 · 3 150/1.1 = 31 500.
        {"worked example with the headboard",
         conCabecera(carga(10000, 0.45f, {porEncima(11, 350, 90)}), 5000),
         {{SentidoBalance::Adelante, 78480, 44145, {27720}, 50000, true},
          {SentidoBalance::Atras, 49050, 44145, {31500}, 0, true},
          {SentidoBalance::Costado, 49050, 44145, {31500}, 0, true}}},
        // Without it, 71 865 < 78 480: 6 615 N are missing, 6 615/2 520 = 2.6 -> 3 more (14).
        {"worked example without the headboard",
         carga(10000, 0.45f, {porEncima(11, 350, 90)}),
         {{SentidoBalance::Adelante, 78480, 44145, {27720}, 0, false, 3}}},
        // 5 000 kg, µ 0.3, four diagonal lashings LC 2 000 at α 30°, β 30°: two act each way.
        // Friction 0.75·0.3·5 000·9.81 = 11 036.25. Forward: 2 · 20 000·(0.75 + 0.225·0.5)
        // = 34 500 against 39 240. Sideways: 2 · 20 000·(0.4330127 + 0.1125) = 21 820.5
        // against 24 525.
        {"diagonal lashings",
         carga(5000, 0.3f, {{T::Diagonal, 4, 2000, 30, 30, D::Adelante}}),
         {{SentidoBalance::Adelante, 39240, 11036.25, {34500}, 0, true},
          {SentidoBalance::Atras, 24525, 11036.25, {34500}, 0, true},
          {SentidoBalance::Costado, 24525, 11036.25, {21820.5}, 0, true}}},
        // 10 000 kg, µ 0.2, four diagonals LC 2 000 at 35°/20°: forward 2 · 20 000 ·
        // (0.819152·0.939693 + 0.15·0.573576) = 34 231.5; with friction 14 715 that is 48 946.5
        // against 78 480; 29 533.5/17 115.7 = 1.7 -> two more acting each way, four lashings.
        {"diagonal lashings short forward",
         carga(10000, 0.2f, {{T::Diagonal, 4, 2000, 35, 20, D::Adelante}}),
         {{SentidoBalance::Adelante, 78480, 14715, {34231.5}, 0, false, 4}}},
        // 4 000 kg, µ 0.4, two loop pairs LC 2 500 at 45°/90°: nothing acts forward, so the
        // friction is whole, 15 696 against 31 392, and no lashing of the user's kind helps.
        // Sideways: 0.3·4 000·9.81 = 11 772 + 2 · 25 000·(0.7071068 + 1 + 0.2121320).
        {"loop pairs",
         carga(4000, 0.4f, {{T::Bucle, 2, 2500, 45, 90, D::Costado}}),
         {{SentidoBalance::Adelante, 31392, 15696, {}, 0, false},
          {SentidoBalance::Costado, 19620, 11772, {95961.94}, 0, true}}},
        // Two straight lashings forward, LC 900 at 0°: 11 772 + 2 · 9 000 = 29 772 against
        // 31 392; 1 620/9 000 -> one more. Rearward nothing acts: friction 15 696 < 19 620.
        {"straight lashings forward",
         carga(4000, 0.4f, {{T::Recto, 2, 900, 0, 0, D::Adelante}}),
         {{SentidoBalance::Adelante, 31392, 11772, {18000}, 0, false, 1},
          {SentidoBalance::Atras, 19620, 15696, {}, 0, false}}},
        // One spring pair at the rear, LC 1 000 at 0°/0°: 11 772 + 10 000·2·(1·1 + 0) against
        // 19 620. It does not act forward, where the friction is whole and nothing can be added.
        {"spring pair rearward",
         carga(4000, 0.4f, {{T::Muelle, 1, 1000, 0, 0, D::Atras}}),
         {{SentidoBalance::Atras, 19620, 11772, {20000}, 0, true},
          {SentidoBalance::Adelante, 31392, 15696, {}, 0, false}}},
        // A straight group of none yet: its first lashing costs a quarter of the friction,
        // (31 392 − 15 696 + 3 924)/10 000 = 1.96 -> 2.
        {"first direct lashing",
         carga(4000, 0.4f, {{T::Recto, 0, 1000, 0, 0, D::Adelante}}),
         {{SentidoBalance::Adelante, 31392, 15696, {0}, 0, false, 2}}},
        // Tipping, 1 000 kg, 2 × 0.5 × 1 m, two straps STF 400 at 90°. Sideways: 0.5·2/0.5 ·
        // 1 000·9.81 = 19 620 against the weight 9 810 + 2 · 2·10·400/1.1 = 14 545.45.
        // Lengthwise: 0.8·2/1 · 9 810 = 15 696 against 9 810 + 2 · 8 000/1.25 = 12 800.
        {"tipping holds",
         conMedidas(carga(1000, 0.5f, {porEncima(2, 400, 90)}), 2, 0.5f, 1),
         {{SentidoBalance::VuelcoCostado, 19620, 9810, {14545.45}, 0, true},
          {SentidoBalance::VuelcoLongitudinal, 15696, 9810, {12800}, 0, true}}},
        // 0.3 m wide: 0.5·2/0.3 = 3.333333 · 9 810 = 32 700 against 24 355.45; 8 344.5/7 272.73
        // -> 2 more straps.
        {"tipping sideways fails",
         conMedidas(carga(1000, 0.5f, {porEncima(2, 400, 90)}), 2, 0.3f, 1),
         {{SentidoBalance::VuelcoCostado, 32700, 9810, {14545.45}, 0, false, 2}}},
        // Sea area C: forward 0.4 with cz 0.2, 3 924 against 0.3·0.2·9 810 = 588.6 + 4 · 2 400;
        // sideways 0.8 with cz 1, 7 848 against 2 943 + 4 · 3 000/1.1 = 10 909.09.
        {"sea area C",
         enMar(carga(1000, 0.3f, {porEncima(4, 500, 90)})),
         {{SentidoBalance::Adelante, 3924, 588.6, {9600}, 0, true},
          {SentidoBalance::Costado, 7848, 2943, {10909.09}, 0, true}}},
    };
    return kCasos;
}

void expectNear(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, std::max(0.05, std::abs(expected) * 2e-6)) << what;
}

TEST(BalanceCompleta, DirectionsAgainstHandFigures) {
    for (const Caso& caso : casos()) {
        SCOPED_TRACE(caso.name);
        const BalanceResult r = computeBalance(caso.in);
        for (const Lado& lado : caso.lados) {
            const BalanceSentido& b = r.sentidos[static_cast<std::size_t>(lado.sentido)];
            SCOPED_TRACE(static_cast<int>(lado.sentido));
            ASSERT_TRUE(b.comprobado);
            expectNear(b.requerido, lado.requerido, "required");
            expectNear(b.base, lado.base, "friction or weight");
            ASSERT_EQ(b.aportes.size(), lado.aportes.size());
            double suma = b.base;
            for (std::size_t i = 0; i < lado.aportes.size(); ++i) {
                expectNear(b.aportes[i].total, lado.aportes[i], "group");
                suma += lado.aportes[i];
            }
            expectNear(b.bloqueo, lado.bloqueo, "blocking");
            suma += lado.bloqueo;
            expectNear(b.aportado, suma, "provided");
            EXPECT_NEAR(b.razon, suma / lado.requerido, 1e-5);
            EXPECT_EQ(b.cumple, lado.cumple);
            if (!lado.cumple) {
                expectNear(b.falta, lado.requerido - suma, "missing");
            }
            EXPECT_EQ(b.anadido.posible, lado.anadir.has_value());
            if (lado.anadir) {
                EXPECT_EQ(b.anadido.cantidad, *lado.anadir);
            }
        }
    }
}

// The addition is the smallest: one strap fewer than it says leaves the direction short.
TEST(BalanceCompleta, AdditionIsTheSmallestThatHolds) {
    BalanceInputs in = carga(10000, 0.45f, {porEncima(11, 350, 90)});
    const Anadido a = computeBalance(in).sentidos[0].anadido;
    ASSERT_TRUE(a.posible);
    in.grupos[0].cantidad += static_cast<std::int32_t>(a.cantidad);
    EXPECT_TRUE(computeBalance(in).sentidos[0].cumple);
    in.grupos[0].cantidad -= 1;
    EXPECT_FALSE(computeBalance(in).sentidos[0].cumple);
}

TEST(BalanceCompleta, TippingNeedsItsDimensions) {
    const BalanceResult r = computeBalance(carga(1000, 0.5f, {porEncima(2, 400, 90)}));
    EXPECT_FALSE(r.sentidos[static_cast<std::size_t>(SentidoBalance::VuelcoCostado)].comprobado);
    EXPECT_FALSE(
        r.sentidos[static_cast<std::size_t>(SentidoBalance::VuelcoLongitudinal)].comprobado);
    EXPECT_TRUE(r.cumpleTodo);
}

// Input that holds nothing never gives a count: no friction and straps at 0° cannot hold, a
// NaN mass holds nowhere, and an empty list has no kind to add.
TEST(BalanceCompleta, ImpossibleAdditions) {
    const BalanceResult plano = computeBalance(carga(1000, 0.0f, {porEncima(2, 400, 0)}));
    EXPECT_FALSE(plano.sentidos[0].cumple);
    EXPECT_TRUE(plano.sentidos[0].anadido.hayGrupo);
    EXPECT_FALSE(plano.sentidos[0].anadido.posible);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const BalanceResult roto = computeBalance(carga(nan, 0.3f, {porEncima(2, 400, 90)}));
    EXPECT_FALSE(roto.cumpleTodo);
    EXPECT_FALSE(roto.sentidos[0].anadido.posible);

    const BalanceResult vacio = computeBalance(carga(1000, 0.3f, {}));
    EXPECT_FALSE(vacio.sentidos[0].anadido.hayGrupo);
    EXPECT_NEAR(vacio.sentidos[0].falta, 7848 - 2943, 0.01);
}

} // namespace
} // namespace trinca

#include "calculators/Blocking.h"

#include "calculators/methods/ADD/FormulaADD.h"
#include "calculators/methods/ADR/FormulaADR.h"
#include "calculators/methods/AEB/FormulaAEB.h"
#include "calculators/methods/APR/FormulaAPR.h"
#include "calculators/methods/AS/FormulaAS.h"
#include "calculators/methods/ASED/FormulaASED.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace trinca {
namespace {

// The wall table and the conservative figure: the smallest of f·m·g/10, the cap and f·P.
TEST(Blocking, WallCapacityTakesTheSmallestFigureAndSaysWhich) {
    struct Case {
        Carroceria codigo;
        Pared pared;
        float masa, cargaUtil;
        float bc;
        CifraPared cifra;
    };
    const Case cases[] = {
        // 27 000 daN of payload: the L headboard stops at its cap, XL's is half the payload.
        {Carroceria::L, Pared::Cabecera, 30000.0f, 27522.936f, 5000.0f, CifraPared::Tope},
        {Carroceria::XL, Pared::Cabecera, 30000.0f, 27522.936f, 13500.0f, CifraPared::CargaUtil},
        // A light load gets its own share: 0.4 · 10 000 · 9.81 / 10.
        {Carroceria::L, Pared::Cabecera, 10000.0f, 27000.0f, 3924.0f, CifraPared::Masa},
        {Carroceria::L, Pared::Trasera, 10000.0f, 27000.0f, 2452.5f, CifraPared::Masa},
        {Carroceria::L, Pared::Trasera, 20000.0f, 27000.0f, 3100.0f, CifraPared::Tope},
        {Carroceria::XL, Pared::Trasera, 20000.0f, 27000.0f, 5886.0f, CifraPared::Masa},
        {Carroceria::L, Pared::Lateral, 10000.0f, 27000.0f, 2943.0f, CifraPared::Masa},
        {Carroceria::XL, Pared::Lateral, 10000.0f, 27000.0f, 3924.0f, CifraPared::Masa},
        // A small vehicle: the wall is rated for its payload, less than this (overloaded) mass.
        {Carroceria::XL, Pared::Lateral, 10000.0f, 5000.0f, 1962.0f, CifraPared::CargaUtil},
        {Carroceria::L, Pared::Cabecera, 10000.0f, 10000.0f, 3924.0f, CifraPared::Masa},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << nombreCarroceria(c.codigo) << " "
                                        << static_cast<int>(c.pared) << " m " << c.masa);
        const CapacidadPared p = capacidadPared(c.codigo, c.pared, c.masa, c.cargaUtil);
        EXPECT_NEAR(p.bc, c.bc, 0.01f);
        EXPECT_EQ(p.cifra, c.cifra);
        EXPECT_LE(p.bc, p.porMasa);
        EXPECT_LE(p.bc, p.porCargaUtil);
        if (p.regla.tope) {
            EXPECT_LE(p.bc, *p.regla.tope);
        }
    }
}

TEST(Blocking, BadMassOrPayloadCreditsNothing) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float bad : {0.0f, -1.0f, nan, inf}) {
        EXPECT_EQ(capacidadPared(Carroceria::XL, Pared::Cabecera, bad, 27000.0f).bc, 0.0f);
        EXPECT_EQ(capacidadPared(Carroceria::XL, Pared::Cabecera, 1000.0f, bad).bc, 0.0f);
        Bloqueo b;
        b.tipo = TipoBloqueo::Conocido;
        b.delante = true;
        b.fuerza = bad;
        EXPECT_EQ(bloqueoEnSentido(b, Pared::Cabecera, 1000.0f).bc, 0.0f);
        EXPECT_EQ(bloqueoEnSentido(b, Pared::Cabecera, 1000.0f).tipo, TipoBloqueo::Ninguno);
    }
}

// Blocking counts only in the directions ticked for it, a wall with its own capacity and a known
// force as typed; no blocking counts nowhere.
TEST(Blocking, EachKindCountsInItsDirections) {
    Bloqueo pared;
    pared.tipo = TipoBloqueo::Pared;
    pared.carroceria = Carroceria::L;
    pared.cargaUtil = 27000.0f;
    pared.delante = true;
    pared.lados = true;
    EXPECT_NEAR(bloqueoEnSentido(pared, Pared::Cabecera, 10000.0f).bc, 3924.0f, 0.01f);
    EXPECT_TRUE(bloqueoEnSentido(pared, Pared::Cabecera, 10000.0f).pared.has_value());
    EXPECT_EQ(bloqueoEnSentido(pared, Pared::Trasera, 10000.0f).bc, 0.0f);
    EXPECT_NEAR(bloqueoEnSentido(pared, Pared::Lateral, 10000.0f).bc, 2943.0f, 0.01f);

    Bloqueo conocido;
    conocido.tipo = TipoBloqueo::Conocido;
    conocido.fuerza = 1500.0f;
    conocido.delante = true;
    conocido.lados = true;
    EXPECT_EQ(bloqueoEnSentido(conocido, Pared::Cabecera, 10000.0f).bc, 1500.0f);
    EXPECT_EQ(bloqueoEnSentido(conocido, Pared::Trasera, 10000.0f).bc, 0.0f);
    EXPECT_EQ(bloqueoEnSentido(conocido, Pared::Lateral, 10000.0f).bc, 1500.0f);

    Bloqueo ninguno = pared;
    ninguno.tipo = TipoBloqueo::Ninguno;
    ninguno.fuerza = 1500.0f;
    for (Pared s : {Pared::Cabecera, Pared::Trasera, Pared::Lateral})
        EXPECT_EQ(bloqueoEnSentido(ninguno, s, 10000.0f).bc, 0.0f);
}

TEST(Blocking, CommandLineWords) {
    EXPECT_EQ(carroceriaPorNombre("XL"), Carroceria::XL);
    EXPECT_EQ(carroceriaPorNombre("xl"), std::nullopt);
    Bloqueo b;
    EXPECT_TRUE(leerParedes("delante,lados", b));
    EXPECT_TRUE(b.delante && !b.atras && b.lados);
    EXPECT_TRUE(leerParedes("atras", b));
    EXPECT_TRUE(!b.delante && b.atras && !b.lados);
    for (const char* bad : {"", "delante,", "arriba", "delante,,atras"})
        EXPECT_FALSE(leerParedes(bad, b)) << bad;
    EXPECT_TRUE(!b.delante && b.atras && !b.lados); // a bad list leaves the walls alone
}

// 10 000 kg of empty pallets, µ 0.45, top-over straps STF 350 daN at 90°: EN asks for 14 straps;
// against a headboard of 5 000 daN the blocking alone holds forward, so 11 are more than enough
// (the screen still asks for two at least).
TEST(Blocking, WorkedExampleOnTopOverLashing) {
    FormulaASEDInputs in{0.45f, 10000.0f, 90.0f, 350.0f};
    EXPECT_EQ(std::ceil(computeASED(in).resultado), 14.0f);
    in.bloqueo = 5000.0f;
    EXPECT_EQ(computeASED(in).resultado, 0.0f);
    // A code L headboard credited conservatively (0.4 · m · g) still holds it with friction.
    in.bloqueo = capacidadPared(Carroceria::L, Pared::Cabecera, 10000.0f, 27000.0f).bc;
    EXPECT_EQ(computeASED(in).resultado, 0.0f);
    // Half the headboard leaves some for the straps: (34 335 − 25 000) · 1.25 / 3 150.
    in.bloqueo = 2500.0f;
    EXPECT_NEAR(computeASED(in).resultado, 3.704f, 0.001f);
}

// The subtraction in each method's numerator, against figures computed by hand; the direction
// each blocking input acts in is the one the formula checks.
TEST(Blocking, EachFormulaSubtractsTheBlockingInItsDirection) {
    FormulaADDInputs add{0.3f, 10000.0f, 30.0f, 30.0f};
    EXPECT_NEAR(computeADD(add).resultado, 3270.0f, 0.5f);
    add.bloqueo = 2000.0f;
    EXPECT_NEAR(computeADD(add).resultado, 2110.58f, 0.5f);

    FormulaAPRInputs apr{0.3f, 10000.0f, 30.0f, 20.0f, 2000.0f};
    EXPECT_NEAR(computeAPR(apr).resultado, 1.5224f, 0.001f);
    apr.bloqueo = 2000.0f;
    EXPECT_NEAR(computeAPR(apr).resultado, 0.9826f, 0.001f);

    FormulaAEBInputs aeb{0.3f, 10000.0f, 60.0f, 90.0f, 2000.0f};
    EXPECT_NEAR(computeAEB(aeb).resultado, 0.79586f, 0.001f);
    aeb.bloqueo = 1000.0f;
    EXPECT_NEAR(computeAEB(aeb).resultado, 0.50085f, 0.001f);

    FormulaADRInputs adr{0.3f, 10000.0f, 30.0f};
    const FormulaADRResult adr0 = computeADR(adr);
    adr.bloqueoCostado = 1000.0f;
    adr.bloqueoLongitudinal = 2000.0f;
    const FormulaADRResult adr1 = computeADR(adr);
    EXPECT_NEAR(adr0.r1, 1378.48f, 0.5f);
    EXPECT_NEAR(adr1.r1, 867.50f, 0.5f);
    EXPECT_NEAR(adr1.r2, 1860.32f, 0.5f);
    EXPECT_EQ(adr1.r3, adr0.r3); // the case without blocking has none

    FormulaASInputs as{0.3f, 10000.0f, 90.0f, 500.0f, 2000.0f, 1.0f, 1.0f, 1.0f};
    const FormulaASResult as0 = computeAS(as);
    as.bloqueoLongitudinal = 3000.0f;
    as.bloqueoCostado = 1000.0f;
    const FormulaASResult as1 = computeAS(as);
    EXPECT_NEAR(as1.asedl_resultado, 7.9375f, 0.001f);
    EXPECT_NEAR(as1.asedt_resultado, 3.5273f, 0.001f);
    EXPECT_EQ(as1.asev_resultado, as0.asev_resultado); // tipping takes no credit from blocking

    // Blocking larger than the demand: top-over counts stop at 0, direct lashing reads 0 or less.
    as.bloqueoLongitudinal = 1e6f;
    as.bloqueoCostado = 1e6f;
    EXPECT_EQ(computeAS(as).asedl_resultado, 0.0f);
    EXPECT_EQ(computeAS(as).asedt_resultado, 0.0f);
    add.bloqueo = 1e6f;
    EXPECT_LE(computeADD(add).resultado, 0.0f);
}

} // namespace
} // namespace trinca

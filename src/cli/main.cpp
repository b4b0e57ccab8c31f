// trinca-cli: the application without a window. Runs session scripts and one-off calculations.
#include "app/Calcular.h"
#include "app/CommandLine.h"
#include "app/Composition.h"
#include "app/HeadlessRuntime.h"
#include "app/Verificar.h"
#include "ui/ScriptRunner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace trinca;

namespace {

// Ends on purpose in the middle of a line, after "Métodos: ", because main appends the names from
// calcularMethods there. New paragraphs belong above that last line. Inside this raw string a
// closing parenthesis directly followed by a double quote would end the literal, so the wording
// has to avoid that pair.
const char* const kHelp =
    R"(Uso:
  trinca-cli --help | --version
      Escribe esta ayuda, o el nombre y la versión del programa.

  trinca-cli script FICHERO|- [--data CARPETA] [--documents CARPETA]
                              [--build-kind windows|macos|other] [--verbose]
      Ejecuta un guion de acciones de usuario (una orden por línea) y escribe en la salida
      estándar lo que preguntan sus consultas. "-" lee el guion de la entrada estándar.
      --data        carpeta de datos con escritura; guarda también las preferencias, así que
                    dos ejecuciones con la misma carpeta comparten lo guardado
      --documents   carpeta de documentos de solo lectura (por omisión, los de la aplicación)
      --build-kind  tipo de compilación que la aplicación cree ser
      --verbose     copia las líneas de depuración en la salida de errores

  trinca-cli calcular MÉTODO [--superficie N] [--rozamiento X] [--masa KG] [--angulo GRADOS]
                             [--angulob GRADOS] [--stf DAN] [--lc DAN] [--ancho M] [--alto M]
                             [--largo M] [--transporte MODO]
                             [--bloqueo DAN | --carroceria L|XL --carga-util KG]
                             [--contra delante,atras,lados] [--json]
      Calcula como la pantalla del método y escribe los resultados que mostraría, uno por
      línea. Lo que no se indique toma el valor inicial de la pantalla. --superficie elige
      la pareja de superficies de la tabla de rozamiento (0 a 15) antes de aplicar
      --rozamiento. --transporte elige los coeficientes de aceleración del tramo del viaje:
      carretera (por omisión), ferrocarril (combinado), mar-a, mar-b o mar-c (zonas
      marítimas A, B y C; si duda, mar-c). --bloqueo resta una fuerza de bloqueo conocida
      (daN: cabecera, teleros, calzos, otra carga); --carroceria y --carga-util, la de las
      paredes del vehículo (código EN 12642 y carga útil en kg), la menor de la parte del peso
      de la carga, el tope del código y la parte de la carga útil; manda el certificado de la
      carrocería. --contra dice en qué sentidos bloquea (por omisión, el del método): delante
      (cabecera), atras (pared trasera o puertas), lados (laterales); cada método admite los
      que cuenta (ASED, AS y ADD los tres, ADR delante y lados, AEB lados, APR delante).
      --json escribe en su lugar un objeto JSON en una
      línea: "method", "transporte" (el modo usado), "inputs" (los valores usados, tras sustituir un ángulo 0 por 0.1), "results" (sin
      redondear), "labels" y "avisos", la lista de consejos que la pantalla muestra bajo el
      resultado, cada uno {"codigo": …, "texto": …}; en ADD, además, "lcCostadoEN": la LC en
      daN, redondeada hacia arriba, que pide hacia los lados la norma EN 12195-1 (siempre,
      también cuando no es mayor que la del resultado); con bloqueo, "bloqueo": su tipo y los
      daN que se restan en cada sentido. Infinito y no-número se escriben
      como "inf", "-inf" y "nan".

  trinca-cli calcular COMPLETA [--masa KG] [--rozamiento X] [--superficie N] [--alfombrilla]
                               [--alto M --ancho M --largo M] [--transporte MODO]
                               [--carroceria L|XL --carga-util KG --contra delante,atras,lados]
                               [--cintas N/STF/α] [--diagonales N/LC/α/β]
                               [--muelle PARES/LC/α/β/delante|atras] [--bucle PARES/LC/α/β]
                               [--rectos N/LC/α/delante|atras|lados]
                               [--bloqueo BC/delante|atras|lados] [--json]
      La comprobación completa: cada dirección (delante, atrás, los lados y, con el alto y el
      ancho o el largo, el vuelco) con la fricción, las cintas por encima, los amarres directos
      y el bloqueo juntos. Cada opción de grupo añade un grupo a la lista (6 como mucho; sin
      ninguna, la pantalla deja su grupo inicial); sus valores van separados por «/».
      --carroceria y --carga-util dan las paredes del vehículo (EN 12642) y --contra las que toca
      la carga. Escribe la respuesta, una línea por dirección y lo que falta en cada una que no
      cumple. --json escribe un objeto en una línea: "inputs", "errores" (los campos que no se
      leen), "sentidos" (por dirección: "requerido" y "aportado" en N sin redondear, "razon",
      "cumple" y "anadir", los amarres del primer grupo que bastan, o null), "respuesta" y
      "avisos".
      Métodos: )";

// Kept apart from kHelp because the method names go between the two. It opens with a line break,
// which together with the one main adds after the names leaves a blank line before this command.
const char* const kHelpVerificar = R"(
  trinca-cli verificar FICHERO.pdf [--data CARPETA]
      Dice si el PDF es el de un informe que guarda el historial de la carpeta de datos (y de
      qué entrada), sin un solo byte cambiado, y si la cadena del historial está intacta: cada
      entrada guarda la huella (SHA-256) de su PDF y la de la entrada anterior, así que una
      entrada cambiada o quitada fuera de la aplicación rompe la cadena. Una entrada que el
      usuario borró del historial deja su eslabón. Termina con 0 si el PDF es el de una entrada
      y la cadena está intacta, 1 si ninguna entrada guarda ese PDF, 3 si lo guarda pero la
      cadena está rota, y 2 si no se puede leer el fichero o faltan palabras.
)";

// Runs a session script against an app that keeps its data in a real folder, unlike a one-off
// calculation, and returns the script's result as the exit status.
int runScriptCommand(const std::vector<std::string>& args) {
    RuntimeOptions defaults;
    // Both folders are filled in before the arguments are parsed, so the parser starts from
    // complete options and has only to change what --data, --documents and the other options name.
    defaults.dataFolder = HeadlessRuntime::defaultDataFolder();
    defaults.documentsFolder = HeadlessRuntime::defaultDocumentsFolder();
    auto [file, options] = parseScriptArguments(args, std::move(defaults));

    // Declared here, not inside openScript, because the reference it answers may be to this
    // stream. The stream has to stay open until runScript has read the last line.
    std::ifstream stream;
    std::istream& in = openScript(file, stream);

    // Declared before the hooks, which refer to it, and alive until runScript returns.
    HeadlessRuntime runtime(options);
    // The app has to be started before the script's first command, since the commands act on its
    // current screen.
    runtime.app().start();
    ScriptHooks hooks = applicationScriptHooks();
    // Set on top of the application's own hooks because tilting needs this runtime's platform,
    // which only this function has. Capturing by reference is enough: the hook is used only during
    // the runScript call below.
    hooks.tilt = [&](Acceleration a) { runtime.platform().setAcceleration(a); };
    // The answers to the script's queries go to the standard output and the rest to the error
    // output, so that the answers can be piped or compared on their own.
    return runScript(runtime.app(), in, std::cout, std::cerr, hooks);
}

// Checks a PDF against the history kept in a data folder. The runtime is built inside the callback
// because the folder is known only once runVerificar has read its arguments, where --data may
// replace the default passed here.
int runVerificarCommand(const std::vector<std::string>& args) {
    // Owned out here because the callback answers a reference to a History inside the runtime.
    // Were the runtime local to the callback, that reference would dangle as soon as it returned.
    // A second call of the callback would replace the runtime and end the life of the first
    // History.
    std::unique_ptr<HeadlessRuntime> runtime;
    return runVerificar(
        args, HeadlessRuntime::defaultDataFolder(),
        [&](const std::filesystem::path& data) -> History& {
            // The options are not ephemeral: the check is about the history stored in that folder,
            // and a store in memory would have no entries to compare with.
            RuntimeOptions options;
            options.dataFolder = data;
            options.documentsFolder = HeadlessRuntime::defaultDocumentsFolder();
            runtime = std::make_unique<HeadlessRuntime>(std::move(options));
            // The history is taken without starting the app, as no screen is needed to read it.
            return runtime->app().history();
        },
        std::cout);
}

} // namespace

// Hands the words, the help and one function per command to runCommandLine, whose result is the
// exit status.
int main(int argc, char** argv) {
    // The program's own name is left out: "trinca-cli calcular ASED --json" has argc 4 and passes
    // on three words. runCalcular expects the method as its first word, so "calcular" too must be
    // gone by the time its function is called. The three functions are told apart by position:
    // script, calcular, verificar.
    return runCommandLine(
        {argv + 1, argv + argc}, kHelp + calcularMethods() + "\n" + kHelpVerificar,
        runScriptCommand,
        [](const std::vector<std::string>& args) { return runCalcular(args, std::cout); },
        runVerificarCommand);
}

#include "help/HelpTextTable.h"

#include "base/TextTable.h"

namespace trinca {

namespace {

const TextTable<HelpText>& table() {
    static const TextTable<HelpText> texts = {
        {HelpText::RozamientoCoeficienteRozamiento, "Coeficiente de rozamiento µ"},
        {HelpText::RozamientoCoeficienteRozamientoDice,
         "El coeficiente de rozamiento µ dice cuánto se agarra la base de la carga al piso del "
         "vehículo. Cuanto más alto es, menos tienen que hacer los amarres para que la carga no "
         "deslice."},
        {HelpText::RozamientoComoElegirlo, "Cómo elegirlo"},
        {HelpText::RozamientoElijaListaSuperficies,
         "Elija en la lista «Superficies en contacto» la pareja de materiales que se tocan: el de "
         "la base de la carga (palé de madera, palé de plástico, caja de acero, hormigón…) y el "
         "del piso (contrachapado, aluminio ranurado, chapa de acero…). La aplicación escribe el "
         "valor de la tabla. Si su caso no está en la lista, elija la pareja más parecida que "
         "tenga el valor más bajo. Escriba otro valor solo si lo conoce por un ensayo o por el "
         "certificado del fabricante del material."},
        {HelpText::RozamientoPisoSucioO, "Piso sucio o mojado"},
        {HelpText::RozamientoValoresListaValen,
         "Los valores de la lista valen para un piso barrido y seco, sin hielo, escarcha, nieve, "
         "aceite ni grasa. Si el piso está sucio o mojado, no use un µ mayor de 0,2: escríbalo a "
         "mano en el campo justo antes de calcular. Al volver de una ayuda, de las instrucciones o "
         "de la ficha, la aplicación vuelve a poner el valor de la pareja elegida en la lista: "
         "compruebe el campo antes de pulsar CALCULAR."},
        {HelpText::RozamientoAlfombrillaAntideslizanteCaucho,
         "Una alfombrilla antideslizante de caucho entre la carga y el piso da µ 0,6 y reduce "
         "mucho los amarres necesarios."},
        {HelpText::RozamientoAmarresDirectosCalculo,
         " En los amarres directos el cálculo cuenta solo con el 75 % del rozamiento (µ × 0,75)."},
        {HelpText::RozamientoNecesitarMenosAmarres, "Para necesitar menos amarres"},
        {HelpText::MasaMasaCarga, "Masa de la carga"},
        {HelpText::MasaMasaKilogramosCarga,
         "La masa, en kilogramos, de la carga que sujetan estos amarres (1 t = 1000 kg). Incluya "
         "el palé, el embalaje, la cuna o los calzos que van con ella."},
        {HelpText::MasaDondeSacarla, "De dónde sacarla"},
        {HelpText::MasaAlbaranOCarta,
         "Del albarán o la carta de porte, de la placa o la etiqueta del bulto, o pesando la "
         "carga. Si no la conoce con exactitud, redondee hacia arriba: con una masa menor que la "
         "real el resultado se queda corto."},
        {HelpText::MasaSiVariosBultos,
         "Si varios bultos van amarrados juntos como un solo bloque, sume sus masas. Si cada bulto "
         "lleva sus propios amarres, calcule cada uno por separado con su masa."},
        {HelpText::MasaResultadoSonPares, " El resultado son pares de amarres para toda esa masa."},
        {HelpText::MasaVariosBultos, "Varios bultos"},
        {HelpText::AnguloAnguloVertical, "Ángulo vertical α"},
        {HelpText::AnguloAnguloVerticalEntre,
         "α es el ángulo vertical entre la cinta y el piso de carga, en el tramo que baja por el "
         "costado de la carga hasta el punto de amarre. Una cinta vertical tiene 90°."},
        {HelpText::AnguloAnguloVerticalEntre2,
         "α es el ángulo vertical entre el amarre y el piso de carga, en el tramo que va del punto "
         "de amarre de la carga al del vehículo. Un amarre tendido sobre el piso tiene 0°; uno "
         "vertical, 90°."},
        {HelpText::AnguloVehiculoLlanoApoye,
         "Con el vehículo en llano, apoye un medidor de ángulos (inclinómetro) sobre ese tramo."},
        {HelpText::AnguloSinMedidorSi,
         " Sin medidor: si el punto de amarre está tan separado del costado de la carga como alto "
         "está el punto donde la cinta deja la carga, α es 45°; cuanto más cerca, más vertical."},
        {HelpText::AnguloBucleMidaTramo, " En el bucle, mida el tramo que baja desde el costado de "
                                         "la carga hasta el punto de amarre del vehículo."},
        {HelpText::AnguloSinMedidorMida,
         " Sin medidor: mida en el piso lo que avanza el amarre en su propia dirección (no de "
         "costado a costado) y compárelo con la altura a la que deja la carga: si son iguales, α "
         "es 45°."},
        {HelpText::AnguloTambienPuedePulsar,
         " También puede pulsar «Tomar α del móvil»: apoye el canto corto del teléfono a lo largo "
         "del tramo, con la pantalla vertical y de cara a usted, y pulse sin moverlo. Compruebe "
         "después el valor que queda en el campo."},
        {HelpText::AnguloComoMedirlo, "Cómo medirlo"},
        {HelpText::AnguloAnguloConviene, "Qué ángulo conviene"},
        {HelpText::AnguloCuantoMasCerca,
         "Cuanto más cerca de 90°, más aprieta la cinta la carga contra el piso: entre 75° y 90° "
         "el amarre por fricción rinde al máximo. Por debajo de 30° a 35° el amarre por encima no "
         "es aceptable: use otro método."},
        {HelpText::AnguloContraDeslizamientoAmarres,
         "Contra el deslizamiento los amarres directos trabajan mejor con α entre 25° y 45°; "
         "contra el vuelco, entre 45° y 60°."},
        {HelpText::AnguloBucleAnguloBucle, "Ángulo β del bucle"},
        {HelpText::AnguloBucleAmarreBucleAngulo,
         "En el amarre en bucle, β es el ángulo horizontal, visto desde arriba, entre cada ramal "
         "del bucle y el eje largo del vehículo. Un bucle que cruza el vehículo en línea recta, de "
         "lado a lado, tiene β = 90°. Es el mismo en los dos bucles del par (β1 = β2)."},
        {HelpText::AnguloBucleVehiculoLlanoMire,
         "Con el vehículo en llano, mire el bucle desde arriba y mida el ángulo entre el ramal y "
         "el borde lateral del piso con un transportador, o con una cartulina en la que haya "
         "marcado las líneas de 30°, 45°, 60° y 90°, apoyada en el piso junto al ramal. Si el "
         "bucle cruza recto, escriba 90."},
        {HelpText::AnguloBucleTomarMovil, "«Tomar β del móvil»"},
        {HelpText::AnguloBucleBotonMideInclinacion,
         "El botón mide la inclinación del teléfono, que es un ángulo vertical: no sirve para β, "
         "que es horizontal. Escriba β a mano, medido desde arriba."},
        {HelpText::AnguloBucleAtencion, "Atención"},
        {HelpText::AnguloBucleSiDosBucles,
         "Si los dos bucles del par no forman el mismo ángulo, use el más pequeño: cuanto menor es "
         "β, menos sujeta el bucle hacia los lados."},
        {HelpText::AnguloBAnguloHorizontal, "Ángulo horizontal β"},
        {HelpText::AnguloBAnguloHorizontalEntre,
         "β es el ángulo horizontal entre el amarre y el eje largo del vehículo, medido en el "
         "plano del piso: es el ángulo que se ve mirando la carga desde arriba. 0° es un amarre "
         "paralelo a los laterales del vehículo; 90°, uno que cruza de lado a lado."},
        {HelpText::AnguloBMireAmarreDesde,
         "Mire el amarre desde arriba, o su sombra en el piso, y mida el ángulo que forma con el "
         "borde lateral del piso. Sin medidor: mida cuánto avanza el amarre a lo largo del "
         "vehículo y cuánto se separa hacia el lateral. Si las dos medidas son iguales, β es 45°; "
         "si se separa la mitad de lo que avanza, β es unos 27°; si se separa el doble, unos 63°."},
        {HelpText::AnguloBNoDependeInclinacion,
         "β no depende de la inclinación: mídalo siempre en planta. Si los amarres de una carga "
         "tienen ángulos distintos, use el más desfavorable."},
        {HelpText::AnguloBAmarreDiagonal, "En el amarre diagonal"},
        {HelpText::AnguloBHaciaDelanteSujeta,
         "Hacia delante sujeta más un β pequeño, y hacia los lados uno grande. Con β por debajo de "
         "unos 30° los lados suelen pedir más LC que el resultado hacia delante: la aplicación "
         "hace también esa comprobación y, si hace falta más, se lo dice debajo del resultado."},
        {HelpText::StfStfFuerzaTensado, "STF: fuerza de tensado normal"},
        {HelpText::StfAmarreMuelleCuenta,
         "En el amarre en muelle cuenta la capacidad de amarre LC, no la STF: escriba en el campo "
         "«LC de cada amarre» la LC de la etiqueta de la cinta, en daN."},
        {HelpText::StfDondeEsta, "Dónde está"},
        {HelpText::StfEtiquetaCosidaCinta,
         "La etiqueta cosida en la cinta, junto al trinquete, lleva las dos: «LC» (por ejemplo «LC "
         "2500 daN») y «STF» (por ejemplo «STF 350 daN»). No las confunda: la LC es varias veces "
         "mayor."},
        {HelpText::StfStfTensionQueda,
         "La STF es la tensión que queda en la cinta después de tensarla con el trinquete con una "
         "fuerza de mano normal. Es lo que aprieta la carga contra el piso en el amarre por "
         "fricción. Se da en daN (1 daN = 10 N, algo más de 1 kg de fuerza)."},
        {HelpText::StfEtiquetaCosidaCinta2,
         "En la etiqueta cosida en la cinta, junto al trinquete: «STF» seguido de un número en "
         "daN, por ejemplo «STF 350 daN». En la misma etiqueta está la «LC», que es varias veces "
         "mayor: no las confunda. Si la etiqueta falta o no se lee, no use la cinta."},
        {HelpText::StfUseStfCinta,
         "Use la STF de la cinta más floja que vaya a poner. Un trinquete de palanca larga da más "
         "STF y reduce el número de amarres; apretar con una barra no: estropea la cinta y el "
         "valor de la etiqueta deja de valer."},
        {HelpText::LcLcCapacidadAmarre, "LC: capacidad de amarre"},
        {HelpText::LcLcFuerzaPuede,
         "La LC es la fuerza que puede soportar el amarre tirando en línea recta, en daN. Es lo "
         "que cuenta en los amarres directos: diagonal, recto, en bucle y en muelle."},
        {HelpText::LcEtiquetaCosidaCinta,
         "En la etiqueta cosida en la cinta, junto al trinquete: «LC» seguido de un número en daN, "
         "por ejemplo «LC 2500 daN». Si la etiqueta da dos valores, uno para tiro recto y otro "
         "para la cinta en lazo, use el de tiro recto. En cadenas y cables la LC está en la placa "
         "de identificación unida a la cadena o al cable."},
        {HelpText::LcEsteCalculo, "En este cálculo"},
        {HelpText::LcLcCintaEsta,
         "La LC de una cinta está normalmente entre 2 y 10 veces su STF; la aplicación ajusta la "
         "LC escrita a ese margen. Aquí la LC cuenta en el vuelco hacia los lados, con la mitad de "
         "la LC (LC/2) en cada cinta."},
        {HelpText::LcLcCintaEsta2,
         "La LC de una cinta está normalmente entre 2 y 10 veces su STF; la aplicación ajusta la "
         "LC escrita a ese margen. El vuelco hacia delante solo depende de la STF: la LC no cambia "
         "este resultado, pero figura en el informe."},
        {HelpText::LcEscribaLcCada, "Escriba en «LC de cada amarre» la LC en tiro recto de una "
                                    "sola cinta, aunque en el bucle trabaje con dos ramales."},
        {HelpText::LcEscribaLcCada2,
         "Escriba en «LC de cada amarre» la LC de la etiqueta de la cinta."},
        {HelpText::LcPuntosAmarreVehiculo,
         "Los puntos de amarre del vehículo y de la carga también tienen su capacidad (en un "
         "camión pesado, al menos 2000 daN cada uno). Ningún eslabón puede ser más débil que la "
         "fuerza que se le pide."},
        {HelpText::DimensionesDimensionesCarga, "Dimensiones de la carga"},
        {HelpText::DimensionesAltoLargoCarga,
         "El alto y el largo de la carga, en metros. El largo se mide a lo largo del vehículo, en "
         "la base de la carga."},
        {HelpText::DimensionesAnchoAltoLargo,
         "El ancho, el alto y el largo de la carga, en metros. El ancho se mide de lado a lado del "
         "vehículo y el largo a lo largo de él, los dos en la base de la carga."},
        {HelpText::DimensionesImportan, "Por qué importan"},
        {HelpText::DimensionesCargaAltaCorta,
         "Una carga alta y corta vuelca hacia delante en una frenada antes de deslizar. La "
         "aplicación compara el alto con el largo para saber cuántos amarres por encima hacen "
         "falta para que no vuelque. El ancho no interviene en este cálculo."},
        {HelpText::DimensionesCargaAltaEstrecha,
         "Una carga alta y estrecha vuelca antes de deslizar. La aplicación compara el alto con el "
         "ancho (vuelco hacia los lados, en curvas) y con el largo (vuelco hacia delante, en "
         "frenadas), y da el número de amarres que evita tanto el vuelco como el deslizamiento."},
        {HelpText::DimensionesCalculoSuponeCentro,
         "El cálculo supone que el centro de gravedad está en el centro de la carga. Si está más "
         "alto o desplazado (máquinas, cargas mal repartidas), la carga vuelca antes de lo "
         "calculado: bloquéela o use amarres directos."},
        {HelpText::ReducirComoNecesitarMenos, "Cómo necesitar menos amarres"},
        {HelpText::ReducirSiCalculoPide,
         "Si el cálculo pide muchos amarres, la solución no es poner más cintas sino cambiar la "
         "forma de sujetar la carga."},
        {HelpText::ReducirAlfombrillaAntideslizante, "Alfombrilla antideslizante"},
        {HelpText::ReducirAlfombrillaCauchoBajo,
         "Una alfombrilla de caucho bajo la carga sube el rozamiento a µ 0,6 o más. Con el mismo "
         "amarre, hacen falta muchos menos."},
        {HelpText::ReducirBloqueo, "Bloqueo"},
        {HelpText::ReducirApoyeCargaContra,
         "Apoye la carga contra la cabecera, los laterales, los teleros u otra carga, sin huecos; "
         "rellene los que queden con calzos o palés vacíos. El bloqueo recoge la fuerza "
         "directamente y los amarres solo tienen que hacer el resto."},
        {HelpText::ReducirAmarreDirecto, "Amarre directo"},
        {HelpText::ReducirAmarresPuntoAmarre,
         "Amarres del punto de amarre de la carga al del vehículo (diagonal, recto, en bucle o en "
         "muelle) trabajan con su LC, mucho mayor que la STF del amarre por encima."},
        {HelpText::ReducirSiempre, "Siempre"},
        {HelpText::ReducirPongaMenosDos,
         "Ponga al menos dos amarres por encima aunque el cálculo dé menos, para que la carga no "
         "se desplace poco a poco con las vibraciones; una regla práctica es uno por cada 4 t. "
         "Revise la tensión de los amarres tras los primeros kilómetros."},
        {HelpText::Ayuda, "Ayuda"},
        {HelpText::VolverAlCalculo, "Volver al cálculo"},
        {HelpText::InstruccionesTitulo, "Instrucciones: {1}"},
    };
    return texts;
}

} // namespace

std::string helpText(HelpText id) {
    return table()[id];
}

} // namespace trinca

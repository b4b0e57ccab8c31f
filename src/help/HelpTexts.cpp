#include "help/HelpTexts.h"

namespace trinca {

std::string helpTitle(const std::string& topic) {
    if (topic == "Rozamiento")
        return "Coeficiente de rozamiento µ";
    if (topic == "Masa")
        return "Masa de la carga";
    if (topic == "Angulo")
        return "Ángulo vertical α";
    if (topic == "AnguloB" || topic == "Angulob")
        return "Ángulo horizontal β";
    if (topic == "STF")
        return "STF: fuerza de tensado";
    if (topic == "LC")
        return "LC: capacidad de amarre";
    if (topic.rfind("Dimensiones", 0) == 0)
        return "Dimensiones de la carga";
    if (topic == "Reducir")
        return "Cómo reducir el número de amarres";
    return "Ayuda";
}

std::string helpText(const std::string& topic, const std::string& code) {
    if (topic == "Rozamiento")
        return "µ mide cuánto se agarra la carga al piso. Elija en la lista la pareja de "
               "materiales que se tocan (la base de la carga y el piso del vehículo) y la "
               "aplicación pone su valor. Vale para un piso barrido, sin hielo, nieve, aceite "
               "ni grasa. Si el piso está sucio o mojado, no use un µ mayor de 0,2. Una "
               "alfombrilla antideslizante sube µ a 0,6 y reduce mucho los amarres.";
    if (topic == "Masa")
        return "La masa de la carga en kilogramos, tal como figura en el albarán o en la "
               "placa del bulto. Si calcula varios bultos iguales que se amarran por separado, "
               "escriba la masa de uno.";
    if (topic == "Angulo") {
        if (code == "ASED" || code == "AS_QN" || code == "ASEVL")
            return "α es el ángulo entre la cinta y el piso de carga, medido en el costado de "
                   "la carga. Cuanto más cerca de 90°, mejor aprieta un amarre por fricción; "
                   "por debajo de 30° el amarre por encima no sirve. Puede medirlo apoyando "
                   "el teléfono en la cinta.";
        return "α es el ángulo vertical entre el amarre y el piso de carga. Contra el "
               "deslizamiento los amarres directos trabajan mejor entre 25° y 45°; contra el "
               "vuelco, entre 45° y 60°.";
    }
    if (topic == "AnguloB" || topic == "Angulob")
        return "β es el ángulo horizontal, en el plano del piso, entre el amarre y el eje "
               "largo del vehículo. Mírelo desde arriba: 0° es un amarre paralelo a los "
               "laterales, 90° uno que va de lado a lado.";
    if (topic == "STF")
        return "STF es la fuerza que queda en la cinta después de tensarla con el trinquete "
               "a mano, en daN. Está impresa en la etiqueta de la cinta como «STF». Es lo que "
               "cuenta en el amarre por fricción.";
    if (topic == "LC")
        return "LC es la fuerza que puede soportar el amarre en tiro recto, en daN. Está "
               "impresa en la etiqueta de la cinta como «LC». Es lo que cuenta en los amarres "
               "directos, en bucle y en muelle. Normalmente la LC está entre 2 y 10 veces la "
               "STF. Los puntos de amarre del vehículo también tienen su capacidad.";
    if (topic.rfind("Dimensiones", 0) == 0)
        return "Alto, ancho y largo de la carga en metros. Una carga alta y estrecha vuelca "
               "antes de deslizar: la aplicación compara el alto con el ancho (vuelco "
               "transversal) y con el largo (vuelco longitudinal).";
    if (topic == "Reducir")
        return "Si salen muchos amarres, cambie de método en lugar de poner más cintas: "
               "ponga una alfombrilla antideslizante bajo la carga, bloquee la carga contra "
               "la cabecera, los laterales o los teleros, o use amarres directos. Use siempre "
               "al menos dos amarres por encima para que la carga no se desplace.";
    return "";
}

} // namespace trinca

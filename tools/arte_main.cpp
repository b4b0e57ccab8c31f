// trinca-arte: writes every built-in image of the application as SVG into a folder.
//   trinca-arte OUTPUT_DIR
#include "arte/Laminas.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Leaves a file that already holds these bytes untouched.
void escribir(const fs::path& p, const std::string& texto) {
    {
        std::ifstream in(p, std::ios::binary);
        if (in) {
            std::ostringstream actual;
            actual << in.rdbuf();
            if (actual.str() == texto)
                return;
        }
    }
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << texto;
    if (!out)
        throw std::runtime_error("no se pudo escribir " + p.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "uso: trinca-arte CARPETA\n";
        return 2;
    }
    try {
        const fs::path dir = argv[1];
        auto imagenes = trinca::todasLasImagenes();
        for (const auto& im : imagenes)
            escribir(dir / (im.ruta + ".svg"), im.svg);
        std::cout << imagenes.size() << " imágenes en " << dir.string() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "trinca-arte: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

// Checks the layering of a source tree: every `#include "..."` of every file
// below SRC is mapped to the room that holds the included file, and an include
// that runs up a floor, sideways to another room of the same floor, or from a
// plain room to a Qt header is named with file and line. The rooms, their
// floors and their kinds come from one table (src/schichten.txt).
//
//   schichten_pruefen SRC TABELLE
//
// Exit code 0 when every include is allowed, 1 when one is not, 2 when the
// table or the tree cannot be read.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Raum {
    std::string ordner; ///< relative to SRC, with '/' between folders
    int stockwerk = 0;
    bool schlicht = false; ///< plain C++: no Qt header
};

std::optional<std::vector<Raum>> tabelleLesen(const fs::path& datei) {
    std::ifstream ein(datei);
    if (!ein) {
        return std::nullopt;
    }
    std::vector<Raum> raeume;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        zeile = zeile.substr(0, zeile.find('#'));
        std::istringstream teile(zeile);
        Raum r;
        std::string art;
        if (!(teile >> r.ordner)) {
            continue;
        }
        if (!(teile >> r.stockwerk >> art) || (art != "plain" && art != "qt")) {
            std::cerr << datei.string() << ": cannot read the line '" << zeile << "'\n";
            return std::nullopt;
        }
        r.schlicht = art == "plain";
        raeume.push_back(r);
    }
    return raeume;
}

/// The room of a path relative to SRC: the one with the longest folder that
/// holds it.
const Raum* raumVon(const std::vector<Raum>& raeume, const std::string& pfad) {
    const Raum* bester = nullptr;
    for (const Raum& r : raeume) {
        const bool drin = pfad.size() > r.ordner.size() && pfad.compare(0, r.ordner.size(), r.ordner) == 0 &&
                          pfad[r.ordner.size()] == '/';
        if (drin && (bester == nullptr || r.ordner.size() > bester->ordner.size())) {
            bester = &r;
        }
    }
    return bester;
}

std::string relativ(const fs::path& pfad, const fs::path& wurzel) {
    return pfad.lexically_normal().lexically_relative(wurzel).generic_string();
}

/// The file an include names, relative to SRC: beside the including file
/// first, then from SRC; empty when it is no file of the tree.
std::string aufloesen(const fs::path& wurzel, const fs::path& datei, const std::string& name) {
    for (const fs::path& kandidat : {datei.parent_path() / name, wurzel / name}) {
        std::error_code fehler;
        if (fs::is_regular_file(kandidat, fehler)) {
            const std::string r = relativ(kandidat, wurzel);
            if (r.rfind("..", 0) != 0) {
                return r;
            }
        }
    }
    return {};
}

struct Pruefung {
    const fs::path wurzel;
    const std::vector<Raum>& raeume;
    int fehler = 0;

    void melden(const std::string& ort, int zeile, const std::string& text) {
        std::cout << ort << ':' << zeile << ": " << text << '\n';
        ++fehler;
    }

    void include(const std::string& ort, int zeile, const Raum& von, const std::string& ziel) {
        const Raum* nach = raumVon(raeume, ziel);
        if (nach == nullptr) {
            melden(ort, zeile, "includes " + ziel + ", which lies in no room of the table");
        } else if (nach == &von) {
            return;
        } else if (nach->stockwerk > von.stockwerk) {
            melden(ort, zeile,
                   von.ordner + " includes " + nach->ordner + " (" + ziel + "): runs up from floor " +
                       std::to_string(von.stockwerk) + " to floor " + std::to_string(nach->stockwerk));
        } else if (nach->stockwerk == von.stockwerk) {
            melden(ort, zeile,
                   von.ordner + " includes " + nach->ordner + " (" + ziel + "): runs sideways on floor " +
                       std::to_string(von.stockwerk));
        }
    }

    void datei(const fs::path& pfad) {
        const std::string ort = relativ(pfad, wurzel);
        const Raum* raum = raumVon(raeume, ort);
        if (raum == nullptr) {
            melden(ort, 1, "lies in no room of the table");
            return;
        }
        static const std::regex eigenes(R"re(^\s*#\s*include\s*"([^"]+)")re");
        static const std::regex qt(R"re(^\s*#\s*include\s*<(Q[A-Za-z]*(/[A-Za-z]+)?)>)re");
        std::ifstream ein(pfad);
        std::string text;
        std::smatch treffer;
        for (int zeile = 1; std::getline(ein, text); ++zeile) {
            if (std::regex_search(text, treffer, eigenes)) {
                const std::string ziel = aufloesen(wurzel, pfad, treffer[1].str());
                if (!ziel.empty()) {
                    include(ort, zeile, *raum, ziel);
                }
            } else if (raum->schlicht && std::regex_search(text, treffer, qt)) {
                melden(ort, zeile,
                       raum->ordner + " is plain C++ but includes the Qt header <" + treffer[1].str() + ">");
            }
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: schichten_pruefen SRC TABLE\n";
        return 2;
    }
    const fs::path wurzel = fs::path(argv[1]).lexically_normal();
    const auto raeume = tabelleLesen(argv[2]);
    std::error_code fehler;
    if (!raeume || raeume->empty() || !fs::is_directory(wurzel, fehler)) {
        std::cerr << "cannot read the table " << argv[2] << " or the folder " << argv[1] << '\n';
        return 2;
    }
    std::vector<fs::path> dateien;
    for (const auto& eintrag : fs::recursive_directory_iterator(wurzel)) {
        const fs::path& p = eintrag.path();
        if (eintrag.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp")) {
            dateien.push_back(p);
        }
    }
    std::sort(dateien.begin(), dateien.end());
    Pruefung pruefung{wurzel, *raeume};
    for (const fs::path& p : dateien) {
        pruefung.datei(p);
    }
    std::cout << dateien.size() << " files, " << pruefung.fehler << " forbidden includes\n";
    return pruefung.fehler == 0 ? 0 : 1;
}

// Runs a fuzz target once over each file named on the command line (a folder
// stands for the files in it), so that the quick suite builds every target
// with the ordinary compiler and feeds it the seeds the fuzz runs start from.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse);

namespace {

std::vector<std::filesystem::path> dateienVon(const std::filesystem::path& pfad) {
    if (!std::filesystem::is_directory(pfad)) {
        return {pfad};
    }
    std::vector<std::filesystem::path> dateien;
    for (const auto& eintrag : std::filesystem::directory_iterator(pfad)) {
        if (eintrag.is_regular_file()) {
            dateien.push_back(eintrag.path());
        }
    }
    return dateien;
}

} // namespace

int main(int argc, char** argv) {
    int gelaufen = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& datei : dateienVon(argv[i])) {
            std::ifstream ein(datei, std::ios::binary);
            if (!ein) {
                std::fprintf(stderr, "cannot read %s\n", datei.c_str());
                return 1;
            }
            const std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
            ++gelaufen;
        }
    }
    std::printf("%d inputs\n", gelaufen);
    // A target fed nothing has checked nothing: the seeds must be there.
    return gelaufen > 0 ? 0 : 1;
}

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ProfileFile.h"
#include "platform/posix/PosixFileSystem.h"

namespace {

using platform::Text;

constexpr std::size_t kSettingsBytes = 100 * 1024 * 1024;
constexpr std::size_t kBuffer = 255;

// The thirteen keys the program reads at its start and writes at its end.
constexpr std::array<const char16_t*, 13> kKeys = {
    u"Fiche_Caption", u"Fiche_top", u"Fiche_Left", u"Fiche_width", u"Fiche_Height",
    u"Fiche_State",   u"C_Fond",    u"C_Texte",    u"C_Gras",      u"C_Ital",
    u"C_Taille",      u"TJV",       u"Police"};

// A settings file of about 100 MB on the disk: the program's section first, then a big
// section of another program's (as a tool that shares the file could leave).
class BigSettingsFile {
public:
    BigSettingsFile() {
        std::string folder = (std::filesystem::temp_directory_path() / "papirel-bench-XXXXXX");
        if (::mkdtemp(folder.data()) == nullptr) {
            std::abort();
        }
        folder_ = folder;
        const std::string path = folder + "/papirel.ini";
        path_ = Text(path.begin(), path.end());
        std::ofstream out(path, std::ios::binary);
        out << "[fiche]\r\nTJV=0\r\nC_Fond=14\r\n[autre]\r\n";
        const std::string line = "cle=une valeur qui ne concerne pas Papirel\r\n";
        for (std::size_t written = 0; written < kSettingsBytes; written += line.size()) {
            out << line;
        }
    }
    ~BigSettingsFile() { std::filesystem::remove_all(folder_); }
    const Text& Path() const { return path_; }

private:
    std::string folder_;
    Text path_;
};

// Each key read from the file and written to it by itself, as the program did before.
void KeyByKey(benchmark::State& state) {
    const BigSettingsFile file;
    platform::PosixFileSystem files;
    platform::ProfileFile profile(files);
    for (auto _ : state) {
        for (const char16_t* key : kKeys) {
            benchmark::DoNotOptimize(profile.GetString(u"fiche", key, u"", kBuffer, file.Path()));
        }
        for (const char16_t* key : kKeys) {
            if (!profile.WriteString(u"fiche", key, u"1", file.Path())) {
                state.SkipWithError("the settings were not written");
            }
        }
    }
}
BENCHMARK(KeyByKey)->Unit(benchmark::kMillisecond)->Iterations(1);

// The file read once, every key served from memory, and written once at the end.
void ReadOnceWriteOnce(benchmark::State& state) {
    const BigSettingsFile file;
    platform::PosixFileSystem files;
    for (auto _ : state) {
        platform::HeldProfileFile profile(files);
        for (const char16_t* key : kKeys) {
            benchmark::DoNotOptimize(profile.GetString(u"fiche", key, u"", kBuffer, file.Path()));
        }
        for (const char16_t* key : kKeys) {
            if (!profile.WriteString(u"fiche", key, u"1", file.Path())) {
                state.SkipWithError("a setting was refused");
            }
        }
        if (!profile.Flush()) {
            state.SkipWithError("the settings were not written");
        }
    }
}
BENCHMARK(ReadOnceWriteOnce)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// SPDX-License-Identifier: MIT
// Start-up to first paint and peak resident memory of the program against a
// bare Qt Widgets program of one window with one line of text (the floor: the
// first text starts the accessibility bridge and the font system, which every
// window pays), run alternately, medians of the runs:
//   misura_avvio [RUNS]
// A second floor shows the same line also in the five faces of FormIntro.
// The programs run on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Esito {
    double avvioMs;  // from just before the spawn to the end point the program printed
    double piccoMiB; // peak resident set
};

long long Adesso() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

Esito Esegui(const std::string& programma, const char* modo) {
    int tubo[2];
    if (pipe(tubo) != 0) std::exit(2);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_adddup2(&azioni, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&azioni, tubo[0]);
    posix_spawn_file_actions_addclose(&azioni, tubo[1]);
    // The offscreen platform warns at every raise; nothing else is expected there.
    posix_spawn_file_actions_addopen(&azioni, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<char*> argv{const_cast<char*>(programma.c_str())};
    if (modo) argv.push_back(const_cast<char*>(modo));
    argv.push_back(nullptr);

    const long long inizio = Adesso();
    pid_t pid = 0;
    if (posix_spawn(&pid, programma.c_str(), &azioni, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "misura_avvio: cannot start %s\n", programma.c_str());
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&azioni);
    close(tubo[1]);

    std::string uscita;
    char memoria[256];
    for (ssize_t n; (n = read(tubo[0], memoria, sizeof memoria)) > 0;)
        uscita.append(memoria, static_cast<std::size_t>(n));
    close(tubo[0]);

    int stato = 0;
    rusage uso{};
    wait4(pid, &stato, 0, &uso);
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0 || uscita.empty()) {
        std::fprintf(stderr, "misura_avvio: %s %s failed\n", programma.c_str(), modo ? modo : "");
        std::exit(2);
    }
    const long long fine = std::atoll(uscita.c_str());
    return {static_cast<double>(fine - inizio) / 1e6, static_cast<double>(uso.ru_maxrss) / 1024};
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void Riga(const char* figura, double valore, double base, const char* unita, double massimo) {
    const double rapporto = valore / base;
    std::printf("%-40s %9.2f %-3s %9.2f %-3s %7.2fx   <= %.1fx  %s\n", figura, valore, unita, base,
                unita, rapporto, massimo, rapporto <= massimo ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char** argv) {
    const int giri = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const auto cartella = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string base = cartella / "avvio_base";
    const std::string programma = cartella / "avvio_programma";
    const std::string facce = cartella / "avvio_base_facce";

    // One untimed round first: the files come into the page cache.
    Esegui(base, nullptr);
    Esegui(facce, nullptr);
    Esegui(programma, "intro");
    Esegui(programma, "percorso");

    std::vector<double> avvioBase, avvioProgramma, piccoBase, piccoIntro, piccoPercorso;
    std::vector<double> avvioFacce, piccoFacce;
    for (int g = 0; g < giri; ++g) {
        // The order turns round, so that no program always follows another.
        for (int k = 0; k < 4; ++k) {
            switch ((g + k) % 4) {
            case 0: {
                const Esito e = Esegui(base, nullptr);
                avvioBase.push_back(e.avvioMs);
                piccoBase.push_back(e.piccoMiB);
                break;
            }
            case 1: {
                const Esito e = Esegui(programma, "intro");
                avvioProgramma.push_back(e.avvioMs);
                piccoIntro.push_back(e.piccoMiB);
                break;
            }
            case 2:
                piccoPercorso.push_back(Esegui(programma, "percorso").piccoMiB);
                break;
            default: {
                const Esito e = Esegui(facce, nullptr);
                avvioFacce.push_back(e.avvioMs);
                piccoFacce.push_back(e.piccoMiB);
            }
            }
        }
    }

    std::printf("%s platform, median of %d runs each\n", std::getenv("QT_QPA_PLATFORM"), giri);
    std::printf("%-40s %13s %13s %8s %9s\n", "figure", "value", "floor", "ratio", "target");
    Riga("start-up to first paint of FormIntro", Mediana(avvioProgramma), Mediana(avvioBase), "ms",
         1.1);
    Riga("  against a floor in FormIntro's faces", Mediana(avvioProgramma), Mediana(avvioFacce),
         "ms", 1.1);
    Riga("peak RSS: FormIntro only", Mediana(piccoIntro), Mediana(piccoBase), "MiB", 1.1);
    Riga("  against a floor in FormIntro's faces", Mediana(piccoIntro), Mediana(piccoFacce), "MiB",
         1.1);
    Riga("peak RSS: 3 windows, one 9x9 solve", Mediana(piccoPercorso), Mediana(piccoBase), "MiB",
         1.2);
    std::printf("%-40s %9.2f..%.2f ms (floor %.2f..%.2f ms)\n", "start-up range",
                *std::min_element(avvioProgramma.begin(), avvioProgramma.end()),
                *std::max_element(avvioProgramma.begin(), avvioProgramma.end()),
                *std::min_element(avvioBase.begin(), avvioBase.end()),
                *std::max_element(avvioBase.begin(), avvioBase.end()));
    return 0;
}

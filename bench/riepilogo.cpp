// SPDX-License-Identifier: MIT
// The closing summary of a benchmark run: each figure beside its floor.
#include "riepilogo.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string_view>

namespace {

// The suffixes of benchmarks timed on the wall clock: by hand, or because
// work handed to other threads counts too.
constexpr std::string_view TempoManuale = "/manual_time";
constexpr std::string_view TempoReale = "/real_time";

// Prints the usual console table, then keeps each successful run's time in ns under its name
// without the wall-clock suffix: medians and single iterations apart, so Tempo can prefer the
// median.
class Reporter : public benchmark::ConsoleReporter {
  public:
    using ConsoleReporter::ConsoleReporter;

    void ReportRuns(const std::vector<Run>& corse) override {
        ConsoleReporter::ReportRuns(corse);
        for (const auto& r : corse) {
            if (r.error_occurred) continue;
            std::string nome = r.run_name.str();
            // Timed by hand (around the event only) or on the wall clock:
            // that is the figure; otherwise the CPU time, steadier while
            // others build.
            bool reale = false;
            // Stripping the suffix lets a Confronto name the benchmark plainly, whichever clock it
            // was registered with.
            for (std::string_view suffisso : {TempoManuale, TempoReale})
                if (nome.ends_with(suffisso)) {
                    nome.resize(nome.size() - suffisso.size());
                    reale = true;
                }
            const double t = reale ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime();
            // The adjusted times come in the run's time_unit; dividing by its multiplier gives
            // seconds. For example, 250 in microseconds is 250 / 1e6 * 1e9 = 250000 ns.
            const double ns = t / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
            // Other aggregates such as mean and stddev are dropped; a later run with the same name
            // overwrites the earlier figure.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                mediane_[nome] = ns;
            else if (r.run_type == Run::RT_Iteration)
                singole_[nome] = ns;
        }
    }

    // The median of repeated runs, or the one run there was.
    const double* Tempo(const std::string& nome) const {
        // The pointer stays valid while the reporter lives, since map nodes never move when others
        // are inserted.
        if (auto it = mediane_.find(nome); it != mediane_.end()) return &it->second;
        if (auto it = singole_.find(nome); it != singole_.end()) return &it->second;
        return nullptr;
    }

  private:
    std::map<std::string, double> mediane_;
    std::map<std::string, double> singole_;
};

// Three ranges by magnitude: 850 gives "850.0 ns", 1500 gives "1.50 us", 2.5e6 gives "2.50 ms".
std::string Durata(double ns) {
    char memoria[32];
    if (ns < 1e3)
        std::snprintf(memoria, sizeof memoria, "%.1f ns", ns);
    else if (ns < 1e6)
        std::snprintf(memoria, sizeof memoria, "%.2f us", ns / 1e3);
    else
        std::snprintf(memoria, sizeof memoria, "%.2f ms", ns / 1e6);
    return memoria;
}

// A prefix match, so "--benchmark_repetitions=3" counts as the option being given; argv[0] is
// skipped.
bool HaOpzione(int argc, char** argv, std::string_view opzione) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(opzione)) return true;
    return false;
}

} // namespace

void StampaIntestazione() {
    std::printf("\n%-36s %11s %11s %9s %11s\n", "figure (median)", "value", "floor", "ratio",
                "target");
}

// With no floor (b null), floor and ratio print as "-" and a ratio target is ignored; a time limit
// applies either way, and meeting either target is enough. For example, v = 300, *b = 100 and
// rapportoMassimo = 2 gives "3.00x" and misses unless v is under limiteNs. Returns true for a line
// with no target.
bool StampaRiga(const Confronto& c, double v, const double* b) {
    std::string base = "-";
    std::string rapporto = "-";
    if (b) {
        base = Durata(*b);
        char memoria[32];
        std::snprintf(memoria, sizeof memoria, "%.2fx", v / *b);
        rapporto = memoria;
    }
    std::string obiettivo;
    bool raggiunto = false;
    if (c.rapportoMassimo > 0 && b) {
        char memoria[32];
        std::snprintf(memoria, sizeof memoria, "<= %.1fx", c.rapportoMassimo);
        obiettivo = memoria;
        raggiunto = v / *b <= c.rapportoMassimo;
    }
    if (c.limiteNs > 0) {
        obiettivo += (obiettivo.empty() ? "< " : " or < ") + Durata(c.limiteNs);
        raggiunto = raggiunto || v < c.limiteNs;
    }
    const char* esito = obiettivo.empty() ? "" : raggiunto ? "ok" : "MISSED";
    if (obiettivo.empty()) obiettivo = "-";
    std::printf("%-36s %11s %11s %9s %11s  %s\n", c.etichetta.c_str(), Durata(v).c_str(),
                base.c_str(), rapporto.c_str(), obiettivo.c_str(), esito);
    return obiettivo == "-" || raggiunto;
}

int EseguiConRiepilogo(int argc, char** argv, const std::vector<Confronto>& confronti) {
    // The added options point into these local strings, so they stay alive past Initialize and
    // ReportUnrecognizedArguments.
    std::vector<char*> args(argv, argv + argc);
    std::string ripetizioni = "--benchmark_repetitions=9";
    std::string soloAggregati = "--benchmark_report_aggregates_only=true";
    std::string tempoMinimo = "--benchmark_min_time=0.1";
    // Aggregates-only is added only together with the default repetitions: a caller who sets
    // repetitions also decides what is reported.
    if (!HaOpzione(argc, argv, "--benchmark_repetitions")) {
        args.push_back(ripetizioni.data());
        if (!HaOpzione(argc, argv, "--benchmark_report_aggregates_only"))
            args.push_back(soloAggregati.data());
    }
    if (!HaOpzione(argc, argv, "--benchmark_min_time")) args.push_back(tempoMinimo.data());
    int n = static_cast<int>(args.size());
    // Keeps the argv convention of a null after the last argument; n does not count it.
    args.push_back(nullptr);

    // Initialize removes the flags it recognises and lowers n; anything left besides the program
    // name is reported, and the run stops with 1.
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    Reporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    StampaIntestazione();
    bool tutti = true;
    // A floor missing from the run leaves its line without ratio.
    for (const auto& c : confronti)
        if (const double* v = reporter.Tempo(c.misura)) // else filtered out of this run
            tutti &= StampaRiga(c, *v, c.base.empty() ? nullptr : reporter.Tempo(c.base));
    std::printf("%s\n", tutti ? "every target met" : "some targets missed");
    return 0;
}

#include "riepilogo.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string_view>

namespace {

class Reporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (r.error_occurred) continue;
            const double ns =
                r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1e9;
            const std::string nome = r.run_name.str();
            // The median of repeated runs wins over any single run.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                mediane_[nome] = ns;
            else if (r.run_type == Run::RT_Iteration && !mediane_.contains(nome))
                singole_[nome] = ns;
        }
    }

    const double* Tempo(const std::string& nome) const {
        if (auto it = mediane_.find(nome); it != mediane_.end()) return &it->second;
        if (auto it = singole_.find(nome); it != singole_.end()) return &it->second;
        return nullptr;
    }

  private:
    std::map<std::string, double> mediane_;
    std::map<std::string, double> singole_;
};

std::string Durata(double ns) {
    char buf[32];
    if (ns < 1e3)
        std::snprintf(buf, sizeof buf, "%.1f ns", ns);
    else if (ns < 1e6)
        std::snprintf(buf, sizeof buf, "%.2f us", ns / 1e3);
    else
        std::snprintf(buf, sizeof buf, "%.2f ms", ns / 1e6);
    return buf;
}

bool HaOpzione(int argc, char** argv, std::string_view opzione) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(opzione)) return true;
    return false;
}

} // namespace

int EseguiConRiepilogo(int argc, char** argv, const std::vector<Confronto>& confronti) {
    std::vector<char*> args(argv, argv + argc);
    std::string ripetizioni = "--benchmark_repetitions=9";
    std::string soloAggregati = "--benchmark_report_aggregates_only=true";
    std::string tempoMinimo = "--benchmark_min_time=0.1";
    if (!HaOpzione(argc, argv, "--benchmark_repetitions")) {
        args.push_back(ripetizioni.data());
        if (!HaOpzione(argc, argv, "--benchmark_report_aggregates_only"))
            args.push_back(soloAggregati.data());
    }
    if (!HaOpzione(argc, argv, "--benchmark_min_time")) args.push_back(tempoMinimo.data());
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);

    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-34s %12s %12s %9s %12s  %s\n", "figure (median CPU time)", "value", "floor",
                "ratio", "target", "");
    bool tutti = true;
    for (const auto& c : confronti) {
        const double* v = reporter.Tempo(c.misura);
        if (!v) continue; // filtered out of this run
        if (!c.base.empty()) {
            const double* b = reporter.Tempo(c.base);
            if (!b) continue;
            const double rapporto = *v / *b;
            const bool conObiettivo = c.rapportoMassimo > 0;
            const bool ok = !conObiettivo || rapporto <= c.rapportoMassimo;
            tutti = tutti && ok;
            char obiettivo[32] = "-";
            if (conObiettivo)
                std::snprintf(obiettivo, sizeof obiettivo, "<= %.1fx", c.rapportoMassimo);
            std::printf("%-34s %12s %12s %8.2fx %12s  %s\n", c.etichetta.c_str(),
                        Durata(*v).c_str(), Durata(*b).c_str(), rapporto, obiettivo,
                        conObiettivo ? (ok ? "ok" : "MISSED") : "");
        } else if (c.limiteNs > 0) {
            const bool ok = *v < c.limiteNs;
            tutti = tutti && ok;
            std::printf("%-34s %12s %12s %9s %12s  %s\n", c.etichetta.c_str(), Durata(*v).c_str(),
                        "-", "-", ("< " + Durata(c.limiteNs)).c_str(), ok ? "ok" : "MISSED");
        } else {
            std::printf("%-34s %12s %12s %9s %12s\n", c.etichetta.c_str(), Durata(*v).c_str(), "-",
                        "-", "-");
        }
    }
    std::printf("%s\n", tutti ? "all targets met" : "some targets missed");
    return 0;
}

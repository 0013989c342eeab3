#include "support/home.h"
#include "vdn/program.h"

#include <benchmark/benchmark.h>

// Every benchmark finds VDN started as shipped, on the headless host, in a scratch home directory. The layout is as
// the benchmark before left it.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);

    const Home home;
    Initialiser_Systeme({"/S"});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

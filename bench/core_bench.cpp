// Speed of the core's number texts against the C library's, on the texts the main window's
// fields really hold: ParseDecimal4 against strtold and against std::from_chars for double
// (libstdc++ builds it on fast_float), FormatDecimal4 against snprintf("%.4Lf"), and AddBottle
// in both forms. Each benchmark iteration handles the whole text set once, so the per-iteration
// times of a pair compare directly; bench/run_core_bench.sh prints the ratios.
//
// The extended steps run on MPFR, which keeps its exponent range per thread; every Extended
// operation sets the x87 range and restores the caller's around itself. BM_ExtendedSteps and
// BM_MpfrStepsInRange time the same multiply-divide-add steps with and without that, so their
// difference is the cost of the isolation.

#include "alcohol.h"
#include "decimal4.h"
#include "extended.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tipplomat;

// Weights, hours, percents, litres and running totals as users type them and as AddBottle
// writes them back, plus negative texts and a few with exponents.
constexpr std::array<const char *, 30> kFieldTexts = {
    "70",     "82.5",   "65", "95",      "2",    "1.5",   "0.25", "3",      "5",     "40",
    "12.5",   "4.8",    "13", "0.5",     "0.33", "0.7",   "0.75", "1",      "0.398", "3.9",
    "0.6607", "0.2089", "0",  "-0.3911", "-2",   "-12.5", "1e3",  "1.5e-2", "5E+1",  "2.5e-1"};

struct Bottle {
    const char *litres;
    const char *percent;
    const char *weight;
    const char *total;
};

constexpr std::array<Bottle, 6> kBottles = {{
    {"0.5", "5", "70", "0"},
    {"0.33", "5", "70", "0.398"},
    {"0.7", "40", "80", "0"},
    {"0.3", "5", "80", "0"},
    {"0.35", "0.5", "40", "0.0488"},
    {"0.2", "12.5", "82.5", "0.6607"},
}};

// The counts of the field texts, so that both formatters write the very same numbers.
std::vector<Decimal4> FieldCounts() {
    std::vector<Decimal4> counts;
    for (const char *text : kFieldTexts)
        counts.push_back(ParseDecimal4(text, '.'));
    return counts;
}

void BM_ParseDecimal4(benchmark::State &state) {
    std::vector<std::string_view> texts(kFieldTexts.begin(), kFieldTexts.end());
    for (auto _ : state) {
        for (std::string_view text : texts)
            benchmark::DoNotOptimize(ParseDecimal4(text, '.'));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_ParseDecimal4);

void BM_strtold(benchmark::State &state) {
    for (auto _ : state) {
        for (const char *text : kFieldTexts) {
            char *end = nullptr;
            benchmark::DoNotOptimize(std::strtold(text, &end));
            benchmark::DoNotOptimize(end);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFieldTexts.size()));
}
BENCHMARK(BM_strtold);

void BM_from_chars_double(benchmark::State &state) {
    std::vector<std::string_view> texts(kFieldTexts.begin(), kFieldTexts.end());
    for (auto _ : state) {
        for (std::string_view text : texts) {
            double value = 0;
            // from_chars takes no leading '+', which none of these texts has.
            benchmark::DoNotOptimize(
                std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_from_chars_double);

void BM_FormatDecimal4(benchmark::State &state) {
    const std::vector<Decimal4> counts = FieldCounts();
    for (auto _ : state) {
        for (Decimal4 count : counts)
            benchmark::DoNotOptimize(FormatDecimal4(count, '.'));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(counts.size()));
}
BENCHMARK(BM_FormatDecimal4);

void BM_snprintf(benchmark::State &state) {
    std::vector<long double> values;
    for (Decimal4 count : FieldCounts())
        values.push_back(static_cast<long double>(count.count) / 10000);
    char buffer[64];
    for (auto _ : state) {
        for (long double value : values) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.4Lf", value));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}
BENCHMARK(BM_snprintf);

void BM_AddBottle(benchmark::State &state, AddBottleForm form) {
    for (auto _ : state) {
        for (const Bottle &b : kBottles)
            benchmark::DoNotOptimize(AddBottle(b.litres, b.percent, b.weight, b.total, form, '.'));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kBottles.size()));
}
BENCHMARK_CAPTURE(BM_AddBottle, NextBottle, AddBottleForm::NextBottle);
BENCHMARK_CAPTURE(BM_AddBottle, CalculateNow, AddBottleForm::CalculateNow);

// One bottle's share and the new total: three multiplications, a division and an addition.
void BM_ExtendedSteps(benchmark::State &state) {
    const Extended litres(std::int64_t{5000});
    const Extended seven8 = Extended::NearestTo("7.8");
    const Extended percent(std::int64_t{50000});
    const Extended weight(std::int64_t{700000});
    const Extended share = Extended::NearestTo("0.7");
    const Extended total(std::int64_t{3980});
    for (auto _ : state) {
        Extended a = litres * seven8;
        a = percent * a;
        a = a / (weight * share);
        benchmark::DoNotOptimize(total + a);
    }
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_ExtendedSteps);

// The same steps on plain MPFR numbers with the x87 range set once outside the loop: what the
// operations would cost without restoring the caller's range and flags each time.
void BM_MpfrStepsInRange(benchmark::State &state) {
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-16444);
    mpfr_set_emax(16384);
    mpfr_t litres, seven8, percent, weight, share, total, a, d;
    for (mpfr_ptr x : {litres, seven8, percent, weight, share, total, a, d})
        mpfr_init2(x, 64);
    mpfr_set_si(litres, 5000, MPFR_RNDN);
    mpfr_set_str(seven8, "7.8", 10, MPFR_RNDN);
    mpfr_set_si(percent, 50000, MPFR_RNDN);
    mpfr_set_si(weight, 700000, MPFR_RNDN);
    mpfr_set_str(share, "0.7", 10, MPFR_RNDN);
    mpfr_set_si(total, 3980, MPFR_RNDN);
    const auto fit = [](mpfr_ptr x, int ternary) {
        mpfr_subnormalize(x, mpfr_check_range(x, ternary, MPFR_RNDN), MPFR_RNDN);
    };
    for (auto _ : state) {
        fit(a, mpfr_mul(a, litres, seven8, MPFR_RNDN));
        fit(a, mpfr_mul(a, percent, a, MPFR_RNDN));
        fit(d, mpfr_mul(d, weight, share, MPFR_RNDN));
        fit(a, mpfr_div(a, a, d, MPFR_RNDN));
        fit(a, mpfr_add(a, total, a, MPFR_RNDN));
        benchmark::DoNotOptimize(a);
    }
    for (mpfr_ptr x : {litres, seven8, percent, weight, share, total, a, d})
        mpfr_clear(x);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_MpfrStepsInRange);

} // namespace

BENCHMARK_MAIN();

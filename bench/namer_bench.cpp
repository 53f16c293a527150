// The two hot paths a user waits on: start-up's list loading and one click of the start button.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/listloading.h"
#include "core/namegenerator.h"
#include "core/random.h"
#include "core/textcodec.h"

namespace namer {
namespace {

// A form asking for two-character names under a surname padded with spaces; captions and tooltips
// go to DoNotOptimize so that they are still made.
class BenchForm : public NamingForm {
public:
    GbkText surname() const override { return surnameText; }
    void setSurname(const GbkText &text) override { surnameText = text; }
    GbkText middleText() const override { return {}; }
    bool isChecked(FormOption option) const override { return option == FormOption::twoCharacters; }
    void setSlotCaption(int32_t, const GbkText &caption) override {
        benchmark::DoNotOptimize(caption);
    }
    void setSlotTooltip(int32_t, const GbkText &tooltip) override {
        benchmark::DoNotOptimize(tooltip);
    }
    void showResultGroup() override {}
    void showMessage(const GbkText &, const GbkText &) override {}

    GbkText surnameText = gbkFromUtf8(" 欧阳 ");
};

// A new empty folder under the temporary directory; mkdtemp replaces the X's with a unique suffix.
std::string benchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "namer-bench-XXXXXX").string();
    return mkdtemp(pattern.data());
}

// Each iteration loads into fresh stores and sequences, so every round writes and reads the files
// again.
void BM_LoadAllLists(benchmark::State &state) {
    const std::string folder = benchFolder();
    for (auto _ : state) {
        ListStores stores;
        LineSequence featuredLines;
        LineSequence commonLines;
        loadAllLists(folder, stores, featuredLines, commonLines);
        benchmark::DoNotOptimize(stores);
    }
    // Removed only after the loop, so each round after the first writes over the previous round's
    // files.
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadAllLists)->Unit(benchmark::kMicrosecond);

void BM_GenerateFeaturedNames(benchmark::State &state) {
    const std::string folder = benchFolder();
    ListStores stores;
    LineSequence featuredLines;
    LineSequence commonLines;
    // Loaded once before timing, and the folder is removed right after, so the loop only draws
    // from the stores.
    loadAllLists(folder, stores, featuredLines, commonLines);
    std::filesystem::remove_all(folder);
    // A fixed seed, so every run draws the same sequence.
    seedRandom(1);
    BenchForm form;
    for (auto _ : state) {
        generateNames(form, stores);
    }
}
BENCHMARK(BM_GenerateFeaturedNames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace namer

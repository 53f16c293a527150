// One click of the start button: generateNames against its floor, the same draws from the same
// lists and the same joins of surname and characters, with nothing in between.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "bench/allocationcount.h"
#include "core/gbktext.h"
#include "core/listloading.h"
#include "core/namegenerator.h"
#include "core/platform/textcodec.h"
#include "core/random.h"

namespace namer {
namespace {

// Each value is one benchmark argument. For featured, the floor joins a featured and a common
// character. For the other two it joins the surname, a middle part (empty unless fixedMiddle) and
// one common character.
enum class Run { featured, oneCharacter, fixedMiddle };

// A form without widgets that answers a fixed surname and the run's options, and passes each
// caption and tooltip to DoNotOptimize so that making them is not optimized away.
class BenchForm : public NamingForm {
public:
    explicit BenchForm(Run run) : run(run) {}

    GbkText surname() const override { return surnameText; }
    void setSurname(const GbkText &text) override { surnameText = text; }
    GbkText middleText() const override { return run == Run::fixedMiddle ? middle : GbkText(); }
    // Only one option is checked: oneCharacter for that run, and twoCharacters for the other two.
    bool isChecked(FormOption option) const override {
        return option ==
               (run == Run::oneCharacter ? FormOption::oneCharacter : FormOption::twoCharacters);
    }
    void setSlotCaption(int32_t, const GbkText &caption) override {
        benchmark::DoNotOptimize(caption.bytes().data());
    }
    void setSlotTooltip(int32_t, const GbkText &tooltip) override {
        benchmark::DoNotOptimize(tooltip.bytes().data());
    }
    void showResultGroup() override {}
    void showMessage(const GbkText &, const GbkText &) override {}

private:
    Run run;
    GbkText surnameText = gbkFromUtf8("欧阳");
    GbkText middle = gbkFromUtf8("子");
};

// Built once from the built-in lists, with no folder given, and shared by both benchmarks and all
// their runs.
const ListStores &girlsAndBoys() {
    static const ListStores stores = [] {
        ListStores filled;
        LineSequence featuredLines;
        LineSequence commonLines;
        loadAllLists(std::nullopt, filled, featuredLines, commonLines);
        return filled;
    }();
    return stores;
}

void BM_GenerateNames(benchmark::State &state) {
    const Run run = static_cast<Run>(state.range(0));
    const ListStores &stores = girlsAndBoys();
    BenchForm form(run);
    seedRandom(1);
    // Read after the set-up, so only the loop's allocations are reported.
    const int64_t start = allocationsSoFar();
    for (auto _ : state) {
        generateNames(form, stores);
    }
    reportAllocations(state, start);
}

// The characters and meanings of the girls' lists (the form asks for a girl) as plain strings, the
// floor's data.
struct FloorLists {
    std::vector<std::string> featuredCharacters;
    std::vector<std::string> meanings;
    std::vector<std::string> commonCharacters;
};

// Copies column 1 and column 2 of each featured row, and column 1 of each common row, into
// strings, so the timed loop does no cell lookups.
FloorLists floorLists(const ListStores &stores) {
    FloorLists lists;
    const ListStore &featured = stores[ListId::nzz];
    const ListStore &common = stores[ListId::nhz];
    for (int32_t row = 0; row < featured.rowCount(); ++row) {
        lists.featuredCharacters.push_back(featured.cellAt(row, 1)->bytes());
        lists.meanings.push_back(featured.cellAt(row, 2)->bytes());
    }
    for (int32_t row = 0; row < common.rowCount(); ++row) {
        lists.commonCharacters.push_back(common.cellAt(row, 1)->bytes());
    }
    return lists;
}

std::string joined(std::string_view a, std::string_view b, std::string_view c) {
    std::string name;
    // Reserving the summed size first makes each join a single allocation.
    name.reserve(a.size() + b.size() + c.size());
    name.append(a).append(b).append(c);
    return name;
}

void BM_GenerateNamesFloor(benchmark::State &state) {
    const Run run = static_cast<Run>(state.range(0));
    const FloorLists lists = floorLists(girlsAndBoys());
    // The last index, used as the upper bound for randomInRange; since the lower bound is 1, row 0
    // is never drawn.
    const int32_t featuredHigh = static_cast<int32_t>(lists.featuredCharacters.size()) - 1;
    const int32_t commonHigh = static_cast<int32_t>(lists.commonCharacters.size()) - 1;
    const std::string surname = gbkFromUtf8("欧阳").bytes();
    // Empty except in fixedMiddle, so the oneCharacter run joins the surname and the character
    // alone.
    const std::string middle = run == Run::fixedMiddle ? gbkFromUtf8("子").bytes() : "";
    seedRandom(1);
    const int64_t start = allocationsSoFar();
    for (auto _ : state) {
        // One name per result slot, as a click fills resultSlotCount slots.
        for (int32_t slot = 1; slot <= resultSlotCount; ++slot) {
            if (run == Run::featured) {
                const auto featuredRow = static_cast<size_t>(randomInRange(1, featuredHigh));
                // The meaning is only looked up, not copied, which is the least that a tooltip
                // needs.
                benchmark::DoNotOptimize(lists.meanings[featuredRow].data());
                const auto commonRow = static_cast<size_t>(randomInRange(1, commonHigh));
                const std::string name = joined(surname, lists.featuredCharacters[featuredRow],
                                                lists.commonCharacters[commonRow]);
                benchmark::DoNotOptimize(name.data());
            } else {
                const auto row = static_cast<size_t>(randomInRange(1, commonHigh));
                const std::string name = joined(surname, middle, lists.commonCharacters[row]);
                benchmark::DoNotOptimize(name.data());
            }
        }
    }
    reportAllocations(state, start);
}

// Registers each Run value as the argument "run", so every benchmark is reported three times, in
// microseconds.
void runs(benchmark::internal::Benchmark *benchmark) {
    benchmark->ArgName("run")
        ->Arg(static_cast<int>(Run::featured))
        ->Arg(static_cast<int>(Run::oneCharacter))
        ->Arg(static_cast<int>(Run::fixedMiddle))
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_GenerateNames)->Apply(runs);
BENCHMARK(BM_GenerateNamesFloor)->Apply(runs);

}  // namespace
}  // namespace namer

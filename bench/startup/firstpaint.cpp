// Starts programs on the X display and measures, without polling, how long each takes from exec
// to its window's first map and its first paint (the first damage to a window it created), and
// its peak memory by then. The programs run alternately, so that both meet the same load on a
// shared machine; medians are printed as one JSON object per program.
//
//     firstpaint RUNS PROGRAM...
//
// Each run ends the program with SIGKILL once its first paint is seen.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double mapMs = 0;
    double paintMs = 0;
    long peakKib = 0;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void fail(const char *what) {
    std::fprintf(stderr, "firstpaint: %s\n", what);
    std::exit(2);
}

// One connection that hears of every top-level window's creation and map on the root window,
// and of the first damage to each window created.
class Watcher {
public:
    Watcher() : connection(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection))
            fail("cannot open the display");
        const xcb_query_extension_reply_t *damage =
            xcb_get_extension_data(connection, &xcb_damage_id);
        if (damage == nullptr || !damage->present)
            fail("the display has no Damage extension");
        damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(
            connection, xcb_damage_query_version(connection, 1, 1), nullptr));
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
    ~Watcher() { xcb_disconnect(connection); }
    Watcher(const Watcher &) = delete;
    Watcher &operator=(const Watcher &) = delete;

    Run measure(char *const program[]) {
        std::set<xcb_window_t> created;
        std::vector<xcb_damage_damage_t> damages;
        Run run;
        const Clock::time_point start = Clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, program[0], nullptr, nullptr, program, environ) != 0)
            fail("cannot start the program");
        bool mapped = false;
        bool painted = false;
        while (!mapped || !painted) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
                xcb_wait_for_event(connection), &std::free);
            if (!event)
                fail("the display connection broke");
            const uint8_t type = event->response_type & 0x7F;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *notify = reinterpret_cast<xcb_create_notify_event_t *>(event.get());
                created.insert(notify->window);
                const xcb_damage_damage_t damage = xcb_generate_id(connection);
                xcb_damage_create(connection, damage, notify->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                damages.push_back(damage);
                xcb_flush(connection);
            } else if (type == XCB_MAP_NOTIFY && !mapped) {
                const auto *notify = reinterpret_cast<xcb_map_notify_event_t *>(event.get());
                if (created.count(notify->window) != 0) {
                    run.mapMs = millisecondsSince(start);
                    mapped = true;
                }
            } else if (type == damageEvent && mapped && !painted) {
                run.paintMs = millisecondsSince(start);
                painted = true;
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        rusage usage{};
        ::wait4(child, &status, 0, &usage);
        run.peakKib = usage.ru_maxrss;
        for (xcb_damage_damage_t damage : damages)
            xcb_damage_destroy(connection, damage);
        xcb_flush(connection);
        return run;
    }

private:
    xcb_connection_t *connection;
    xcb_window_t root = 0;
    uint8_t damageEvent = 0;
};

template <typename Value>
double median(std::vector<Value> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1
               ? static_cast<double>(values[middle])
               : (static_cast<double>(values[middle - 1]) + static_cast<double>(values[middle])) /
                     2;
}

}  // namespace

int main(int argc, char *argv[]) {
    if (argc < 3)
        fail("usage: firstpaint RUNS PROGRAM...");
    const int runs = std::atoi(argv[1]);
    const int programCount = argc - 2;
    std::vector<std::vector<Run>> results(static_cast<size_t>(programCount));
    Watcher watcher;
    for (int round = 0; round < runs; ++round) {
        for (int index = 0; index < programCount; ++index) {
            char *const program[] = {argv[2 + index], nullptr};
            results[static_cast<size_t>(index)].push_back(watcher.measure(program));
        }
    }
    for (int index = 0; index < programCount; ++index) {
        std::vector<double> maps;
        std::vector<double> paints;
        std::vector<long> peaks;
        for (const Run &run : results[static_cast<size_t>(index)]) {
            maps.push_back(run.mapMs);
            paints.push_back(run.paintMs);
            peaks.push_back(run.peakKib);
        }
        std::printf(
            "{\"program\": \"%s\", \"runs\": %d, \"map_ms\": %.2f, \"paint_ms\": %.2f, "
            "\"peak_kib\": %.0f}\n",
            argv[2 + index], runs, median(maps), median(paints), median(peaks));
    }
    return 0;
}

// Starts programs on the X display and measures, without polling, how long each takes from exec
// to its window's first map and its first paint (the first damage to the window it mapped), the
// processor time it has used by its first paint, its peak memory then and some seconds later,
// and how often its threads wake while it sits idle. The programs run in turns, the first of
// each round moving on by one every round, so that all meet the same load on a shared machine.
// Prints one JSON object per program with every run's figures, in the order of the programs.
//
//     firstpaint [--launcher=PROGRAM] [--warmup=ROUNDS] [--after=SECONDS] RUNS PROGRAM...
//
// A launcher (such as wine) starts each program; warm-up rounds are run first and not reported.
// Each run ends the program with SIGKILL once the seconds after its first paint (3, at least 2)
// have passed.
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double mapMs = 0;
    double paintMs = 0;
    double cpuMs = 0;             // processor time of all its threads by the first paint
    long peakKib = 0;             // peak resident size at the first paint
    long peakAfterKib = 0;        // peak resident size when it is ended
    double wakeupsPerSecond = 0;  // context switches while idle, from one second after the
                                  // first paint to the end
};

[[noreturn]] void fail(const std::string &what) {
    std::fprintf(stderr, "firstpaint: %s\n", what.c_str());
    std::exit(2);
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The value of a "Name:  value" line of a /proc status file; 0 when it has none.
long statusField(const std::filesystem::path &file, std::string_view name) {
    std::ifstream status(file);
    std::string line;
    while (std::getline(status, line)) {
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
            line[name.size()] == ':')
            return std::strtol(line.c_str() + name.size() + 1, nullptr, 10);
    }
    return 0;
}

long peakResidentKib(pid_t process) {
    return statusField("/proc/" + std::to_string(process) + "/status", "VmHWM");
}

// Context switches of all the process's threads so far: each is a thread that slept and woke,
// or was put aside for another.
long contextSwitches(pid_t process) {
    long switches = 0;
    std::error_code error;
    for (const auto &thread :
         std::filesystem::directory_iterator("/proc/" + std::to_string(process) + "/task", error)) {
        switches += statusField(thread.path() / "status", "voluntary_ctxt_switches") +
                    statusField(thread.path() / "status", "nonvoluntary_ctxt_switches");
    }
    return switches;
}

double cpuMilliseconds(pid_t process) {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0)
        return 0;
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// One connection that hears of every top-level window's creation and map on the root window,
// and of the damage to each window created.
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
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
    }
    ~Watcher() { xcb_disconnect(connection); }
    Watcher(const Watcher &) = delete;
    Watcher &operator=(const Watcher &) = delete;

    Run measure(const std::vector<char *> &command, int secondsAfter) {
        std::set<xcb_window_t> created;
        std::vector<xcb_damage_damage_t> damages;
        Run run;
        const Clock::time_point start = Clock::now();
        pid_t child = 0;
        if (posix_spawnp(&child, command[0], nullptr, nullptr, command.data(), environ) != 0)
            fail(std::string("cannot start ") + command[0]);
        bool mapped = false;
        bool painted = false;
        xcb_window_t shown = 0;
        const Clock::time_point giveUp = start + std::chrono::seconds(60);
        while (!mapped || !painted) {
            std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(nextEvent(giveUp),
                                                                             &std::free);
            if (!event) {
                ::kill(child, SIGKILL);
                // The command ends in the null that posix_spawnp needs; the program is before it.
                fail(std::string(command[command.size() - 2]) +
                     " showed no painted window within 60 s");
            }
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
                    shown = notify->window;
                    mapped = true;
                }
            } else if (type == damageEvent && mapped && !painted &&
                       reinterpret_cast<xcb_damage_notify_event_t *>(event.get())->drawable ==
                           shown) {
                run.paintMs = millisecondsSince(start);
                run.cpuMs = cpuMilliseconds(child);
                run.peakKib = peakResidentKib(child);
                painted = true;
            }
        }
        const Clock::time_point paint = Clock::now();
        drainUntil(paint + std::chrono::seconds(1));
        const long switchesBefore = contextSwitches(child);
        const Clock::time_point idleFrom = Clock::now();
        drainUntil(paint + std::chrono::seconds(secondsAfter));
        const double idleSeconds = std::chrono::duration<double>(Clock::now() - idleFrom).count();
        run.wakeupsPerSecond =
            static_cast<double>(contextSwitches(child) - switchesBefore) / idleSeconds;
        run.peakAfterKib = peakResidentKib(child);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (xcb_damage_damage_t damage : damages)
            xcb_damage_destroy(connection, damage);
        xcb_flush(connection);
        drainUntil(Clock::now());
        return run;
    }

private:
    // The next event of the display; null when none comes before deadline or the connection
    // breaks.
    xcb_generic_event_t *nextEvent(Clock::time_point deadline) {
        for (;;) {
            if (xcb_generic_event_t *event = xcb_poll_for_event(connection))
                return event;
            if (xcb_connection_has_error(connection))
                return nullptr;
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return nullptr;
            pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
            ::poll(&display, 1, static_cast<int>(left.count()));
        }
    }

    // Reads and drops the display's events until deadline, so that none pile up.
    void drainUntil(Clock::time_point deadline) {
        while (xcb_generic_event_t *event = nextEvent(deadline))
            std::free(event);
    }

    xcb_connection_t *connection;
    uint8_t damageEvent = 0;
};

std::string jsonList(const std::vector<Run> &runs, double Run::*figure) {
    std::string list = "[";
    for (const Run &run : runs) {
        char number[32];
        std::snprintf(number, sizeof number, "%.2f", run.*figure);
        list += (list.size() > 1 ? ", " : "") + std::string(number);
    }
    return list + "]";
}

std::string jsonList(const std::vector<Run> &runs, long Run::*figure) {
    std::string list = "[";
    for (const Run &run : runs)
        list += (list.size() > 1 ? ", " : "") + std::to_string(run.*figure);
    return list + "]";
}

// The value of option --name=VALUE at argv[index], advancing index past it.
bool takeOption(char *argv[], int &index, std::string_view name, const char *&value) {
    const std::string prefix = "--" + std::string(name) + "=";
    if (std::strncmp(argv[index], prefix.c_str(), prefix.size()) != 0)
        return false;
    value = argv[index++] + prefix.size();
    return true;
}

}  // namespace

int main(int argc, char *argv[]) {
    const char *launcher = nullptr;
    const char *warmup = "0";
    const char *after = "3";
    int next = 1;
    while (next < argc &&
           (takeOption(argv, next, "launcher", launcher) ||
            takeOption(argv, next, "warmup", warmup) || takeOption(argv, next, "after", after))) {
    }
    if (argc - next < 2)
        fail(
            "usage: firstpaint [--launcher=PROGRAM] [--warmup=ROUNDS] [--after=SECONDS] RUNS "
            "PROGRAM...");
    const int runs = std::atoi(argv[next]);
    const int warmupRounds = std::atoi(warmup);
    const int secondsAfter = std::max(2, std::atoi(after));
    std::vector<char *> programs(argv + next + 1, argv + argc);
    const int count = static_cast<int>(programs.size());

    std::vector<std::vector<Run>> results(programs.size());
    Watcher watcher;
    for (int round = -warmupRounds; round < runs; ++round) {
        for (int turn = 0; turn < count; ++turn) {
            const int index = ((round % count + count) % count + turn) % count;
            std::vector<char *> command;
            if (launcher != nullptr)
                command.push_back(const_cast<char *>(launcher));
            command.push_back(programs[static_cast<size_t>(index)]);
            command.push_back(nullptr);
            const Run run = watcher.measure(command, secondsAfter);
            if (round >= 0)
                results[static_cast<size_t>(index)].push_back(run);
        }
    }
    for (size_t index = 0; index < programs.size(); ++index) {
        const std::vector<Run> &done = results[index];
        std::printf(
            "{\"program\": \"%s\", \"map_ms\": %s, \"paint_ms\": %s, \"cpu_ms\": %s, "
            "\"peak_kib\": %s, \"peak_after_kib\": %s, \"wakeups_per_s\": %s}\n",
            programs[index], jsonList(done, &Run::mapMs).c_str(),
            jsonList(done, &Run::paintMs).c_str(), jsonList(done, &Run::cpuMs).c_str(),
            jsonList(done, &Run::peakKib).c_str(), jsonList(done, &Run::peakAfterKib).c_str(),
            jsonList(done, &Run::wakeupsPerSecond).c_str());
    }
    return 0;
}

// The time of one load from memory at a random place in 64 MB, the way the studio's open and
// close chase pointers through their items. Printed by scripts/bench.sh with the machine's
// load: on a shared virtual machine this time changes from hour to hour, and the
// studio's figures against their streaming floors change with it.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

// Where the walk ended, kept where the compiler cannot see it unused: the walk stays.
volatile std::size_t reached;

int main()
{
    constexpr std::size_t bytes = std::size_t(64) << 20;
    constexpr std::size_t count = bytes / sizeof(std::size_t);
    constexpr int loads = 500'000;
    // One cycle through every slot in a random order, so each load waits for the one before.
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::shuffle(order.begin(), order.end(), std::mt19937_64(1));
    std::vector<std::size_t> next(count);
    for (std::size_t i = 0; i < count; ++i)
        next[order[i]] = order[(i + 1) % count];

    std::vector<double> ns;
    std::size_t at = 0;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < loads; ++i)
            at = next[at];
        const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
        ns.push_back(took.count() / loads);
    }
    reached = at;
    std::sort(ns.begin(), ns.end());
    std::printf("%.0f ns a random load over 64 MB (median of 5, %.0f-%.0f)\n", ns[2], ns[0], ns[4]);
    return 0;
}

#include "mouse_input/HandlerLookupIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace velmora;

namespace {

// Insertions and erasures in any order, over few enough homes that chains collide and wrap around the
// array's end: every key stays findable until erased, and an erased key is gone for good.
TEST(ClickPressTable, AgreesWithAnOrderedMapThroughCollisionsErasuresAndSqueezes) {
    ClickPressTable table;
    std::map<std::pair<std::uint64_t, std::uint32_t>, std::uint32_t> expected;
    std::uint32_t seed = 11;
    auto next = [&seed](unsigned below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    for (int step = 0; step < 20000; ++step) {
        // Keys as presses make them: a button in the low bits, modifiers high; device slots 0-3.
        const std::uint64_t key = std::uint64_t(next(8)) | std::uint64_t(next(40)) << 32;
        const std::uint32_t device = next(4);
        if (next(3) == 0) {
            table.erase(key, device);
            expected.erase({key, device});
        } else {
            table.findOrInsert(key, device).routes = std::uint32_t(step);
            expected[{key, device}] = std::uint32_t(step);
        }
        if (step % 997 == 0) table.squeeze();
        if (step % 50 != 0) continue;
        ASSERT_EQ(table.size(), expected.size()) << "step " << step;
        for (std::uint64_t button = 0; button < 8; ++button)
            for (std::uint64_t modifiers = 0; modifiers < 40; ++modifiers)
                for (std::uint32_t d = 0; d < 4; ++d) {
                    const std::uint64_t k = button | modifiers << 32;
                    const auto* entry = table.find(k, d);
                    const auto want = expected.find({k, d});
                    ASSERT_EQ(entry != nullptr, want != expected.end()) << "step " << step;
                    if (entry) {
                        EXPECT_EQ(entry->routes, want->second);
                    }
                }
    }
    // Emptied, then used again.
    for (const auto& [key, value] : std::map(expected))
        table.erase(key.first, key.second);
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find(0, 0), nullptr);
    table.findOrInsert(0, 0).single = 5;
    ASSERT_NE(table.find(0, 0), nullptr);
    EXPECT_EQ(table.find(0, 0)->single, 5u);
    EXPECT_EQ(table.find(0, 1), nullptr);
}

} // namespace

#pragma once
// What the parallel tests of the ordinary method's runs share: a run on a
// given number of threads and everything it leaves that a run on one thread
// must equal bit for bit: the totals and their split by cards kept, the deal
// count, the messages, the strategy elements in their order, "Strategy_F0"
// and "CheckWrite", and after a chart run the strategy build's "Strategy_F"
// and "Elem_Strategy".
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "analysis/deal_run.h"
#include "analysis/strategy_build.h"
#include "analysis/suit_classes.h"
#include "state/game_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "support/kept_deals.h"
#include "support/recording_host.h"
#include "text_files.h"

namespace OrdinaryParallel {

struct RunImage {
    std::vector<std::uint64_t> totals;  // the bits of every total the run leaves
    Integer handcount = 0;
    std::vector<std::string> messages;
    std::vector<std::string> elements;  // hold, key bits, weight, text of every element, natural then joker
    std::string chart, check;           // "Strategy_F0", "CheckWrite"
    std::string built, elem;            // "Strategy_F", "Elem_Strategy"
    bool operator==(const RunImage&) const = default;
};

// `other` left what `one` left, part by part (a failure names the part).
inline void ExpectSameRun(const RunImage& other, const RunImage& one) {
    EXPECT_EQ(other.totals, one.totals);
    EXPECT_EQ(other.handcount, one.handcount);
    EXPECT_EQ(other.elements, one.elements);
    EXPECT_EQ(other.chart, one.chart);
    EXPECT_EQ(other.check, one.check);
    EXPECT_EQ(other.built, one.built);
    EXPECT_EQ(other.elem, one.elem);
    EXPECT_EQ(other.messages, one.messages);
}

inline std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

inline std::vector<std::uint64_t> TotalsNow() {
    using namespace Module_Count;
    std::vector<std::uint64_t> out;
    const bool joker = Module1::N_Jokers == 1;
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
        out.push_back(Bits(Total_Count(row)));
        if (joker) out.push_back(Bits(Total_Count_J(row)));
        for (Integer kept = 0; kept <= 5; ++kept) {
            out.push_back(Bits(Total_Count_d(row, kept)));
            if (joker) out.push_back(Bits(Total_Count_d_J(row, kept)));
        }
    }
    return out;
}

inline std::vector<std::string> ElementsNow() {
    using namespace Module_Count;
    std::vector<std::string> out;
    auto add = [&](const char* kind, const Arr<Integer, 32>& n, const auto& ev, const auto& mom, const auto& hit,
                   const auto& weight, const auto& hand) {
        for (Integer h = 0; h <= 31; ++h)
            for (Integer i = 1; i <= n(h); ++i)
                out.push_back(std::string(kind) + " " + std::to_string(h) + " " + std::to_string(Bits(ev(h, i))) + " " +
                              std::to_string(Bits(mom(h, i))) + " " + std::to_string(Bits(hit(h, i))) + " " +
                              std::to_string(weight(h, i)) + " " + hand(h, i));
    };
    add("n", N_Strategy_lastEV, lastEV, lastMom, lastHit, count, hand_Strategy);
    if (Module1::N_Jokers == 1) add("j", N_Strategy_lastEV_J, lastEV_J, lastMom_J, lastHit_J, count_J, hand_Strategy_J);
    return out;
}

inline std::string FileText(const TestSupport::RecordingHost& host, const char* name) {
    const std::filesystem::path p = host.folder / name;
    return std::filesystem::exists(p) ? TextFiles::Read(p) : std::string("(none)");
}

// Runs `run` on `threads` threads, then with `build` the strategy build with
// the driver, and takes the image. The host's messages and the files are
// emptied first.
inline RunImage RunOn(Integer threads, const std::function<void()>& run, TestSupport::RecordingHost& host,
                      const Module_Count::DealDriver* build = nullptr) {
    host.messages.clear();
    for (const char* name : {"Strategy_F0", "CheckWrite", "Strategy_F", "Elem_Strategy"})
        std::filesystem::remove(host.folder / name);
    Module_Count::SetRunThreads(threads);
    run();
    Module_Count::SetRunThreads(0);
    RunImage r;
    r.totals = TotalsNow();
    r.handcount = Module_Count::handcount;
    r.elements = ElementsNow();
    r.chart = FileText(host, "Strategy_F0");
    r.check = FileText(host, "CheckWrite");
    if (build) {
        if (Module1::N_Jokers == 1)
            Module_Count::Build_Strategy_JW(*build);
        else
            Module_Count::Build_Strategy(*build);
        r.built = FileText(host, "Strategy_F");
        r.elem = FileText(host, "Elem_Strategy");
    }
    r.messages = host.messages;
    return r;
}

using TestSupport::KeptDeals;  // a deal set cut down to the deals a test keeps

}  // namespace OrdinaryParallel

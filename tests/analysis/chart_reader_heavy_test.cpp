// The chart readers under a memory limit. A chart of some 100 MB whose
// elements all name hold 0 is read within 3 GiB; under a limit too small to
// hold it, it is refused with the reader's message and the element store
// stays as it was. Neither ends the program. Each read runs in a child
// process whose address space is limited (setrlimit), as `ulimit -v` does.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_reader.h"
#include "arraymethod/chart_reader_genius.h"
#include "arraymethod/strategy_elements.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/array_strategy_state.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

constexpr long kLines = 2'800'000;  // some 100 MB of element lines
constexpr rlim_t kGiB = rlim_t{1} << 30;

// The address space the process holds now, from /proc/self/status.
rlim_t AddressSpace() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmSize:", 0) == 0) return std::stoull(line.substr(7)) * 1024;
    return 0;
}

// Runs `body` in a child process with its address space limited to
// `limit` bytes (`limit` counted on top of what the child holds at its start
// when `onTop`). Returns the child's exit code, 92 when an exception left
// `body` (in the program nothing catches it: the program ends), or minus
// the signal that ended the child.
int InChild(rlim_t limit, bool onTop, const std::function<int()>& body) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlim_t cap = onTop ? AddressSpace() + limit : limit;
        const rlimit r{cap, cap};
        if (::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(90);
        int code = 92;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return 91;
    return WIFSIGNALED(status) ? -WTERMSIG(status) : WEXITSTATUS(status);
}

struct Reader {
    const char* what;
    Integer game;
    const char* file;
    bool jokerSection;  // the one-joker layout: a second section of joker deals
    const char* line;   // the element line repeated kLines times, hold 0
    std::function<bool()> read;
    std::vector<std::string> readMessages;  // shown by a read that holds the file
    std::function<Integer(Integer hold)> held;
    std::function<void()> plant;  // one element under hold 7, which a refusal keeps
    std::function<bool()> kept;
};

const std::string kCorrupt = "This Strategy File maybe Corrupt.";

std::vector<Reader> Readers() {
    using Module_Count::N_Strategy_lastEV, Module_Count::hand_Strategy;
    using Module_Count::Read_Chart, Module_Count::Read_Chart_JW, Module_Count::Read_Quick;
    auto plantOrdinary = [] {
        N_Strategy_lastEV(7) = 1;
        hand_Strategy(7, 1) = "kept";
    };
    auto keptOrdinary = [] {
        for (Integer h = 0; h <= 32; ++h)
            if (N_Strategy_lastEV(h) != (h == 7 ? 1 : 0)) return false;
        return hand_Strategy(7, 1) == "kept";
    };
    return {
        {"Strategy_F", 1, "Strategy_F", false, "1\t2\t3\t4\t5\tAs2s3s4s5s\t1\t0\t1.5e+0",
         [] { return Read_Chart(); }, {kCorrupt}, [](Integer h) { return N_Strategy_lastEV(h); }, plantOrdinary,
         keptOrdinary},
        {"Strategy_F, one joker", 14, "Strategy_F", true, "1\t2\t3\t4\t5\tAs2s3s4s5s\t1\t0\t1.5e+0",
         [] { return Read_Chart_JW(); }, {kCorrupt}, [](Integer h) { return N_Strategy_lastEV(h); }, plantOrdinary,
         keptOrdinary},
        {"Strategy_Q", 1, "Strategy_Q", false, "1\t2\t3\t4\t5\tAs2s3s4s5s\t1\t0\t1.5e+0",
         [] { return Read_Quick(); }, {}, [](Integer h) { return N_Strategy_lastEV(h); }, plantOrdinary,
         keptOrdinary},
        {"Strategy_Genius", 1, "Strategy_Genius", false, "1\t2\t3\t4\t5\tAs2s3s4s5s\t1\t0\t15",
         [] { return Module2::Read_Chart_Genius("Strategy_Genius"); }, {kCorrupt},
         [](Integer h) { return Module2::N_strategy_lastEV(h); },
         [] {
             using namespace Module2;
             Module2::lastEV.Append(7, 99);
             Module2::lastMom.Append(7, 0);
             Module2::lastHit.Append(7, 0);
             lastNWild.Append(7, 0);
             Module2::count.Append(7, 5);
             Module2::hand_Strategy.Append(7, "kept");
             N_strategy_lastEV(7) = 1;
         },
         [] {
             using namespace Module2;
             for (Integer h = 0; h <= 32; ++h)
                 if (N_strategy_lastEV(h) != (h == 7 ? 1 : 0)) return false;
             return Module2::hand_Strategy(7, 1) == "kept";
         }},
    };
}

class ReadersUnderAMemoryLimit : public testing::Test {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
        Module1::Main_Steps();
        Window2::k_Strategies = 50000;
    }
    void TearDown() override {
        Module_Count::gamekind = 1;
        Module1::Set_Rule_Batch();
    }

    void Prepare(const Reader& r) {
        Module_Count::gamekind = r.game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Module_Count::Analyze_Initialize_J();
        Module2::Analyze_Initialize_Strategy_Genius();
        r.plant();
        std::ofstream out(host.folder / r.file, std::ios::binary);
        out << "header\n---\n";
        const std::string line = std::string(r.line) + "\n";
        for (long i = 0; i < kLines; ++i) out << line;
        if (r.jokerSection) out << "---\n1\t2\t3\t4\t53\tAs2s3s4sW \t1\t0\t1.5e+0\n";
        out << "//end\n";
        ASSERT_TRUE(out.good());
        host.messages.clear();
    }

    TestSupport::RecordingHost host;
};

TEST_F(ReadersUnderAMemoryLimit, AHundredMegabyteChartInOneHoldIsReadWithinThreeGiB) {
    for (const Reader& r : Readers()) {
        SCOPED_TRACE(r.what);
        Prepare(r);
        const int code = InChild(3 * kGiB, false, [&] {
            if (!r.read()) return 1;
            if (host.messages != r.readMessages) return 2;
            if (r.held(0) != kLines) return 3;
            return 0;
        });
        EXPECT_EQ(code, 0) << "1: refused, 2: other messages, 3: other elements, 92: an exception left the reader";
    }
}

TEST_F(ReadersUnderAMemoryLimit, AChartTooLargeForTheMemoryLeftIsRefusedAndChangesNothing) {
    for (const Reader& r : Readers()) {
        SCOPED_TRACE(r.what);
        Prepare(r);
        const int code = InChild(128 << 20, true, [&] {
            if (r.read()) return 1;
            if (host.messages != std::vector<std::string>{std::string(r.file) + " could not be read."}) return 2;
            if (!r.kept()) return 3;
            return 0;
        });
        EXPECT_EQ(code, 0) << "1: read, 2: other messages, 3: store changed, 92: an exception left the reader";
    }
}

}  // namespace

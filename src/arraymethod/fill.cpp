#include "arraymethod/fill.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

#include "analysis/deal_run.h"

#include "arraymethod/block_rules.h"
#include "arraymethod/hold_evaluator.h"
#include "arraymethod/tables.h"
#include "counting/binomial.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace Module2 {
namespace {

bool g_failNextAllocation = false;

// A table seen as rows of Q + 1 counts, its cells reached by their offset
// from the table's first cell. Offsets are integers: the offset of a set
// that lacks its last card may lie before the table (a negative row), and
// only the offset of a whole set, in the table, makes a pointer.
template <typename T>
struct Rows {
    T* base;
    long stride;
    long rows;
    long row(long r) const { return r * stride; }
    // Checked builds: offset + c x stride + e lies in the table for every
    // card c = from..to and result index e = 1..q (free in the others).
    void Check(long offset, long from, long to, long q) const {
        QUIL_BOUND(offset + from * stride + 1, rows * stride - 1, 1);
        QUIL_BOUND(offset + to * stride + q, rows * stride - 1, 1);
    }
};

// The rank of an ascending card set s[0..m-1] as the first m cards of a set
// of k cards, less one: summed over the places, the sets of k cards of 1..n
// whose first cards agree up to that place and whose next card is lower.
// With m = k it is Calc_Adr - 1 (for k = 1, the card less one).
Integer PartialRank(const Integer* s, Integer m, Integer k, Integer n) {
    Integer r = 0;
    Integer prev = 0;
    for (Integer i = 0; i < m; ++i) {
        const Integer j = k - i;
        r += CombinC(n - prev, j) - CombinC(n - s[i] + 1, j);
        prev = s[i];
    }
    return r;
}

// The saved hand of the caller, put back whatever the preparation does.
class KeepHand {
public:
    KeepHand() {
        for (int i = 1; i <= 5; ++i) cards_[i] = Module1::D_cards(i);
        rank_ = Module1::HRank;
        jokers_ = Module1::HN_Jokers;
        deuces_ = Module1::HN_Deuces;
        aces_ = Module1::HN_BlackAces;
    }
    ~KeepHand() {
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = cards_[i];
        Module1::HRank = rank_;
        Module1::HN_Jokers = jokers_;
        Module1::HN_Deuces = deuces_;
        Module1::HN_BlackAces = aces_;
    }

private:
    Integer cards_[6] = {};
    Integer rank_, jokers_, deuces_, aces_;
};

// The pays just applied, block pays included, against the exact scale: a
// paytable the scale cannot hold is refused with CheckPays's message.
bool PaysHeld() {
    const String refused = CheckPays();
    if (refused.empty()) return true;
    Platform::MsgBox(refused);
    return false;
}

}  // namespace

void InjectAllocationFailure() { g_failNextAllocation = true; }

bool TablesNeedFill() { return !F_AlreadyFillArray.load(); }

namespace {

// Runs task(i) for i = 0..count-1 on `threads` threads, tasks handed out in
// order. The calling thread reports progress (tasks done x 100 / count, at
// each rise it sees) and keeps the run's check point; a worker checks it
// before each task. The first exception of a worker, or the caller's abort,
// stops the others; it is rethrown once every worker has ended.
void ParallelTasks(Integer count, Integer threads, const std::function<void(Integer)>& task,
                   const FillProgress& progress) {
    // The start, as the first pass of the one-thread fill reports it.
    if (progress) progress(0);
    Platform::RunCheckPoint();
    std::atomic<Integer> next{0};
    std::atomic<Integer> done{0};
    std::atomic<bool> stop{false};
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::exception_ptr> errors(static_cast<std::size_t>(threads));
    std::vector<std::thread> pool;
    for (Integer w = 0; w < threads; ++w) {
        pool.emplace_back([&, w] {
            const Platform::RunWorkerThread worker;
            try {
                for (Integer i = next++; i < count && !stop; i = next++) {
                    Platform::RunCheckPoint();
                    task(i);
                    ++done;
                    std::lock_guard<std::mutex> g(lock);
                    changed.notify_one();
                }
            } catch (...) {
                errors[static_cast<std::size_t>(w)] = std::current_exception();
                stop = true;
            }
            std::lock_guard<std::mutex> g(lock);
            changed.notify_one();
        });
    }
    const auto finish = [&] {
        stop = true;
        for (std::thread& t : pool) t.join();
    };
    try {
        Integer shown = 0;
        for (;;) {
            const Integer d = done;
            if (progress) {
                const Integer percent = static_cast<Integer>(static_cast<Int64>(d) * 100 / count);
                if (percent != shown && d < count) progress(shown = percent);
            }
            Platform::RunCheckPoint();
            if (d >= count || stop) break;
            std::unique_lock<std::mutex> g(lock);
            changed.wait_for(g, std::chrono::milliseconds(20), [&] { return done != d || stop; });
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    for (const std::exception_ptr& e : errors)
        if (e) std::rethrow_exception(e);
}

// The cards of `set` and `x` in ascending order.
template <int K>
void InsertSorted(const Integer* set, Integer x, Integer* out) {
    int j = 0;
    for (int i = 0; i < K; ++i) {
        if (x < set[i] && j == i) out[j++] = x;
        out[j++] = set[i];
    }
    if (j == K) out[j] = x;
}

// The rank (0-based) of five ascending cards among the sets of five of n.
Integer Rank5(const Integer* c, Integer n) {
    const auto C = [](Integer x, Integer j) { return CombinC(x, j); };
    return C(n, 5) - C(n - c[0] + 1, 5) + C(n - c[0], 4) - C(n - c[1] + 1, 4) + C(n - c[1], 3) -
           C(n - c[2] + 1, 3) + C(n - c[2], 2) - C(n - c[3] + 1, 2) + (c[4] - c[3]) - 1;
}

// The fill on several threads. Every hand of the deck is classified once
// into a list by its rank (one task per pair of lowest cards, as the passes
// of the one-thread fill); then each quadruple's cells count the hands it
// makes with every other card from that list (every quadruple is one
// worker's alone), and a smaller card set's cells are the sum over its
// one-card extensions divided by the cards each hand has more:
// T(S, e) = sum over x not in S of T(S + x, e) / (5 - |S|). The same
// integers as the one-thread fill.
void Fill_Array_Parallel(const Member& member, const FillProgress& progress, Integer threads) {
    const Integer n = D_Cards;
    const Integer q = Q_Results;
    const long stride = q + 1;
    const Integer game = Module_Count::gamekind;

    // The hands' result indexes, by rank; the lexicographically first hand
    // without one (where the one-thread fill stops) and its block id.
    std::vector<Int16> resultOf(static_cast<std::size_t>(CombinC(n, 5)));
    std::vector<std::pair<Integer, Integer>> passes;
    for (Integer a = 1; a <= n - 4; ++a)
        for (Integer b = a + 1; b <= n - 3; ++b) passes.emplace_back(a, b);
    std::mutex failLock;
    Integer failPass = -1;
    Integer failId = 0;
    ParallelTasks(static_cast<Integer>(passes.size()), threads, [&](Integer t) {
        Integer c[5];
        c[0] = passes[static_cast<std::size_t>(t)].first;
        c[1] = passes[static_cast<std::size_t>(t)].second;
        Module1::D_cards(1) = c[0];
        Module1::D_cards(2) = c[1];
        for (c[2] = c[1] + 1; c[2] <= n - 2; ++c[2]) {
            Module1::D_cards(3) = c[2];
            for (c[3] = c[2] + 1; c[3] <= n - 1; ++c[3]) {
                Module1::D_cards(4) = c[3];
                c[4] = c[3] + 1;
                Int16* out = &resultOf[static_cast<std::size_t>(Rank5(c, n))];
                for (; c[4] <= n; ++c[4]) {
                    Module1::D_cards(5) = c[4];
                    const Integer id = ClassifyBlockId(member);
                    const Integer e = id >= 0 && id <= Module1::kMaxHandId ? Module1::InvRH(id) : 0;
                    if (e < 1 || e > q) {
                        std::lock_guard<std::mutex> g(failLock);
                        if (failPass < 0 || t < failPass) {
                            failPass = t;
                            failId = id;
                        }
                        return;  // the first of this pass: the rest of it cannot come first
                    }
                    *out++ = static_cast<Int16>(e);
                }
            }
        }
    }, progress);
    if (failPass >= 0)
        throw FillFailure{"Internal error in the array-method tables: game " + std::to_string(game) + ", hand id " +
                          std::to_string(failId) + " has no result index."};

    // Quadruples: one task per pair of lowest cards.
    std::vector<std::pair<Integer, Integer>> pairs;
    for (Integer a = 1; a <= n - 3; ++a)
        for (Integer b = a + 1; b <= n - 2; ++b) pairs.emplace_back(a, b);
    ParallelTasks(static_cast<Integer>(pairs.size()), threads, [&](Integer t) {
        const auto [a, b] = pairs[static_cast<std::size_t>(t)];
        for (Integer c = b + 1; c <= n - 1; ++c) {
            for (Integer d = c + 1; d <= n; ++d) {
                Int8* row = &Array5(Calc_Adr(a, b, c, d, n, 4), 0);
                const Integer set[4] = {a, b, c, d};
                for (Integer x = 1; x <= n; ++x) {
                    if (x == a || x == b || x == c || x == d) continue;
                    Integer hand[5];
                    InsertSorted<4>(set, x, hand);
                    ++row[resultOf[static_cast<std::size_t>(Rank5(hand, n))]];
                }
            }
        }
    }, {});

    // Triples from quadruples, pairs from triples (one task per lowest card).
    ParallelTasks(n - 2, threads, [&](Integer t) {
        const Integer a = t + 1;
        std::vector<Int32> sum(static_cast<std::size_t>(stride));
        for (Integer b = a + 1; b <= n - 1; ++b)
            for (Integer c = b + 1; c <= n; ++c) {
                std::fill(sum.begin(), sum.end(), 0);
                const Integer set[3] = {a, b, c};
                for (Integer x = 1; x <= n; ++x) {
                    if (x == a || x == b || x == c) continue;
                    Integer s4[4];
                    InsertSorted<3>(set, x, s4);
                    const Int8* from = &Array5(Calc_Adr(s4[0], s4[1], s4[2], s4[3], n, 4), 0);
                    for (Integer e = 1; e <= q; ++e) sum[static_cast<std::size_t>(e)] += from[e];
                }
                Int16* row = &Array4(Calc_Adr(a, b, c, 0, n, 3), 0);
                for (Integer e = 1; e <= q; ++e) row[e] = static_cast<Int16>(sum[static_cast<std::size_t>(e)] / 2);
            }
    }, {});
    ParallelTasks(n - 1, threads, [&](Integer t) {
        const Integer a = t + 1;
        std::vector<Int32> sum(static_cast<std::size_t>(stride));
        for (Integer b = a + 1; b <= n; ++b) {
            std::fill(sum.begin(), sum.end(), 0);
            const Integer set[2] = {a, b};
            for (Integer x = 1; x <= n; ++x) {
                if (x == a || x == b) continue;
                Integer s3[3];
                InsertSorted<2>(set, x, s3);
                const Int16* from = &Array4(Calc_Adr(s3[0], s3[1], s3[2], 0, n, 3), 0);
                for (Integer e = 1; e <= q; ++e) sum[static_cast<std::size_t>(e)] += from[e];
            }
            Int16* row = &Array3(Calc_Adr(a, b, 0, 0, n, 2), 0);
            for (Integer e = 1; e <= q; ++e) row[e] = static_cast<Int16>(sum[static_cast<std::size_t>(e)] / 3);
        }
    }, {});
    // Single cards and the whole deck: small.
    for (Integer a = 1; a <= n; ++a) {
        for (Integer e = 1; e <= q; ++e) {
            Int64 sum = 0;
            for (Integer x = 1; x <= n; ++x)
                if (x != a) sum += Array3(a < x ? Calc_Adr(a, x, 0, 0, n, 2) : Calc_Adr(x, a, 0, 0, n, 2), e);
            Array2(a, e) = static_cast<Int32>(sum / 4);
        }
    }
    for (Integer e = 1; e <= q; ++e) {
        Int64 sum = 0;
        for (Integer a = 1; a <= n; ++a) sum += Array2(a, e);
        Array1(e) = sum / 5;
    }
    if (progress) progress(100);
}

}  // namespace

void Fill_Array(const Member& member, const FillProgress& progress) {
    if (const Integer threads = Module_Count::RunThreads(); threads > 1) {
        Fill_Array_Parallel(member, progress, threads);
        return;
    }
    const Integer n = D_Cards;
    const Integer q = Q_Results;
    const long stride = q + 1;
    const Rows<Int32> t1{&Array2(0, 0), stride, Array2.UBound1() + 1};
    const Rows<Int16> t2{&Array3(0, 0), stride, Array3.UBound1() + 1};
    const Rows<Int16> t3{&Array4(0, 0), stride, Array4.UBound1() + 1};
    const Rows<Int8> t4{&Array5(0, 0), stride, Array5.UBound1() + 1};
    Int64* all = &Array1(0);
    const Integer passes = Module_Count::Combin(n - 3, 2);
    Integer pass = 0;
    const Integer game = Module_Count::gamekind;

    Integer c[5];
    for (c[0] = 1; c[0] <= n - 4; ++c[0]) {
        Module1::D_cards(1) = c[0];
        for (c[1] = c[0] + 1; c[1] <= n - 3; ++c[1]) {
            Module1::D_cards(2) = c[1];
            if (progress) progress(static_cast<Integer>(static_cast<Int64>(pass) * 100 / passes));
            ++pass;
            Platform::RunCheckPoint();
            for (c[2] = c[1] + 1; c[2] <= n - 2; ++c[2]) {
                Module1::D_cards(3) = c[2];
                for (c[3] = c[2] + 1; c[3] <= n - 1; ++c[3]) {
                    Module1::D_cards(4) = c[3];
                    // The subsets of the first four cards: the offsets of
                    // their own rows, and the offsets of the sets they make
                    // with the fifth card, less that card's row.
                    long own1[4], own2[6], own3[4], own4 = 0;
                    long with1 = 0, with2[4], with3[6], with4[4];
                    int i1 = 0, i2 = 0, i3 = 0, w2 = 0, w3 = 0, w4 = 0;
                    for (int mask = 0; mask < 16; ++mask) {
                        Integer s[4];
                        Integer m = 0;
                        for (int p = 0; p < 4; ++p)
                            if (mask & (1 << p)) s[m++] = c[p];
                        const Integer last = m > 0 ? s[m - 1] : 0;
                        if (m >= 1) {
                            const Integer own = PartialRank(s, m, m, n) + 1;
                            if (m == 1) own1[i1++] = t1.row(s[0]);
                            else if (m == 2) own2[i2++] = t2.row(own);
                            else if (m == 3) own3[i3++] = t3.row(own);
                            else own4 = t4.row(own);
                        }
                        if (m <= 3) {
                            // rank of s + {c5} = partial rank + (c5 - last)
                            const long at = PartialRank(s, m, m + 1, n) - last;
                            if (m == 0) with1 = t1.row(at);
                            else if (m == 1) with2[w2++] = t2.row(at);
                            else if (m == 2) with3[w3++] = t3.row(at);
                            else with4[w4++] = t4.row(at);
                        }
                    }
                    // Every cell the fifth card's loop reaches is in its table.
                    for (int i = 0; i < 4; ++i) t1.Check(own1[i], 0, 0, q);
                    for (int i = 0; i < 6; ++i) t2.Check(own2[i], 0, 0, q);
                    for (int i = 0; i < 4; ++i) t3.Check(own3[i], 0, 0, q);
                    t4.Check(own4, 0, 0, q);
                    t1.Check(with1, c[3] + 1, n, q);
                    for (int i = 0; i < 4; ++i) t2.Check(with2[i], c[3] + 1, n, q);
                    for (int i = 0; i < 6; ++i) t3.Check(with3[i], c[3] + 1, n, q);
                    for (int i = 0; i < 4; ++i) t4.Check(with4[i], c[3] + 1, n, q);
                    for (c[4] = c[3] + 1; c[4] <= n; ++c[4]) {
                        Module1::D_cards(5) = c[4];
                        const Integer id = ClassifyBlockId(member);
                        const Integer e = id >= 0 && id <= Module1::kMaxHandId ? Module1::InvRH(id) : 0;
                        if (e < 1 || e > q)
                            throw FillFailure{"Internal error in the array-method tables: game " + std::to_string(game) +
                                              ", hand id " + std::to_string(id) + " has no result index."};
                        const long off = c[4] * stride + e;
                        for (int i = 0; i < 4; ++i) ++t1.base[own1[i] + e];
                        for (int i = 0; i < 6; ++i) ++t2.base[own2[i] + e];
                        for (int i = 0; i < 4; ++i) ++t3.base[own3[i] + e];
                        ++t4.base[own4 + e];
                        ++t1.base[with1 + off];
                        for (int i = 0; i < 4; ++i) ++t2.base[with2[i] + off];
                        for (int i = 0; i < 6; ++i) ++t3.base[with3[i] + off];
                        for (int i = 0; i < 4; ++i) ++t4.base[with4[i] + off];
                        ++all[e];
                    }
                }
            }
        }
    }
    if (progress) progress(100);
}

bool Prepare_Genius(const FillProgress& progress) {
    const Integer game = Module_Count::gamekind;
    const Member* member = MemberOfGame(game);
    if (member == nullptr) {
        F_AlreadyFillArray = false;
        Platform::MsgBox("Not Support: " + std::to_string(game));
        return false;
    }
    if (F_AlreadyFillArray.load()) {
        ApplyBlockRules();
        return PaysHeld();
    }
    F_AlreadyFillArray = false;
    KeepHand keep;
    Make_CombinC();
    try {
        if (g_failNextAllocation) {
            g_failNextAllocation = false;
            throw std::bad_alloc();
        }
        ReDim_Array();
    } catch (const std::bad_alloc&) {
        ReleaseTables();
        Platform::MsgBox("Not enough memory for the array-method tables.");
        return false;
    }
    ApplyBlockRules();
    // Checked before the fill: a refused paytable costs no fill.
    if (!PaysHeld()) {
        ReleaseTables();
        return false;
    }
    try {
        Fill_Array(*member, progress);
    } catch (const FillFailure& failure) {
        ReleaseTables();
        Platform::MsgBox(failure.text);
        return false;
    } catch (...) {
        ReleaseTables();  // an abort: nothing half-filled stays
        throw;
    }
    Set_k_drawLCM();
    F_AlreadyFillArray = true;
    return true;
}

}  // namespace Module2

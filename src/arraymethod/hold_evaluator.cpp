#include "arraymethod/hold_evaluator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "arraymethod/tables.h"
#include "counting/holds.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/results.h"

namespace Module2 {
namespace {

// Result indexes of the largest tables (game 91: 170).
constexpr Integer kMaxResults = 170;

// Hold pattern of each subset mask of the five positions (bit p - 1: position p).
constexpr std::array<int, 32> kPatternOfMask = [] {
    std::array<int, 32> p{};
    for (int h = 0; h < 32; ++h) p[Holds::kKeptMask[h]] = h;
    return p;
}();


}  // namespace

bool EvaluatorServes(Integer game) { return MemberOfGame(game) != nullptr; }

Int64 ValueTerm(Int64 count, Double pay, Int64 factor) {
    const Double x = static_cast<Double>(count) * pay;
    const Double y = x * static_cast<Double>(factor);
    return std::llround(y);
}

String CheckPays() {
    const Double limit = 9007199254740992.0;  // 2^53
    const Double l = static_cast<Double>(DrawLCM(47 + Module1::N_Jokers));
    for (Integer e = 1; e <= Q_Results; ++e) {
        const Double pay = Module1::RHO(e);
        if (!std::isfinite(pay) || std::fabs(pay) * l >= limit)
            return "The pay of result " + std::to_string(e) + " cannot be valued exactly.";
    }
    return "";
}

bool Seek_Strategy_Genius(Evaluation& v, GameSums* sums, const Member& member, Int64 weight) {
    const Integer q = Q_Results;
    const Integer n = D_Cards;
    Integer d[5];
    for (int p = 0; p < 5; ++p) d[p] = Module1::D_cards(p + 1);

    // The dealt hand's own result, with the member's classifier. HRank keeps
    // the block id: callers read the hand id as HRank mod 100 and its jokers
    // or power cards as HRank div 100.
    const Integer id = ClassifyBlockId(member);
    Module1::HRank = id;
    const Integer e0 = id >= 0 && id <= Module1::kMaxHandId ? Module1::InvRH(id) : 0;
    if (e0 < 1 || e0 > q) return false;
    v.C_Dealt = e0;

    // The cells of the 32 subsets, each in the row of its hold pattern.
    Int64* rows[32];
    for (int m = 0; m < 32; ++m) rows[m] = &v.C_Count(kPatternOfMask[static_cast<std::size_t>(m)], 0);
    for (int m = 0; m < 32; ++m) {
        Integer s[5];
        int k = 0;
        for (int p = 0; p < 5; ++p)
            if (m & (1 << p)) s[k++] = d[p];
        Int64* g = rows[m];
        switch (k) {
            case 0: {
                const Int64* a = &Array1(0);
                for (Integer e = 1; e <= q; ++e) g[e] = a[e];
                break;
            }
            case 1: {
                const Int32* a = &Array2(s[0], 0);
                for (Integer e = 1; e <= q; ++e) g[e] = a[e];
                break;
            }
            case 2: {
                const Int16* a = &Array3(Calc_Adr(s[0], s[1], 0, 0, n, 2), 0);
                for (Integer e = 1; e <= q; ++e) g[e] = a[e];
                break;
            }
            case 3: {
                const Int16* a = &Array4(Calc_Adr(s[0], s[1], s[2], 0, n, 3), 0);
                for (Integer e = 1; e <= q; ++e) g[e] = a[e];
                break;
            }
            case 4: {
                const Int8* a = &Array5(Calc_Adr(s[0], s[1], s[2], s[3], n, 4), 0);
                for (Integer e = 1; e <= q; ++e) g[e] = a[e];
                break;
            }
            default:
                for (Integer e = 1; e <= q; ++e) g[e] = e == e0 ? 1 : 0;
                break;
        }
    }
    // Superset differences, bit by bit: afterwards a subset's row holds the
    // final hands that contain its cards and none of the other dealt cards.
    for (int bit = 1; bit < 32; bit <<= 1) {
        for (int m = 0; m < 32; ++m) {
            if (m & bit) continue;
            Int64* __restrict g = rows[m];
            const Int64* __restrict sup = rows[m | bit];
            for (Integer e = 1; e <= q; ++e) g[e] -= sup[e];
        }
    }

    // Values on the scale L, and the best hold: the scan starts below every
    // value, ties go to the highest hold index.
    // When every pay is whole and |pay| x L < 2^53, each value term is the
    // exact product count x pay x factor: the sums are taken in integers and
    // multiplied by the factor once, the same integers as term by term.
    Int64 wholePay[kMaxResults + 1];
    Int64 paying[kMaxResults + 1];
    bool whole = q <= kMaxResults;
    const Double limit = 9007199254740992.0 / static_cast<Double>(k_drawLCM(31));  // 2^53 / L
    for (Integer e = 1; whole && e <= q; ++e) {
        const Double pay = Module1::RHO(e);
        whole = std::fabs(pay) < limit && pay == std::trunc(pay);
        wholePay[e] = whole ? static_cast<Int64>(pay) : 0;
        paying[e] = pay > 0 ? 1 : 0;
    }
    Int64 best = std::numeric_limits<Int64>::min();
    Integer bestHold = 0;
    for (Integer h = 0; h <= 31; ++h) {
        const Int64 f = k_drawLCM(h);
        const Int64* c = &v.C_Count(h, 0);
        Int64 ev = 0, hit = 0, mom = 0;
        if (whole) {
            for (Integer e = 1; e <= q; ++e) {
                ev += c[e] * wholePay[e];
                mom += c[e] * e;
                hit += c[e] * paying[e];
            }
            ev *= f;
            mom *= f;
            hit *= f;
        } else {
            for (Integer e = 1; e <= q; ++e) {
                if (c[e] == 0) continue;
                const Double pay = Module1::RHO(e);
                ev += ValueTerm(c[e], pay, f);
                mom += c[e] * e * f;
                if (pay > 0) hit += c[e] * f;
            }
        }
        v.C_EV(h) = ev;
        v.C_Hit(h) = hit;
        v.C_Mom(h) = mom;
        if (ev >= best) {
            best = ev;
            bestHold = h;
        }
    }
    v.C_Best = bestHold;

    if (weight > 0 && sums) {
        const Int64 f = k_drawLCM(bestHold) * weight;
        const Integer kept = Holds::CardsKept(bestHold);
        for (Integer e = 1; e <= q; ++e) {
            const Int64 p = v.C_Count(bestHold, e) * f;
            sums->F_Count(e) += p;
            sums->F_Count_d(e, kept) += p;
        }
    }
    return true;
}

bool Seek_Strategy_Genius(const Member& member, Int64 weight) {
    return Seek_Strategy_Genius(MainEvaluation, &MainSums, member, weight);
}

void Trans2OrdianaryVariables() {
    const Integer q = Q_Results;
    const Double l = static_cast<Double>(k_drawLCM(31));
    for (Integer h = 0; h <= 31; ++h) {
        for (Integer j = 1; j <= q; ++j) Module_Count::C_Count(h, j) = static_cast<Integer>(C_Count(h, j));
        Module_Count::C_EV(h) = static_cast<Double>(C_EV(h)) / l;
        Module_Count::C_Hit(h) = static_cast<Double>(C_Hit(h)) / l;
    }
    Module_Count::maxEVstrategy = C_Best;
}

}  // namespace Module2

#include "analysis/suit_classes.h"

#include <algorithm>
#include <array>

namespace Module_Count {
namespace {

constexpr Integer S(Integer r) { return r; }
constexpr Integer D(Integer r) { return 13 + r; }
constexpr Integer C(Integer r) { return 26 + r; }
constexpr Integer H(Integer r) { return 39 + r; }

class Run {
public:
    Run(DealLayout layout, SuitClassVisitor& v, SuitClassDeck deck) : layout_(layout), v_(v), deck_(deck) {}

    // Phases 12..21: the joker (card 53) with four naturals, ascending. In a
    // deck of j jokers each visit stands for its class's deals with any one
    // of them, so its weight is j times the class size.
    void JokerPhases() {
        factor_ = Jokers(deck_);
        const auto deal = [&](Integer c1, Integer c2, Integer c3, Integer c4) { Deal(c1, c2, c3, c4, kJoker); };
        // Phases 12..16: two spades a < b (with two more spades in 12 and
        // one more in 13), a block per pair.
        const auto spadePairs = [&](Integer p, Integer lastA, auto&& rest) {
            Phase(p, [&] {
                for (Integer a = 1; a <= lastA; ++a)
                    for (Integer b = a + 1; b <= lastA + 1; ++b) {
                        rest(a, b);
                        Block(p);
                    }
            });
        };
        spadePairs(12, 10, [&](Integer a, Integer b) {
            for (Integer c = b + 1; c <= 12; ++c)
                for (Integer d = c + 1; d <= 13; ++d) deal(S(a), S(b), S(c), S(d));
        });
        spadePairs(13, 11, [&](Integer a, Integer b) {
            for (Integer c = b + 1; c <= 13; ++c)
                for (Integer x = 1; x <= 13; ++x) deal(S(a), S(b), S(c), D(x));
        });
        // Both orders of two suited pairs: each pair of spades with every
        // pair of diamonds.
        spadePairs(14, 12, [&](Integer a, Integer b) {
            for (Integer x = 1; x <= 12; ++x)
                for (Integer y = x + 1; y <= 13; ++y) deal(S(a), S(b), D(x), D(y));
        });
        spadePairs(15, 12, [&](Integer a, Integer b) {
            for (Integer x = 1; x <= 13; ++x) deal(S(a), S(b), D(x), C(x));
        });
        spadePairs(16, 12, [&](Integer a, Integer b) {
            for (Integer x = 1; x <= 12; ++x)
                for (Integer y = x + 1; y <= 13; ++y) deal(S(a), S(b), D(x), C(y));
        });
        // Phases 17..19: a block each, after all their deals.
        Phase(17, [&] {
            for (Integer a = 1; a <= 13; ++a) deal(S(a), D(a), C(a), H(a));
            Block(17);
        });
        Phase(18, [&] {
            for (Integer a = 1; a <= 13; ++a)
                for (Integer x = 1; x <= 13; ++x)
                    if (x != a) deal(S(a), D(x), C(x), H(x));
            Block(18);
        });
        Phase(19, [&] {
            for (Integer a = 1; a <= 12; ++a)
                for (Integer y = a + 1; y <= 13; ++y) deal(S(a), D(a), C(y), H(y));
            Block(19);
        });
        // Phases 20 and 21: a spade a below a diamond x, a block per pair.
        const auto spadeDiamond = [&](Integer p, Integer lastA, auto&& rest) {
            Phase(p, [&] {
                for (Integer a = 1; a <= lastA; ++a)
                    for (Integer x = a + 1; x <= lastA + 1; ++x) {
                        rest(a, x);
                        Block(p);
                    }
            });
        };
        spadeDiamond(20, 12, [&](Integer a, Integer x) {
            for (Integer z = 1; z <= 13; ++z)
                if (z != a && z != x) deal(S(a), D(x), C(z), H(z));
        });
        spadeDiamond(21, 10, [&](Integer a, Integer x) {
            for (Integer y = x + 1; y <= 12; ++y)
                for (Integer z = y + 1; z <= 13; ++z) deal(S(a), D(x), C(y), H(z));
        });
    }

    // Phases 22..26: the jokers 53 and 54 with three naturals. With three
    // jokers each visit stands for all three pairs of them.
    void TwoJokerPhases() {
        factor_ = deck_ == SuitClassDeck::ThreeJokers ? 3 : 1;
        const auto deal = [&](Integer c1, Integer c2, Integer c3) { Deal(c1, c2, c3, kJoker, kJoker + 1); };
        Phase(22, kTwoJokerWeight[0], [&] {
            for (Integer a = 1; a <= 11; ++a) {
                for (Integer b = a + 1; b <= 12; ++b)
                    for (Integer c = b + 1; c <= 13; ++c) deal(S(a), S(b), S(c));
                Block(22);
            }
        });
        Phase(23, kTwoJokerWeight[1], [&] {
            for (Integer a = 1; a <= 12; ++a) {
                for (Integer b = a + 1; b <= 13; ++b)
                    for (Integer u = 1; u <= 13; ++u) deal(S(a), S(b), D(u));
                Block(23);
            }
        });
        Phase(24, kTwoJokerWeight[2], [&] {
            for (Integer a = 1; a <= 13; ++a) deal(S(a), D(a), C(a));
            Block(24);
        });
        // A lone spade and a pair of another rank in diamonds and clubs.
        Phase(25, kTwoJokerWeight[3], [&] {
            for (Integer a = 1; a <= 13; ++a) {
                for (Integer u = 1; u <= 13; ++u)
                    if (u != a) deal(S(a), D(u), C(u));
                Block(25);
            }
        });
        Phase(26, kTwoJokerWeight[4], [&] {
            for (Integer a = 1; a <= 11; ++a) {
                for (Integer b = a + 1; b <= 12; ++b)
                    for (Integer c = b + 1; c <= 13; ++c) deal(S(a), D(b), C(c));
                Block(26);
            }
        });
    }

    // The three jokers with two naturals: phase 26 again for two spades,
    // then phase 27 for a spade and a diamond of any ranks, so the classes of
    // two different ranks in two suits are visited twice, once either way,
    // at half their size.
    void ThreeJokerPhases() {
        factor_ = 1;
        const auto deal = [&](Integer c1, Integer c2) { Deal(c1, c2, kJoker, kJoker + 1, kJoker + 2); };
        Phase(26, kThreeJokerWeight[0], [&] {
            for (Integer a = 1; a <= 12; ++a)
                for (Integer b = a + 1; b <= 13; ++b) deal(S(a), S(b));
            Block(26);
        });
        Phase(27, kThreeJokerWeight[1], [&] {
            for (Integer a = 1; a <= 13; ++a)
                for (Integer u = 1; u <= 13; ++u) deal(S(a), D(u));
            Block(27);
        });
    }

    void All() {
        Phase(1, [&] {
            for (Integer a = 1; a <= 9; ++a)
                for (Integer b = a + 1; b <= 10; ++b)
                    for (Integer c = b + 1; c <= 11; ++c) {
                        for (Integer d = c + 1; d <= 12; ++d)
                            for (Integer e = d + 1; e <= 13; ++e) Deal(S(a), S(b), S(c), S(d), S(e));
                        Block(1);
                    }
        });
        Phase(2, [&] {
            for (Integer a = 1; a <= 10; ++a)
                for (Integer b = a + 1; b <= 11; ++b)
                    for (Integer c = b + 1; c <= 12; ++c) {
                        for (Integer d = c + 1; d <= 13; ++d)
                            for (Integer x = 1; x <= 13; ++x) Deal(S(a), S(b), S(c), S(d), D(x));
                        Block(2);
                    }
        });
        // Phases 3 to 5: three spades a < b < c and two cards of other suits.
        auto threeSpades = [&](Integer p, auto&& rest) {
            for (Integer a = 1; a <= 11; ++a) {
                for (Integer b = a + 1; b <= 12; ++b)
                    for (Integer c = b + 1; c <= 13; ++c) {
                        rest(a, b, c);
                        Block(p);
                    }
                if (p != 4) v_.OuterPassEnd(p);
            }
        };
        Phase(3, [&] {
            threeSpades(3, [&](Integer a, Integer b, Integer c) {
                for (Integer x = 1; x <= 12; ++x)
                    for (Integer y = x + 1; y <= 13; ++y) Deal(S(a), S(b), S(c), D(x), D(y));
            });
        });
        Phase(4, [&] {
            threeSpades(4, [&](Integer a, Integer b, Integer c) {
                for (Integer x = 1; x <= 13; ++x) Deal(S(a), S(b), S(c), D(x), C(x));
            });
        });
        Phase(5, [&] {
            threeSpades(5, [&](Integer a, Integer b, Integer c) {
                for (Integer x = 1; x <= 12; ++x)
                    for (Integer y = x + 1; y <= 13; ++y) Deal(S(a), S(b), S(c), D(x), C(y));
            });
        });
        Phase(6, [&] {
            for (Integer a = 1; a <= 12; ++a)
                for (Integer b = a + 1; b <= 13; ++b) {
                    for (Integer z = 1; z <= 13; ++z) Deal(S(a), S(b), D(a), D(b), C(z));
                    Block(6);
                }
        });
        // Phase 7: the spades {a, b} and the diamonds {a, y} share the rank a
        // only, b < y; b may lie below a, so these cards need not rise.
        Phase(7, [&] {
            for (Integer a = 1; a <= 13; ++a) {
                for (Integer b = 1; b <= 12; ++b) {
                    if (b != a) {
                        for (Integer y = b + 1; y <= 13; ++y) {
                            if (y == a) continue;
                            for (Integer z = 1; z <= 13; ++z) Deal(S(a), S(b), D(a), D(y), C(z));
                        }
                    }
                    Block(7);  // also for the pass that skips b = a
                }
                v_.OuterPassEnd(7);
            }
        });
        // Phase 8: four ranks r1 < r2 < r3 < r4 split between two spades (r1
        // always among them) and two diamonds, in three nests.
        Phase(8, [&] {
            for (Integer nest = 1; nest <= 3; ++nest) {
                for (Integer r1 = 1; r1 <= 10; ++r1)
                    for (Integer r2 = r1 + 1; r2 <= 11; ++r2)
                        for (Integer r3 = r2 + 1; r3 <= 12; ++r3) {
                            for (Integer r4 = r3 + 1; r4 <= 13; ++r4)
                                for (Integer z = 1; z <= 13; ++z) {
                                    if (nest == 1) Deal(S(r1), S(r2), D(r3), D(r4), C(z));
                                    else if (nest == 2) Deal(S(r1), D(r2), S(r3), D(r4), C(z));
                                    else Deal(S(r1), D(r2), D(r3), S(r4), C(z));
                                }
                            Block(8);
                        }
                if (nest < 3) v_.OuterPassEnd(8);
            }
        });
        Phase(9, [&] {
            for (Integer a = 1; a <= 12; ++a) {
                for (Integer b = a + 1; b <= 13; ++b)
                    for (Integer x = 1; x <= 13; ++x) Deal(S(a), S(b), D(x), C(x), H(x));
                Block(9);
            }
        });
        Phase(10, [&] {
            for (Integer a = 1; a <= 12; ++a) {
                for (Integer b = a + 1; b <= 13; ++b)
                    for (Integer x = 1; x <= 13; ++x) {
                        for (Integer w = 1; w <= 13; ++w)
                            if (w != x) Deal(S(a), S(b), D(x), C(x), H(w));
                        Block(10);
                    }
                v_.OuterPassEnd(10);
            }
        });
        Phase(11, [&] {
            for (Integer a = 1; a <= 12; ++a) {
                for (Integer b = a + 1; b <= 13; ++b)
                    for (Integer x = 1; x <= 11; ++x) {
                        for (Integer y = x + 1; y <= 12; ++y)
                            for (Integer w = y + 1; w <= 13; ++w) Deal(S(a), S(b), D(x), C(y), H(w));
                        Block(11);
                    }
                v_.OuterPassEnd(11);
            }
        });
    }

private:
    static constexpr Integer kJoker = 53;

    static constexpr std::array<Integer, 5> kTwoJokerWeight = {4, 12, 4, 12, 24};
    static constexpr std::array<Integer, 2> kThreeJokerWeight = {4, 6};

    template <typename Body>
    void Phase(Integer p, Body&& body) {
        Phase(p, kPhaseWeight[static_cast<std::size_t>(p)], body);
    }

    // A phase of the given class weight, times the deck's joker choices.
    template <typename Body>
    void Phase(Integer p, Integer classWeight, Body&& body) {
        const Integer w = classWeight * factor_;
        v_.PhaseStart(p, w);
        body();
        v_.PhaseEnd(p, w);
    }

    void Deal(Integer c1, Integer c2, Integer c3, Integer c4, Integer c5) {
        Deal5 cards = {c1, c2, c3, c4, c5};
        if (layout_ == DealLayout::Ascending) std::sort(cards.begin(), cards.end());
        v_.Deal(cards);
    }

    void Block(Integer p) { v_.BlockEnd(p); }

    DealLayout layout_;
    SuitClassVisitor& v_;
    SuitClassDeck deck_;
    Integer factor_ = 1;
};

}  // namespace

Integer Jokers(SuitClassDeck deck) {
    switch (deck) {
    case SuitClassDeck::Natural: return 0;
    case SuitClassDeck::OneJoker: return 1;
    case SuitClassDeck::TwoJokers: return 2;
    case SuitClassDeck::ThreeJokers: return 3;
    }
    return 0;
}

Integer Suit_Class_Visits(SuitClassDeck deck) {
    switch (deck) {
    case SuitClassDeck::Natural: return kSuitClassDeals;
    case SuitClassDeck::OneJoker: return kOneJokerDeals;
    case SuitClassDeck::TwoJokers: return kTwoJokerVisits;
    case SuitClassDeck::ThreeJokers: return kThreeJokerVisits;
    }
    return 0;
}

void Enumerate_Suit_Classes(DealLayout layout, SuitClassVisitor& visitor, SuitClassDeck deck) {
    Run run(layout, visitor, deck);
    run.All();
    if (deck == SuitClassDeck::Natural) return;
    run.JokerPhases();
    if (deck == SuitClassDeck::OneJoker) return;
    run.TwoJokerPhases();
    if (deck == SuitClassDeck::ThreeJokers) run.ThreeJokerPhases();
}

void Enumerate_All_Deals(SuitClassVisitor& v, AllDealsDeck deck) {
    v.PhaseStart(1, 1);
    Deal5 cards{};
    for (cards[0] = 1; cards[0] <= 48; ++cards[0]) {
        for (cards[1] = cards[0] + 1; cards[1] <= 49; ++cards[1]) {
            for (cards[2] = cards[1] + 1; cards[2] <= 50; ++cards[2]) {
                for (cards[3] = cards[2] + 1; cards[3] <= 51; ++cards[3])
                    for (cards[4] = cards[3] + 1; cards[4] <= 52; ++cards[4]) v.Deal(cards);
                v.BlockEnd(1);
            }
            v.OuterPassEnd(1);
        }
    }
    v.PhaseEnd(1, 1);
    if (deck == AllDealsDeck::Natural) return;

    // The deals holding the joker: four naturals, then the joker.
    v.PhaseStart(2, 1);
    cards[4] = 53;
    for (cards[0] = 1; cards[0] <= 49; ++cards[0]) {
        for (cards[1] = cards[0] + 1; cards[1] <= 50; ++cards[1]) {
            for (cards[2] = cards[1] + 1; cards[2] <= 51; ++cards[2])
                for (cards[3] = cards[2] + 1; cards[3] <= 52; ++cards[3]) v.Deal(cards);
            v.BlockEnd(2);
        }
        v.OuterPassEnd(2);
    }
    v.PhaseEnd(2, 1);
}

void Enumerate_All_Deals(SuitClassVisitor& v) { Enumerate_All_Deals(v, AllDealsDeck::Natural); }

}  // namespace Module_Count

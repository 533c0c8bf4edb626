/*
 * Writes Predrawhand, the pre-draw label of the hold whose positions Hold_EVstrategy flags. Gather
 * collects the kept cards once: their sorted ranks, their count of equal-rank pairs, and whether
 * they share one suit. A Predraw_Description variant then picks the label by how many natural
 * cards are kept, and Predraw_Description_ByWilds chooses the variant from the hand's jokers and
 * deuces. Labels come from fixed tables of rank pairs, from labels chosen by span, and from rank
 * tests that add high-card suffixes or replace the label as the Module1 game flags say. Gather
 * also leaves the kept ranks in ND(1..k) in position order.
 */
#include "counting/labels.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "platform/format.h"
#include "platform/platform.h"
#include "rules/catalogue.h"
#include "rules/game_table.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"

namespace Module_Count {
namespace {

// The kept cards of one hold: their number, their ranks sorted ascending
// (r[1..k], an ace is 1 and sorts first), the number of equal-rank pairs
// among them and whether they share one suit.
struct KeptCards {
    // Number of kept cards, 0..5; with skipWild it counts only the natural ones.
    int k = 0;
    // Slot 0 stays unused so that r[1..k] lines up with ND(1..k); after sorting, r[k] is the
    // highest rank.
    int r[6]{};
    // Every equal-rank pair counts: a pair gives 1, two pair 2, three of a kind 3, a full house 4
    // and four of a kind 6. The callers pick labels by these numbers.
    int p = 0;
    // False below two cards, so a lone card never takes a suited label.
    bool suited = false;
    // Example: A-K gives 12 and T-K gives 3, because the ace is low; with nothing kept the span is
    // 0.
    int span() const { return k > 0 ? r[k] - r[1] : 0; }
};

// Gathers the kept cards in position order into ND(1..k) and sorts a copy.
// With skipWild the positions marked wild in XJoker are passed over.
KeptCards Gather(bool skipWild) {
    KeptCards c;
    int suit[6]{};
    for (int pos = 1; pos <= 5; ++pos) {
        Platform::YieldPoint();
        if (!Hold_EVstrategy(pos)) continue;
        // Wild positions are skipped before anything is counted, so k, r and p cover natural cards
        // only.
        if (skipWild && XJoker(pos) != 0) continue;
        ++c.k;
        // ND stays in position order and only the copy in r is sorted, whereas EnterKeptCards
        // leaves ND ascending for three or four cards.
        ND(c.k) = D(pos);
        c.r[c.k] = D(pos);
        suit[c.k] = E(pos);
    }
    // Pairs are counted on the ranks in kept order; the exchange sort leaves
    // r ascending.
    for (int a = 1; a < c.k; ++a) {
        for (int b = a + 1; b <= c.k; ++b) {
            Platform::YieldPoint();
            // The pair count runs over every unordered pair of indices, so reading the unsorted ND
            // gives the same count that the sorted ranks would.
            if (ND(a) == ND(b)) ++c.p;
            // Exchange sort: once the inner loop for a ends, r[a] is the least of r[a..k].
            if (c.r[b] < c.r[a]) std::swap(c.r[a], c.r[b]);
        }
    }
    int sameSuit = 0;
    // Each suit is compared with the one before it; k - 1 matches mean the cards share one suit.
    for (int i = 2; i <= c.k; ++i)
        if (suit[i] == suit[i - 1]) ++sameSuit;
    c.suited = c.k >= 2 && sameSuit == c.k - 1;
    return c;
}

// The label of a straight or flush draw by its span: labels[0] belongs to
// span `first`, each further one to the next span, the last to that span and
// every larger one. A span below `first` (no hold of real cards has one) gets
// the first label.
const char* BySpan(int span, int first, std::initializer_list<const char*> labels) {
    // Example: span 4 with first 1 and five labels gives index 3, the fourth label. Span 9 clamps
    // to the last label and span 0 to the first.
    const int i = std::clamp(span - first, 0, static_cast<int>(labels.size()) - 1);
    return labels.begin()[i];
}

// A fixed label for two kept ranks r1 (exactly) and r2 in lo..hi; `other` is
// the label of the games without F_KingsorBetter, nullptr when it is the same.
struct TwoRankLabel {
    int r1, lo, hi;
    const char* kb;
    const char* other;
};

const char* FindTwoRank(std::span<const TwoRankLabel> rows, int r1, int r2) {
    for (const TwoRankLabel& row : rows)
        if (row.r1 == r1 && r2 >= row.lo && r2 <= row.hi)
            return Module1::F_KingsorBetter || row.other == nullptr ? row.kb : row.other;
    // nullptr sends the caller on to its span labels.
    return nullptr;
}

bool IsQualifiedGame() { return Module1::TraitsOf(gamekind).qualifiedRankLabels; }

// The qualified-rank line of the games labelled by X, Y, Z: X or Y, otherwise Z.
const char* QualifiedRank(int q, const char* xOrY, const char* z) {
    // A q equal to qualifiedquads(1) or qualifiedquads(2) takes the first label, and
    // qualifiedquads(3) takes the second. Any other rank gives nullptr, and the caller keeps its
    // label.
    if (q == qualifiedquads(1) || q == qualifiedquads(2)) return xOrY;
    if (q == qualifiedquads(3)) return z;
    return nullptr;
}

// The rank group of the bonus games: aces, 2s-4s, Js-Ks; 5s-10s have none.
const char* BonusGroup(int q, const char* aces, const char* low, const char* high) {
    // Ranks 5 through 10, and anything outside 1..13, give nullptr, which leaves the caller's
    // default.
    if (q == 1) return aces;
    if (q >= 2 && q <= 4) return low;
    if (q >= 11 && q <= 13) return high;
    return nullptr;
}

// The label of one kept card from a table of the thirteen ranks, ace first.
const char* ByRank(const char* const (&byRank)[13], int r) { return byRank[std::clamp(r, 1, 13) - 1]; }

// "Dealt " and the hand name; a straight reads "Dealt  Straight".
String DealtName(const String& name) { return name == "Straight" ? String("Dealt  Straight") : "Dealt " + name; }

// ---- natural cards ----

constexpr const char* kSingleCard[] = {"Single Ace", "Single Deuce", "Single Three", "Single Four", "Single 5-9",
                                        "Single 5-9", "Single 5-9", "Single 5-9", "Single 5-9", "Single Ten",
                                        "Single Jack", "Single Queen", "Single King"};

// An ace with each of 2 through king has a row here, so TwoSuited reaches its span labels only
// without an ace. Example: AJs reads '2RF 3gaps 1Hi (AJs,AQs)' under F_KingsorBetter and '2RF
// 3gaps 2Hi (AJs,AQs,AKs)' otherwise.
constexpr TwoRankLabel kTwoSuited[] = {
    {1, 2, 2, "2SF 3gaps 1Hi (A2s)", nullptr},
    {1, 3, 3, "2SF 3gaps 1Hi (A3s)", nullptr},
    {1, 4, 4, "2SF 3gaps 1Hi (A4s)", nullptr},
    {1, 5, 5, "2SF 3gaps 1Hi (A5s)", nullptr},
    {1, 6, 9, "2FL 1Hi (AXs)", nullptr},
    {1, 10, 10, "2RF 3gaps 1Hi (ATs)", nullptr},
    {1, 11, 12, "2RF 3gaps 1Hi (AJs,AQs)", "2RF 3gaps 2Hi (AJs,AQs,AKs)"},
    {1, 13, 13, "2RF 3gaps 2Hi (AKs)", "2RF 3gaps 2Hi (AJs,AQs,AKs)"},
    {2, 3, 4, "2SF 2gaps (23s,24s)", nullptr},
    {3, 4, 4, "2SF 1gap (34s)", nullptr},
    {10, 11, 11, "2RF Open (TJs)", "2RF Open 1Hi (TJs)"},
    {10, 12, 12, "2RF 1gap (TQs,JQs)", "2RF 1gap 1Hi (TQs)"},
    {10, 13, 13, "2RF 2gaps 1Hi (TKs,JKs,QKs)", "2RF 2gaps 1Hi (TKs)"},
    {11, 12, 12, "2RF 1gap (TQs,JQs)", "2RF 1gap 2Hi (JQs)"},
    {11, 13, 13, "2RF 2gaps 1Hi (TKs,JKs,QKs)", "2RF 2gaps 2Hi (JKs,QKs)"},
    {12, 13, 13, "2RF 2gaps 1Hi (TKs,JKs,QKs)", "2RF 2gaps 2Hi (JKs,QKs)"},
};

// Laid out as the suited table, except that 2-3 and 2-4 have rows of their own and an ace with 6-9
// reads as an ace with kicker.
constexpr TwoRankLabel kTwoUnsuited[] = {
    {1, 2, 2, "2ST 3gaps 1Hi (A2)", nullptr},
    {1, 3, 3, "2ST 3gaps 1Hi (A3)", nullptr},
    {1, 4, 4, "2ST 3gaps 1Hi (A4)", nullptr},
    {1, 5, 5, "2ST 3gaps 1Hi (A5)", nullptr},
    {1, 6, 9, "Ace with Kicker (AX)", nullptr},
    {1, 10, 10, "2ST 3gaps 1Hi (AT)", nullptr},
    {1, 11, 12, "2ST 3gaps 1Hi (AJ,AQ)", "2ST 3gaps 2Hi (AJ,AQ,AK)"},
    {1, 13, 13, "2ST 3gaps 2Hi (AK)", "2ST 3gaps 2Hi (AJ,AQ,AK)"},
    {2, 3, 3, "2ST 2gaps (23)", nullptr},
    {2, 4, 4, "2ST 2gaps(24)", nullptr},
    {3, 4, 4, "2ST 1gap (34)", nullptr},
    {10, 11, 11, "2ST Open (TJ)", "2ST Open 1Hi (TJ)"},
    {10, 12, 12, "2ST 1gap (TQ,JQ)", "2ST 1gap 1Hi (TQ)"},
    {10, 13, 13, "2ST 2gaps 1Hi (TK,JK,QK)", "2ST 2gaps 1Hi (TK)"},
    {11, 12, 12, "2ST 1gap (TQ,JQ)", "2ST 1gap 2Hi (JQ)"},
    {11, 13, 13, "2ST 2gaps 1Hi (TK,JK,QK)", "2ST 2gaps 2Hi (JK,QK)"},
    {12, 13, 13, "2ST 2gaps 1Hi (TK,JK,QK)", "2ST 2gaps 2Hi (JK,QK)"},
};

String TwoSuited(const KeptCards& c) {
    const bool kb = Module1::F_KingsorBetter;
    const int r1 = c.r[1], r2 = c.r[2], span = c.span();
    // A matching row is the whole label: no wheel name and no suffix are added to it.
    if (const char* fixed = FindTwoRank(kTwoSuited, r1, r2)) return fixed;
    // Spans 1 through 4 pick Open through 3gaps, and span 5 or more picks 2FL. Example: 6 and 9
    // suited (span 3) read '2SF 2gaps'.
    String s = BySpan(span, 1, {"2SF Open", "2SF 1gap", "2SF 2gaps", "2SF 3gaps", "2FL"});
    if (Module1::F_WheelSF) {
        // The wheel names replace the span label only for 4-5, 3-5 and 2-5 suited, because 2-3,
        // 2-4 and 3-4 already matched table rows.
        if (span == 1 && r1 == 4) s = "2WSF Open (45s)";
        if (span == 2 && r2 == 5) s = "2WSF 1gap (35s)";
        if (span == 3 && r2 == 5) s = "2WSF 2gaps (25s)";
    }
    // Under F_KingsorBetter, only a king on top adds 1Hi. Otherwise a jack, queen or king on top
    // adds it, but only in F_JacksorBetter games.
    if (kb ? r2 == 13 : Module1::F_JacksorBetter && r2 >= 11) s += " 1Hi";
    return s;
}

String TwoUnsuited(const KeptCards& c) {
    const int r1 = c.r[1], r2 = c.r[2];
    if (const char* fixed = FindTwoRank(kTwoUnsuited, r1, r2)) return fixed;
    String s = BySpan(c.span(), 1, {"2ST Open", "2ST 1gap", "2ST 2gaps", "2ST 3gaps", "4gaps+"});
    // Unlike the suited case, this 1Hi does not need F_JacksorBetter. Example: 8 and J unsuited,
    // span 3, read '2ST 2gaps 1Hi'.
    if (Module1::F_KingsorBetter ? r2 == 13 : r2 >= 11) s += " 1Hi";
    return s;
}

String OnePair(int q) {
    const bool jb = Module1::F_JacksorBetter, kb = Module1::F_KingsorBetter;
    const Integer high = Module1::HighPair;
    // With no paying-pair flag and HighPair 0 or less, the label stays 'One Pair'.
    String s = "One Pair";
    // The paying pair of the game.
    if (jb) {
        s = "Pair 2s thru Tens";
        if (q == 1 || q >= 11) s = "Pair Jacks,Queens,Kings or Aces";
    } else if (kb) {
        s = "Pair 2s thru Queens";
        if (q == 1 || q == 13) s = "Pair Kings or Aces";
    } else if (Module1::F_AcesorBetter) {
        s = "Pair 2s thru Kings";
        if (q == 1) s = "Pair Aces";
    } else if (high == 1) {
        if (q == 1) s = "Pair Aces";
    } else if (high >= 2) {
        // Example: with HighPair 9, pairs of 9s through kings and of aces read 'Pair Xs or
        // Better', and 2s through 8s keep 'One Pair'.
        if (q == 1 || q >= high) s = "Pair Xs or Better";
    }
    // The rank groups of the bonus games; each line that holds replaces.
    if (Module1::F_BonusQuads) {
        if (jb) {
            s = "Pair 5s thru Tens";
            if (q >= 11 && q <= 13) s = "Pair Jacks thru Kings";
        }
        if (kb) {
            s = "Pair 5s thru Queens";
            if (q == 13) s = "Pair Kings";
        }
        if (q >= 2 && q <= 4) s = "Pair 2s thru 4s";
        // The qualified ranks override the group names, but not the ace line after them.
        if (IsQualifiedGame())
            if (const char* qualified = QualifiedRank(q, "Pair Xs or Ys", "Pair Zs")) s = qualified;
        if (q == 1) s = "Pair Aces";
    }
    return s;
}

String ThreeSuited(const KeptCards& c) {
    const bool kb = Module1::F_KingsorBetter, wsf = Module1::F_WheelSF;
    const int r1 = c.r[1], r2 = c.r[2], r3 = c.r[3], span = c.span();
    // Spans 2, 3, 4, and 5 or more pick Open, 1gap, 2gaps and FL. Example: 5-7-9 suited reads '3SF
    // 2gaps'.
    String s = BySpan(span, 2, {"3SF Open", "3SF 1gap", "3SF 2gaps", "3FL"});
    // Only 3-4-5 suited (span 2, lowest rank 3) takes the wheel name here; 2-low draws are named
    // further down.
    if (wsf && span == 2 && r1 == 3) s = "3WSF Open";
    // Outside F_KingsorBetter an ace adds 1Hi, or 2Hi when r3 is a jack or better, and the
    // ace-royal cases are renamed below. Without an ace, r2 a jack or better gives 2Hi and r3
    // alone gives 1Hi. Example: 8-9-J suited reads '3SF 1gap 1Hi'.
    if (kb) {
        if (r1 == 1 && r3 == 13) s += " 2Hi";
        else if (r1 == 1 || r3 == 13) s += " 1Hi";
    } else if (r1 == 1) {
        s += r3 <= 10 ? " 1Hi" : " 2Hi";
    } else if (r2 >= 11) {
        s += " 2Hi";
    } else if (r3 >= 11) {
        s += " 1Hi";
    }
    // Ace-low and ace-royal holdings replace the label built so far, suffix included. Example:
    // A-3-5 suited reads '3SF 2gaps 1Hi', or '3WSF 2gaps 1Hi' under F_KingsorBetter with
    // F_WheelSF.
    if (r1 == 1) {
        if (kb) {
            if (r3 <= 5) s = wsf ? "3WSF 2gaps 1Hi" : "3SF 2gaps 1Hi";
            if (r2 >= 10 && r3 <= 12) s = "3RF 2gaps 1Hi (ATJs,ATQs,AJQs)";
            if (r2 >= 10 && r3 == 13) s = "3RF 2gaps 2Hi (ATKs,AJKs,AQKs)";
        } else {
            if (r3 <= 5) s = "3SF 2gaps 1Hi";
            if (r2 == 10) s = "3RF 2gaps 2Hi (ATJs,ATQs,ATKs)";
            if (r2 >= 11) s = "3RF 2gaps 3Hi (AJQs,AJKs,AQKs)";
        }
    }
    // A 2 lowest with 5 or less on top (2-3-4, 2-3-5, 2-4-5) replaces everything set before.
    if (r1 == 2 && r3 <= 5) s = wsf ? "3WSF 1gap" : "3SF 1gap";
    // With a ten lowest, T-J-Q is the open draw and any other holding takes the 1gap name.
    if (r1 == 10) s = r3 == 12 ? "3RF Open (TJQs)" : kb ? "3RF 1gap 1Hi (TJKs,TQKs,JQKs)" : "3RF 1gap 2Hi (TJKs,TQKs)";
    if (r1 == 11) s = kb ? "3RF 1gap 1Hi (TJKs,TQKs,JQKs)" : "3RF 1gap 3Hi (JQKs)";
    return s;
}

String ThreeOfAKind(int q) {
    if (!Module1::F_BonusQuads && !Module1::F_Ranked3K) return "Three of a Kind";
    String s = "Three of a Kind except Bonus quads";
    // A bonus rank group replaces the generic name; 5s through 10s keep 'Three of a Kind except
    // Bonus quads'.
    if (const char* group = BonusGroup(q, "Three Aces", "Three 2s thru 4s", "Three Jacks thru Kings")) s = group;
    if (IsQualifiedGame())
        if (const char* qualified = QualifiedRank(q, "Three Xs or Ys", "Three Zs")) s = qualified;
    return s;
}

String ThreeUnsuited(const KeptCards& c) {
    const bool kb = Module1::F_KingsorBetter;
    const int r1 = c.r[1], r2 = c.r[2], r3 = c.r[3];
    // Spans 2 through 4 pick Open through 2gaps, and span 5 or more gives '3gaps+'. Example: 4-6-8
    // reads '3ST 2gaps'.
    String s = BySpan(c.span(), 2, {"3ST Open", "3ST 1gap", "3ST 2gaps", "3gaps+"});
    if (kb) {
        if (r3 == 13) s += " 1Hi";
    } else if (r2 >= 11) {
        s += " 2Hi";
    } else if (r3 >= 11) {
        s += " 1Hi";
    }
    // The ace-low, 2-low and J-Q-K lines replace both the label and its suffix.
    if (r1 == 1 && r3 <= 5) s = "3ST 2gaps 1Hi";
    if (r1 == 2 && r3 <= 5) s = "3ST 1gap";
    if (r1 == 11 && r3 == 13) s = kb ? "3ST 1gap 1Hi" : "3ST 1gap 3Hi (JQK)";
    return s;
}

String FourSuited(const KeptCards& c) {
    const bool kb = Module1::F_KingsorBetter, wsf = Module1::F_WheelSF;
    const int r1 = c.r[1], r2 = c.r[2], r3 = c.r[3], r4 = c.r[4], span = c.span();
    // Examples: 5-6-7-8 suited reads '4SF Open', 5-6-7-9 reads '4SF 1gap' and 5-6-7-T reads '4FL'.
    String s = BySpan(span, 3, {"4SF Open", "4SF 1gap", "4FL"});
    if (wsf) {
        // 2-3-4-5 suited is the open wheel draw.
        if (span == 3 && r4 == 5) s = "4WSF Open";
        if (span == 4 && r4 <= 5) s = "4WSF 1gap";
    }
    if (kb) {
        if (r1 == 1) s += r4 == 13 ? " 2Hi" : " 1Hi";
        else if (r4 == 13) s += " 1Hi";
    } else if (r1 == 1) {
        // Outside F_KingsorBetter, an ace adds one to the jacks or better among r2..r4. Example:
        // A-9-J-Q suited has r3 a jack and reads '4FL 3Hi'.
        s += r2 >= 11 ? " 4Hi" : r3 >= 11 ? " 3Hi" : r4 >= 11 ? " 2Hi" : " 1Hi";
    } else if (r2 >= 11) {
        s += " 3Hi";
    } else if (r3 >= 11) {
        s += " 2Hi";
    } else if (r4 >= 11) {
        s += " 1Hi";
    }
    if (r1 == 1) {
        // A span of 4 with 5 or less on top must start with an ace, so every such hand is named on
        // this line.
        if (r4 <= 5) s = wsf ? "4WSF 1gap" : "4SF 1gap 1Hi";
        if (r2 == 10) {
            s = !kb ? "4RF 1gap 3Hi (ATJQs,ATJKs,ATQKs)"
                : r4 == 13 ? "4RF 1gap 2Hi (ATJKs,ATQKs,AJQKs)"
                           : "4RF 1gap 1Hi (ATJQs)";
        }
        if (r2 >= 11) s = kb ? "4RF 1gap 2Hi (ATJKs,ATQKs,AJQKs)" : "4RF 1gap 4Hi (AJQKs)";
    }
    // T-J-Q-K suited is the only open royal draw with a name of its own.
    if (r1 == 10 && r4 == 13) s = "4RF Open (TJQKs)";
    return s;
}

String FourOfAKind(int q) {
    if (!Module1::F_BonusQuads) return "Four of a Kind";
    String s = "Four of a Kind except Bonus quads";
    if (const char* group = BonusGroup(q, "Four Aces", "Four 2s thru 4s", "Four Jacks thru Kings")) s = group;
    if (IsQualifiedGame())
        if (const char* qualified = QualifiedRank(q, "Four Xs or Ys", "Four Zs")) s = qualified;
    return s;
}

// Only the three bonus groups get their own name, and only under a kicker flag or F_Ranked3K. 5s
// through 10s and all other games share the generic name.
String ThreeWithKicker(int q) {
    if (Module1::F_HighKicker || Module1::F_LowKicker || Module1::F_Ranked3K) {
        if (const char* group = BonusGroup(q, "Three Aces with Kicker", "Three 2s thru 4s with Kicker",
                                           "Three Jacks thru Kings with Kicker"))
            return group;
    }
    return "Three of a Kind with kicker";
}

String TwoPair(int lower, int higher) {
    auto jacksOrBetter = [](int q) { return q == 1 || (q >= 11 && q <= 13); };
    // A pair of aces, or of jacks through kings, among the two makes 'Two Pair w/JB' under
    // F_2PwJB.
    if (Module1::F_2PwJB && (jacksOrBetter(lower) || jacksOrBetter(higher))) return "Two Pair w/JB";
    return "Two Pair";
}

String FourUnsuited(const KeptCards& c) {
    const bool kb = Module1::F_KingsorBetter;
    const int r1 = c.r[1], r2 = c.r[2], r3 = c.r[3], r4 = c.r[4];
    // Example: 4-5-6-8 unsuited, span 4, reads '4ST 1gap'.
    String s = BySpan(c.span(), 3, {"4ST Open", "4ST 1gap", "2gaps+"});
    if (kb) {
        // Under F_KingsorBetter, a king on top adds ' 1Hi (9JQK)' whatever the other ranks are.
        if (r4 == 13) s += " 1Hi (9JQK)";
    } else if (r2 >= 11) {
        s += " 3Hi (9JQK)";
    } else if (r3 >= 11) {
        s += " 2Hi";
    } else if (r4 >= 11) {
        s += " 1Hi";
    }
    // Ace-low and ace-royal straights replace both the label and the suffix. Example: A-2-3-4
    // reads '4ST 1gap 1Hi'.
    if (r1 == 1) {
        if (r4 <= 5) s = "4ST 1gap 1Hi";
        if (r2 == 10) {
            s = !kb ? "4ST 1gap 3Hi (ATJQ,ATJK,ATQK)"
                : r4 == 13 ? "4ST 1gap 2Hi (ATJK,ATQK,AJQK)"
                           : "4ST 1gap 1Hi (ATJQ)";
        }
        if (r2 >= 11) s = kb ? "4ST 1gap 2Hi (ATJK,ATQK,AJQK)" : "4ST 1gap 4Hi (AJQK)";
    }
    if (r1 == 10 && r4 == 13) s = kb ? "4ST Open 1Hi (TJQK)" : "4ST Open 3Hi (TJQK)";
    return s;
}

// The hand id at the head of the paytable row that pays hand id `id`, or -1
// when `id` or its row lies outside the paytable map.
long PayingRowHand(long id) {
    // Ids outside 0..kMaxHandId and rows outside 0..kMaxRow give -1 before any lookup.
    if (id < 0 || id > Module1::kMaxHandId) return -1;
    const long row = Module1::InvRH(id);
    if (row < 0 || row > Module1::kMaxRow) return -1;
    return Module1::RH(row);
}

// All five cards kept: the dealt hand by name. The per-kicker games name the
// paytable row's hand; the power-card games add the count of power cards
// that the array method leaves in the hundreds of HRank.
String DealtHand() {
    const long id = Module1::HRank;
    const Module1::GameTraits& game = Module1::TraitsOf(gamekind);
    // The per-kicker games name the hand at the head of the paying row, so every id that shares a
    // row also shares a label.
    if (game.kickerQuadIds) return DealtName(Module1::HandName(PayingRowHand(id)));
    if (game.PowerCards()) {
        // Example: HRank 307 gives rest 7 and 3 power cards, which are formatted with the '#' mask
        // ahead of 'PA)'.
        const long rest = id % 100;
        const long powerCards = (id - rest) / 100;
        return DealtName(Module1::HandName(rest)) + " (" + Fmt::FormatMask(static_cast<double>(powerCards), "#") +
               "PA)";
    }
    return DealtName(Module1::HandName(id));
}

// ---- one wild card ----

constexpr const char* kWildAndOne[] = {"Wild + Ace", "Wild + Deuce", "Wild + Three", "Wild + Four", "Wild + 5-9",
                                        "Wild + 5-9", "Wild + 5-9", "Wild + 5-9", "Wild + 5-9", "Wild + Ten",
                                        "Wild + Jack", "Wild + Queen", "Wild + King"};

// Built like kTwoSuited, with each row naming the three-card draw that the wild card completes.
// The two columns differ only on A-K and on the royal pairs other than T-J.
constexpr TwoRankLabel kWildTwoSuited[] = {
    {1, 2, 2, "3SF 3gaps (W + A2s)", nullptr},
    {1, 3, 3, "3SF 3gaps (W + A3s)", nullptr},
    {1, 4, 4, "3SF 3gaps (W + A4s)", nullptr},
    {1, 5, 5, "3SF 3gaps (W + A5s)", nullptr},
    {1, 6, 9, "3FL (W + AXs)", nullptr},
    {1, 10, 10, "3RF 3gaps (W + ATs)", nullptr},
    {1, 11, 11, "3RF 3gaps (W + AJs)", nullptr},
    {1, 12, 12, "3RF 3gaps (W + AQs)", nullptr},
    {1, 13, 13, "3RF 3gaps 2Hi (W + AKs)", "3RF 3gaps (W + AKs)"},
    {2, 3, 3, "3SF 2gaps (W + 23s)", nullptr},
    {2, 4, 4, "3SF 2gaps (W + 24s)", nullptr},
    {3, 4, 4, "3SF 1gap (W + 34s)", nullptr},
    {10, 11, 11, "3RF Open (W + TJs)", nullptr},
    {10, 12, 12, "3RF 1gap (W + TQs,JQs)", "3RF 1gap (W + TQs)"},
    {11, 12, 12, "3RF 1gap (W + TQs,JQs)", "3RF 1gap (W + JQs)"},
    {10, 13, 13, "3RF 2gaps 1Hi (W + TKs,JKs,QKs)", "3RF 2gaps (W + TKs)"},
    {11, 13, 13, "3RF 2gaps 1Hi (W + TKs,JKs,QKs)", "3RF 2gaps (W + JKs,QKs)"},
    {12, 13, 13, "3RF 2gaps 1Hi (W + TKs,JKs,QKs)", "3RF 2gaps (W + JKs,QKs)"},
};

String WildTwoSuited(const KeptCards& c) {
    // Without a matching row, the span picks the three-card label.
    if (const char* fixed = FindTwoRank(kWildTwoSuited, c.r[1], c.r[2])) return fixed;
    return BySpan(c.span(), 1, {"3SF Open", "3SF 1gap", "3SF 2gaps", "3SF 3gaps", "3FL"});
}

String WildPair(int q) {
    // Under F_BonusQuads, 5s through 10s get their own name here.
    if (Module1::F_BonusQuads) {
        if (q == 1) return "Three Aces (1w)";
        if (q <= 4) return "Three 2s thru 4s (1w)";
        if (q <= 10) return "Three 5s thru Tens (1w)";
        return "Three Js thru Ks (1w)";
    }
    // F_ThreeJA splits jacks through aces from 2s through tens.
    if (Module1::F_ThreeJA) return q == 1 || q >= 11 ? "Three J's thru Aces (1w)" : "Three 2s thru Tens (1w)";
    return "Three of a Kind (1w)";
}

String WildTwoUnsuited(const KeptCards& c) {
    return BySpan(c.span(), 1, {"3ST Open (1w)", "3ST 1gap (1w)", "3ST 2gaps (1w)", "3ST 3gaps (1w)", "4gaps+ (1w)"});
}

String WildThreeSuited(const KeptCards& c) {
    const bool kb = Module1::F_KingsorBetter;
    const int r1 = c.r[1], r2 = c.r[2], r3 = c.r[3];
    // Under F_KingsorBetter, the ace-royal label depends only on whether a king is on top.
    const char* aceRoyalKb = r3 == 13 ? "4RF 2gaps 2Hi (W + ATKs,AJKs,AQKs)" : "4RF 2gaps 1Hi (W + ATJs,ATQs,AJQs)";
    // The fixed cases return first, in this order; only holdings that none of them match reach the
    // span labels.
    if (r1 == 1 && r3 <= 5) return kb ? "4SF 2gaps 1Hi (1w)" : "4SF 2gaps (1w)";
    if (r1 == 1 && r2 == 10) return kb ? aceRoyalKb : "4RF 2gaps (W + ATJs,ATQs,ATKs)";
    if (r1 == 1 && r2 >= 11) return kb ? aceRoyalKb : "4RF 2gaps (W + AJQs,AJKs,AQKs)";
    if (r1 == 2 && r3 <= 5) return "4SF 1gap (1w)";
    if (r1 == 10 && r3 == 12) return "4RF Open (W + TJQs)";
    if (r1 == 10 && r3 == 13) return kb ? "4RF 1gap 1Hi (W + TJKs,TQKs,JQKs)" : "4RF 1gap (W + TJKs,TQKs)";
    if (r1 == 11) return kb ? "4RF 1gap 1Hi (W + TJKs,TQKs,JQKs)" : "4RF 1gap (W + JQKs)";
    // Example: 6-7-9 suited with a wild, span 3, reads '4SF 1gap (1w)'.
    String s = BySpan(c.span(), 2, {"4SF Open (1w)", "4SF 1gap (1w)", "4SF 2gaps (1w)", "4FL (1w)"});
    if (kb) {
        if (r1 == 1 && r3 == 13) s += " 2Hi";
        else if (r1 == 1 || r3 == 13) s += " 1Hi";
    }
    return s;
}

String WildTrips(int q) {
    // F_Ranked3K also splits four of a kind here, and 5s through 10s have a name.
    if (Module1::F_BonusQuads || Module1::F_Ranked3K) {
        if (q == 1) return "Four Aces (1w)";
        if (q <= 4) return "Four 2s thru 4s (1w)";
        if (q <= 10) return "Four 5s thru Tens (1w)";
        return "Four Jacks thru Kings (1w)";
    }
    return "Four of a Kind (1w)";
}

String WildThreeUnsuited(const KeptCards& c) {
    const bool kb = Module1::F_KingsorBetter;
    const int r1 = c.r[1], r2 = c.r[2], r3 = c.r[3], span = c.span();
    if (r1 == 1 && r3 <= 5) return "4ST 2gaps 1Hi (1w)";
    if (r1 == 2 && r3 <= 5) return "4ST 1gap (1w)";
    if (r1 == 11 && r3 == 13) return kb ? "4ST 1gap 1Hi (1w)" : "4ST 1gap 1Hi (W + JQK)";
    String s;
    // Span 5 or more: an ace with a ten or better second (A-T-K, span 12) reads '4ST 2gaps (1w)',
    // and the rest read '3gaps+ (1w)'.
    if (span >= 5) s = r1 == 1 && r2 >= 10 ? "4ST 2gaps (1w)" : "3gaps+ (1w)";
    else s = BySpan(span, 2, {"4ST open (1w)", "4ST 1gap (1w)", "4ST 2gaps (1w)"});
    // Only F_KingsorBetter adds a suffix, and only for a king on top.
    if (kb && r3 == 13) s += " 1Hi";
    return s;
}

// ---- two or more wild cards ----

constexpr const char* kWildsAndOne[] = {"Wilds + Ace",  "Wilds + Deuce", "Wilds + Three", "Wilds + Four",
                                         "Wilds + 5-9",  "Wilds + 5-9",   "Wilds + 5-9",   "Wilds + 5-9",
                                         "Wilds + 5-9",  "Wilds + Ten",   "Wilds + Jack",  "Wilds + Queen",
                                         "Wilds + King"};

constexpr TwoRankLabel kTwoWildsSuited[] = {
    {1, 2, 2, "4SF 3gaps (WW + A2s)", nullptr},
    {1, 3, 3, "4SF 3gaps (WW + A3s)", nullptr},
    {1, 4, 4, "4SF 3gaps (WW + A4s)", nullptr},
    {1, 5, 5, "4SF 3gaps (WW + A5s)", nullptr},
    {1, 6, 9, "4FL (WW + AXs)", nullptr},
    {1, 10, 10, "4RF 3gaps (WW + ATs)", nullptr},
    {1, 11, 11, "4RF 3gaps (WW + AJs)", nullptr},
    {1, 12, 12, "4RF 3gaps (WW + AQs)", nullptr},
    {1, 13, 13, "4RF 3gaps 2Hi (WW + AKs)", "4RF 3gaps (WW + AKs)"},
    {2, 3, 3, "4SF 2gaps (WW + 23s)", nullptr},
    {2, 4, 4, "4SF 2gaps (WW + 24s)", nullptr},
    {3, 4, 4, "4SF 1gap (WW + 34s)", nullptr},
    {10, 11, 11, "4RF Open (WW + TJs)", nullptr},
    {10, 12, 12, "4RF 1gap (WW + TQs,JQs)", "4RF 1gap (WW + TQs)"},
    {11, 12, 12, "4RF 1gap (WW + TQs,JQs)", "4RF 1gap (WW + JQs)"},
    {10, 13, 13, "4RF 2gaps 1Hi (WW + TKs,JKs,QKs)", "4RF 2gaps (WW + TKs)"},
    {11, 13, 13, "4RF 2gaps 1Hi (WW + TKs,JKs,QKs)", "4RF 2gaps (WW + JKs,QKs)"},
    {12, 13, 13, "4RF 2gaps 1Hi (WW + TKs,JKs,QKs)", "4RF 2gaps (WW + JKs,QKs)"},
};

String TwoWildsPair(int q) {
    // Without F_BonusQuads, every pair with two wilds reads the same.
    if (!Module1::F_BonusQuads) return "Four of a Kind (2w)";
    if (q == 1) return "Four Aces (2w)";
    if (q <= 4) return "Four 2s thru 4s (2w)";
    if (q <= 10) return "Four 5s thru Tens (2w)";
    return "Four Js thru Ks (2w)";
}

// "Dealt " and the dealt hand's name (the id without the jokers' blocks),
// then the number of wild cards.
String DealtWithWilds(Integer w) {
    // Example: HRank 207 with w 2 gives the name of hand 7 followed by ' (2w)'.
    return DealtName(Module1::HandName(Module1::HRank % 100)) + " (" + std::to_string(w) + "w)";
}

}  // namespace

void Predraw_Description() {
    // Cleared first, so a case that sets no label leaves it empty.
    Predrawhand.clear();
    // Without skipWild every kept position counts, so keeping all five gives k 5 and the default
    // case.
    const KeptCards c = Gather(false);
    switch (c.k) {
        case 0: Predrawhand = "Redraw"; break;
        case 1: Predrawhand = ByRank(kSingleCard, c.r[1]); break;
        case 2:
            // Suited is tested before the pair, then the pair, then the unsuited spans.
            Predrawhand = c.suited ? TwoSuited(c) : c.p == 1 ? OnePair(c.r[1]) : TwoUnsuited(c);
            break;
        case 3:
            Predrawhand = c.suited   ? ThreeSuited(c)
                          : c.p == 3 ? ThreeOfAKind(c.r[1])
                          : c.p == 1 ? String("Pair and Kicker")
                                     : ThreeUnsuited(c);
            break;
        // With four sorted cards, r[2] always lies in the three of a kind (xxxy or xyyy), and in
        // two pair (xxyy) r[1] and r[3] hold the two ranks.
        case 4:
            Predrawhand = c.suited   ? FourSuited(c)
                          : c.p == 6 ? FourOfAKind(c.r[1])
                          : c.p == 3 ? ThreeWithKicker(c.r[2])
                          : c.p == 2 ? TwoPair(c.r[1], c.r[3])
                          : c.p == 1 ? String("Pair and 2 cards")
                                     : FourUnsuited(c);
            break;
        // Five kept cards: the dealt hand's name.
        default: Predrawhand = DealtHand(); break;
    }
}

void Predraw_Description_JW() {
    Predrawhand.clear();
    // k counts only the kept natural cards, and each label below adds one wild card to them.
    const KeptCards c = Gather(true);
    switch (c.k) {
        case 0: Predrawhand = "Wild Only"; break;
        case 1: Predrawhand = ByRank(kWildAndOne, c.r[1]); break;
        case 2:
            Predrawhand = c.suited ? WildTwoSuited(c) : c.p == 1 ? WildPair(c.r[1]) : WildTwoUnsuited(c);
            break;
        case 3:
            Predrawhand = c.suited   ? WildThreeSuited(c)
                          : c.p == 3 ? WildTrips(c.r[1])
                          : c.p == 1 ? String("W + pair + Kicker")
                                     : WildThreeUnsuited(c);
            break;
        case 4:
            // Four natural cards name the dealt hand from HRank % 100, plus one wild.
            Predrawhand = DealtName(Module1::HandName(Module1::HRank % 100)) + " (1w)";
            break;
        default: break;  // five natural cards: no wild card, no label
    }
}

void Predraw_Description_2J() {
    Predrawhand.clear();
    const KeptCards c = Gather(true);
    switch (c.k) {
        case 0: Predrawhand = "2 Wilds Only"; break;
        // Example: '2 ' + 'Wilds + Ace' gives '2 Wilds + Ace'.
        case 1: Predrawhand = String("2 ") + ByRank(kWildsAndOne, c.r[1]); break;
        case 2:
            // Two natural cards with two wilds name four-card draws; the table and span labels
            // follow the layout of the one-wild ones.
            if (c.suited) {
                const char* fixed = FindTwoRank(kTwoWildsSuited, c.r[1], c.r[2]);
                Predrawhand = fixed ? fixed
                                    : BySpan(c.span(), 1,
                                             {"4SF Open (2w)", "4SF 1gap (2w)", "4SF 2gaps (2w)", "4SF 3gaps (2w)", "4FL (2w)"});
            } else if (c.p == 1) {
                Predrawhand = TwoWildsPair(c.r[1]);
            } else {
                Predrawhand = BySpan(c.span(), 1,
                                     {"4ST Open (2w)", "4ST 1gap (2w)", "4ST 2gaps (2w)", "4ST 3gaps (2w)", "4gaps+ (2w)"});
            }
            break;
        // Three natural cards with two wilds: the dealt hand.
        case 3: Predrawhand = DealtWithWilds(2); break;
        default: break;  // four or five natural cards: not two wild cards
    }
}

void Predraw_Description_NJ() {
    Predrawhand.clear();
    const KeptCards c = Gather(true);
    Integer w = 0;
    // w counts the positions whose XJoker is exactly 1.
    for (int pos = 1; pos <= 5; ++pos)
        if (XJoker(pos) == 1) ++w;
    switch (c.k) {
        case 0: Predrawhand = std::to_string(w) + "Wilds"; break;
        // Example: w 3 with a king gives '3' + 'Wilds + King', that is '3Wilds + King'.
        case 1: Predrawhand = std::to_string(w) + ByRank(kWildsAndOne, c.r[1]); break;
        case 2: Predrawhand = DealtWithWilds(w); break;
        default: break;  // three or more natural cards: not three wild cards
    }
}

void Predraw_Description_ByWilds() {
    // The number of jokers plus deuces picks the variant: 0 the plain one, 1 JW, 2 2J, and 3 or
    // more NJ.
    switch (Module1::HN_Jokers + Module1::HN_Deuces) {
        case 0: Predraw_Description(); break;
        case 1: Predraw_Description_JW(); break;
        case 2: Predraw_Description_2J(); break;
        default: Predraw_Description_NJ(); break;
    }
}

}  // namespace Module_Count

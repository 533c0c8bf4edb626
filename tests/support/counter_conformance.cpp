/*
 * Builds the table of draw counter families with their rule sets, and runs one family under one
 * rule set against brute force. Each family pairs a per-deal driver with the game whose evaluator
 * classifies the final hands. It also carries rule sets whose load closures make a game or flag
 * combination current. ConformanceCases and ConformanceQuickCases flatten the table into index
 * pairs, and ConformanceCaseName turns those pairs into test names. FirstConformanceFault resets
 * the counting state, loads the rules, deals seeded hands, tallies every final hand once, then
 * checks the driver's counts deal by deal.
 */
#include "support/counter_conformance.h"

#include <algorithm>
#include <array>

#include "counting/base_counter.h"
#include "counting/high_pair_counter.h"
#include "counting/kicker_counter.h"
#include "counting/qualified_counter.h"
#include "counting/sf_windows.h"
#include "counting/xbjb_counter.h"
#include "joker/joker_driver.h"
#include "joker/joker_tables.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "support/counter_checks.h"
#include "support/counter_rules.h"
#include "support/deal_tally.h"
#include "support/game_rules.h"
#include "support/natural_games.h"
#include "support/oracle.h"

namespace TestSupport {

namespace {

// The rule set is named "game" plus the number, for example "game4". Its heavy run defaults to 300
// deals instead of the struct's 60.
ConformanceRules Game(int game, int heavyDeals = 300) {
    return {"game" + std::to_string(game), [game] { LoadNaturalGame(game); }, heavyDeals};
}

// A one-joker game's rules and paytable, with the joker tables.
ConformanceRules JokerGame(int game, int heavyDeals = 100) {
    // The joker straight-flush and draw-total tables are set up before the rules. gamekind is
    // assigned before Set_Rule_Batch runs, so the batch applies the named game.
    return {"game" + std::to_string(game),
            [game] {
                Module_Investigating::Set_K_SF_J();
                Module_Count_J::Set_C_Variation_J();
                Module_Count_J::V_Showstatus = 0;
                Module_Count::gamekind = game;
                Module1::Set_Rule_Batch();
            },
            heavyDeals};
}

// Game 53's and 54's flags, and rule sets around them.
constexpr unsigned k96BD = kBQ | kHK | kWSF | kR3K | k2PJ;

// Lists the natural game first, then each of the five flags cleared in turn, then the pair
// variants, then variants of X, Y and Z. For game 54 with (1, 13, 11), xyExchanged loads (13, 1,
// 11) and xEqualsY loads (1, 1, 11). The inner lambda's x, y and z parameters shadow the outer
// ones, so each set passes its own ranks.
std::vector<ConformanceRules> SixesNinesFamilyRules(int game, int x, int y, int z) {
    const auto rules = [game](std::string name, unsigned flags, int x, int y, int z) {
        return ConformanceRules{std::move(name),
                                [=] { LoadSixesNinesFamilyRules(game, flags, x, y, z); }};
    };
    std::vector<ConformanceRules> sets = {Game(game)};
    for (const auto& [name, flag] : {std::pair{"noBonusQuads", kBQ}, {"noHighKicker", kHK}, {"noWheelSF", kWSF},
                                     {"noRanked3K", kR3K}, {"no2PwJB", k2PJ}})
        sets.push_back(rules(name, k96BD & ~flag, x, y, z));
    // kingsFlagAlone sets kKB without kJB. The pair choice in LoadSixesNinesFamilyRules tests kJB
    // first, so this set still pays hand id 57, just as with no pair flag.
    sets.push_back(rules("jacksOrBetter", k96BD | kJB, x, y, z));
    sets.push_back(rules("kingsOrBetter", k96BD | kJB | kKB, x, y, z));
    sets.push_back(rules("kingsFlagAlone", k96BD | kKB, x, y, z));
    // Game 53 already uses 9, 6, 7, so it gets the 1, 13, 11 ranks instead of an exchange.
    if (game == 53)
        sets.push_back(rules("acesKingsJacks", k96BD, 1, 13, 11));
    else
        sets.push_back(rules("xyExchanged", k96BD, y, x, z));
    sets.push_back(rules("xEqualsY", k96BD, x, x, z));
    sets.push_back(rules("zEqualsX", k96BD, x, y, x));
    return sets;
}

// Game 61 and its four flags cleared one at a time; its evaluator pays
// jacks or better, so the high-pair rank stays 11.
std::vector<ConformanceRules> BlackJackRules() {
    // kBJB leaves out kHK, so only the four flags listed here are cleared one at a time.
    constexpr unsigned kBJB = kBQ | kWSF | kR3K | k2PJ;
    std::vector<ConformanceRules> sets = {Game(61)};
    for (const auto& [name, flag] :
         {std::pair{"noBonusQuads", kBQ}, {"noWheelSF", kWSF}, {"noRanked3K", kR3K}, {"no2PwJB", k2PJ}})
        sets.push_back({name, [flag] { LoadBlackJackCounterRules(kBJB & ~flag, 11); }});
    return sets;
}

}  // namespace

// The table is built once, on the first call. Its order fixes the indices that cases and test
// names are built from. The joker rows end with a jokers count of 1, which switches
// FirstConformanceFault to the composed-row checks.
const std::vector<ConformanceFamily>& ConformanceFamilies() {
    static const std::vector<ConformanceFamily> families = {
        {"base", Module_Count::Seek_Strategy_BP, 1,
         {Game(1, 60), {"everyFlag", [] { LoadBaseCounterRules(kKB | kBQ | kWSF | kR3K); }}}},
        {"kickerBonus", Module_Count::Seek_Strategy_DB, 1,
         {Game(4, 60),
          {"everyFlag", [] { LoadCounterRules(kBQ | kWSF | kR3K | kHK | kLK | kAK | kQD | k2PJ); }}}},
        {"highPair", Module_Count::Seek_Strategy_AB, 43,
         {Game(43, 60), {"queensOrBetter", [] { LoadHighPairCounterRules(kBQ | kWSF | kR3K, 12); }}}},
        {"highPairKicker", Module_Count::Seek_Strategy_XB, 43,
         {{"everyFlag", [] { LoadHighPairCounterRules(kBQ | kWSF | kR3K | kHK | kLK | kAK | k2PJ, 9); }}}},
        {"qualifiedQuads", Module_Count::Seek_Strategy_96, 51,
         {Game(51, 60), Game(52, 60),
          {"everyFlag", [] { LoadQualifiedCounterRules(kBQ | kHK | kWSF | kR3K | k2PJ | kJB | kKB, 1, 8, 7); }}}},
        {"sixesNinesBonus", Module_Count::Seek_Strategy_96B, 53, SixesNinesFamilyRules(53, 9, 6, 7)},
        {"acesKingsBonus", Module_Count::Seek_Strategy_96D, 54, SixesNinesFamilyRules(54, 1, 13, 11)},
        {"blackJackBonus", Module_Count::Seek_Strategy_XBJB, 61, BlackJackRules()},
        // The joker members with rank splits: each under its own game, and
        // under the game whose flags switch its splits off (JK without bonus
        // quads files as J2, JX without ranked trips as JK).
        {"jokerJK", Module_Count::Seek_Strategy_JK, 15, {JokerGame(15), JokerGame(14)}, 1},
        {"jokerJX", Module_Count::Seek_Strategy_JX, 16, {JokerGame(16), JokerGame(15)}, 1},
    };
    return families;
}

// Pairs come out family by family: a family 0 with two rule sets gives (0, 0) and (0, 1) before
// any pair of family 1.
std::vector<ConformanceCase> ConformanceCases() {
    std::vector<ConformanceCase> cases;
    const auto& families = ConformanceFamilies();
    for (std::size_t f = 0; f < families.size(); ++f)
        for (std::size_t r = 0; r < families[f].rules.size(); ++r) cases.emplace_back(f, r);
    return cases;
}

// Every family in the table has at least one rule set, so (f, 0) is always valid.
std::vector<ConformanceCase> ConformanceQuickCases() {
    std::vector<ConformanceCase> cases;
    for (std::size_t f = 0; f < ConformanceFamilies().size(); ++f) cases.emplace_back(f, 0);
    return cases;
}

// The result joins the two names with an underscore, for example "highPair_queensOrBetter".
std::string ConformanceCaseName(const ConformanceCase& c) {
    const auto& family = ConformanceFamilies()[c.first];
    return family.name + "_" + family.rules[c.second].name;
}

std::string FirstConformanceFault(const ConformanceFamily& family, const ConformanceRules& rules, int deals,
                                  std::uint64_t seed) {
    using Module_Count::C_Count;
    using Module_Count::Inv_C;
    // Counting state is reset before the rules load, so the loaded rules' tables are not cleared
    // away.
    StartCountingRun();
    rules.load();
    // The generator is seeded right before dealing, so the same seed gives the same hands.
    Platform::SeedRandom(seed);
    // All hands are drawn before any checking so that one TallyDeals call can brute-force every
    // deal together.
    std::vector<std::array<Integer, 5>> hands(static_cast<std::size_t>(deals));
    for (std::size_t d = 0; d < hands.size(); ++d) {
        DealRandomHand();
        auto& hand = hands[d];
        for (int i = 1; i <= 5; ++i) hand[static_cast<std::size_t>(i - 1)] = Module1::D_cards(i);
        // A random deal seldom holds the joker: every other one is given it.
        if (family.jokers != 0 && d % 2 == 1 && std::find(hand.begin(), hand.end(), 53) == hand.end())
            hand[d % 5] = 53;
    }
    // Brute force classifies every final hand once for all deals, using the family's evaluator
    // game rather than the rules' game.
    const std::vector<DealTally> tallies = TallyDeals(hands, EvaluatorOfGame(family.evaluatorGame), family.jokers);
    for (std::size_t d = 0; d < hands.size(); ++d) {
        // The stored hand is copied back because the driver, and DealText, read D_cards.
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = hands[d][static_cast<std::size_t>(i - 1)];
        family.seek();
        const std::string where = family.name + " " + rules.name + " " + DealText() + " ";
        // A joker family is judged only on its composed rows, so the per-category checks below are
        // skipped for it.
        if (family.jokers != 0) {
            if (const std::string fault = FirstJokerHoldDifference(tallies[d]); !fault.empty()) return where + fault;
            continue;
        }
        for (int h = 0; h < 32; ++h) {
            const HoldTally& t = tallies[d][static_cast<std::size_t>(h)];
            if (t.outOfRange != 0) return where + "hold " + std::to_string(h) + ": hand ids out of range";
            // The brute-force draws are regrouped into paytable rows through InvRH. The outOfRange
            // test above keeps each id inside HoldTally's bounds.
            Arr<Int64, Module1::kMaxRow> byRow;
            for (int id = 0; id < HoldTally::kIds; ++id) byRow(Module1::InvRH(id)) += t.byId[static_cast<std::size_t>(id)];
            for (int row = 1; row <= Module1::N_HandswithReturn; ++row)
                if (C_Count(h, Inv_C(row)) != byRow(row))
                    return where + "hold " + std::to_string(h) + " row " + std::to_string(row) + " category " +
                           std::to_string(Inv_C(row)) + ": " + std::to_string(C_Count(h, Inv_C(row))) +
                           ", brute force " + std::to_string(byRow(row));
        }
        // This check runs only after every row matched, so it adds the negative-count and
        // row-total checks.
        if (const std::string fault = FirstHoldNotAddingUp(); !fault.empty()) return where + fault;
    }
    return {};
}

}  // namespace TestSupport

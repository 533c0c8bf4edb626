#include "session/window1_hand.h"

#include <algorithm>

#include "arraymethod/hold_evaluator.h"
#include "counting/binomial.h"
#include "counting/dead_cards.h"
#include "counting/high_pair_counter.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
#include "counting/kicker_counter.h"
#include "counting/labels.h"
#include "counting/qualified_counter.h"
#include "counting/xbjb_counter.h"
#include "joker/joker_driver.h"
#include "joker/joker_tables.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "rules/cards.h"
#include "rules/catalogue.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/tables.h"

namespace Window1 {

// ---- the ordinary road ----

namespace {

// The sorted or typed cards of the hand, as numbers joined by ",".
String CardList() {
    String cardList;
    for (Integer i = 1; i <= 5; ++i) {
        if (i > 1) cardList += ",";
        cardList += Fmt::Str(Module1::D_cards(i));
    }
    return cardList;
}

}  // namespace

HandSummary Value_Hand(HandDriver driver) {
    Module1::Textize_5Cards();
    Module_Count::Generate_Index();
    Module_Count::Initialize_Discards();
    driver();
    Module_Count::MaxEVstgy_2_holdcard(Module_Count::maxEVstrategy);
    if (Module1::N_Jokers == 1 && Module1::HN_Jokers != 0) {
        Module_Count::Predraw_Description_JW();
    } else {
        Module_Count::Predraw_Description();
    }

    HandSummary summary;
    // The code of the paytable row that pays the dealt hand: a hand that pays
    // nothing shows the last row's code.
    const Integer row = Module1::InvRH(Module1::HRank);
    summary.dealt = Module1::Dealthand_long + " (" + Module1::HandCode(Module1::RH(row)) + ") " + CardList();
    summary.strategy = Module_Count::Predrawhand;
    Module_Count::Sort_EV();
    return summary;
}

// ---- the array road ----

void SortHand() {
    std::array<Integer, 5> cards{};
    for (int i = 0; i < 5; ++i) cards[static_cast<std::size_t>(i)] = Module1::D_cards(i + 1);
    std::sort(cards.begin(), cards.end());
    for (int i = 0; i < 5; ++i) Module1::D_cards(i + 1) = cards[static_cast<std::size_t>(i)];
}

bool Value_Hand_Genius(const Module2::Member& member, HandSummary& summary) {
    Module1::Textize_5Cards();
    Module_Count::Generate_Index();
    Module_Count::Initialize_Discards();
    if (!Module2::Seek_Strategy_Genius(member)) return false;
    Module_Count::MaxEVstgy_2_holdcard(Module2::C_Best);
    // The labeller by the wild cards dealt, jokers and wild-rank cards alike.
    Module_Count::Predraw_Description_ByWilds();
    // The code of the row that pays the dealt hand, its result block left
    // out: HRank holds the hand id plus 100 per joker or power card as the
    // member shifts (the ids of games 60 and 91 pass 100 by themselves).
    const Integer row = Module1::InvRH(Module1::HRank - 100 * Module2::BlockOfHand(member));
    summary.dealt = Module1::Dealthand_long + " (" + Module1::HandCode(Module1::RH(row)) + ") " + CardList();
    summary.strategy = Module_Count::Predrawhand;
    Module2::Trans2OrdianaryVariables();
    Module_Count::Sort_EV();
    return true;
}

// ---- the result list ----

namespace {

// Rows whose hand has the short code "-" get no column of their own.
bool HasColumn(Integer row) { return Module1::HandCode(Module1::RH(row)) != "-"; }

String FirstSeven(const String& s) { return s.substr(0, 7); }

}  // namespace

std::vector<String> ColumnHeadings() {
    std::vector<String> headings{"Hold", "EV", "Hit", "Variation"};
    for (Integer j = 1; j <= Module1::N_HandswithReturn; ++j) {
        if (HasColumn(j)) headings.push_back(Module1::HandCode(Module1::RH(j)));
    }
    return headings;
}

String EVText(Double ev) { return ev < 10.0 ? FirstSeven(Fmt::StrFixed(ev)) : Fmt::StrFixed(ev); }

String HitText(Double hit) { return FirstSeven(Fmt::StrFixed(hit)); }

std::vector<std::vector<String>> OrdinaryRows() {
    const Integer n = Module1::N_HandswithReturn;
    const Integer jokers = Module1::N_Jokers;
    std::vector<std::vector<String>> rows;
    rows.reserve(32);
    for (Integer r = 0; r <= 31; ++r) {
        const Integer h = Module_Count::Order(r);
        std::vector<String> cells{Module_Count::C_Hands(h) + " ", EVText(Module_Count::C_EV(h)),
                                  HitText(Module_Count::C_Hit(h))};
        if (jokers == 0) {
            cells.push_back(Fmt::Str(Module_Count::C_Variation(h)));
            for (Integer j = 1; j <= n; ++j) cells.push_back(Fmt::Str(Module_Count::C_Count(h, Module_Count::Inv_C(j))));
        } else if (jokers == 1) {
            cells.push_back(Fmt::Str(Module_Count_J::C_Variation_J(h)));
            for (Integer j = 1; j <= n; ++j) cells.push_back(Fmt::Str(Module_Count::C_Count_T(h, j)));
        } else {
            Platform::MsgBox("Error in Window1.Show_Results_DB");
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::vector<std::vector<String>> GeniusRows() {
    const Integer n = Module2::N_Rows;
    const Integer blocks = Module2::N_Blocks;
    const Integer jokers = Module1::N_Jokers;
    const Integer unseen = Module2::D_Cards - 5;
    const auto count = [](Integer h, Integer e) { return static_cast<Int64>(Module_Count::C_Count(h, e)); };
    std::vector<std::vector<String>> rows;
    rows.reserve(32);
    for (Integer r = 0; r <= 31; ++r) {
        const Integer h = Module_Count::Order(r);
        std::vector<String> cells{Module_Count::C_Hands(h) + " ", EVText(Module_Count::C_EV(h)),
                                  HitText(Module_Count::C_Hit(h)),
                                  Fmt::Str(Module_Count::Combin(unseen, 5 - Holds::CardsKept(h)))};
        if (blocks == 1) {
            Int64 carried = 0;
            for (Integer j = 1; j <= n; ++j) {
                if (!HasColumn(j)) {
                    carried += count(h, j);
                    continue;
                }
                cells.push_back(Fmt::Str(count(h, j) + carried));
                carried = 0;
            }
        } else {
            // Power cards: every block. Jokers: the blocks the popup chooses.
            Integer from = 0, to = blocks - 1;
            if (jokers > 0 && Module_Count_J::V_Showstatus == 1) to = 0;
            if (jokers > 0 && Module_Count_J::V_Showstatus == 2) from = 1;
            for (Integer j = 1; j <= n; ++j) {
                Int64 sum = 0;
                for (Integer k = from; k <= to; ++k) sum += count(h, j + k * n);
                cells.push_back(Fmt::Str(sum));
            }
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

}  // namespace Window1

/*
 * Converts between card numbers and hand text and deals random hands, all through shared globals.
 * Textize_5Cards reads D_cards(1..5) and writes the two hand strings plus each card's suit and
 * rank. Inv_Textize_5Cards is its reverse and writes D_cards only once all five cards pass.
 * Generate_5Cards fills RowCards(0..4), using UsedMark to mark the cards already drawn. N_Jokers
 * sets the deck's top card for both parsing and dealing.
 */
#include "rules/cards.h"

#include <cctype>
#include <cmath>

#include "platform/platform.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"

namespace Module1 {

void Textize_5Cards() {
    Dealthand.clear();
    Dealthand_long.clear();
    for (int i = 1; i <= 5; ++i) {
        const Integer c = D_cards(i);
        // Example: card 27 gives suit ceil(2.08) = 3 and rank 27 - 26 = 1, printed "A" and "Ac";
        // card 53 gives suit 5 and rank 1, printed "W" and "W ".
        const Integer s = static_cast<Integer>(std::ceil(c / 13.0));
        const Integer r = c - 13 * (s - 1);
        Module_Count::E(i) = s;
        Module_Count::D(i) = r;
        String rank;
        if (r >= 1 && r <= 3) rank = s == 5 ? "W" : String(1, "A23"[r - 1]);
        else if (r >= 10 && r <= 13) rank = String(1, "TJQK"[r - 10]);
        else rank = std::to_string(r);
        Dealthand += rank;
        Dealthand_long += rank;
        if (s >= 1 && s <= 5) {
            Dealthand_long += "sdch "[s - 1];
        } else {
            Platform::MsgBox("Error in Textize_5Cards()");
        }
    }
}

bool Inv_Textize_5Cards(const String& text) {
    if (text.empty()) return true;
    auto fail = [&] {
        Platform::MsgBox("Error in Inv_Textize_5Cards :" + text);
        return false;
    };
    // Each card takes two characters, and characters after the tenth are not read.
    if (text.size() < 10) return fail();
    Integer cards[5];
    Integer nextJoker = 53;
    for (int i = 0; i < 5; ++i) {
        const char rank = static_cast<char>(std::toupper(static_cast<unsigned char>(text[2 * i])));
        const char suit = static_cast<char>(std::tolower(static_cast<unsigned char>(text[2 * i + 1])));
        if (suit == ' ') {
            if (rank != 'W') return fail();
            // Jokers are numbered by position, so with N_Jokers at 1 a second W becomes 54 and
            // fails the range check below.
            cards[i] = nextJoker++;
            continue;
        }
        Integer base;
        switch (suit) {
            case 's': base = 0; break;
            case 'd': base = 13; break;
            case 'c': base = 26; break;
            case 'h': base = 39; break;
            default: return fail();
        }
        Integer r;
        switch (rank) {
            case 'A': r = 1; break;
            case 'T': r = 10; break;
            case 'J': r = 11; break;
            case 'Q': r = 12; break;
            case 'K': r = 13; break;
            default:
                if (rank < '2' || rank > '9') return fail();
                // Digits 2..9 give their own rank; "1" and "0" fail.
                r = rank - '0';
        }
        cards[i] = base + r;
    }
    // Only five distinct cards of the current deck are a hand.
    for (int i = 0; i < 5; ++i) {
        if (cards[i] < 1 || cards[i] > 52 + N_Jokers) return fail();
        for (int j = 0; j < i; ++j)
            if (cards[i] == cards[j]) return fail();
    }
    for (int i = 0; i < 5; ++i) D_cards(i + 1) = cards[i];
    return true;
}

void Generate_5Cards() {
    // Card 0 and every joker are marked used first. The loop below clears only 1..52 + N_Jokers,
    // so jokers outside the current deck stay marked.
    UsedMark(0) = 1;
    UsedMark(53) = 1;
    UsedMark(54) = 1;
    UsedMark(55) = 1;
    const Integer top = 52 + N_Jokers;
    for (Integer c = 1; c <= top; ++c) UsedMark(c) = 0;
    for (int i = 0; i <= 4; ++i) {
        while (true) {
            // A draw that rounds to 0 or past the top card, or that hits a marked card, is drawn
            // again.
            const Integer v = static_cast<Integer>(std::lround(Platform::Rnd() * (53 + N_Jokers)));
            if (v >= 1 && v <= top && UsedMark(v) == 0) {
                RowCards(i) = v;
                UsedMark(v) = 1;
                break;
            }
        }
    }
}

}  // namespace Module1
